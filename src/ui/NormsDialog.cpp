#include "ui/NormsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include "balance/Balance.h"
#include "block/BlockValues.h"
#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

NormsDialog::NormsDialog(const block::Norms& norms, const screens::NumberText& numbers, QWidget* parent)
    : QDialog(parent), numbers_(numbers), norms_(norms) {
    setWindowTitle(tr("Norms"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("<b>Figure</b>")), 0, 0);
    grid->addWidget(new QLabel(tr("<b>At least</b>")), 0, 1);
    grid->addWidget(new QLabel(tr("<b>At most</b>")), 0, 2);
    auto add = [&](const std::string& key, const QString& caption) {
        const int line = static_cast<int>(rows_.size()) + 1;
        grid->addWidget(new QLabel(caption), line, 0);
        Row row{key, new QLineEdit, new QLineEdit};
        if (const block::Target* target = norms.Find(key)) {
            if (target->min) row.min->setText(numbers_.locale().toString(*target->min, 'g', 15));
            if (target->max) row.max->setText(numbers_.locale().toString(*target->max, 'g', 15));
        }
        grid->addWidget(row.min, line, 1);
        grid->addWidget(row.max, line, 2);
        rows_.push_back(row);
    };
    for (const block::SummaryFigure& figure : block::kSummaryFigures) add(figure.key, ShownFigure(figure.key));
    for (const block::DensityFigure& figure : block::kDensityFigures) add(figure.key, ShownFigure(figure.key));
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures) add(figure.key, ShownFigure(figure.key));

    auto* page = new QWidget;
    page->setLayout(grid);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &NormsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NormsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Targets the design is held against; leave a field empty for none.")));
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    resize(560, 600);
    FitWhenShown(this);
}

QLineEdit* NormsDialog::minField(const std::string& key) const {
    for (const Row& row : rows_)
        if (row.key == key) return row.min;
    return nullptr;
}

QLineEdit* NormsDialog::maxField(const std::string& key) const {
    for (const Row& row : rows_)
        if (row.key == key) return row.max;
    return nullptr;
}

status::Status NormsDialog::Read() {
    using status::Code;
    block::Norms norms;
    for (const Row& row : rows_) {
        block::Target target;
        for (auto [field, bound] : {std::pair{row.min, &target.min}, std::pair{row.max, &target.max}}) {
            if (field->text().trimmed().isEmpty()) continue;
            const std::optional<double> value = numbers_.Read(field->text());
            if (!value) {
                field->setFocus();
                return status::Status::Error(
                    Code::kNormFieldNotNumber,
                    {status::Message::Text(block::NameOf(row.key).caption), screens::Verbatim(field->text())});
            }
            *bound = *value;
        }
        if (target.min && target.max && *target.min > *target.max) {
            row.min->setFocus();
            return status::Status::Error(Code::kNormFieldMinAboveMax,
                                         {status::Message::Text(block::NameOf(row.key).caption)});
        }
        if (target.min || target.max) norms.Set(row.key, target);
    }
    norms_ = norms;
    return status::Status::Ok();
}

void NormsDialog::accept() {
    if (const status::Status read = Read(); !read.ok()) {
        QMessageBox::warning(this, tr("Norms"), ShownStatus(read));
        return;
    }
    QDialog::accept();
}

}  // namespace ui
