/*
 * Checks the side-by-side comparison of several designs: which norms get a row, which figures are
 * shown in what order, and how values and differences are written. DesignWith makes each design
 * through a real block screen, so its figures come from the program's own recalculation.
 * CompareDesigns turns a list of them into norm rows, whose targets and verdicts stand in the
 * order of the designs, and a list of figures, into which the shown entries are indices.
 */
#include "screens/Comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "QtApp.h"
#include "block/BlockValues.h"
#include "screens/BlockScreen.h"

namespace {

// Types the storeys into a freshly loaded default block, then sets the norms and returns the
// design, which outlives the local screen. The checks are EXPECT rather than ASSERT because a
// fatal assertion can only stand in a function that returns void.
screens::Design DesignWith(const std::vector<block::Norm>& norms, double storeys) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers;
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    // The number is written in the locale the screen's own number text uses, so that its decimal
    // sign is the one the screen reads.
    EXPECT_TRUE(screen.SetCellText(block::kLeft, 3, numbers.locale().toString(storeys)).ok());
    EXPECT_TRUE(screen.LostFocus(block::kLeft, 3).ok());
    for (const block::Norm& norm : norms) screen.SetNorm(norm);
    return screen.CurrentDesign();
}

// Every figure any design holds to a target gets a row: each design's
// target, or none, and whether the design meets it.
TEST(Comparison, NormsOfEachDesignAndWhetherTheyHold) {
    const double fsi2 = *block::BlockValueOf(DesignWith({}, 2).model, {}, "fsi");
    const double fsi4 = *block::BlockValueOf(DesignWith({}, 4).model, {}, "fsi");
    ASSERT_LT(fsi2, fsi4);
    // A maximum halfway between the two figures is met with 2 storeys and missed with 4: figures
    // of 0.6 and 1.2, say, would give 0.9. This needs the strict order asserted above.
    const double between = (fsi2 + fsi4) / 2;
    const std::vector<screens::Design> designs = {
        DesignWith({{"fsi", {std::nullopt, between}}, {"gsi", {0.0, 1.0}}}, 2),
        DesignWith({}, 3),
        DesignWith({{"dichtheid", {1000.0, std::nullopt}}, {"fsi", {std::nullopt, between}}}, 4),
    };
    const screens::Comparison c = screens::CompareDesigns(designs);
    // Four norms are set but there are three rows, since fsi, held by the first and the third
    // design, shares one. The rows stand in the order in which the designs first name the figures.
    ASSERT_EQ(c.norms.size(), 3u);
    EXPECT_EQ(c.norms[0].key, "fsi");
    EXPECT_EQ(c.norms[1].key, "gsi");
    EXPECT_EQ(c.norms[2].key, "dichtheid");
    for (const auto& row : c.norms) {
        ASSERT_EQ(row.targets.size(), 3u);
        ASSERT_EQ(row.holds.size(), 3u);
        // The second design has no norms, yet keeps its place in each row as an empty entry, so
        // that an index means the same design everywhere.
        EXPECT_FALSE(row.targets[1]);
        EXPECT_FALSE(row.holds[1]);
    }
    // Compared with a filled optional, because testing the optional itself would only tell whether
    // there is a verdict, not which one.
    EXPECT_EQ(c.norms[0].holds[0], std::optional(true));
    EXPECT_EQ(c.norms[0].holds[2], std::optional(false));
    EXPECT_EQ(c.norms[0].targets[2]->max, between);
    EXPECT_EQ(c.norms[1].holds[0], std::optional(true));
    EXPECT_FALSE(c.norms[1].targets[2]);
    EXPECT_EQ(c.norms[2].holds[2], std::optional(false));
    EXPECT_TRUE(screens::CompareDesigns({designs[1], designs[1]}).norms.empty());
}

// The figures a planner compares come first, in the report's order; the
// rest follow behind More, and a value that is a summary figure under
// another name is left out, being equal to it in every design.
TEST(Comparison, ShowsEachFigureOnceInTheReportsOrder) {
    std::vector<screens::Design> designs;
    for (double storeys : {1.0, 2.0, 3.0, 5.0}) designs.push_back(DesignWith({}, storeys));
    const screens::Comparison c = screens::CompareDesigns(designs);
    std::vector<std::string> first, more;
    // Splits the shown figures by whether they stand behind More, keeping their order within both
    // lists.
    for (size_t k : c.shown) (c.figures[k].more ? more : first).push_back(c.figures[k].key);
    // The report's lines: width, length, surface, houses, density, FSI,
    // the three shares, then the per-house figures.
    const std::vector<std::string> report = {"maasbreedte", "maaslengte", "oppervlak", "Won", "dichtheid", "fsi",
                                             "pruitgeefbaar", "prverharding", "prgroen", "parkeerplaatsengemiddeld",
                                             "uitgeefbaar", "verhardinggemiddeld", "groengemiddeld"};
    // Guards the range below, which takes as many keys from the front as the report has. Further
    // figures, such as those checked next, may follow them.
    ASSERT_GE(first.size(), report.size());
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + report.size()), report);
    for (const char* key : {"gsi", "landBalance", "breakEvenLotPrice"})
        EXPECT_NE(std::find(first.begin(), first.end(), key), first.end()) << key;
    for (const char* key : {"scaleFactor", "parkingRestLeft", "costPaving", "housesPerLotLeft"})
        EXPECT_NE(std::find(more.begin(), more.end(), key), more.end()) << key;
    // Each figure at most once; those left out equal their summary figure.
    EXPECT_EQ(std::set<size_t>(c.shown.begin(), c.shown.end()).size(), c.shown.size());
    const std::pair<const char*, const char*> same[] = {
        {"totalHouses", "Won"}, {"totalSurface", "oppervlak"}, {"VA", "maaslengte"}, {"VB", "maasbreedte"}};
    size_t left = 0;
    for (const auto& [model, summary] : same) {
        for (size_t k : c.shown) EXPECT_NE(c.figures[k].key, model);
        for (const screens::Design& design : designs)
            EXPECT_EQ(block::BlockValueOf(design.model, {}, model), block::BlockValueOf(design.model, {}, summary))
                << model;
        ++left;
    }
    // With the four left-out names added, the shown figures make up the whole list, so no other
    // figure can go missing unnoticed.
    EXPECT_EQ(c.shown.size() + left, c.figures.size());
    // Counts whole, money in thousands.
    auto figure = [&](const char* key) {
        return *std::find_if(c.figures.begin(), c.figures.end(), [&](const auto& f) { return f.key == key; });
    };
    for (const char* count : {"Won", "totalParking", "parkingLeft", "housesPerLotLeft", "pruitgeefbaar"})
        EXPECT_EQ(figure(count).decimals, 0) << count;
    EXPECT_EQ(figure("dichtheid").decimals, 2);
    EXPECT_TRUE(figure("landBalance").money);
    EXPECT_FALSE(figure("fsi").money);
    // A fixed locale keeps the expected texts the same on every machine: Dutch puts a point
    // between groups of three digits.
    const screens::NumberText dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(screens::ComparisonValue(dutch, figure("landBalance"), 1218000.4), "1.218.000");
    EXPECT_EQ(screens::ComparisonDifference(dutch, figure("Won"), 17), "+17");
    // Rounded to the figure's 0 decimals, 0.2 becomes 0 and is written without the plus sign that
    // 17 gets.
    EXPECT_EQ(screens::ComparisonDifference(dutch, figure("Won"), 0.2), "0");
    EXPECT_EQ(screens::ComparisonDifference(dutch, figure("landBalance"), -122400), "-122.400");
}

}  // namespace
