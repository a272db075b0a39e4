/*
 * Drives a BlockScreen the way a user does and checks what follows in its cells, labels, model,
 * messages and picture. Typing only puts a text in a cell; leaving or double-clicking the cell
 * reads it, recalculates and redraws, so most tests pair SetCellText with LostFocus or DblClick.
 * The fixtures hand each test a freshly loaded screen, with a decimal point or a Dutch comma,
 * while tests that watch the first draw or go through many locales build their own. Bulk entry, by
 * paste or from a list of values, is checked against a second screen where the same values are
 * typed one by one. The later tests take in norms, prices, the design search on its own thread and
 * the ASCII report.
 */
#include "screens/BlockScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "Tolerance.h"
#include "block/BlockValues.h"
#include "blockplan/BlockPlan.h"
#include "render/ShapesJson.h"
#include "screens/DesignSearch.h"
#include "screens/DrawingInfo.h"

using block::kAbove;
using block::kBelow;
using block::kLeft;
using block::kRight;
using screens::BlockScreen;
using screens::NumberText;
using screens::RecordingMessageSink;

namespace {

// Holds a loaded screen with the message sink and number format it is built from. Members are
// constructed in the order they are declared, so messages and numbers must stay above screen.
class BlockScreenTest : public ::testing::Test {
protected:
    // The default argument lets the test framework build the fixture without arguments, while a
    // derived fixture can pass another locale. GoogleTest makes a new fixture for each test, so no
    // edit carries over to the next one.
    explicit BlockScreenTest(QLocale locale = QLocale::c()) : numbers(locale), screen(messages, numbers) {
        screen.Load();
    }
    screens::RecordingMessageSink messages;
    screens::NumberText numbers;
    screens::BlockScreen screen;
};

// Runs the same screen with Dutch number texts, where 56.66 reads 56,66.
class DutchBlockScreenTest : public BlockScreenTest {
protected:
    DutchBlockScreenTest() : BlockScreenTest(QLocale(QLocale::Dutch, QLocale::Netherlands)) {}
};

// One expected cell text, exactly as shown: two decimals for a figure, the caption for row 0.
struct ShownCell {
    int side;
    int row;
    const char* text;
};

// Pins the figures of the default design, which later tests start from. For example, N(12) is 90 x
// 8 / 41 = 17.56.
TEST_F(BlockScreenTest, StartUpShowsTheDefaults) {
    const ShownCell cells[] = {
        {kLeft, 0, "left"},    {kRight, 0, "right"},  {kAbove, 0, "above"},    {kBelow, 0, "below"},
        {kLeft, 1, "100.00"},  {kRight, 6, "9.00"},   {kAbove, 6, "8.00"},     {kBelow, 6, "8.00"},
        {kLeft, 8, "45.00"},   {kRight, 8, "45.00"},  {kAbove, 8, "41.00"},    {kBelow, 8, "41.00"},
        {kAbove, 12, "17.56"}, {kBelow, 12, "21.46"}, {kLeft, 30, "16.00"},    {kRight, 30, "16.00"},
        {kAbove, 30, "8.00"},  {kBelow, 30, "8.00"},  {kAbove, 25, "1115.25"}, {kBelow, 25, "1173.79"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(screen.CellText(c.side, c.row).toStdString(), c.text)
            << screens::BlockScreen::CellName(c.side, c.row).toStdString();
    // These agree with each other and with the cells: 100 by 60 is 0.60 ha, the 34 houses are the
    // lots 9 + 9 + 8 + 8 of the four sides, and the three percentages 50, 6 and 44 add up to 100.
    const auto& l = screen.Labels();
    EXPECT_EQ(l["maaslengte"], "100.00");
    EXPECT_EQ(l["maasbreedte"], "60.00");
    EXPECT_EQ(l["oppervlak"], "0.60");
    EXPECT_EQ(l["Won"], "34");
    EXPECT_EQ(l["dichtheid"], "56.66");
    EXPECT_EQ(l["fsi"], "0.68");
    EXPECT_EQ(l["uitgeefbaar"], "100.00");
    EXPECT_EQ(l["groengemiddeld"], "11.35");
    EXPECT_EQ(l["verhardinggemiddeld"], "87.62");
    EXPECT_EQ(l["parkeerplaatsengemiddeld"], "1.41");
    EXPECT_EQ(l["pruitgeefbaar"], "50");
    EXPECT_EQ(l["prgroen"], "6");
    EXPECT_EQ(l["prverharding"], "44");
    EXPECT_EQ(l["schaal"], "1000");
}

// The comma must work both ways: 4,8 is stored as 4.8, and leaving the cell writes it back with
// two decimals as 4,80.
TEST_F(DutchBlockScreenTest, NumbersAreReadAndShownWithADecimalComma) {
    EXPECT_EQ(screen.CellText(kLeft, 1), "100,00");
    EXPECT_EQ(screen.Label("dichtheid"), "56,66");
    screen.SetCellText(kLeft, 18, "4,8");
    ASSERT_TRUE(screen.LostFocus(kLeft, 18).ok());
    EXPECT_EQ(screen.Model().grid(kLeft, 18), 4.8);
    EXPECT_EQ(screen.CellText(kLeft, 18), "4,80");
}

TEST_F(DutchBlockScreenTest, ADecimalPointIsNotTakenForAThousandsMark) {
    screen.SetCellText(kLeft, 18, "2.5");
    const screens::Status status = screen.LostFocus(kLeft, 18);
    // The stored default is 2.5 as well, so the grid check below only rules out a reading as 25.
    // It takes this failed status to show that the point was refused and not read as a decimal
    // mark.
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(screen.Model().grid(kLeft, 18), 2.5);  // the default, unchanged
}

// Texts that are no number are refused: nothing is stored or recalculated,
// the cell shows its value again and the message names cell and text.
TEST_F(BlockScreenTest, RefusedTextsChangeNothing) {
    // Besides plain words these cover the empty text, a number with letters after it, and 1e400,
    // which is beyond the range of a double. The last one, 1e10, is a finite number and is refused
    // all the same, so being readable is not enough.
    const char* texts[] = {"", "abc", "nan", "inf", "-inf", "1e400", "12abc", "1e10"};
    for (const char* text : texts) {
        const int draws = screen.DrawCount();
        const double surface = screen.Model().grid(kAbove, 1);
        screen.SetCellText(kAbove, 1, QString::fromLatin1(text));
        const screens::Status status = screen.LostFocus(kAbove, 1);
        EXPECT_FALSE(status.ok()) << text;
        EXPECT_NE(status.message().find("N(1)"), std::string::npos) << status.message();
        // The text is looked for with its quotes, so the empty text must show up as a pair of
        // quotes too.
        EXPECT_NE(status.message().find(std::string("\"") + text + "\""), std::string::npos) << status.message();
        EXPECT_EQ(screen.Model().grid(kAbove, 1), surface) << text;
        EXPECT_EQ(screen.CellText(kAbove, 1), "90.00") << text;
        EXPECT_EQ(screen.DrawCount(), draws) << text;
    }
}

TEST_F(BlockScreenTest, HeaderCellsDoNothing) {
    const int draws = screen.DrawCount();
    // The returned status is left unread: a header refuses typing, and this test is about leaving
    // and double-clicking it afterwards.
    screen.SetCellText(kLeft, 0, "left");
    EXPECT_TRUE(screen.LostFocus(kLeft, 0).ok());
    EXPECT_TRUE(screen.DblClick(kLeft, 0).ok());
    EXPECT_EQ(screen.DrawCount(), draws);
    EXPECT_TRUE(messages.messages.empty());
}

// Calculated cells and headers refuse typing: the text stays as shown, and
// leaving the cell afterwards changes no figure.
TEST_F(BlockScreenTest, LockedCellsRefuseTyping) {
    const struct {
        int side;
        int row;
    } locked[] = {{kLeft, 0}, {kLeft, 8}, {kRight, 6}, {kRight, 20}, {kAbove, 7}, {kBelow, 29}, {kBelow, 30}};
    for (const auto& cell : locked) {
        // Text and value are both taken before typing, since a refusal must leave the shown text
        // and the stored number as they were.
        const QString before = screen.CellText(cell.side, cell.row);
        const double value = screen.Model().grid(cell.side, cell.row);
        const screens::Status typed = screen.SetCellText(cell.side, cell.row, "7");
        ASSERT_FALSE(typed.ok()) << cell.side << "," << cell.row;
        EXPECT_NE(typed.message().find(BlockScreen::CellName(cell.side, cell.row).toStdString()), std::string::npos)
            << typed.message();
        EXPECT_EQ(screen.CellText(cell.side, cell.row), before);
        EXPECT_TRUE(screen.LostFocus(cell.side, cell.row).ok());
        // The comparison is exact, although leaving a cell reads back its rounded text: the
        // recalculation has to restore the full value of a calculated cell.
        EXPECT_EQ(screen.Model().grid(cell.side, cell.row), value);
    }
    // An input cell still takes it.
    EXPECT_TRUE(screen.SetCellText(kLeft, 3, "7").ok());
    // Until the cell is left, the text stays as typed, without the two decimals that leaving adds.
    EXPECT_EQ(screen.CellText(kLeft, 3), "7");
}

// A number over the limit is not an error. Leaving the cell succeeds, 12 becomes 10.00, and row 14
// of the same side ends at 0.00.
TEST_F(BlockScreenTest, TypedFrontGardenIsClampedOnLeaving) {
    screen.SetCellText(kLeft, 15, "12");
    ASSERT_TRUE(screen.LostFocus(kLeft, 15).ok());
    EXPECT_EQ(screen.CellText(kLeft, 15), "10.00");
    EXPECT_EQ(screen.CellText(kLeft, 14), "0.00");
}

TEST_F(BlockScreenTest, ZeroLotSurfaceOnDoubleClickShowsTheMessage) {
    screen.SetCellText(kLeft, 1, "0");
    ASSERT_TRUE(screen.DblClick(kLeft, 1).ok());
    ASSERT_EQ(messages.messages.size(), 1u);
    // The message is compared character for character, so a change to its wording has to be made
    // here as well.
    EXPECT_EQ(messages.messages[0],
              "The plot surface of the western block can not be 0 .\n"
              "It determines namely the rest of the caculation.\n"
              "A negligible plot surface however generates length when categories 01-07 in west and east are filled "
              "in correcly.\n"
              "This now happens authomatically. Do not change these values anymore, except for the western plot "
              "length.\n"
              "I fill in 0,15m2 now, to get 15m allotment length. This only could be increased.\n");
    // The 0.15 m2 filled in, over the 0.01 shown in row 7, gives the 15.00 m of length in row 12
    // that the message speaks of.
    const ShownCell cells[] = {{kLeft, 1, "0.15"},   {kLeft, 2, "0.00"},  {kLeft, 6, "2.00"},  {kLeft, 7, "0.01"},
                               {kLeft, 12, "15.00"}, {kLeft, 20, "0.00"}, {kRight, 1, "0.00"}, {kRight, 6, "0.00"}};
    for (const auto& c : cells)
        EXPECT_EQ(screen.CellText(c.side, c.row).toStdString(), c.text)
            << screens::BlockScreen::CellName(c.side, c.row).toStdString();
    EXPECT_EQ(screen.Label("Won"), "6");
}

TEST_F(BlockScreenTest, ZeroLotSurfaceMessageOnlyFromADoubleClickInTheLeftColumn) {
    screen.SetCellText(kLeft, 1, "0");
    ASSERT_TRUE(screen.LostFocus(kLeft, 1).ok());
    EXPECT_EQ(screen.CellText(kLeft, 1), "50.00");
    screen.SetCellText(kRight, 1, "0");
    ASSERT_TRUE(screen.DblClick(kRight, 1).ok());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BlockScreenTest, LeavingACellStoresItsRoundedText) {
    // N(12) is 17.5609...; leaving it stores 17.56, which the recalculation
    // then replaces, so nothing visible changes.
    ASSERT_TRUE(screen.LostFocus(kAbove, 12).ok());
    EXPECT_EQ(screen.CellText(kAbove, 12), "17.56");
    // Both 17.56 and 17.5609... are shown as 17.56, so only the model can tell whether the
    // recalculation replaced the rounded value.
    EXPECT_NEAR(screen.Model().grid(kAbove, 12), 90.0 * 8 / 41, kFigureTolerance);
}

// Cells are formatted only where their value changed; a cell the user typed
// into is shown afresh even when its value stayed the same.
TEST_F(BlockScreenTest, EveryCellShowsItsValueAfterEveryAction) {
    // Compares each cell below the headers with its model value formatted anew. A failed ASSERT
    // returns from this lambda only, so the actions after it still run.
    const auto expectAllShown = [this](const char* after) {
        for (int side = kLeft; side <= kBelow; ++side)
            for (int row = 1; row <= block::kRows; ++row)
                ASSERT_EQ(screen.CellText(side, row), numbers.Fixed2(screen.Model().grid(side, row)))
                    << after << ": " << BlockScreen::CellName(side, row).toStdString();
    };
    // Taken before the first action, because the undo step further down has to bring back this
    // state.
    const screens::Design before = screen.Snapshot();
    // The actions run in this order on one screen, each starting from what the one before left
    // behind.
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"the same value typed differently",
         [this] {
             // 9e1 is 90, the value already stored. If only changed values were formatted, the
             // cell would go on showing 9e1.
             screen.SetCellText(kAbove, 1, "9e1");
             ASSERT_TRUE(screen.LostFocus(kAbove, 1).ok());
         }},
        {"a typed text left on a refused neighbour",
         [this] {
             // The left cell is typed into but not left yet when its neighbour is refused. The
             // refusal must not keep 5.500 from being shown as 5.50 once the left cell is left.
             screen.SetCellText(kLeft, 5, "5.500");
             screen.SetCellText(kRight, 5, "abc");
             EXPECT_FALSE(screen.LostFocus(kRight, 5).ok());
             ASSERT_TRUE(screen.LostFocus(kLeft, 5).ok());
         }},
        {"a double-click", [this] { ASSERT_TRUE(screen.DblClick(kLeft, 3).ok()); }},
        {"a new value",
         [this] {
             screen.SetCellText(kBelow, 6, "30");
             ASSERT_TRUE(screen.LostFocus(kBelow, 6).ok());
         }},
        {"undo", [this, &before] { screen.Restore(before); }},
        {"new", [this] { screen.New(); }},
    };
    for (const auto& [name, act] : actions) {
        act();
        expectAllShown(name);
    }
    EXPECT_EQ(screen.CellText(kAbove, 1), "90.00");
}

TEST_F(BlockScreenTest, WonIsAWholeNumberWithFractionalLots) {
    screen.SetCellText(kLeft, 6, "7.5");
    ASSERT_TRUE(screen.LostFocus(kLeft, 6).ok());
    // The half house stays in the model; only the label is made whole.
    EXPECT_EQ(screen.Model().totalHouses, std::floor(screen.Model().totalHouses) + 0.5);
    EXPECT_FALSE(screen.Label("Won").contains('.'));
}

TEST_F(BlockScreenTest, ScaleLabelSwitchesUntilTheNextEdit) {
    screen.ClickScale();
    EXPECT_EQ(screen.Label("schaal"), "2500");
    // The factor grows with the scale: 861 x 2500 / 1000 = 2152.5.
    EXPECT_EQ(screen.Model().scaleFactor, 2152.5);
    screen.ClickScale();
    EXPECT_EQ(screen.Label("schaal"), "1000");
    screen.ClickScale();
    // Nothing was typed here, so leaving a cell is enough by itself to bring the scale back to
    // 1000.
    ASSERT_TRUE(screen.LostFocus(kLeft, 2).ok());
    EXPECT_EQ(screen.Label("schaal"), "1000");
    EXPECT_EQ(screen.Model().scaleFactor, 861);
}

// Without houses the per-house labels show "-", not the figures of the
// design before.
TEST_F(BlockScreenTest, NoSurfaceShowsPlainTextsAndNoPerHouseFigures) {
    for (int side = kLeft; side <= kBelow; ++side)
        for (int row : {1, 2, 5, 6, 16, 17, 18, 19, 20}) {
            // The status is not checked because some of these cells, such as rows 6 and 20 on the
            // right, are calculated and refuse typing. Leaving them still succeeds.
            screen.SetCellText(side, row, "0");
            ASSERT_TRUE(screen.LostFocus(side, row).ok());
        }
    EXPECT_EQ(screen.Model().totalSurface, 0);
    // Dividing by a surface of zero gives inf or nan in floating point, and neither may reach a
    // label, in any spelling.
    for (const QString& label : {screen.Label("dichtheid"), screen.Label("fsi")}) {
        EXPECT_FALSE(label.contains("inf", Qt::CaseInsensitive)) << label.toStdString();
        EXPECT_FALSE(label.contains("nan", Qt::CaseInsensitive)) << label.toStdString();
    }
    for (const char* key : {"uitgeefbaar", "groengemiddeld", "verhardinggemiddeld", "parkeerplaatsengemiddeld"})
        EXPECT_EQ(screen.Label(key), "-") << key;
}

}  // namespace

namespace {

// Every action that changes the picture draws it exactly once, from the
// state the action leaves.
TEST(BlockScreenDraws, OncePerAction) {
    // The screen is built here instead of by the fixture, so that the draw made by Load itself can
    // be counted.
    RecordingMessageSink messages;
    const NumberText numbers(QLocale::c());
    BlockScreen screen(messages, numbers);
    screen.Load();
    EXPECT_EQ(screen.DrawCount(), 1);
    // An action gets the screen as an argument and carries a name, which says which one drew too
    // often or not at all.
    struct Action {
        const char* name;
        std::function<void(BlockScreen&)> act;
    };
    // Two cases are easy to get wrong: the double-click on a zero surface also fills in figures
    // and shows a message, yet may draw only once, and leaving a calculated cell draws although
    // its value stays the same.
    const std::vector<Action> actions = {
        {"leave", [](BlockScreen& s) { s.SetCellText(kLeft, 5, "6"), s.LostFocus(kLeft, 5); }},
        {"double-click", [](BlockScreen& s) { s.SetCellText(kLeft, 1, "0"), s.DblClick(kLeft, 1); }},
        {"leave a calculated cell", [](BlockScreen& s) { s.LostFocus(kAbove, 25); }},
        {"scale", [](BlockScreen& s) { s.ClickScale(); }},
    };
    for (const Action& action : actions) {
        const int before = screen.DrawCount();
        action.act(screen);
        EXPECT_EQ(screen.DrawCount(), before + 1) << action.name;
    }
    // The picture is the one a fresh drawing of the final state gives.
    canvas::Canvas fresh;
    // The draw count cannot tell whether a picture was made before the model was final. The last
    // action switches the scale, so a picture drawn too early would differ from this one.
    blockplan::DrawBlockPlan(screen.Model(), fresh);
    EXPECT_EQ(render::ShapesToJson(fresh), render::ShapesToJson(screen.Picture1()));
}

// The labels follow the table of figures, so a figure added there shows.
TEST_F(BlockScreenTest, EveryFigureOfTheTableHasItsLabel) {
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        // The table holds a pointer to a member of the summary, so the loop reaches each value
        // without naming it and takes in new rows by itself.
        const double value = screen.Model().summary.*figure.value;
        EXPECT_EQ(screen.Label(figure.key), numbers.Format(value, figure.decimals)) << figure.key;
    }
    // The scale label has a key of its own and is checked apart from the loop.
    EXPECT_EQ(screen.Label(block::kScaleKey), "1000");
    const screens::BlockReportTexts texts = screen.ReportTexts();
    // The report texts are matched by position, so they must be in the order of the table.
    for (size_t i = 0; i < block::kSummaryFigures.size(); ++i)
        EXPECT_EQ(texts.figures[i], screen.Label(block::kSummaryFigures[i].key));
}

}  // namespace

namespace {

TEST_F(BlockScreenTest, DensityLabelsFollowEachCycleAndLeaveTheReportAlone) {
    screen.Load();
    // 4080 m2 of floor space on 1700 m2 of ground: 2.4 storeys on average.
    EXPECT_EQ(screen.Label("layers"), "2.40");
    const screens::BlockReportTexts before = screen.ReportTexts();
    // Three storeys on the left: 9 lots gain a floor of 50 m2 each.
    screen.SetCellText(block::kLeft, block::kStoreys, "3");
    ASSERT_TRUE(screen.LostFocus(block::kLeft, block::kStoreys).ok());
    const block::DensityFigures d = block::DensityFiguresOf(screen.Model());
    // The ground stays 1700 m2 while the floor space grows to 4530 m2, which makes about 2.66
    // storeys.
    EXPECT_NEAR(d.layers, (4080.0 + 9 * 50) / 1700, kFigureTolerance);
    EXPECT_EQ(screen.Label("layers"), numbers.Format(d.layers, 2));
    EXPECT_EQ(screen.Label("gsi"), numbers.Format(d.gsi, 2));
    EXPECT_EQ(screen.Label("networkDensity"), numbers.Format(d.networkDensity, 2));
    // The density figures are extra labels on the screen, so the number of report figures must not
    // change with them.
    EXPECT_EQ(screen.ReportTexts().figures.size(), before.figures.size());
}

TEST_F(BlockScreenTest, NormsMarkTheirFiguresOnly) {
    screen.Load();
    // The result is an optional, and as a condition it is false only when it is empty. This line
    // therefore says that there is no verdict without a norm, not that a norm is broken.
    EXPECT_FALSE(screen.NormHolds("fsi"));
    screen.SetNorm({"fsi", {0.5, 1.5}});
    // An absent lower bound leaves only the maximum, which the text further down words as "at
    // most".
    screen.SetNorm({"gsi", {std::nullopt, 0.25}});
    EXPECT_EQ(screen.NormHolds("fsi"), std::optional<bool>(true));   // 0.68
    EXPECT_EQ(screen.NormHolds("gsi"), std::optional<bool>(false));  // 0.28
    EXPECT_FALSE(screen.NormHolds("osr"));
    EXPECT_EQ(screen.NormText("fsi"), "target 0.5 to 1.5");
    EXPECT_EQ(screen.NormText("gsi"), "target at most 0.25");
    // Narrower houses put more on the same ground: the verdict follows.
    screen.SetCellText(block::kLeft, block::kGroundFloorSurface, "20");
    ASSERT_TRUE(screen.LostFocus(block::kLeft, block::kGroundFloorSurface).ok());
    // The expected verdict is worked out from the new gsi, so the check holds on either side of
    // 0.25. The norm itself has to survive the recalculation.
    EXPECT_EQ(screen.NormHolds("gsi"), std::optional<bool>(block::DensityFiguresOf(screen.Model()).gsi <= 0.25));
}

}  // namespace

namespace {

// A pasted block lands as if its values were typed and left one by one, in
// reading order, from the cell pasted into across the shown columns.
TEST_F(BlockScreenTest, PasteTypesABlockOfValuesInReadingOrder) {
    // The second screen gets a sink of its own, which keeps its messages out of the fixture's.
    RecordingMessageSink typedMessages;
    BlockScreen typed(typedMessages, numbers);
    typed.Load();
    // Shown columns: left, above, right, below.
    for (auto [side, row, text] :
         {std::tuple{kAbove, 3, "4"}, {kRight, 3, "1"}, {kAbove, 4, "2.5"}, {kRight, 4, "6"}}) {
        ASSERT_TRUE(typed.SetCellText(side, row, text).ok());
        ASSERT_TRUE(typed.LostFocus(side, row).ok());
    }
    const int draws = screen.DrawCount();
    // Tabs separate columns and line ends separate rows; the last line end must not count as an
    // empty third row. The 4 and 1 go to row 3 above and right, the 2.5 and 6 to row 4, in the
    // order typed on the other screen.
    const screens::Status pasted = screen.Paste(kAbove, 3, "4\t1\r\n2.5\t6\r\n");
    ASSERT_TRUE(pasted.ok()) << pasted.message();
    // Four cells change, but the picture is drawn once, after the last of them.
    EXPECT_EQ(screen.DrawCount(), draws + 1);
    for (int side = kLeft; side <= kBelow; ++side)
        for (int row = 1; row <= block::kRows; ++row) {
            EXPECT_EQ(screen.CellText(side, row), typed.CellText(side, row)) << side << "," << row;
            // The texts show two decimals only, so the stored values are compared as well. NaN is
            // not equal to itself, hence the separate test for both being NaN.
            const double a = screen.Model().grid(side, row), b = typed.Model().grid(side, row);
            EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << side << "," << row;
        }
    for (const block::SummaryFigure& figure : block::kSummaryFigures)
        EXPECT_EQ(screen.Label(figure.key), typed.Label(figure.key)) << figure.key;
}

// One refused value refuses the whole paste: no cell, label or picture
// changes.
TEST_F(BlockScreenTest, APasteWithOneBadValueChangesNothing) {
    // Each case names its starting cell, the pasted text and a piece the message must contain. The
    // first two begin with values that are fine by themselves and must not remain once a later one
    // fails. In the fourth, row 21 already counts as past the end, although the grid has figures
    // further down.
    const struct {
        int side;
        int row;
        const char* text;
        const char* said;
    } cases[] = {
        {kLeft, 3, "3\n4\nabc", "abc"},       // not a number, in the last row
        {kLeft, 6, "10\n1\n7", "W(8)"},       // runs into a calculated cell
        {kAbove, 1, "9\t\t1\t1\t1", "past"},  // one column too many
        {kBelow, 19, "6\n2\n1", "past"},      // one row too many
        {kRight, 6, "3", "O(6)"},             // lots are typed on the left only
    };
    for (const auto& c : cases) {
        // The state is recorded again for every case, headers included, because all cases run on
        // the same screen.
        std::vector<QString> before;
        for (int side = kLeft; side <= kBelow; ++side)
            for (int row = 0; row <= block::kRows; ++row) before.push_back(screen.CellText(side, row));
        const int draws = screen.DrawCount();
        const double houses = screen.Model().totalHouses;
        const screens::Status pasted = screen.Paste(c.side, c.row, c.text);
        ASSERT_FALSE(pasted.ok()) << c.text;
        EXPECT_NE(pasted.message().find(c.said), std::string::npos) << pasted.message();
        std::vector<QString> after;
        for (int side = kLeft; side <= kBelow; ++side)
            for (int row = 0; row <= block::kRows; ++row) after.push_back(screen.CellText(side, row));
        EXPECT_EQ(after, before) << c.text;
        EXPECT_EQ(screen.DrawCount(), draws) << c.text;
        EXPECT_EQ(screen.Model().totalHouses, houses) << c.text;
    }
}

// Copy gives what the screen shows, in its column order, with captions, in
// the screen's own number format.
TEST_F(DutchBlockScreenTest, CopyGivesTheGridAsShown) {
    const QStringList lines = screen.CopyText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), block::kRows + 1);
    // The header starts with a tab because the column of row captions has no heading.
    EXPECT_EQ(lines[0], "\tleft\tabove\tright\tbelow");
    for (int row = 1; row <= block::kRows; ++row) {
        const QStringList fields = lines[row].split('\t');
        ASSERT_EQ(fields.size(), 5) << row;
        EXPECT_EQ(fields[0], BlockScreen::RowCaption(row).trimmed());
        int column = 1;
        // The fields follow the shown order of the sides, not the numbers of the sides.
        for (int side : block::kShownSides) EXPECT_EQ(fields[column++], screen.CellText(side, row)) << row;
    }
    EXPECT_TRUE(lines[4].contains(',')) << lines[4].toStdString();
}

}  // namespace

namespace {

// Prices change the balance labels and nothing else the screen shows; the
// title block carries the balance only once it has a value, and a new
// design starts without prices.
TEST_F(BlockScreenTest, PricesChangeOnlyTheBalanceAndTheTitleBlockCarriesItWhenPriced) {
    const screens::BlockLabels before = screen.Labels();
    const screens::DrawingInfo unpriced = screens::BlockDrawingInfo(screen);
    for (const QString& label : before.balance) EXPECT_EQ(label, "-");
    balance::Prices prices;
    // Fills in every price of the table through its member pointer: 2 where the row asks for a
    // whole number, 10 elsewhere. The 10 for the lot price is what makes the revenue below easy to
    // check.
    for (const balance::PriceRow& row : balance::kPriceRows) prices.*row.value = row.whole ? 2 : 10;
    screen.SetPrices(prices);
    EXPECT_EQ(screen.Labels().figures, before.figures);
    EXPECT_EQ(screen.Labels().density, before.density);
    // 3400 m2 of lots at 10 a m2.
    EXPECT_EQ(screen.Label("landRevenue"), "34000");
    EXPECT_NE(screen.Label("landNpv"), "-");
    const screens::DrawingInfo priced = screens::BlockDrawingInfo(screen);
    // This has to be an ASSERT: the range of added figures below starts at the old size, which
    // must lie within the new list.
    ASSERT_GT(priced.figures.size(), unpriced.figures.size());
    // The balance figures may only be appended, so the title block must begin with the figures it
    // had without prices.
    EXPECT_TRUE(std::equal(unpriced.figures.begin(), unpriced.figures.end(), priced.figures.begin()));
    std::vector<std::pair<QString, QString>> added(priced.figures.begin() + unpriced.figures.size(),
                                                   priced.figures.end());
    // The expected lines are built from the table, as caption with unit and the label's text, for
    // the figures marked as shown.
    std::vector<std::pair<QString, QString>> shown;
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures)
        if (figure.shown)
            shown.emplace_back(QStringLiteral("%1 (%2)").arg(figure.caption, figure.unit), screen.Label(figure.key));
    EXPECT_EQ(added, shown);
    // Without a sale price only the costs have a value.
    prices.lotPrice.reset();
    screen.SetPrices(prices);
    EXPECT_EQ(screen.Label("landRevenue"), "-");
    // Two of the shown balance figures still have a value; the others drop out of the title block
    // instead of appearing there as "-".
    EXPECT_EQ(screens::BlockDrawingInfo(screen).figures.size(), unpriced.figures.size() + 2);
    // The design has to carry the prices with it, including the one that was just emptied.
    EXPECT_TRUE(screen.CurrentDesign().prices == prices);
    screen.New();
    EXPECT_TRUE(screen.Prices().Empty());
    EXPECT_EQ(screen.Label("landCosts"), "-");
}

}  // namespace

namespace {

// A design found is entered as typing its values and leaving each cell
// does, in one redraw; a locked cell among them changes nothing.
TEST_F(BlockScreenTest, EnteringADesignsValuesIsTypingThem) {
    using screens::BlockScreen;
    // This screen has the values typed in by hand and serves as the reference for the one that
    // gets them in a single call.
    screens::RecordingMessageSink typedMessages;
    const screens::NumberText point(QLocale::c());
    BlockScreen typed(typedMessages, point);
    typed.Load();
    const std::vector<BlockScreen::CellValue> design = {
        {kLeft, 5, 7.9}, {kAbove, 5, 4.3}, {kLeft, 3, 2}, {kAbove, 3, 3}};
    for (const BlockScreen::CellValue& v : design) {
        // QString::number writes a decimal point whatever the locale, which is why this screen is
        // given the C locale.
        ASSERT_TRUE(typed.SetCellText(v.side, v.row, QString::number(v.value)).ok());
        ASSERT_TRUE(typed.LostFocus(v.side, v.row).ok());
    }
    const int draws = screen.DrawCount();
    ASSERT_TRUE(screen.EnterValues(design).ok());
    EXPECT_EQ(screen.DrawCount(), draws + 1);
    // The model must hold 7.9 itself.
    EXPECT_EQ(screen.CurrentDesign().model.grid(kLeft, 5), 7.9);
    for (int side = 1; side <= 4; ++side)
        for (int row = 0; row <= block::kRows; ++row)
            EXPECT_EQ(screen.CellText(side, row), typed.CellText(side, row)) << side << ' ' << row;
    EXPECT_EQ(screen.Label("totalHouses"), typed.Label("totalHouses"));

    const block::BlockModel before = screen.Model();
    // The first value would be accepted by itself, but the second is for a calculated cell. The
    // checks below make sure that the 5 did not get in before the refusal.
    const screens::Status locked = screen.EnterValues({{kLeft, 5, 5}, {kRight, 6, 3}});
    EXPECT_FALSE(locked.ok());
    EXPECT_EQ(screen.CellText(kLeft, 5), typed.CellText(kLeft, 5));
    EXPECT_EQ(screen.Model().grid(kLeft, 5), before.grid(kLeft, 5));
}

}  // namespace

namespace {

// The search runs on its own thread; the design it finds, entered into the
// screen, shows the figures it found, and meets the norms.
TEST_F(BlockScreenTest, DesignSearchFindsAndEntersADesign) {
    // The norm is set on the screen and is not passed to the search, so it must be in place before
    // Start.
    screen.SetNorm({"dichtheid", {std::nullopt, 58}});
    screens::DesignSearch search;
    // Each range gives a side, a row, the lowest and highest value and a step: the first runs from
    // 4 to 8 by 0.1. A step of 0 is accepted too.
    const std::vector<screens::DesignSearch::Range> ranges = {
        {kLeft, 5, 4, 8, 0.1}, {kAbove, 3, 1, 4, 1}, {kLeft, 3, 1, 6, 0}};
    ASSERT_TRUE(search.Start(screen, ranges, {{"totalHouses"}}, 600).ok());
    // Results are read only after Wait, because the search runs on another thread.
    search.Wait();
    EXPECT_FALSE(search.Running());
    // An uninterrupted run uses up its budget exactly, here 600 evaluations, and a single goal
    // yields a single design.
    EXPECT_EQ(search.Done(), 600u);
    ASSERT_EQ(search.Result().designs.size(), 1u);
    ASSERT_TRUE(screen.EnterValues(search.ValuesOf(0)).ok());
    EXPECT_EQ(screen.NormHolds("dichtheid"), true);
    std::vector<double> values;
    block::BlockValuesOf(screen.Model(), screen.Prices(), values);
    // Bit for bit: a balance figure without prices is NaN on both.
    ASSERT_EQ(values.size(), search.Result().designs[0].values.size());
    // The sizes were asserted to be equal just before, so the comparison stays within both arrays.
    EXPECT_EQ(0, std::memcmp(values.data(), search.Result().designs[0].values.data(), values.size() * sizeof(double)));
    // The text given for design 0 and range 0, the left cell of row 5, must read back as exactly
    // the value that was entered.
    EXPECT_EQ(screen.Model().grid(kLeft, 5), search.TextOf(0, 0).toDouble());

    // Cancelled at once: it ends with fewer evaluations than its budget.
    ASSERT_TRUE(search.Start(screen, ranges, {{"fsi"}, {"gsi", optimise::Sense::kMinimise}}, 100000000).ok());
    search.Cancel();
    search.Wait();
    EXPECT_EQ(search.Result().stop, optimise::StopReason::kInterrupted);
    EXPECT_LT(search.Done(), 100000000u);

    // Refused before any search starts: no ranges at all, and a range whose lowest value 8 lies
    // above its highest 4.
    EXPECT_FALSE(search.Start(screen, {}, {{"fsi"}}, 100).ok());
    EXPECT_FALSE(search.Start(screen, {{kLeft, 5, 8, 4, 0.5}}, {{"fsi"}}, 100).ok());
}

}  // namespace

namespace {

// The report is ASCII and says, under each figure's own caption and in each
// cell's place, the number the screen shows: the locale's digits written 0
// to 9, its decimal separator kept where it is ASCII and written as a point
// where it is the Arabic one, its minus sign as '-'.
TEST(BlockScreenReport, SaysTheScreensNumbersInAsciiInEveryLocale) {
    // The list mixes decimal points, commas and other separators, and has locales such as fa_IR
    // and bn_BD that write digits of their own.
    for (const char* name :
         {"C", "nl_NL", "de_CH", "fr_FR", "he_IL", "ar_EG", "ar_DZ", "fa_IR", "ps_AF", "bn_BD", "mr_IN"}) {
        SCOPED_TRACE(name);
        const QLocale locale{QString::fromLatin1(name)};
        const NumberText numbers(locale);
        RecordingMessageSink messages;
        BlockScreen screen(messages, numbers);
        screen.Load();
        // A negative value, so the locale's minus sign reaches the report too.
        screen.SetCellText(kLeft, block::kGreenVerge, numbers.Fixed2(-1.5));
        ASSERT_TRUE(screen.LostFocus(kLeft, block::kGreenVerge).ok());
        // Makes sure that -1.5 was taken as typed. Had it been refused or clamped, the minus sign
        // would go untested without notice.
        ASSERT_EQ(numbers.Read(screen.CellText(kLeft, block::kGreenVerge)), -1.5);

        const QByteArray report = screens::BuildBlockReport("01", screen.ReportTexts());
        // The cast is needed because char may be signed: a byte from 0x80 up would then be
        // negative and pass the comparison.
        for (const char byte : report) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << report.toStdString();
        const QString point = locale.decimalPoint();
        // The separator the report should use: a comma for nl_NL stays a comma, while the Arabic
        // separator lies outside ASCII and becomes a point.
        const char separator = point.size() == 1 && point[0].unicode() < 0x80 ? point[0].toLatin1() : '.';
        // Turns a report field back into a number. A field that is no number gives an empty result
        // instead of 0, so it cannot pass for a zero.
        auto read = [separator](QByteArray field) -> std::optional<double> {
            field.replace(separator, '.');
            bool ok = false;
            const double value = QLocale::c().toDouble(QString::fromLatin1(field), &ok);
            return ok ? std::optional<double>(value) : std::nullopt;
        };
        QList<QByteArray> lines = report.split('\n');
        // The split at the line feed leaves the carriage return at the end of each line; chopping
        // the empty piece after the last line does no harm.
        for (QByteArray& line : lines) line.chop(1);  // the CR
        // The grid stands at index 16 + row, so row 30 needs index 46 and with it 47 lines.
        ASSERT_GE(lines.size(), 47);

        for (const block::SummaryFigure& figure : block::kSummaryFigures) {
            // Figures without a caption are not part of the report.
            if (!figure.reportCaption) continue;
            // Figures that share a caption stand on its line in report order.
            int place = 1;
            // Field 0 is the caption, so counting starts at 1: a figure with two others before it
            // under the same caption is in field 3. The captions are compared by their text, since
            // equal texts may have different addresses.
            for (const block::SummaryFigure& other : block::kSummaryFigures)
                if (other.reportCaption && std::strcmp(other.reportCaption, figure.reportCaption) == 0 &&
                    other.reportOrder < figure.reportOrder)
                    ++place;
            // The tab is part of the search, so a longer caption that begins with the same words
            // does not match.
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const QByteArray& l) {
                return l.startsWith(QByteArray(figure.reportCaption) + '\t');
            });
            ASSERT_NE(line, lines.end()) << figure.reportCaption;
            // value() gives an empty field when the line is too short, so a missing figure fails
            // the comparison below instead of reading past the list.
            const QByteArray field = line->split('\t').value(place);
            EXPECT_EQ(read(field), numbers.Read(screen.Label(figure.key)))
                << figure.key << ": " << field.toStdString() << " for " << screen.Label(figure.key).toStdString();
            // Reading the number back would not notice a lost or added decimal part, such as 2 for
            // 2.00, so the separator must be there exactly when the figure has decimals.
            EXPECT_EQ(field.contains(separator), figure.decimals > 0) << figure.key << ": " << field.toStdString();
        }
        // The report puts its columns in the order shown on the screen, with above before right.
        const int columns[] = {kLeft, kAbove, kRight, kBelow};
        for (int row = 1; row <= block::kRows; ++row) {
            const QList<QByteArray> fields = lines[16 + row].split('\t');
            ASSERT_EQ(fields.size(), 5) << row;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(read(fields[i + 1]), numbers.Read(screen.CellText(columns[i], row)))
                    << BlockScreen::CellName(columns[i], row).toStdString() << ": " << fields[i + 1].toStdString();
        }
    }
}

}  // namespace
