/*
 * Drives a networks screen through the calls that stand for clicks, button presses and typing,
 * then checks its draw count, picture, cell texts and model grid. Typing takes two steps:
 * SetCellText offers the text and reports whether it was accepted, and TakeOver then acts on the
 * cell. The picture is compared with one drawn afresh from the screen's model, so the tests need
 * no stored reference image. Tests on the fixture start from a block with its defaults loaded and
 * a screen already activated on it.
 */
#include "screens/NetworksScreen.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "QtApp.h"
#include "Tolerance.h"
#include "networkplan/NetworkPlan.h"
#include "render/PictureExport.h"
#include "render/ShapesJson.h"

namespace {

using networks::CellColumn;
using screens::NetworksScreen;
using B = NetworksScreen::Button;

class NetworksScreenTest : public ::testing::Test {
protected:
    NetworksScreenTest() : numbers(QLocale::c()), screen(numbers) {
        block.LoadBlockDefaults();
        screen.Activate(block);
    }

    // The picture a fresh drawing of the screen's model gives.
    std::string Redrawn() const {
        canvas::Canvas fresh;
        // The formatter uses the same NumberText the screen was built with, because the two
        // pictures are compared as exact JSON strings.
        networkplan::DrawNetworks(screen.Model(), fresh, [this](double v) { return numbers.Fixed3(v).toStdString(); });
        return render::ShapesToJson(fresh);
    }

    // Members are constructed in declaration order, and screen's constructor takes numbers, so
    // numbers must stay above screen.
    block::BlockModel block;
    screens::NumberText numbers;
    NetworksScreen screen;
};

struct ActionRow {
    const char* name;
    std::function<void(NetworksScreen&)> act;
};

// Each action draws once, at its end, from the state it leaves; the cells
// show the model's values afterwards.
TEST_F(NetworksScreenTest, EachActionDrawsOnceFromTheStateItLeaves) {
    // The rows share one screen and run in this order, so each starts from the state the previous
    // one left; moving a row changes what the later ones test.
    const std::vector<ActionRow> rows = {
        {"check", [](NetworksScreen& s) { s.ClickCheck(3); }},
        {"<", [](NetworksScreen& s) { s.Press(3, B::Left); }},
        {">", [](NetworksScreen& s) { s.Press(3, B::Right); }},
        {"v", [](NetworksScreen& s) { s.Press(2, B::Down); }},
        {"^", [](NetworksScreen& s) { s.Press(12, B::Up); }},
        {"first o", [](NetworksScreen& s) { s.Press(4, B::Side1); }},
        {"second o", [](NetworksScreen& s) { s.Press(4, B::Side2); }},
        {"W cell",
         [](NetworksScreen& s) {
             // Typing and taking over together may add just one draw, since the row is compared
             // with before + 1.
             EXPECT_TRUE(s.SetCellText(CellColumn::W, 2, "4").ok());
             (void)s.TakeOver(CellColumn::W, 2);
         }},
        {"O cell",
         [](NetworksScreen& s) {
             EXPECT_TRUE(s.SetCellText(CellColumn::O, 2, "2").ok());
             (void)s.TakeOver(CellColumn::O, 2);
         }},
        {"Z cell",
         [](NetworksScreen& s) {
             EXPECT_TRUE(s.SetCellText(CellColumn::Z, 3, "55").ok());
             (void)s.TakeOver(CellColumn::Z, 3);
         }},
        {"W(1)", [](NetworksScreen& s) { (void)s.TakeOver(CellColumn::W, 1); }},
        {"Z(1)", [](NetworksScreen& s) { (void)s.TakeOver(CellColumn::Z, 1); }},
        {"level label", [](NetworksScreen& s) { s.ClickLevelLabel(4); }},
        {"scale", [](NetworksScreen& s) { s.ClickScale(); }},
        {"canvas", [](NetworksScreen& s) { s.ClickCanvas(); }},
    };
    for (const ActionRow& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = screen.DrawCount();
        row.act(screen);
        EXPECT_EQ(screen.DrawCount(), before + 1);
        EXPECT_EQ(render::ShapesToJson(screen.Picture1()), Redrawn());
        for (int n : {1, 2, 3, 12})
            for (CellColumn c : {CellColumn::W, CellColumn::O, CellColumn::N, CellColumn::Z}) {
                const std::optional<double> value = screen.Model().ShownValue(c, n);
                // An empty ShownValue must appear as a blank cell, not as zero; QString treats
                // null and empty text as equal, so either passes.
                EXPECT_EQ(screen.CellText(c, n), value ? numbers.Fixed2(*value) : QString()) << n;
            }
    }
    // Activating the same block again also has to draw exactly once.
    const int before = screen.DrawCount();
    screen.Activate(block);
    EXPECT_EQ(screen.DrawCount(), before + 1);
}

TEST_F(NetworksScreenTest, ActionsOnRowsWithoutTheControlDrawNothing) {
    // One count spans all the calls below, so a failure tells that something drew but not which
    // call.
    const int before = screen.DrawCount();
    screen.ClickCheck(9);
    screen.Press(20, B::Down);
    screen.Press(1, B::Side1);  // row 1 has no "o" buttons
    screen.ClickLevelLabel(10);
    EXPECT_TRUE(screen.TakeOver(CellColumn::N, 2).ok());
    EXPECT_EQ(screen.DrawCount(), before);
}

// IsInputCell and CellName are static, so this test needs neither a block nor a screen.
TEST(NetworksScreenCells, WhichCellsTakeTyping) {
    struct Case {
        CellColumn column;
        int n;
        bool input;
    };
    // Several cases sit beside a limit: Z takes typing in row 16 but not in row 17, and W refuses
    // rows 0 and 31 instead of failing on them.
    const Case cases[] = {
        {CellColumn::W, 1, true},  // typing has no effect there
        {CellColumn::O, 1, false},  {CellColumn::Z, 1, false}, {CellColumn::N, 1, false},  {CellColumn::W, 2, true},
        {CellColumn::O, 8, true},   {CellColumn::Z, 16, true}, {CellColumn::N, 5, false},  {CellColumn::W, 9, false},
        {CellColumn::Z, 17, false}, {CellColumn::W, 0, false}, {CellColumn::W, 31, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetworksScreen::IsInputCell(c.column, c.n), c.input)
            << NetworksScreen::CellName(c.column, c.n).toStdString();
}

TEST_F(NetworksScreenTest, LockedCellsKeepTheirTextAndSaySo) {
    const QString width = screen.CellText(CellColumn::Z, 1);
    const screens::Status status = screen.SetCellText(CellColumn::Z, 1, "99");
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find("Z(1)"), std::string::npos) << status.message();
    EXPECT_EQ(screen.CellText(CellColumn::Z, 1), width);
}

// Z(1)'s handler stores the width as shown, rounded to its two decimals.
TEST_F(NetworksScreenTest, LeavingZ1StoresTheShownWidthBack) {
    // The extra 0.004 gives the width a third decimal, which the two-decimal cell text drops.
    block.grid(block::kRight, block::kStreetWidth) = 6.004;
    block.RecalculateBlock();
    screen.Activate(block);
    const double shown = numbers.Read(screen.CellText(CellColumn::Z, 1)).value();
    // Without this difference the last check would pass even if TakeOver stored nothing.
    ASSERT_NE(screen.Model().Grid().Value(networks::kWidth, 1), shown);  // 19.004 shows as 19.00
    EXPECT_TRUE(screen.TakeOver(CellColumn::Z, 1).ok());
    EXPECT_EQ(screen.Model().Grid().Value(networks::kWidth, 1), shown);
}

TEST_F(NetworksScreenTest, TypingIntoW1HasNoEffect) {
    // Unlike Z(1), this cell accepts the text; it is TakeOver that must leave the model at VA and
    // put VA back in the cell.
    ASSERT_TRUE(screen.SetCellText(CellColumn::W, 1, "5").ok());
    EXPECT_TRUE(screen.TakeOver(CellColumn::W, 1).ok());
    EXPECT_EQ(screen.Model().Grid().Value(networks::kVerticalMesh, 1), block.VA);
    EXPECT_EQ(screen.CellText(CellColumn::W, 1), numbers.Fixed2(block.VA));
}

TEST_F(NetworksScreenTest, SaveWritesTheNumberedBitmap) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    screens::SaveNumbering numbering;
    const screens::SaveOutcome outcome = screen.Save(numbering, dir.path(), render::EncodeBitmap);
    EXPECT_TRUE(outcome.ok) << outcome.Text().toStdString();
    // The name is built from the number Save reports, so the test does not depend on where
    // numbering starts. It checks that the file exists, not what it holds.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(outcome.number + "Gridvale.BMP")));
}

}  // namespace
