/*
 * Lets the user edit the least and greatest value for each summary, density and balance figure,
 * one row of fields per figure. Given a valueOf function, it also shows the design's own values
 * and judges them anew with each change of a field. Nothing typed reaches norms_ until OK:
 * accept() calls Read(), which replaces the norms only if all rows can be read, and otherwise the
 * dialog stays open.
 */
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
#include "screens/Comparison.h"
#include "ui/ScreenColours.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

NormsDialog::NormsDialog(const block::Norms& norms, const screens::NumberText& numbers, QWidget* parent,
                         ValueOf valueOf)
    : QDialog(parent), numbers_(numbers), norms_(norms), valueOf_(std::move(valueOf)) {
    setWindowTitle(tr("Norms"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("<b>Figure</b>")), 0, 0);
    grid->addWidget(new QLabel(tr("<b>At least</b>")), 0, 1);
    grid->addWidget(new QLabel(tr("<b>At most</b>")), 0, 2);
    // One heading spans two columns, the value and its verdict.
    if (valueOf_) grid->addWidget(new QLabel(tr("<b>This design</b>")), 0, 3, 1, 2);
    auto add = [&](const std::string& key, const QString& caption) {
        const int line = static_cast<int>(rows_.size()) + 1;
        grid->addWidget(new QLabel(caption), line, 0);
        // The value and its verdict only where the dialog shows them, so that
        // no label is left without a parent.
        Row row{key, new QLineEdit, new QLineEdit, valueOf_ ? new QLabel : nullptr, valueOf_ ? new QLabel : nullptr};
        const block::ValueName name = block::NameOf(key);
        // Fifteen digits give a bound back as it was typed: 0.1 stays 0.1, where seventeen would
        // show 0.10000000000000001. ReadBound() makes the same split between money and other
        // numbers.
        auto bound = [&](double value) {
            return name.money ? numbers_.MoneyAsTyped(value) : numbers_.locale().toString(value, 'g', 15);
        };
        if (const block::Target* target = norms.Find(key)) {
            if (target->min) row.min->setText(bound(*target->min));
            if (target->max) row.max->setText(bound(*target->max));
        }
        grid->addWidget(row.min, line, 1);
        grid->addWidget(row.max, line, 2);
        if (valueOf_) {
            const std::optional<double> value = valueOf_(key);
            if (value)
                row.value->setText(name.money ? numbers_.Money(*value, name.decimals)
                                              : numbers_.Format(*value, name.decimals));
            row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(row.value, line, 3);
            grid->addWidget(row.verdict, line, 4);
        }
        rows_.push_back(row);
        // The lambda outlives this call, so it keeps its own copy of the key. It looks the row up
        // each time instead of holding a reference, as rows_ is still growing. The row must be in
        // rows_ before its fields signal, because RowOf()'s result is used without a test for
        // null.
        const std::string shown = key;
        for (QLineEdit* field : {row.min, row.max})
            connect(field, &QLineEdit::textChanged, this, [this, shown] { ShowVerdict(*RowOf(shown)); });
        // The fields were filled before they were connected, so the first verdict is asked for
        // here.
        ShowVerdict(rows_.back());
    };
    // A key may occur only once across these three tables: RowOf() returns the first match, so a
    // second row with the same key would never get its verdict updated by typing.
    for (const block::SummaryFigure& figure : block::kSummaryFigures) add(figure.key, ShownFigure(figure.key));
    for (const block::DensityFigure& figure : block::kDensityFigures) add(figure.key, ShownFigure(figure.key));
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures) add(figure.key, ShownFigure(figure.key));

    // Setting the layout makes the page the parent of the labels and fields added to the grid so
    // far.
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
    resize(valueOf_ ? 720 : 560, 600);
    FitWhenShown(this);
}

const NormsDialog::Row* NormsDialog::RowOf(const std::string& key) const {
    for (const Row& row : rows_)
        if (row.key == key) return &row;
    return nullptr;
}

QLineEdit* NormsDialog::minField(const std::string& key) const {
    const Row* row = RowOf(key);
    return row ? row->min : nullptr;
}

QLineEdit* NormsDialog::maxField(const std::string& key) const {
    const Row* row = RowOf(key);
    return row ? row->max : nullptr;
}

// Null for an unknown key, and also for a known one when the dialog was opened without valueOf.
QLabel* NormsDialog::valueLabel(const std::string& key) const {
    const Row* row = RowOf(key);
    return row ? row->value : nullptr;
}

QLabel* NormsDialog::verdictLabel(const std::string& key) const {
    const Row* row = RowOf(key);
    return row ? row->verdict : nullptr;
}

std::optional<double> NormsDialog::ReadBound(const std::string& key, const QString& text) const {
    return block::NameOf(key).money ? numbers_.ReadMoney(text) : numbers_.Read(text);
}

// Gives a verdict only when the figure has a value, at least one bound is filled in and each
// filled field can be read. With 10 and "abc" the verdict is blank, even though the 10 alone could
// be judged.
void NormsDialog::ShowVerdict(const Row& row) {
    if (row.verdict == nullptr) return;
    const std::optional<double> value = valueOf_ ? valueOf_(row.key) : std::nullopt;
    block::Target target;
    bool readable = true;
    // Pairs each field with the half of the target it fills; a blank field leaves its half unset,
    // meaning no bound.
    for (auto [field, bound] : {std::pair{row.min, &target.min}, std::pair{row.max, &target.max}}) {
        if (field->text().trimmed().isEmpty()) continue;
        *bound = ReadBound(row.key, field->text());
        readable = readable && bound->has_value();
    }
    const bool shown = value && readable && (target.min || target.max);
    const bool holds = shown && target.HeldBy(*value);
    row.verdict->setText(shown ? ShownMessage(screens::PassOrFail(holds)) : QString());
    SetTextColour(row.verdict, !shown ? QColor() : holds ? kNormMetGreen : kNormMissedRed);
}

status::Status NormsDialog::Read() {
    using status::Code;
    // Starts empty, so a figure whose two fields were cleared ends up without a target.
    block::Norms norms;
    for (const Row& row : rows_) {
        block::Target target;
        for (auto [field, bound] : {std::pair{row.min, &target.min}, std::pair{row.max, &target.max}}) {
            if (field->text().trimmed().isEmpty()) continue;
            const std::optional<double> value = ReadBound(row.key, field->text());
            if (!value) {
                // Stops at the first field that is no number and puts the cursor there; norms_ is
                // still untouched.
                field->setFocus();
                return status::Status::Error(
                    Code::kNormFieldNotNumber,
                    {status::Message::Text(block::NameOf(row.key).caption), screens::Verbatim(field->text())});
            }
            *bound = *value;
        }
        // Equal bounds pass: 5 and 5 asks for exactly 5, while 6 and 5 is refused.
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

// Returning without QDialog::accept() keeps the dialog open with all that was typed, and the focus
// Read() set shows where to go on.
void NormsDialog::accept() {
    if (const status::Status read = Read(); !read.ok()) {
        QMessageBox::warning(this, tr("Norms"), ShownStatus(read));
        return;
    }
    QDialog::accept();
}

}  // namespace ui
