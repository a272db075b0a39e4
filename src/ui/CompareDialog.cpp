/*
 * Lays the current design and the designs read from files side by side in one table, and gives
 * that table out as CSV or as tab-separated text. The current design sits first in designs_, and a
 * file that reads well adds one entry to designs_ and one to paths_, so design d comes from
 * paths_[d - 1]. After the list changes, Fill compares the designs again and rebuilds the table
 * from nothing. The CSV comes from a new comparison of the designs, while the clipboard text is
 * read from the table's cells and so follows the selection and the hidden rows.
 */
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
#include "ui/ScreenColours.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

CompareDialog::CompareDialog(const screens::Design& current, const screens::NumberText& numbers,
                             const QString& designFile, QWidget* parent)
    : QDialog(parent),
      numbers_(numbers),
      designFile_(designFile),
      table_(new QTableWidget(this)),
      more_(new QCheckBox(tr("&More"), this)) {
    setWindowTitle(tr("Compare designs"));
    // Must stay the first entry: titles and CSV names read designs_.front() as the current design,
    // and the differences subtract the first value.
    designs_.push_back(current);
    auto* add = new QPushButton(tr("Add designs..."), this);
    connect(add, &QPushButton::clicked, this, [this] {
        QSettings settings;
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, tr("Compare with"), settings.value(QStringLiteral("designFolder")).toString(),
            tr("Gridvale designs (*.gridvale)"));
        // Cancelling the file dialog gives an empty list, for which AddFiles rebuilds the same
        // table and returns no failures, so no message appears.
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
    // ExportCsv takes an empty name as a cancel, which is what getSaveFileName returns when the
    // dialog closes without a choice.
    chooseFile_ = [this](const QString& start) {
        return QFileDialog::getSaveFileName(this, tr("Export comparison"), start, tr("CSV (*.csv)"));
    };

    more_->setToolTip(tr("Shows every figure besides those a planner compares: the model's own values and the "
                         "balance's breakdown"));
    // The rows behind More are in the table already, so switching hides or shows them without a
    // new comparison. moreRows_ holds row numbers, which hold good until the next Fill.
    connect(more_, &QCheckBox::toggled, this, [this](bool shown) {
        for (int row : moreRows_) table_->setRowHidden(row, !shown);
    });

    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are named by their captions; numbers beside them would read as figures.
    table_->verticalHeader()->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(more_);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(exportCsv);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(table_);
    resize(900, 640);
    FitWhenShown(this);
    Fill();
}

// Returning true keeps the key press from the table, whose own copy would otherwise run after this
// one and replace the clipboard's text.
bool CompareDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(CopyText());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A file that fails does not stop the ones after it. designs_ and paths_ grow together, after the
// check, because Titles finds design d's file at paths_[d - 1]. A path given twice gives two
// columns.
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

// The names stand in the order of designs_, as ComparisonCsv gets both. An unnamed current design
// takes its file's name without the last suffix: "Oost.v2.gridvale" becomes "Oost.v2".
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
    // A design named Oost is offered as "Oost compared.csv"; one with neither name nor file as
    // "Untitled compared.csv".
    const QString suggested = SuggestedExportPath(designs_.front().name, designFile_, tr(" compared") + ".csv");
    QString path = chooseFile_(suggested);
    // A cancel counts as success, so the button shows no warning for it.
    if (path.isEmpty()) return status::Status::Ok();
    // Any suffix the user typed is kept: "plan" becomes "plan.csv", while "plan.txt" stays as it
    // is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    const std::string csv = screens::ComparisonCsv(CsvNames(), screens::CompareDesigns(designs_));
    // fromRawData points at csv's own memory without copying it, so csv has to live until the
    // write has returned.
    const screens::Status status =
        screens::WriteFileAtomically(path, QByteArray::fromRawData(csv.data(), static_cast<qsizetype>(csv.size())));
    if (status.ok()) RememberExportFolder(path);
    return status;
}

// Works on the smallest rectangle around the selected ranges. Cells inside it that are not
// selected come out empty, which keeps the others in their columns: with row 2, column 1 and row
// 4, column 3 selected, rows 2 to 4 go out with three fields each, and row 3 has all three empty.
QString CompareDialog::CopyText() const {
    int top = 0, left = 0, bottom = table_->rowCount() - 1, right = table_->columnCount() - 1;
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    int selected = 0;
    for (const auto& range : ranges) selected += range.rowCount() * range.columnCount();
    // One selected cell is treated like none, since a click anywhere in the table leaves one
    // selected; the limits then stay at the whole table.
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
        // Applies within a selection too: a range drawn across hidden rows leaves them out of the
        // text.
        if (table_->isRowHidden(row)) continue;
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            // There is no item where Fill set none, as beside a heading or in a norm's difference
            // columns. Such a place still gives an empty field, so the tabs keep lining up.
            const QTableWidgetItem* item = table_->item(row, column);
            cells << (item && (selected <= 1 || item->isSelected()) ? item->text() : QString());
        }
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

QStringList CompareDialog::Titles() const {
    QStringList titles;
    titles << (!designs_.front().name.isEmpty() ? designs_.front().name
               : !designFile_.isEmpty()         ? QFileInfo(designFile_).completeBaseName()
                                                : tr("This design"));
    for (size_t d = 1; d < designs_.size(); ++d)
        titles << (designs_[d].name.isEmpty() ? QFileInfo(paths_[static_cast<qsizetype>(d - 1)]).completeBaseName()
                                              : designs_[d].name);
    // The current design may have no file.
    std::vector<QString> paths{designFile_.isEmpty() ? QStringLiteral("/") : designFile_};
    for (const QString& path : paths_) paths.push_back(path);
    // The current design takes a place in paths even without a file, so ends and titles share
    // their indices. Its entry is then not used, as hasFile is false for it.
    const std::vector<QString> ends = screens::ComparisonColumnNames(paths);
    QStringList shown;
    for (qsizetype d = 0; d < titles.size(); ++d) {
        // The same letter as in Fill's difference headers: index 1 is B, 25 is Z, and 26 begins at
        // A again.
        const QString letter = QChar(u'A' + static_cast<char16_t>(d % 26));
        // The count includes the title itself, so more than 1 means that another design has the
        // same one. Each design in such a group with a file shows its path instead.
        const bool alike = titles.count(titles[d]) > 1;
        const bool hasFile = d > 0 || !designFile_.isEmpty();
        // Alike names give way to the files' paths, which tell them apart.
        shown << tr("%1: %2").arg(letter, alike && hasFile ? ends[d] : titles[d]);
    }
    return shown;
}

// Headings count as rows here, as their text is in the first column too.
QStringList CompareDialog::ShownRows() const {
    QStringList rows;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (!table_->isRowHidden(row) && table_->item(row, 0)) rows << table_->item(row, 0)->text();
    return rows;
}

// Column 0 holds the captions, column 1 the current design, and each further design d takes column
// 2d for its value and 2d + 1 for its difference: B has 2 and 3, C has 4 and 5. The headers, the
// figure rows and the norm rows must all keep to this.
void CompareDialog::Fill() {
    const screens::Comparison c = screens::CompareDesigns(designs_);
    const QStringList titles = Titles();
    QStringList headers{QString()};
    for (qsizetype d = 0; d < titles.size(); ++d) {
        headers << titles[d];
        // Which way it subtracts, by the columns' letters.
        if (d > 0) headers << tr("%1 \u2212 A").arg(QChar(u'A' + static_cast<char16_t>(d % 26)));
    }
    // Clearing removes the header items with the cells but keeps the table's size. The column
    // count therefore comes before the labels, which are set for existing columns, and the rows
    // are dropped separately so that addRow starts at 0.
    table_->clear();
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(0);
    // The old row numbers mean nothing once the rows are gone; More would hide the wrong rows with
    // them.
    moreRows_.clear();
    auto addRow = [this]() {
        const int line = table_->rowCount();
        table_->insertRow(line);
        return line;
    };
    auto heading = [&](const QString& text) {
        const int line = addRow();
        auto* item = new QTableWidgetItem(text);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        table_->setItem(line, 0, item);
        return line;
    };
    auto cell = [this](int line, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(line, column, item);
        return item;
    };
    // Takes one value per design, in the order of designs_. Values 10, 12 and 9 fill the columns
    // after the caption with 10, 12, 2, 9 and -1, each formatted for its figure.
    auto row = [&](const QString& name, const std::vector<double>& values, const screens::Comparison::Figure& shown) {
        const int line = addRow();
        table_->setItem(line, 0, new QTableWidgetItem(name));
        int column = 1;
        for (size_t d = 0; d < values.size(); ++d) {
            cell(line, column++, screens::ComparisonValue(numbers_, shown, values[d]));
            if (d > 0) cell(line, column++, screens::ComparisonDifference(numbers_, shown, values[d] - values[0]));
        }
        return line;
    };
    // Cells of the grid have two decimals, as on the screen; the scale is whole.
    const screens::Comparison::Figure cellNumbers{}, wholeNumbers{{}, {}, 0};
    heading(tr("Figures"));
    // c.shown gives the order as indices into c.figures. It is walked twice, here for the main
    // figures and below for those behind More, so both parts keep that order.
    for (size_t k : c.shown)
        if (!c.figures[k].more) row(ShownFigure(c.figures[k].key), c.figures[k].values, c.figures[k]);
    if (!c.norms.empty()) heading(tr("Norms"));
    for (const auto& norm : c.norms) {
        const int line = addRow();
        table_->setItem(line, 0, new QTableWidgetItem(tr("Norm: %1").arg(ShownFigure(norm.key))));
        for (size_t d = 0; d < norm.targets.size(); ++d) {
            // The current design's verdict belongs in column 1, where 2 * d would give 0, the
            // caption. Designs 1 and 2 go to columns 2 and 4, and the difference columns between
            // stay empty.
            const int column = d == 0 ? 1 : static_cast<int>(2 * d);
            // A design without this norm leaves its cell empty instead of showing a pass or a
            // fail.
            if (!norm.targets[d]) continue;
            // A target without a verdict shows as missed.
            const bool holds = norm.holds[d].value_or(false);
            QTableWidgetItem* item =
                cell(line, column,
                     tr("%1, %2").arg(ShownMessage(screens::PassOrFail(holds)),
                                      ShownMessage(screens::TargetWords(*norm.targets[d], numbers_, norm.key))));
            item->setForeground(holds ? kNormMetGreen : kNormMissedRed);
        }
    }
    if (!c.inputs.empty() || c.scalesDiffer) heading(tr("Inputs that differ"));
    if (c.scalesDiffer) row(tr("scale 1 :"), std::vector<double>(c.scales.begin(), c.scales.end()), wholeNumbers);
    for (const auto& input : c.inputs)
        row(ShownMessage(screens::BlockScreen::CellNamedOf(input.side, input.row)), input.values, cellNumbers);
    // The heading is kept among the rows behind More, so that it disappears with them.
    moreRows_.push_back(heading(tr("More figures")));
    for (size_t k : c.shown)
        if (c.figures[k].more) moreRows_.push_back(row(ShownFigure(c.figures[k].key), c.figures[k].values, c.figures[k]));
    // New rows start visible, and the box signals only when it is switched, so its present state
    // is applied here.
    for (int line : moreRows_) table_->setRowHidden(line, !more_->isChecked());
    table_->resizeColumnsToContents();
}

}  // namespace ui
