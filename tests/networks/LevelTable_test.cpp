/*
 * Checks the table that gives each level from 1 to 30 a name and a colour, and the functions that
 * sort levels into kinds of rows. The table is empty until it is filled; marking turns a single
 * level black, and the next fill restores its colour. The row functions take just a level number
 * and need no table. Numbers outside the range are tried throughout and have to give empty or
 * unchanged results.
 */
#include "networks/LevelTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace networks {
namespace {

// The expected table is written out in full, so a change to any name or colour, odd spellings
// included, has to be made here as well.
struct LevelRow {
    int level;
    const char* name;
    canvas::Colour colour;
};

// Names and colours as the level table lists them.
const std::array<LevelRow, 30> kLevelRows = {{
    {1, "02Res.street(100m)", {110, 110, 110}},
    {2, "03Nbh.road(300m)", {255, 209, 209}},
    {3, "04Dist.road(1km)", {255, 186, 186}},
    {4, "05Urb.highway(3km)", {255, 163, 163}},
    {5, "06Loc.highway(10km)", {255, 140, 140}},
    {6, "07Reg.highway(30km)", {255, 117, 117}},
    {7, "08Met.higway(100km)", {255, 94, 94}},
    {8, "09Nat.highway(300km)", {255, 71, 71}},
    {9, "09Inhab. x10", {255, 48, 48}},
    {10, "10", {255, 25, 25}},
    {11, "11Ditch(100m)", {200, 200, 255}},
    {12, "12Ditch(300m)", {175, 175, 255}},
    {13, "13Course(1km)", {150, 150, 255}},
    {14, "14Race(3km)", {125, 125, 255}},
    {15, "15Brook|canal(10km)", {100, 100, 255}},
    {16, "16River|canal(30km)", {75, 75, 255}},
    {17, "17Nbh.park(100m)", {200, 255, 200}},
    {18, "18Dist.park(300m)", {175, 255, 175}},
    {19, "19Town park(1km)", {150, 255, 150}},
    {20, "20Town landsc.(3km)", {125, 255, 125}},
    {21, "21Island(100m)", {255, 255, 0}},
    {22, "22Nbh.(300m)", {250, 250, 0}},
    {23, "23District(1km)", {245, 245, 0}},
    {24, "24Town(3km)", {240, 240, 0}},
    {25, "25Conurb.(10km)", {235, 235, 0}},
    {26, "26Region(30km)", {230, 230, 0}},
    {27, "27Subnational(100km)", {225, 225, 0}},
    {28, "28National(300km)", {220, 220, 0}},
    {29, "29International(1000km)", {215, 215, 0}},
    {30, "30Global(10 000km)", {210, 210, 0}},
}};

TEST(LevelTable, FillGivesEveryLevelItsNameAndColour) {
    LevelTable table;
    table.FillLevelTable();
    for (const LevelRow& row : kLevelRows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(table.LevelName(row.level), row.name);
        EXPECT_EQ(table.LevelColour(row.level), row.colour);
    }
}

// Before the first fill a level has no name and is black, the same colour that a mark gives, so
// black alone doesn't tell that a level is marked.
TEST(LevelTable, EmptyUntilFirstFill) {
    LevelTable table;
    EXPECT_EQ(table.LevelName(1), "");
    EXPECT_EQ(table.LevelColour(1), canvas::kBlack);
}

TEST(LevelTable, FillingTwiceGivesTheSameTable) {
    LevelTable once;
    once.FillLevelTable();
    LevelTable twice;
    twice.FillLevelTable();
    // The second fill must overwrite the first and not add to it.
    twice.FillLevelTable();
    for (int n = 1; n <= kLevelCount; ++n) {
        EXPECT_EQ(once.LevelName(n), twice.LevelName(n));
        EXPECT_EQ(once.LevelColour(n), twice.LevelColour(n));
    }
}

TEST(LevelTable, MarkTurnsOneLevelBlackUntilTheNextFill) {
    LevelTable table;
    table.FillLevelTable();
    table.MarkBlack(3);
    EXPECT_EQ(table.LevelColour(3), canvas::kBlack);
    // The neighbours on both sides are checked to catch a mark that lands one place off. The name
    // has to survive the mark, as only the colour changes.
    EXPECT_EQ(table.LevelColour(2), canvas::RGB(255, 209, 209));
    EXPECT_EQ(table.LevelColour(4), canvas::RGB(255, 163, 163));
    EXPECT_EQ(table.LevelName(3), "04Dist.road(1km)");

    table.FillLevelTable();
    EXPECT_EQ(table.LevelColour(3), canvas::RGB(255, 186, 186));
}

TEST(LevelTable, NumbersOutsideTheTableAreHarmless) {
    LevelTable table;
    table.FillLevelTable();
    // 0 and 31 lie directly beside the valid range, where an index that is off by one would show.
    for (int n : {-1, 0, 31, 1000}) {
        table.MarkBlack(n);
        EXPECT_EQ(table.LevelName(n), "");
    }
    // Run after all the stray marks, to show that none of them blackened a real level.
    for (const LevelRow& row : kLevelRows) EXPECT_EQ(table.LevelColour(row.level), row.colour);
}

// What a level's row shows. Whether it is hidden isn't stored, because for levels 1 to 30 that is
// the opposite of active.
struct RowKind {
    int level;
    bool active;
    bool sideButtons;
    bool tooltip;
    const char* initialCaption;
};

// The rows sit on both sides of each change: 8 and 9, 10 and 11, 16 and 17. The tooltip doesn't
// follow from the active flag: level 16 is active and has one, level 10 is inactive and has none.
const std::array<RowKind, 10> kRowKinds = {{
    {1, true, false, false, "02 Res. street (100m)"},
    {2, true, true, false, "03 Nbh.road (300m)"},
    {8, true, true, false, "09 Nat.highw. (300 km)"},
    {9, false, false, true, "09 Inhabitants x10"},
    {10, false, false, false, "10 Work places x10"},
    {11, true, true, false, "11 Ditch (100m)"},
    {15, true, true, false, "15 Brook (10km)"},
    {16, true, true, true, "16 River|Canal"},
    {17, false, false, true, "17 Nbh. green"},
    {30, false, false, true, "30 Global"},
}};

TEST(LevelTable, RowKindsTooltipsAndInitialCaptions) {
    for (const RowKind& row : kRowKinds) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(IsActiveLevel(row.level), row.active);
        EXPECT_EQ(IsRowHidden(row.level), !row.active);
        EXPECT_EQ(HasSideButtons(row.level), row.sideButtons);
        EXPECT_EQ(HasNotInstalledTooltip(row.level), row.tooltip);
        // The first caption is a text of its own and not the table's name: level 1 has "02 Res.
        // street (100m)" here but "02Res.street(100m)" in the table.
        EXPECT_EQ(InitialCaption(row.level), row.initialCaption);
    }
    EXPECT_STREQ(kNotInstalledTooltip, "Niet geinstalleerd.");
}

TEST(LevelTable, ActiveLevelsAreOneToEightAndElevenToSixteen) {
    int active = 0;
    for (int n = 1; n <= kLevelCount; ++n) active += IsActiveLevel(n) ? 1 : 0;
    // Levels 1 to 8 and 11 to 16 make 8 + 6. The count also covers the levels that the sample rows
    // above leave out.
    EXPECT_EQ(active, 14);
    EXPECT_FALSE(IsActiveLevel(0));
    EXPECT_FALSE(IsActiveLevel(31));
    // Outside the table a level is neither active nor hidden, so one can't be taken as the
    // negation of the other there.
    EXPECT_FALSE(IsRowHidden(0));
    EXPECT_EQ(InitialCaption(31), "");
}

}  // namespace
}  // namespace networks
