// Edit > Prices...: the breakdown follows the typing, a bad text is refused
// with its reason, and OK sets the prices as one step of the history.
#include "ui/PricesDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "QtApp.h"
#include "ui/BlockWindow.h"
#include "ui/Translation.h"

namespace {

void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

class PricesDialogTest : public ::testing::Test {
protected:
    PricesDialogTest() : numbers(QLocale::c()), window(numbers) {
        window.setMessageSink(&messages);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QAction* PricesAction() {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == QLatin1String("&Prices...")) return action;
        return nullptr;
    }
    // Runs then on the dialog the action opens, while it waits for the user.
    void WithDialog(const std::function<void(ui::PricesDialog&)>& then) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::PricesDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            then(*dialog);
            ran = true;
            if (dialog->isVisible()) dialog->reject();
        });
        PricesAction()->trigger();
        EXPECT_TRUE(ran);
    }
    screens::NumberText numbers;
    screens::RecordingMessageSink messages;
    ui::BlockWindow window;
};

TEST_F(PricesDialogTest, TheBreakdownFollowsTheTypingAndOkIsOneStep) {
    ASSERT_NE(PricesAction(), nullptr);
    EXPECT_EQ(window.summaryLabel("landBalance")->text(), "-");
    const int steps = window.undoStack()->count();
    QString warning;
    WithDialog([&](ui::PricesDialog& dialog) {
        EXPECT_EQ(dialog.figure("landRevenue")->text(), "-");
        Type(dialog.field("lotPrice"), "450");
        // 3400 m2 of lots at 450, before OK.
        EXPECT_EQ(dialog.figure("landRevenue")->text(), "1530000");
        EXPECT_EQ(dialog.figure("landBalance")->text(), "-");
        Type(dialog.field("parkingPlace"), "2500");
        EXPECT_EQ(dialog.figure("costParking")->text(), "120000");
        EXPECT_EQ(dialog.figure("landCosts")->text(), "-");
        for (const char* key :
             {"acquisition", "preparation", "paving", "green", "sewerPerHouse", "cablesPerHouse", "overheads"})
            Type(dialog.field(key), "0");
        EXPECT_EQ(dialog.figure("landCosts")->text(), "120000");
        EXPECT_EQ(dialog.figure("landBalance")->text(), "1410000");
        EXPECT_EQ(dialog.figure("breakEvenLotPrice")->text(), "35.29");
        EXPECT_TRUE(dialog.note()->text().isEmpty());

        // A bad text is named while typing and refused on OK, which keeps
        // the dialog open.
        Type(dialog.field("paving"), "-5");
        EXPECT_TRUE(dialog.note()->text().contains("Paving is -5")) << dialog.note()->text().toStdString();
        EXPECT_EQ(dialog.figure("landCosts")->text(), "-");
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->accept();
            }
        });
        dialog.field("lotPrice")->setFocus();
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.field("paving"));
        Type(dialog.field("paving"), "90");
        EXPECT_TRUE(dialog.note()->text().isEmpty());
        dialog.accept();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(warning.contains("Paving is -5; it must be from 0 to 1000000")) << warning.toStdString();
    EXPECT_EQ(window.undoStack()->count(), steps + 1);
    EXPECT_EQ(window.undoStack()->undoText(), "Prices");
    EXPECT_EQ(window.screen().Prices().lotPrice, std::optional<double>(450));
    EXPECT_EQ(window.screen().Prices().paving, std::optional<double>(90));
    EXPECT_FALSE(window.screen().Prices().discountRate);
    const QString costs = window.summaryLabel("landCosts")->text();
    EXPECT_NE(costs, "-");
    EXPECT_EQ(window.summaryLabel("landRevenue")->text(), "1530000");
    EXPECT_TRUE(window.isWindowModified());

    window.undoStack()->undo();
    EXPECT_TRUE(window.screen().Prices().Empty());
    EXPECT_EQ(window.summaryLabel("landRevenue")->text(), "-");
    window.undoStack()->redo();
    EXPECT_EQ(window.summaryLabel("landCosts")->text(), costs);

    // Cancel, or OK without a change, adds no step.
    WithDialog([](ui::PricesDialog& dialog) { Type(dialog.field("lotPrice"), "1"); });
    WithDialog([](ui::PricesDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(window.undoStack()->count(), steps + 1);
    EXPECT_EQ(window.screen().Prices().lotPrice, std::optional<double>(450));
}

// Every price is offered with its unit, and texts that are no price are
// refused with a reason that names the price by its caption.
TEST_F(PricesDialogTest, EveryPriceHasItsUnitAndBadTextsAreRefused) {
    ui::PricesDialog dialog(window.screen());
    QStringList captions;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
    for (const balance::PriceRow& row : balance::kPriceRows) {
        ASSERT_NE(dialog.field(row.key), nullptr) << row.key;
        EXPECT_TRUE(captions.contains(row.caption)) << row.caption;
        EXPECT_TRUE(captions.contains(row.unit)) << row.unit;
    }
    struct Case {
        const char* key;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"lotPrice", "abc", "Sale price of lots: \"abc\" is not a number."},
        {"lotPrice", "nan", "is not a number"},
        {"lotPrice", "-1", "Sale price of lots is -1; it must be from 0 to 1000000"},
        {"discountRate", "-100", "Discount rate is -100; it must be from -50 to 100"},
        {"worksYears", "0", "Years of works is 0; it must be a whole number from 1 to 100"},
        {"salesYears", "1.5", "must be a whole number"},
        {"overheads", "1e9", "must be from 0 to 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.field(c.key)->setText(c.text);
        const status::Status read = dialog.Read();
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(ui::ShownStatus(read).contains(c.says)) << ui::ShownStatus(read).toStdString();
        EXPECT_TRUE(dialog.prices().Empty());
        dialog.field(c.key)->clear();
    }
    dialog.field("salesYears")->setText("4");
    dialog.field("discountRate")->setText("-2.5");
    ASSERT_TRUE(dialog.Read().ok());
    EXPECT_EQ(dialog.prices().salesYears, std::optional<double>(4));
    EXPECT_EQ(dialog.prices().discountRate, std::optional<double>(-2.5));
    EXPECT_FALSE(dialog.prices().lotPrice);
}

// In Dutch a point groups thousands: "1.500" is typed as a price of one
// thousand five hundred, money shows in thousands, and a point that could
// be a decimal sign by habit ("1.5") is refused rather than guessed at.
TEST(PricesDialogDutch, TakesAndShowsGroupedMoney) {
    const screens::NumberText numbers(QLocale(QLocale::Dutch, QLocale::Netherlands));
    screens::RecordingMessageSink messages;
    ui::BlockWindow window(numbers);
    window.setMessageSink(&messages);
    ui::PricesDialog dialog(window.screen());
    Type(dialog.field("lotPrice"), "1.500");
    EXPECT_TRUE(dialog.note()->text().isEmpty()) << dialog.note()->text().toStdString();
    // 3400 m2 of lots at 1500 EUR.
    EXPECT_EQ(dialog.figure("landRevenue")->text(), "5.100.000");
    Type(dialog.field("parkingPlace"), "2.500,50");
    EXPECT_EQ(dialog.figure("costParking")->text(), "120.024");
    ASSERT_TRUE(dialog.Read().ok());
    EXPECT_EQ(dialog.prices().lotPrice, std::optional<double>(1500));
    EXPECT_EQ(dialog.prices().parkingPlace, std::optional<double>(2500.5));

    Type(dialog.field("lotPrice"), "1.5");
    const status::Status refused = dialog.Read();
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(ui::ShownStatus(refused).contains("\"1.5\" is not a number")) << ui::ShownStatus(refused).toStdString();
    EXPECT_EQ(dialog.prices().lotPrice, std::optional<double>(1500));

    // Set, the prices come back as they were typed, and the balance line
    // shows its money in thousands.
    balance::Prices prices;
    prices.lotPrice = 1500;
    window.screen().SetPrices(prices);
    window.Refresh();
    EXPECT_EQ(window.summaryLabel("landRevenue")->text(), "5.100.000");
    EXPECT_EQ(ui::PricesDialog(window.screen()).field("lotPrice")->text(), "1.500");
}

}  // namespace
