// Edit > Find Best Designs...: the search runs in the background with its
// progress, lists what it found, and Apply enters the chosen design as one
// step of the history; the front shows on the density chart.
#include "ui/FindBestDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <limits>

#include "QtApp.h"
#include "block/BlockValues.h"
#include "ui/BlockWindow.h"
#include "ui/ChartWindow.h"
#include "ui/Translation.h"

namespace {

// Shows an active block window and drives its modal dialog from inside. The window is declared
// last, so it is destroyed before the number formatter and the message sink handed to it.
class FindBestDialogTest : public ::testing::Test {
protected:
    FindBestDialogTest() : numbers(QLocale::c()), window(numbers) {
        // Each test starts from the dialog's first choices.
        QSettings().remove(QStringLiteral("findBest"));
        window.setMessageSink(&messages);
        window.show();
        window.activateWindow();
        // gtest's fatal assertions cannot be used in a constructor, so a window that fails to
        // become active is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Finds the action by its exact text, with the ampersand of its shortcut; null when no action
    // has it.
    QAction* FindAction() {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == QLatin1String("Find &Best Designs...")) return action;
        return nullptr;
    }
    // Triggering the action blocks until the dialog closes, so the test's steps are queued first
    // and run from the dialog's own event loop. The captured locals stay alive because trigger()
    // returns after that loop ends.
    void WithDialog(const std::function<void(ui::FindBestDialog&)>& then) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::FindBestDialog*>(QApplication::activeModalWidget());
            // A failed assertion leaves this lambda alone; ran then stays false and the check
            // after trigger() fails too.
            ASSERT_NE(dialog, nullptr);
            // A fatal assertion inside the callback returns from the callback only, so the dialog
            // is still closed below.
            then(*dialog);
            ran = true;
            // Apply may have closed the dialog already. Otherwise it must be rejected here, or
            // trigger() would not return.
            if (dialog->isVisible()) dialog->reject();
        });
        FindAction()->trigger();
        EXPECT_TRUE(ran);
    }
    // Runs the search to its end as the dialog's timer would.
    static void RunToEnd(ui::FindBestDialog& dialog) {
        // The click starts the search in the background. The wait below sleeps without handling
        // events, so the dialog's timer cannot fire; the one call to Poll brings the buttons and
        // the results up to date. Even a very short search therefore still shows its running state
        // in the two checks that follow.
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

// Follows a design from the search into the window: the figures found must be the figures the
// model then gives, and one undo must take the whole design back.
TEST_F(FindBestDialogTest, AppliesTheBestDesignAsOneStep) {
    ASSERT_NE(FindAction(), nullptr);
    // A norm has an optional lower and an optional upper bound; this one asks for at most 58.
    window.screen().SetNorm({"dichtheid", {std::nullopt, 58}});
    // Counted after the norm is set, so that the difference below is Apply's alone.
    const int steps = window.undoStack()->count();
    const block::BlockModel before = window.screen().Model();
    // Filled inside the dialog and compared after it has closed.
    std::vector<double> found;
    WithDialog([&](ui::FindBestDialog& dialog) {
        dialog.budget()->setValue(400);
        RunToEnd(dialog);
        // The bar has its own scale: a budget of 400 designs ends at 1000.
        EXPECT_EQ(dialog.progress()->value(), 1000);
        // A single goal has one best design, not a front.
        ASSERT_EQ(dialog.results()->rowCount(), 1);
        EXPECT_TRUE(dialog.status()->text().startsWith("The best designs of 400 evaluated"))
            << dialog.status()->text().toStdString();
        // Holds the figures of the design, one per column; ColumnOf gives the index that belongs
        // to a key. In the table the four inputs take columns 0 to 3, so the goal stands in column
        // 4.
        found = dialog.search().Result().designs[0].values;
        // The goal's column shows the figure found.
        EXPECT_EQ(dialog.results()->item(0, 4)->text().toDouble(), found[optimise::ColumnOf("totalHouses")]);
        ASSERT_TRUE(dialog.applyButton()->isEnabled());
        dialog.applyButton()->click();
    });
    EXPECT_EQ(window.undoStack()->count(), steps + 1);
    std::vector<double> values;
    block::BlockValuesOf(window.screen().Model(), window.screen().Prices(), values);
    // The sizes must agree before the bytes are compared, or memcmp could read past the shorter
    // vector.
    ASSERT_EQ(values.size(), found.size());
    // Compares bit for bit, with no tolerance: the model must reproduce the search's figures
    // exactly after the design is entered.
    EXPECT_EQ(0, std::memcmp(values.data(), found.data(), values.size() * sizeof(double)));
    EXPECT_EQ(window.screen().NormHolds("dichtheid"), true);
    // One undo must restore the four cells that the dialog's first ranges vary, not just the last
    // one entered.
    window.undoStack()->undo();
    for (const auto& [side, row] :
         {std::pair{block::kLeft, 5}, {block::kAbove, 5}, {block::kLeft, 3}, {block::kAbove, 3}})
        EXPECT_EQ(window.screen().Model().grid(side, row), before.grid(side, row));
}

// Goes through three searches in one dialog: one refused, one cancelled and one trading off two
// figures, whose front must reach the chart. Each must leave the dialog ready for the next.
TEST_F(FindBestDialogTest, CancelsAndTradesOffOnTheChart) {
    WithDialog([&](ui::FindBestDialog& dialog) {
        // A bad range is said, and nothing starts.
        dialog.ranges()->item(0, 0)->setText("W6x");
        dialog.searchButton()->click();
        EXPECT_FALSE(dialog.search().Running());
        EXPECT_TRUE(dialog.status()->text().contains("W6x")) << dialog.status()->text().toStdString();
        dialog.ranges()->item(0, 0)->setText("W5");

        // Ten million designs keep the search busy long enough for the cancel to come while it
        // still runs.
        dialog.budget()->setValue(10000000);
        dialog.searchButton()->click();
        ASSERT_TRUE(dialog.search().Running());
        // Cancelling asks the search to stop, and it may run on for a moment. The loop waits for
        // that, and Poll then puts the outcome in the status line.
        dialog.cancelButton()->click();
        while (dialog.search().Running()) QThread::msleep(5);
        dialog.Poll();
        EXPECT_TRUE(dialog.status()->text().startsWith("Cancelled")) << dialog.status()->text().toStdString();
        EXPECT_LT(dialog.search().Done(), 10000000u);

        // Choice 2 trades off two figures, which enables the second figure's box; choice 3, used
        // further on, enables the third.
        dialog.goal()->setCurrentIndex(2);
        EXPECT_TRUE(dialog.figure(1)->isEnabled());
        dialog.budget()->setValue(800);
        RunToEnd(dialog);
        EXPECT_GE(dialog.results()->rowCount(), 2);
        // Takes the second row, so Apply is tried with a design other than the first of the front.
        dialog.results()->selectRow(1);
        dialog.applyButton()->click();
    });
    // The chart is a child of the block window, not of the dialog, so it is still there after the
    // dialog has closed.
    auto* chart = window.findChild<ui::ChartWindow*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_GE(chart->Data().front.size(), 2u);
    // Holding the front's data is not enough: a shape on the front's layer shows that it was drawn
    // as well.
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
        // Changing the code in column 0 renames the input in column 1 at once, without a turn of
        // the event loop.
        ranges->item(0, 0)->setText("W8");  // calculated, not typed
        EXPECT_EQ(ranges->item(0, 1)->text().toStdString(), "takes no typing");
        ranges->item(0, 0)->setText("n3");
        EXPECT_EQ(ranges->item(0, 1)->text().toStdString(), "Number of storeys, above");
        ranges->item(0, 0)->setText("W5");
        // The words follow from the code, so their column cannot be edited.
        EXPECT_FALSE(ranges->item(0, 1)->flags() & Qt::ItemIsEditable);

        dialog.goal()->setCurrentIndex(3);
        ASSERT_TRUE(dialog.figure(2)->isEnabled());
        // Figures are chosen by their key, not by the text shown. One of the other two boxes
        // already holds totalHouses, which makes this the duplicate to refuse.
        dialog.figure(2)->setCurrentIndex(dialog.figure(2)->findData(QStringLiteral("totalHouses")));
        dialog.searchButton()->click();
        EXPECT_FALSE(dialog.search().Running());
        EXPECT_EQ(dialog.status()->text().toStdString(), "Choose three different figures to trade off.");

        dialog.figure(0)->setCurrentIndex(dialog.figure(0)->findData(QStringLiteral("fsi")));
        dialog.figure(2)->setCurrentIndex(dialog.figure(2)->findData(QStringLiteral("prverharding")));
        // The second entry of the sense box is minimise, as the check of goals[2] confirms.
        dialog.sense(2)->setCurrentIndex(1);
        dialog.budget()->setValue(1500);
        RunToEnd(dialog);
        const auto& goals = dialog.search().Problem().Goals();
        ASSERT_EQ(goals.size(), 3u);
        EXPECT_EQ(goals[2].key, "prverharding");
        EXPECT_EQ(goals[2].sense, optimise::Sense::kMinimise);
        ASSERT_GE(dialog.results()->rowCount(), 3);
        // Four varied inputs and three figures make seven columns.
        EXPECT_EQ(dialog.results()->columnCount(), 4 + 3);
    });
}

// A code typed into the Cell column is that cell, as --vary takes it,
// also when the list completed it with its words; the key that ends the
// typing does not matter.
TEST_F(FindBestDialogTest, TakesACellCodeTyped) {
    struct Case {
        const char* typed;
        Qt::Key end;
        const char* input;
        int side, row;
    };
    // Covers an upper case code, a lower case one ended by Tab, a code completed with its words,
    // and a calculated cell. A null input marks the case that must be refused.
    const Case cases[] = {{"O3", Qt::Key_Return, "Number of storeys, right", block::kRight, 3},
                          {"o3", Qt::Key_Tab, "Number of storeys, right", block::kRight, 3},
                          {"Z5  House width(m), below", Qt::Key_Return, "House width(m), below", block::kBelow, 5},
                          {"W8", Qt::Key_Return, nullptr, 0, 0}};
    WithDialog([&](ui::FindBestDialog& dialog) {
        QTableWidget* ranges = dialog.ranges();
        for (const Case& c : cases) {
            // Row 4 is the first one free below the four ranges the dialog starts with.
            ranges->setCurrentCell(4, 0);
            ranges->edit(ranges->model()->index(4, 0));
            // The table creates its editor inside the viewport when editing starts, so it can be
            // found there only after edit().
            auto* editor = ranges->viewport()->findChild<QComboBox*>();
            ASSERT_NE(editor, nullptr) << c.typed;
            ASSERT_NE(editor->lineEdit(), nullptr);
            // From the second case on, the cell holds the code of the case before; selecting it
            // lets the typing replace it.
            editor->lineEdit()->selectAll();
            QTest::keyClicks(editor, QString::fromLatin1(c.typed));
            QTest::keyClick(editor, c.end);
            // The typing is taken, then the editor goes, so that the next
            // case finds its own.
            QApplication::processEvents();
            // processEvents leaves deferred deletions waiting, so they are sent explicitly.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_NE(ranges->item(4, 0), nullptr) << c.typed;
            if (c.input == nullptr) {
                // Calculated: kept as typed, and refused.
                EXPECT_EQ(ranges->item(4, 0)->text().toStdString(), c.typed);
                EXPECT_EQ(ranges->item(4, 1)->text().toStdString(), "takes no typing");
                continue;
            }
            EXPECT_EQ(ranges->item(4, 1)->text().toStdString(), c.input) << c.typed;
            // Just the code stays in the cell, in capitals: "o3" becomes "O3", and "Z5  House
            // width(m), below" becomes "Z5".
            EXPECT_EQ(ranges->item(4, 0)->text(), QString::fromLatin1(c.typed).left(2).toUpper());
            // Completes the range with from 2, to 3 and step 1, so the row can take part in the
            // search.
            ranges->setItem(4, 2, new QTableWidgetItem("2"));
            ranges->setItem(4, 3, new QTableWidgetItem("3"));
            ranges->setItem(4, 4, new QTableWidgetItem("1"));
            dialog.budget()->setValue(50);
            RunToEnd(dialog);
            // The four first ranges and the typed one make five dimensions; the typed one, from
            // the lowest row, is the last.
            ASSERT_EQ(dialog.search().Problem().Dimensions().size(), 5u) << dialog.status()->text().toStdString();
            EXPECT_EQ(dialog.search().Problem().Dimensions()[4].range.side, c.side);
            EXPECT_EQ(dialog.search().Problem().Dimensions()[4].range.row, c.row);
        }
    });
}

// A search that evaluated every design of its space ends with its bar
// full, however much of the budget is left.
TEST_F(FindBestDialogTest, FillsItsBarWhenEveryDesignWasEvaluated) {
    WithDialog([&](ui::FindBestDialog& dialog) {
        QTableWidget* ranges = dialog.ranges();
        // takeItem hands the item over to the caller, who must delete it. Clearing rows 0 and 1
        // leaves the two storey ranges.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c) delete ranges->takeItem(r, c);
        dialog.budget()->setValue(10000);
        RunToEnd(dialog);
        // W3 1..6 and N3 1..4: 24 designs.
        EXPECT_TRUE(dialog.status()->text().contains(" 24 evaluated")) << dialog.status()->text().toStdString();
        // Measured against the budget, 24 of 10000 designs would leave the bar almost empty.
        EXPECT_EQ(dialog.progress()->value(), dialog.progress()->maximum());
    });
}

// The goal, the ranges and the budget are there again when the dialog
// opens again, in this run and the next.
TEST_F(FindBestDialogTest, RemembersItsChoices) {
    // No search is run and WithDialog closes the dialog with reject(), so the choices must be kept
    // without a search or an Apply.
    WithDialog([&](ui::FindBestDialog& dialog) {
        dialog.goal()->setCurrentIndex(2);
        dialog.figure(1)->setCurrentIndex(dialog.figure(1)->findData(QStringLiteral("fsi")));
        dialog.sense(1)->setCurrentIndex(1);
        QTableWidget* ranges = dialog.ranges();
        ranges->item(1, 0)->setText("O3");
        ranges->item(1, 2)->setText("2");
        ranges->item(1, 3)->setText("3");
        // An empty step must come back empty, not as the 1 or 0.1 of another row.
        ranges->item(1, 4)->setText("");
        // Removes the code but leaves the range's numbers, so a half filled row is remembered too.
        delete ranges->takeItem(3, 0);
        // Row 4 stays empty in between: rows must return to their own places and not close up.
        ranges->setItem(5, 0, new QTableWidgetItem("Z5"));
        ranges->setItem(5, 2, new QTableWidgetItem("4.5"));
        ranges->setItem(5, 3, new QTableWidgetItem("6"));
        dialog.budget()->setValue(777);
    });
    WithDialog([&](ui::FindBestDialog& dialog) {
        EXPECT_EQ(dialog.goal()->currentIndex(), 2);
        EXPECT_EQ(dialog.figure(1)->currentData().toString(), "fsi");
        EXPECT_EQ(dialog.sense(1)->currentIndex(), 1);
        EXPECT_EQ(dialog.budget()->value(), 777);
        const QTableWidget* ranges = dialog.ranges();
        // A missing item reads as empty text, so a cell without an item and one with an empty item
        // compare alike.
        const auto text = [ranges](int r, int c) {
            return ranges->item(r, c) ? ranges->item(r, c)->text().toStdString() : std::string();
        };
        const char* const expected[6][5] = {{"W5", "House width(m), left", "4", "8", "0.1"},
                                            {"O3", "Number of storeys, right", "2", "3", ""},
                                            {"W3", "Number of storeys, left", "1", "6", "1"},
                                            {"", "", "1", "4", "1"},
                                            {"", "", "", "", ""},
                                            {"Z5", "House width(m), below", "4.5", "6", ""}};
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 5; ++c) EXPECT_EQ(text(r, c), expected[r][c]) << r << "," << c;
    });
}

// When no design meets the norms together, the status line says which norm
// no design meets even alone, with the figure nearest its target, here
// every design's lowest GSI; or that each is met alone. The designs found
// list the norms' figures beside the goal's.
TEST_F(FindBestDialogTest, SaysWhichNormsWereNeverMet) {
    // Clears the first two ranges, leaving 6 * 4 = 24 designs, few enough for the search to
    // evaluate them all.
    const auto storeysOnly = [](ui::FindBestDialog& dialog) {
        for (int c = 0; c < 5; ++c) {
            delete dialog.ranges()->takeItem(0, c);
            delete dialog.ranges()->takeItem(1, c);
        }
    };
    // W3 1..6 and N3 1..4, each design's GSI.
    double lowestGsi = std::numeric_limits<double>::infinity();
    // Works out the lowest GSI without the search, entering each pair of storeys in a newly loaded
    // screen so that nothing carries over from the design before.
    for (int w = 1; w <= 6; ++w)
        for (int n = 1; n <= 4; ++n) {
            screens::RecordingMessageSink quiet;
            screens::BlockScreen screen(quiet, numbers);
            screen.Load();
            ASSERT_TRUE(screen.EnterValues({{block::kLeft, 3, double(w)}, {block::kAbove, 3, double(n)}}).ok());
            std::vector<double> values;
            block::BlockValuesOf(screen.Model(), screen.Prices(), values);
            lowestGsi = std::min(lowestGsi, values[optimise::ColumnOf("gsi")]);
        }
    // The first case needs a target that no design reaches; this stops the test if 0.25 could be
    // met.
    ASSERT_GT(lowestGsi, 0.25);

    // At least 50 for Won can be met alone, at most 0.25 for gsi cannot, so the status must list
    // the second and leave out the first.
    window.screen().SetNorm({"Won", {50, std::nullopt}});
    window.screen().SetNorm({"gsi", {std::nullopt, 0.25}});
    WithDialog([&](ui::FindBestDialog& dialog) {
        storeysOnly(dialog);
        RunToEnd(dialog);
        const std::string text = dialog.status()->text().toStdString();
        EXPECT_EQ(dialog.results()->rowCount(), 0);
        EXPECT_TRUE(text.starts_with("No design met the norms, of 24 evaluated.\n")) << text;
        // The status rounds the nearest figure to two decimals, so the expected text is made with
        // the same formatter.
        const std::string never =
            "Ground space index (GSI), target at most 0.25: at best " + numbers.Format(lowestGsi, 2).toStdString();
        EXPECT_NE(text.find(never), std::string::npos) << text;
        EXPECT_EQ(text.find("Houses"), std::string::npos) << "met alone: " << text;
    });

    // Setting a norm again under the same key replaces its bounds: in the end there are three
    // norms, not one for each call.
    window.screen().SetNorm({"gsi", {std::nullopt, 0.5}});
    window.screen().SetNorm({"dichtheid", {std::nullopt, 70}});
    // With 60 for Won, each of the three norms is within reach of some design but no design meets
    // all three, which calls for the other message.
    window.screen().SetNorm({"Won", {60, std::nullopt}});
    WithDialog([&](ui::FindBestDialog& dialog) {
        storeysOnly(dialog);
        RunToEnd(dialog);
        EXPECT_EQ(dialog.status()->text().toStdString(),
                  "No design met the norms, of 24 evaluated.\n"
                  "Each norm is met by some design, but none met them all at once.");
    });

    // Met together: the goal's figure, then each norm's.
    window.screen().SetNorm({"Won", {40, std::nullopt}});
    // Lowering Won's bound to 40 is the one change from the case before, and now a design meets
    // all the norms.
    WithDialog([&](ui::FindBestDialog& dialog) {
        storeysOnly(dialog);
        RunToEnd(dialog);
        ASSERT_EQ(dialog.results()->rowCount(), 1) << dialog.status()->text().toStdString();
        // Two inputs, one goal and three norms.
        ASSERT_EQ(dialog.results()->columnCount(), 2 + 1 + 3);
        const std::vector<double>& found = dialog.search().Result().designs[0].values;
        // The keys in the order of the columns from 2 on: the goal first, then the norms, with Won
        // ahead of the others although it was set again last.
        const char* const keys[] = {"totalHouses", "Won", "gsi", "dichtheid"};
        for (int c = 2; c < 6; ++c) {
            const char* key = keys[c - 2];
            EXPECT_EQ(dialog.results()->horizontalHeaderItem(c)->text(), ui::ShownFigure(key)) << key;
            const double value = found[optimise::ColumnOf(key)];
            // Whole figures are shown without decimals and others with two: 42 reads "42" and
            // 0.437 reads "0.44".
            EXPECT_EQ(dialog.results()->item(0, c)->text(), numbers.Format(value, std::floor(value) == value ? 0 : 2))
                << key;
        }
        // Column 4 is the gsi column; its tooltip must give the bound now in force, 0.5, and not
        // the earlier 0.25.
        EXPECT_TRUE(dialog.results()->horizontalHeaderItem(4)->toolTip().contains("at most 0.5"));
    });
}

}  // namespace
