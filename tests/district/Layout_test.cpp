/*
 * Lays grids of blocks over sites plain enough to work out by hand and compares what PlaceBlocks
 * answers: either a layout or a message saying why not. Tests that need a layout mostly go through
 * Placed, which turns a refusal into an exception, while the refusal tests call PlaceBlocks
 * themselves and read the message. For L-shaped, holed and partly excluded sites, the layout's
 * origin and covering range feed ExpectedCells, whose list must equal IdsOf in content and order.
 * The area figures are taken from the same site, exclusions and grid that made the layout.
 */
#include "district/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "district/Figures.h"
#include "district/Shapes.h"

namespace {

using district::CellId;
using district::Exclusions;
using district::Grid;
using district::Layout;
using district::Point;
using district::Polygon;
using district::Ring;

using district::test::Rect;

// Throws the refusal's own text, so an unexpected refusal fails the test with its reason and
// callers can use the layout without checking. Not for cases where a refusal is the expected
// answer.
Layout Placed(const std::vector<Polygon>& site, const Exclusions& exclusions, const Grid& grid) {
    auto result = district::PlaceBlocks(site, exclusions, grid);
    if (auto* message = std::get_if<status::Message>(&result)) throw std::runtime_error(message->English());
    return std::get<Layout>(result);
}

// Turns counter-clockwise for positive degrees, with x to the east and y to the north: a point 1 m
// east of the pivot turned by 90 ends 1 m north of it.
Point Turned(Point p, Point about, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    const double dx = p.x - about.x, dy = p.y - about.y;
    return {about.x + std::cos(a) * dx - std::sin(a) * dy, about.y + std::sin(a) * dx + std::cos(a) * dy};
}

// A site's sides and the mesh laid over it, in metres. The expected count is the product of the
// two floors: 1000 x 1000 under 73.3 x 61.7 gives 13 columns and 16 rows, so 208 blocks.
struct RectangleCase {
    double width;
    double height;
    double meshX;
    double meshY;
};

// Exact multiples, a millimetre short of one, less than one mesh, and
// meshes that are no round numbers.
const RectangleCase kRectangles[] = {
    {600, 400, 60, 40},    {585, 400, 58.5, 40},           {3 * 58.5 - 1e-3, 400, 58.5, 40},
    {57.9, 400, 58.5, 40}, {600, 39.999, 60, 40},          {1000, 1000, 73.3, 61.7},
    {58.5, 40, 58.5, 40},  {2999.5, 2001, 97.25, 126.125},
};

// With no origin given, the grid must start at the site's own south-west corner, so no part of a
// mesh is lost at the western or southern edge.
TEST(DistrictLayout, RectangleFromItsCornerHoldsFloorOfEachSide) {
    const Point corner{155000.25, 463000.75};
    for (const RectangleCase& c : kRectangles) {
        const std::vector<Polygon> site{{Rect(corner.x, corner.y, corner.x + c.width, corner.y + c.height), {}}};
        const Layout layout = Placed(site, {}, Grid{{}, 0, c.meshX, c.meshY});
        // A side shorter than its mesh gives 0 here: 57.9 / 58.5 floors to 0 columns. Such a site
        // must still yield a layout, only an empty one.
        const auto columns = static_cast<long long>(std::floor(c.width / c.meshX));
        const auto rows = static_cast<long long>(std::floor(c.height / c.meshY));
        // Has to stop the test on a mismatch, because the loop below indexes the blocks by this
        // count. When a floor is 0 the loop does not run, so i % columns never divides by zero.
        ASSERT_EQ(static_cast<long long>(layout.blocks.size()), columns * rows) << c.width << " x " << c.height;
        EXPECT_NEAR(layout.origin.x, corner.x, 1e-9);
        EXPECT_NEAR(layout.origin.y, corner.y, 1e-9);
        // Rows from south to north, each from west to east, from the corner's cell.
        for (long long i = 0; i < columns * rows; ++i) {
            const auto& block = layout.blocks[static_cast<std::size_t>(i)];
            // With 10 columns, i = 11 is the second block of the second row, id {1, 1}. Ids count
            // from 0 at the origin's cell.
            EXPECT_EQ(block.id, (CellId{i % columns, i / columns}));
            EXPECT_NEAR(block.reference.x, corner.x + static_cast<double>(i % columns) * c.meshX, 1e-6);
            EXPECT_NEAR(block.reference.y, corner.y + static_cast<double>(i / columns) * c.meshY, 1e-6);
            EXPECT_EQ(block.rotation, 0);
        }
    }
}

// Turning site and grid together must not change the count. The turned corners carry rounding
// errors, so a side of exactly 10 meshes may come out a hair short and must still hold 10, while
// the side that is 1 mm short of 3 meshes must still hold only 2.
TEST(DistrictLayout, TurnedGridOnTheSameTurnedRectangleHoldsAsMany) {
    const Point about{155000, 463000};
    for (double rotation : {17.0, 30.0, 45.0, 90.0, 135.0, -60.0, 200.0, 359.5}) {
        for (const RectangleCase& c : kRectangles) {
            // The corner is set off from the pivot, so the turn moves it too and the default
            // origin has to be found instead of coinciding with the pivot.
            const Point corner{about.x + 12.5, about.y - 40};
            Ring ring;
            for (Point p : Rect(corner.x, corner.y, corner.x + c.width, corner.y + c.height))
                ring.push_back(Turned(p, about, rotation));
            const std::vector<Polygon> site{{ring, {}}};
            const auto expected =
                static_cast<std::size_t>(std::floor(c.width / c.meshX) * std::floor(c.height / c.meshY));
            const Point turnedCorner = Turned(corner, about, rotation);
            // From the turned corner given, and from the default origin.
            const Layout given = Placed(site, {}, Grid{turnedCorner, rotation, c.meshX, c.meshY});
            // The default origin is the least corner along the grid's own axes, not that of an
            // upright box round the site: at 90 degrees it is the turned site's south-east corner.
            const Layout byDefault = Placed(site, {}, Grid{{}, rotation, c.meshX, c.meshY});
            EXPECT_EQ(given.blocks.size(), expected) << rotation << "° " << c.width << " x " << c.height;
            EXPECT_EQ(byDefault.blocks.size(), expected) << rotation << "° " << c.width << " x " << c.height;
            EXPECT_NEAR(byDefault.origin.x, turnedCorner.x, 1e-6);
            EXPECT_NEAR(byDefault.origin.y, turnedCorner.y, 1e-6);
            // Compared exactly: a rotation such as -60 or 359.5 comes back as given, not brought
            // into another range.
            for (const auto& block : given.blocks) EXPECT_EQ(block.rotation, rotation);
        }
    }
}

// The cells a site of axis-parallel pieces holds, by the rule written out
// for it, over the same covering range.
template <typename Holds>
std::vector<CellId> ExpectedCells(const Layout& layout, double meshX, double meshY, Holds holds) {
    // Filled row by row from the south, each row from west to east. That is the order of the
    // layout's blocks, and the callers compare whole vectors, so changing either order breaks
    // them.
    std::vector<CellId> cells;
    for (long long row = layout.first.row; row <= layout.last.row; ++row)
        for (long long column = layout.first.column; column <= layout.last.column; ++column) {
            // Corners follow from origin and mesh alone, which is right only for a grid with
            // rotation 0. Columns and rows may be negative when the origin lies inside or beyond
            // the site.
            const double x0 = layout.origin.x + static_cast<double>(column) * meshX;
            const double y0 = layout.origin.y + static_cast<double>(row) * meshY;
            if (holds(x0, y0, x0 + meshX, y0 + meshY)) cells.push_back({column, row});
        }
    return cells;
}

// Keeps the order of the blocks, so comparing the result also checks the order of placement.
std::vector<CellId> IdsOf(const Layout& layout) {
    std::vector<CellId> ids;
    for (const auto& block : layout.blocks) ids.push_back(block.id);
    return ids;
}

TEST(DistrictLayout, LShapedSiteHoldsTheCellsOfEitherArm) {
    // 300 x 100 along the bottom and 100 x 300 up the left side.
    const std::vector<Polygon> site{{{{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}}, {}}};
    // The origins outside the site put cells across its edge. With the last grid, column 0 spans x
    // from -50 to 25 and is refused, column 1 holds three blocks up the left arm, and columns 2
    // and 3 hold one each along the bottom: 5 in all.
    for (const Grid& grid : {Grid{{}, 0, 50, 40}, Grid{Point{-10, -15}, 0, 30, 35}, Grid{Point{-50, 0}, 0, 75, 100}}) {
        const Layout layout = Placed(site, {}, grid);
        const auto expected =
            ExpectedCells(layout, grid.meshX, grid.meshY, [](double x0, double y0, double x1, double y1) {
                const bool inBox = x0 >= 0 && y0 >= 0;
                // A cell reaching past both x = 100 and y = 100 would have its north-east corner
                // in the notch, so lying within one arm is the whole rule.
                return inBox && ((x1 <= 100 && y1 <= 300) || (x1 <= 300 && y1 <= 100));
            });
        EXPECT_EQ(IdsOf(layout), expected) << grid.meshX << " x " << grid.meshY;
        // Keeps the comparison from passing on two empty lists.
        EXPECT_FALSE(expected.empty());
    }
}

TEST(DistrictLayout, HoleRefusesTheCellsItReaches) {
    const std::vector<Polygon> site{{Rect(0, 0, 500, 400), {Rect(120, 130, 260, 210)}}};
    const Grid grid{{}, 0, 50, 50};
    const Layout layout = Placed(site, {}, grid);
    const auto expected = ExpectedCells(layout, 50, 50, [](double x0, double y0, double x1, double y1) {
        // Strict comparisons let a cell touch the hole's edge. The hole reaches columns 2 to 5 and
        // rows 2 to 4, so 12 of the 80 cells go and 68 stay.
        const bool overlapsHole = x0 < 260 && x1 > 120 && y0 < 210 && y1 > 130;
        // There is no lower bound on x0 and y0: the rule relies on the covering range starting at
        // the site's corner, where the default origin lies.
        return x1 <= 500 && y1 <= 400 && !overlapsHole;
    });
    EXPECT_EQ(IdsOf(layout), expected);
    EXPECT_LT(layout.blocks.size(), 10u * 8u);
}

TEST(DistrictLayout, ExclusionKeepsBlocksAtItsBuffer) {
    const std::vector<Polygon> site{{Rect(0, 0, 500, 500), {}}};
    const double ex0 = 210, ey0 = 190, ex1 = 260, ey1 = 240;
    // The nearest cells to the west and north lie exactly 10 m away, so a buffer of 10 keeps them.
    // The cell diagonally between them is 14.14 m away: kept at 10, refused at 15.
    for (double buffer : {0.0, 10.0, 15.0, 49.9, 50.0, 120.0}) {
        const Exclusions exclusions{{{Rect(ex0, ey0, ex1, ey1), {}}}, buffer};
        const Layout layout = Placed(site, exclusions, Grid{{}, 0, 50, 50});
        const auto expected = ExpectedCells(layout, 50, 50, [&](double x0, double y0, double x1, double y1) {
            const double dx = std::max({0.0, ex0 - x1, x0 - ex1}), dy = std::max({0.0, ey0 - y1, y0 - ey1});
            const bool overlaps = x0 < ex1 && x1 > ex0 && y0 < ey1 && y1 > ey0;
            // Overlap needs its own test, since an overlapping cell has distance 0 just as a
            // touching one has, and at buffer 0 the distance alone would let it through.
            return !overlaps && std::hypot(dx, dy) >= buffer;
        });
        EXPECT_EQ(IdsOf(layout), expected) << buffer;
    }
}

TEST(DistrictLayout, FiguresAddUpWhereTheExclusionsLieInside) {
    const std::vector<Polygon> site{{Rect(0, 0, 500, 400), {Rect(10, 10, 20, 20)}}};
    const Grid grid{{}, 0, 60, 45};
    const Exclusions inside{{{Rect(200, 200, 230, 240), {}}, {Rect(300, 50, 310, 60), {}}}, 5};
    const Layout layout = Placed(site, inside, grid);
    const auto figures = district::FiguresOf(site, inside, grid, layout);
    EXPECT_NEAR(figures.siteArea, 500 * 400 - 100, 1e-6);
    EXPECT_EQ(figures.blockCount, static_cast<long long>(layout.blocks.size()));
    EXPECT_NEAR(figures.blockArea, static_cast<double>(layout.blocks.size()) * 60 * 45, 1e-6);
    ASSERT_TRUE(figures.excludedArea.has_value());
    // The excluded area is that of the polygons alone, 1200 + 100; the 5 m buffer round them is
    // not added and so stays in the remainder.
    EXPECT_NEAR(*figures.excludedArea, 30 * 40 + 10 * 10, 1e-6);
    ASSERT_TRUE(figures.remainderArea.has_value());
    EXPECT_NEAR(*figures.remainderArea, figures.siteArea - figures.blockArea - *figures.excludedArea, 1e-6);

    // Not said where it cannot be known: an exclusion across the site's
    // edge, one around a hole, two overlapping.
    const Exclusions across{{{Rect(480, 100, 520, 140), {}}}, 0};
    const Exclusions aroundHole{{{Rect(5, 5, 25, 25), {}}}, 0};
    // These two share 10 x 20 m, which a plain sum of their areas would count twice.
    const Exclusions overlapping{{{Rect(200, 200, 230, 240), {}}, {Rect(220, 220, 250, 250), {}}}, 0};
    for (const Exclusions& e : {across, aroundHole, overlapping}) {
        const auto unknown = district::FiguresOf(site, e, grid, Placed(site, e, grid));
        // The figures stay empty instead of holding a wrong number, although the placement itself
        // succeeds for all three.
        EXPECT_FALSE(unknown.excludedArea.has_value());
        EXPECT_FALSE(unknown.remainderArea.has_value());
    }
}

TEST(DistrictLayout, AbsurdGridsAreRefusedWithTheirReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Polygon> site{{Rect(0, 0, 1000, 800), {}}};
    struct Case {
        const char* name;
        std::vector<Polygon> site;
        Exclusions exclusions;
        Grid grid;
        const char* english;
    };
    // Each case spoils one input and leaves the others sound, so the message can only be about
    // that one. The cell count is a floating-point number: a mesh of 0.01 m gives 100000 x 80000 =
    // 8e+09, and one of 1e-300 m overflows to inf and is still refused.
    const Case cases[] = {
        {"no mesh", site, {}, {{}, 0, 0, 40}, "the block's mesh must be finite and larger than 0 m, not 0 x 40 m"},
        {"negative mesh",
         site,
         {},
         {{}, 0, 60, -40},
         "the block's mesh must be finite and larger than 0 m, not 60 x -40 m"},
        {"mesh not a number",
         site,
         {},
         {{}, 0, nan, 40},
         "the block's mesh must be finite and larger than 0 m, not nan x 40 m"},
        {"infinite mesh",
         site,
         {},
         {{}, 0, 60, inf},
         "the block's mesh must be finite and larger than 0 m, not 60 x inf m"},
        {"infinite rotation", site, {}, {{}, inf, 60, 40}, "the grid's origin and rotation must be finite numbers"},
        {"origin not a number",
         site,
         {},
         {Point{nan, 0}, 0, 60, 40},
         "the grid's origin and rotation must be finite numbers"},
        {"negative buffer",
         site,
         {{}, -1},
         {{}, 0, 60, 40},
         "the buffer must be a finite distance of 0 m or more, not -1"},
        {"buffer not a number",
         site,
         {{}, nan},
         {{}, 0, 60, 40},
         "the buffer must be a finite distance of 0 m or more, not nan"},
        {"a mesh far too small",
         site,
         {},
         {{}, 0, 0.01, 0.01},
         "the grid lays 8e+09 cells over the site, more than the 1e+07 a district may hold"},
        {"a tiny mesh",
         site,
         {},
         {{}, 0, 1e-300, 1e-300},
         "the grid lays inf cells over the site, more than the 1e+07 a district may hold"},
        {"origin far away",
         site,
         {},
         {Point{1e20, 0}, 0, 1, 1},
         "the site lies more than 1e+15 cells from the grid's origin"},
        {"no site", {}, {}, {{}, 0, 60, 40}, "the site holds no polygon"},
        {"a bad exclusion",
         site,
         {{{{{0, 0}, {1, 1}}, {}}}, 0},
         {{}, 0, 60, 40},
         "polygon 1's outer ring has 2 distinct points; a ring needs at least 3"},
    };
    for (const Case& c : cases) {
        const auto result = district::PlaceBlocks(c.site, c.exclusions, c.grid);
        const auto* message = std::get_if<status::Message>(&result);
        ASSERT_NE(message, nullptr) << c.name;
        // The full wording is compared, so a reworded message or a changed number format has to be
        // changed here too.
        EXPECT_EQ(message->English(), c.english) << c.name;
    }
}

TEST(DistrictLayout, CellLimitIsTheCoveringRange) {
    // 10 x 8 cells of 100 m: the limit itself passes, one less is refused.
    const std::vector<Polygon> site{{Rect(0, 0, 1000, 800), {}}};
    const Grid grid{{}, 0, 100, 100};
    // The fourth argument replaces the default limit, which the refusals above give as 1e+07. The
    // limit is inclusive.
    EXPECT_TRUE(std::holds_alternative<Layout>(district::PlaceBlocks(site, {}, grid, 80)));
    const auto refused = district::PlaceBlocks(site, {}, grid, 79);
    ASSERT_TRUE(std::holds_alternative<status::Message>(refused));
    EXPECT_EQ(std::get<status::Message>(refused).English(),
              "the grid lays 80 cells over the site, more than the 79 a district may hold");
}

}  // namespace
