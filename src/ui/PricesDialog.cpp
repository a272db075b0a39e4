/*
 * Builds one input line per entry of balance::kPriceRows and one result line per entry of
 * balance::kBalanceFigures, so the tables decide what is shown and in which order. Each edit runs
 * all fields through ReadInto into a temporary set of prices, from which the screen computes the
 * balance on display. OK goes through the same ReadInto, but stores the result in prices_ only if
 * no field failed. The screen itself is only read; the caller takes the outcome from prices().
 */
#include "ui/PricesDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include "balance/Balance.h"
#include "ui/ScreenColours.h"
#include "ui/Translation.h"
#include "ui/WindowFit.h"

namespace ui {

// The screen is kept by reference and must outlive the dialog; its prices are copied, so
// cancelling leaves them alone.
PricesDialog::PricesDialog(const screens::BlockScreen& screen, QWidget* parent)
    : QDialog(parent), screen_(screen), prices_(screen.Prices()) {
    setWindowTitle(tr("Prices"));
    const screens::NumberText& numbers = screen_.Numbers();
    auto* prices = new QGridLayout;
    prices->addWidget(new QLabel(tr("<b>Price</b>")), 0, 0);
    prices->addWidget(new QLabel(tr("<b>Value</b>")), 0, 1);
    prices->addWidget(new QLabel(tr("<b>Unit</b>")), 0, 2);
    for (const balance::PriceRow& row : balance::kPriceRows) {
        const int line = static_cast<int>(fields_.size()) + 1;
        auto* field = new QLineEdit;
        field->setObjectName(QString::fromLatin1(row.key));
        // row.value is a pointer to a member of Prices, which lets one loop serve every price.
        if (const std::optional<double>& price = prices_.*row.value)
            field->setText(numbers.MoneyAsTyped(*price));
        field->setPlaceholderText(tr("not known"));
        // textEdited reports the user's typing but not setText, so code that sets a field's text
        // does not refresh the breakdown.
        connect(field, &QLineEdit::textEdited, this, &PricesDialog::UpdateBreakdown);
        prices->addWidget(new QLabel(Shown(row.caption)), line, 0);
        prices->addWidget(field, line, 1);
        prices->addWidget(new QLabel(Shown(row.unit)), line, 2);
        fields_.emplace_back(&row, field);
    }

    auto* breakdown = new QGroupBox(tr("Balance of this block at these prices"));
    auto* figures = new QGridLayout(breakdown);
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures) {
        const int line = static_cast<int>(figures_.size());
        auto* value = new QLabel;
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(110);
        figures->addWidget(new QLabel(Shown(figure.caption)), line, 0);
        figures->addWidget(value, line, 1);
        figures->addWidget(new QLabel(Shown(figure.unit)), line, 2);
        // Added in table order; UpdateBreakdown relies on figures_[i] belonging to
        // kBalanceFigures[i].
        figures_.emplace_back(figure.key, value);
    }
    note_ = new QLabel;
    note_->setWordWrap(true);
    SetTextColour(note_, kNormMissedRed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &PricesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PricesDialog::reject);
    // The prices and the breakdown scroll on a small screen; the note and
    // the buttons stay in view.
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    // The labels and fields were made without a parent; adding their layout to the page's gives
    // them to the page.
    columns->addLayout(prices);
    columns->addWidget(breakdown);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    auto* intro =
        new QLabel(tr("Unit prices of the land balance; leave a field empty for a price not known. "
                      "A figure that needs a price not known has no value (-)."));
    intro->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(scroll);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    prices->setAlignment(Qt::AlignTop);
    fields_.front().second->setFocus();
    // Fills the figures and the note for the starting prices, before the size hint below is taken.
    // It needs all fields, figures and note_ in place.
    UpdateBreakdown();
    resize(page->sizeHint() + QSize(40, 160));
    FitWhenShown(this);
}

// Gives null for a key that is not in the price table.
QLineEdit* PricesDialog::field(const std::string& key) const {
    for (const auto& [row, field] : fields_)
        if (key == row->key) return field;
    return nullptr;
}

QLabel* PricesDialog::figure(const std::string& key) const {
    for (const auto& [name, label] : figures_)
        if (name == key) return label;
    return nullptr;
}

// Goes on past a failure, so the other prices still count. With "abc" in the first field and a
// valid 12 in the second, the first price is unset, the second is 12 and the status is about the
// first.
status::Status PricesDialog::ReadInto(balance::Prices& prices, QLineEdit** failed) const {
    status::Status first = status::Status::Ok();
    for (const auto& [row, field] : fields_) {
        // Cleared first, so an empty or refused field cannot leave an older price behind.
        prices.*row->value = std::nullopt;
        if (field->text().trimmed().isEmpty()) continue;
        status::Status status = status::Status::Ok();
        const std::optional<double> value = screen_.Numbers().ReadMoney(field->text());
        if (!value)
            status = status::Status::Error(status::Code::kNormFieldNotNumber,
                                           {status::Message::Text(row->caption), screens::Verbatim(field->text())});
        else
            status = balance::CheckPrice(*row, *value, status::Message::Text(row->caption));
        if (status.ok()) {
            prices.*row->value = *value;
        } else if (first.ok()) {
            // Status and field are set together: a caller that passes failed gets a field with
            // every failure.
            first = status;
            if (failed) *failed = field;
        }
    }
    return first;
}

void PricesDialog::UpdateBreakdown() {
    // A field that holds no price counts as not known until it does.
    balance::Prices typed;
    // A failure here only fills the note; the balance is still worked out from the prices that
    // could be read.
    const status::Status read = ReadInto(typed);
    note_->setText(ShownStatus(read));
    const balance::Balance land = screen_.BalanceAt(typed);
    for (size_t i = 0; i < balance::kBalanceFigures.size(); ++i) {
        const balance::BalanceFigure& figure = balance::kBalanceFigures[i];
        figures_[i].second->setText(screen_.Numbers().Money(land.*figure.value, figure.decimals));
    }
}

// Reads into a local set first, because ReadInto overwrites prices even when it fails.
status::Status PricesDialog::Read() {
    balance::Prices read;
    QLineEdit* failed = nullptr;
    const status::Status status = ReadInto(read, &failed);
    if (!status.ok()) {
        failed->setFocus();
        return status;
    }
    prices_ = read;
    return status;
}

// Only the base class call closes the dialog; returning before it keeps the window open with the
// focus on the field Read chose.
void PricesDialog::accept() {
    if (const status::Status read = Read(); !read.ok()) {
        QMessageBox::warning(this, tr("Prices"), ShownStatus(read));
        return;
    }
    QDialog::accept();
}

}  // namespace ui
