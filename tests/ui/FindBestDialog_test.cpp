// Edit > Find Best Designs...: the search runs in the background with its
// progress, lists what it found, and Apply enters the chosen design as one
// step of the history; the front shows on the density chart.
#include "ui/FindBestDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "QtApp.h"
#include "block/BlockValues.h"
#include "ui/BlockWindow.h"
#include "ui/ChartWindow.h"

namespace {

class FindBestDialogTest : public ::testing::Test {
protected:
    FindBestDialogTest() : numbers(QLocale::c()), window(numbers) {
        window.setMessageSink(&messages);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QAction* FindAction() {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == QLatin1String("Find &Best Designs...")) return action;
        return nullptr;
    }
    void WithDialog(const std::function<void(ui::FindBestDialog&)>& then) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::FindBestDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            then(*dialog);
            ran = true;
            if (dialog->isVisible()) dialog->reject();
        });
        FindAction()->trigger();
        EXPECT_TRUE(ran);
    }
    // Runs the search to its end as the dialog's timer would.
    static void RunToEnd(ui::FindBestDialog& dialog) {
        dialog.searchButton()->click();
        EXPECT_FALSE(dialog.searchButton()->isEnabled());
        EXPECT_TRUE(dialog.cancelButton()->isEnabled());
        while (dialog.search().Running()) QThread::msleep(5);
        dialog.Poll();
        EXPECT_TRUE(dialog.searchButton()->isEnabled());
    }
    screens::NumberText numbers;
    screens::RecordingMessageSink messages;
    ui::BlockWindow window;
};

TEST_F(FindBestDialogTest, AppliesTheBestDesignAsOneStep) {
    ASSERT_NE(FindAction(), nullptr);
    window.screen().SetNorm({"dichtheid", {std::nullopt, 58}});
    const int steps = window.undoStack()->count();
    const block::BlockModel before = window.screen().Model();
    std::vector<double> found;
    WithDialog([&](ui::FindBestDialog& dialog) {
        dialog.budget()->setValue(400);
        RunToEnd(dialog);
        EXPECT_EQ(dialog.progress()->value(), 1000);
        ASSERT_EQ(dialog.results()->rowCount(), 1);
        EXPECT_TRUE(dialog.status()->text().startsWith("The best designs of 400 evaluated"))
            << dialog.status()->text().toStdString();
        found = dialog.search().Result().designs[0].values;
        // The goal's column shows the figure found.
        EXPECT_EQ(dialog.results()->item(0, 4)->text().toDouble(), found[optimise::ColumnOf("totalHouses")]);
        ASSERT_TRUE(dialog.applyButton()->isEnabled());
        dialog.applyButton()->click();
    });
    EXPECT_EQ(window.undoStack()->count(), steps + 1);
    std::vector<double> values;
    block::BlockValuesOf(window.screen().Model(), window.screen().Prices(), values);
    ASSERT_EQ(values.size(), found.size());
    EXPECT_EQ(0, std::memcmp(values.data(), found.data(), values.size() * sizeof(double)));
    EXPECT_EQ(window.screen().NormHolds("dichtheid"), true);
    window.undoStack()->undo();
    for (const auto& [side, row] :
         {std::pair{block::kLeft, 5}, {block::kAbove, 5}, {block::kLeft, 3}, {block::kAbove, 3}})
        EXPECT_EQ(window.screen().Model().grid(side, row), before.grid(side, row));
}

TEST_F(FindBestDialogTest, CancelsAndTradesOffOnTheChart) {
    WithDialog([&](ui::FindBestDialog& dialog) {
        // A bad range is said, and nothing starts.
        dialog.ranges()->item(0, 0)->setText("W6x");
        dialog.searchButton()->click();
        EXPECT_FALSE(dialog.search().Running());
        EXPECT_TRUE(dialog.status()->text().contains("W6x")) << dialog.status()->text().toStdString();
        dialog.ranges()->item(0, 0)->setText("W5");

        dialog.budget()->setValue(10000000);
        dialog.searchButton()->click();
        ASSERT_TRUE(dialog.search().Running());
        dialog.cancelButton()->click();
        while (dialog.search().Running()) QThread::msleep(5);
        dialog.Poll();
        EXPECT_TRUE(dialog.status()->text().startsWith("Cancelled")) << dialog.status()->text().toStdString();
        EXPECT_LT(dialog.search().Done(), 10000000u);

        dialog.goal()->setCurrentIndex(2);
        EXPECT_TRUE(dialog.figure(1)->isEnabled());
        dialog.budget()->setValue(800);
        RunToEnd(dialog);
        EXPECT_GE(dialog.results()->rowCount(), 2);
        dialog.results()->selectRow(1);
        dialog.applyButton()->click();
    });
    auto* chart = window.findChild<ui::ChartWindow*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_GE(chart->Data().front.size(), 2u);
    EXPECT_TRUE(std::any_of(chart->Shown().Shapes().begin(), chart->Shown().Shapes().end(),
                            [](const canvas::Shape& s) { return s.layer == chart::kFrontLayer; }));
}

// Each range names its cell in words, and says so when the cell takes no
// typing; three figures traded off give a front the search reports with a
// column each, and the same figure twice is refused.
TEST_F(FindBestDialogTest, NamesTheInputsAndTradesOffThreeFigures) {
    WithDialog([&](ui::FindBestDialog& dialog) {
        QTableWidget* ranges = dialog.ranges();
        EXPECT_EQ(ranges->horizontalHeaderItem(1)->text(), "Input");
        EXPECT_EQ(ranges->item(0, 1)->text().toStdString(), "House width(m), left");
        ranges->item(0, 0)->setText("W8");  // calculated, not typed
        EXPECT_EQ(ranges->item(0, 1)->text().toStdString(), "takes no typing");
        ranges->item(0, 0)->setText("n3");
        EXPECT_EQ(ranges->item(0, 1)->text().toStdString(), "Number of storeys, above");
        ranges->item(0, 0)->setText("W5");
        EXPECT_FALSE(ranges->item(0, 1)->flags() & Qt::ItemIsEditable);

        dialog.goal()->setCurrentIndex(3);
        ASSERT_TRUE(dialog.figure(2)->isEnabled());
        dialog.figure(2)->setCurrentIndex(dialog.figure(2)->findData(QStringLiteral("totalHouses")));
        dialog.searchButton()->click();
        EXPECT_FALSE(dialog.search().Running());
        EXPECT_EQ(dialog.status()->text().toStdString(), "Choose three different figures to trade off.");

        dialog.figure(0)->setCurrentIndex(dialog.figure(0)->findData(QStringLiteral("fsi")));
        dialog.figure(2)->setCurrentIndex(dialog.figure(2)->findData(QStringLiteral("prverharding")));
        dialog.sense(2)->setCurrentIndex(1);
        dialog.budget()->setValue(1500);
        RunToEnd(dialog);
        const auto& goals = dialog.search().Problem().Goals();
        ASSERT_EQ(goals.size(), 3u);
        EXPECT_EQ(goals[2].key, "prverharding");
        EXPECT_EQ(goals[2].sense, optimise::Sense::kMinimise);
        ASSERT_GE(dialog.results()->rowCount(), 3);
        EXPECT_EQ(dialog.results()->columnCount(), 4 + 3);
    });
}

}  // namespace
