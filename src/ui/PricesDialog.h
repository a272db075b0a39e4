#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "balance/Prices.h"
#include "screens/BlockScreen.h"

namespace ui {

// Edit > Prices: the unit prices of the land balance, each with its unit,
// left empty for a price not known. Prices are typed in the user's locale,
// with its thousands separators or without (NumberText::ReadMoney).
// The breakdown below shows the block's balance at the prices as typed,
// while they are typed; a text that is no price keeps the dialog open and
// says why.
class PricesDialog : public QDialog {
    Q_OBJECT
public:
    PricesDialog(const screens::BlockScreen& screen, QWidget* parent = nullptr);

    // The prices as typed; valid once the dialog was accepted.
    const balance::Prices& prices() const { return prices_; }
    // Reads the fields; a failure names the first field that holds no
    // price, and prices() stays as it was.
    status::Status Read();

    QLineEdit* field(const std::string& key) const;
    // The breakdown's text for a balance figure's key.
    QLabel* figure(const std::string& key) const;
    // Why the breakdown leaves out a field as typed; empty when none.
    QLabel* note() const { return note_; }

    void accept() override;

private:
    // Reads the fields into prices, a field that holds no price as not
    // known; the failure is the first such field's, which failed names.
    status::Status ReadInto(balance::Prices& prices, QLineEdit** failed = nullptr) const;
    void UpdateBreakdown();

    const screens::BlockScreen& screen_;
    std::vector<std::pair<const balance::PriceRow*, QLineEdit*>> fields_;
    std::vector<std::pair<std::string, QLabel*>> figures_;
    QLabel* note_ = nullptr;
    balance::Prices prices_;
};

}  // namespace ui
