#include "screens/Comparison.h"

#include <gtest/gtest.h>

#include "QtApp.h"
#include "block/BlockValues.h"
#include "screens/BlockScreen.h"

namespace {

screens::Design DesignWith(const std::vector<block::Norm>& norms, double storeys) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers;
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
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
    const double between = (fsi2 + fsi4) / 2;
    const std::vector<screens::Design> designs = {
        DesignWith({{"fsi", {std::nullopt, between}}, {"gsi", {0.0, 1.0}}}, 2),
        DesignWith({}, 3),
        DesignWith({{"dichtheid", {1000.0, std::nullopt}}, {"fsi", {std::nullopt, between}}}, 4),
    };
    const screens::Comparison c = screens::CompareDesigns(designs);
    ASSERT_EQ(c.norms.size(), 3u);
    EXPECT_EQ(c.norms[0].key, "fsi");
    EXPECT_EQ(c.norms[1].key, "gsi");
    EXPECT_EQ(c.norms[2].key, "dichtheid");
    for (const auto& row : c.norms) {
        ASSERT_EQ(row.targets.size(), 3u);
        ASSERT_EQ(row.holds.size(), 3u);
        EXPECT_FALSE(row.targets[1]);
        EXPECT_FALSE(row.holds[1]);
    }
    EXPECT_EQ(c.norms[0].holds[0], std::optional(true));
    EXPECT_EQ(c.norms[0].holds[2], std::optional(false));
    EXPECT_EQ(c.norms[0].targets[2]->max, between);
    EXPECT_EQ(c.norms[1].holds[0], std::optional(true));
    EXPECT_FALSE(c.norms[1].targets[2]);
    EXPECT_EQ(c.norms[2].holds[2], std::optional(false));
    EXPECT_TRUE(screens::CompareDesigns({designs[1], designs[1]}).norms.empty());
}

}  // namespace
