#include "ui/CompareDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "screens/AtomicFile.h"
#include "screens/BlockScreen.h"
#include "screens/Comparison.h"
#include "ui/ExportButton.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

CompareDialog::CompareDialog(const screens::Design& current, const screens::NumberText& numbers,
                             const QString& designFile, QWidget* parent)
    : QDialog(parent), numbers_(numbers), designFile_(designFile), table_(new QTableWidget(this)) {
    setWindowTitle(tr("Compare designs"));
    designs_.push_back(current);
    auto* add = new QPushButton(tr("Add designs..."), this);
    connect(add, &QPushButton::clicked, this, [this] {
        QSettings settings;
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, tr("Compare with"), settings.value(QStringLiteral("designFolder")).toString(),
            tr("Gridvale designs (*.gridvale)"));
        const QStringList failures = AddFiles(paths);
        if (!failures.isEmpty()) QMessageBox::warning(this, tr("Compare designs"), failures.join('\n'));
    });
    auto* exportCsv = new QPushButton(tr("Export CSV..."), this);
    exportCsv->setObjectName(QStringLiteral("export-csv"));
    connect(exportCsv, &QPushButton::clicked, this, [this] {
        const status::Status status = ExportCsv();
        if (!status.ok()) QMessageBox::warning(this, tr("Compare designs"), ShownStatus(status));
    });
    auto* copy = new QPushButton(tr("Copy"), this);
    copy->setObjectName(QStringLiteral("copy"));
    copy->setToolTip(tr("Copies the selected cells, or the whole table, for a spreadsheet"));
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(CopyText()); });
    // The table's own copy takes one cell; a planner wants the rows.
    table_->installEventFilter(this);
    chooseFile_ = [this](const QString& start) {
        return QFileDialog::getSaveFileName(this, tr("Export comparison"), start, tr("CSV (*.csv)"));
    };

    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(exportCsv);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(table_);
    resize(760, 640);
    FitWhenShown(this);
    Fill();
}

bool CompareDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(CopyText());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QStringList CompareDialog::AddFiles(const QStringList& paths) {
    QStringList failures;
    for (const QString& path : paths) {
        screens::Design design;
        const screens::Status status = screens::ReadDesignFile(path, design);
        if (!status.ok()) {
            failures << ShownStatus(status);
            continue;
        }
        designs_.push_back(design);
        paths_ << path;
    }
    Fill();
    return failures;
}

std::vector<QString> CompareDialog::CsvNames() const {
    QString current = designs_.front().name;
    if (current.isEmpty() && !designFile_.isEmpty()) current = QFileInfo(designFile_).completeBaseName();
    // Files keep the same words in every language.
    if (current.isEmpty()) current = QStringLiteral("this design");
    std::vector<QString> names{current};
    for (const QString& name : screens::ComparisonColumnNames({paths_.begin(), paths_.end()})) names.push_back(name);
    return names;
}

status::Status CompareDialog::ExportCsv() {
    const QString suggested = SuggestedExportPath(designs_.front().name, designFile_, tr(" compared") + ".csv");
    QString path = chooseFile_(suggested);
    if (path.isEmpty()) return status::Status::Ok();
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    const std::string csv = screens::ComparisonCsv(CsvNames(), screens::CompareDesigns(designs_));
    const screens::Status status =
        screens::WriteFileAtomically(path, QByteArray::fromRawData(csv.data(), static_cast<qsizetype>(csv.size())));
    if (status.ok()) RememberExportFolder(path);
    return status;
}

QString CompareDialog::CopyText() const {
    int top = 0, left = 0, bottom = table_->rowCount() - 1, right = table_->columnCount() - 1;
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    int selected = 0;
    for (const auto& range : ranges) selected += range.rowCount() * range.columnCount();
    if (selected > 1) {
        top = bottom = ranges.front().topRow();
        left = right = ranges.front().leftColumn();
        for (const auto& range : ranges) {
            top = std::min(top, range.topRow());
            left = std::min(left, range.leftColumn());
            bottom = std::max(bottom, range.bottomRow());
            right = std::max(right, range.rightColumn());
        }
    }
    QStringList lines;
    // The column heads go with a whole table or with a selection from its first row.
    if (selected <= 1 || top == 0) {
        QStringList heads;
        for (int column = left; column <= right; ++column) {
            const QTableWidgetItem* head = table_->horizontalHeaderItem(column);
            heads << (head ? head->text() : QString());
        }
        lines << heads.join('\t');
    }
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            const QTableWidgetItem* item = table_->item(row, column);
            cells << (item && (selected <= 1 || item->isSelected()) ? item->text() : QString());
        }
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

void CompareDialog::Fill() {
    const screens::Comparison c = screens::CompareDesigns(designs_);
    QStringList headers{QStringLiteral(""),
                        designs_.front().name.isEmpty() ? tr("This design") : designs_.front().name};
    const std::vector<QString> names = screens::ComparisonColumnNames({paths_.begin(), paths_.end()});
    for (const QString& name : names) headers << name << tr("difference");
    table_->clear();
    table_->setColumnCount(headers.size());
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(static_cast<int>(c.inputs.size() + c.figures.size()) + (c.scalesDiffer ? 1 : 0));
    int line = 0;
    auto row = [&](const QString& name, const std::vector<double>& values, bool input) {
        auto* caption = new QTableWidgetItem(name);
        if (input) {
            QFont bold = caption->font();
            bold.setBold(true);
            caption->setFont(bold);
        }
        table_->setItem(line, 0, caption);
        int column = 1;
        for (size_t d = 0; d < values.size(); ++d) {
            auto* value = new QTableWidgetItem(numbers_.Format(values[d], 2));
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(line, column++, value);
            if (d > 0) {
                const double difference = values[d] - values[0];
                auto* item = new QTableWidgetItem((difference > 0 ? QStringLiteral("+") : QString()) +
                                                  numbers_.Format(difference, 2));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(line, column++, item);
            }
        }
        ++line;
    };
    if (c.scalesDiffer) row(tr("scale 1 :"), std::vector<double>(c.scales.begin(), c.scales.end()), true);
    for (const auto& input : c.inputs)
        row(ShownMessage(screens::BlockScreen::CellNamedOf(input.side, input.row)), input.values, true);
    for (const auto& figure : c.figures) row(ShownFigure(figure.key), figure.values, false);
    table_->resizeColumnsToContents();
}

}  // namespace ui
