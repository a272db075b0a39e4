#include "ui/CompareDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "screens/BlockScreen.h"
#include "screens/Comparison.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

CompareDialog::CompareDialog(const screens::Design& current, const screens::NumberText& numbers, QWidget* parent)
    : QDialog(parent), numbers_(numbers), table_(new QTableWidget(this)) {
    setWindowTitle(tr("Compare designs"));
    designs_.push_back(current);
    names_ << (current.name.isEmpty() ? tr("This design") : current.name);
    auto* add = new QPushButton(tr("Add designs..."), this);
    connect(add, &QPushButton::clicked, this, [this] {
        QSettings settings;
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, tr("Compare with"), settings.value(QStringLiteral("designFolder")).toString(),
            tr("Gridvale designs (*.gridvale)"));
        const QStringList failures = AddFiles(paths);
        if (!failures.isEmpty()) QMessageBox::warning(this, tr("Compare designs"), failures.join('\n'));
    });
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(add);
    layout->addWidget(table_);
    resize(760, 640);
    FitWhenShown(this);
    Fill();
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
        names_ << QFileInfo(path).fileName();
    }
    Fill();
    return failures;
}

void CompareDialog::Fill() {
    const screens::Comparison c = screens::CompareDesigns(designs_);
    QStringList headers{QStringLiteral("")};
    for (int d = 0; d < names_.size(); ++d) {
        headers << names_[d];
        if (d > 0) headers << tr("difference");
    }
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
