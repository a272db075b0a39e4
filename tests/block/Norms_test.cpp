/*
 * Checks the targets a planner sets for figures, from their text form to their use. ParseNorm
 * reads key=min:max into a Norm, whose Target can tell whether a value lies within its bounds, and
 * Norms keeps one target per key. A bound left out of the text becomes an empty optional, which
 * leaves that side open.
 */
#include "block/Norms.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Norms, ParsesTargets) {
    struct Case {
        const char* text;
        bool ok;
        const char* key;
        std::optional<double> min, max;
    };
    // At least one bound must be given, a minimum may equal the maximum but not exceed it, and a
    // sign is accepted. Rejected texts are checked only for the error, so their last columns play
    // no part.
    const Case cases[] = {
        {"fsi=0.5:1.5", true, "fsi", 0.5, 1.5},
        {"gsi=:0.4", true, "gsi", std::nullopt, 0.4},
        {"dichtheid=35:", true, "dichtheid", 35, std::nullopt},
        {"prverharding=-1:+20", true, "prverharding", -1, 20},
        {"osr=2:2", true, "osr", 2, 2},
        {"fsi=:", false, "", {}, {}},
        {"fsi=1.5:0.5", false, "", {}, {}},
        {"fsi=a:1", false, "", {}, {}},
        {"fsi=1:2x", false, "", {}, {}},
        {"fsi=nan:1", false, "", {}, {}},
        {"fsi=1", false, "", {}, {}},
        {"fsi", false, "", {}, {}},
        {"VA=1:2", false, "", {}, {}},  // a model variable, no figure
        {"=1:2", false, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        block::Norm norm;
        const auto error = block::ParseNorm(c.text, norm);
        EXPECT_EQ(error.ok(), c.ok) << error.message();
        if (!c.ok) continue;
        EXPECT_EQ(norm.key, c.key);
        EXPECT_EQ(norm.target.min, c.min);
        EXPECT_EQ(norm.target.max, c.max);
    }
}

// NaN must fail even with one bound open. Testing only whether the value exceeds the maximum would
// let it through, because every ordering comparison with NaN is false.
TEST(Norms, TargetHeldWithinItsBoundsInclusive) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<double> min, max;
        double value;
        bool holds;
    };
    const Case cases[] = {
        {0.5, 1.5, 0.5, true},         {0.5, 1.5, 1.5, true},       {0.5, 1.5, 0.49, false},
        {0.5, 1.5, 1.51, false},       {std::nullopt, 1, -5, true}, {2, std::nullopt, 1e9, true},
        {2, std::nullopt, 1.9, false}, {0.5, 1.5, nan, false},      {std::nullopt, 1, nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ((block::Target{c.min, c.max}.HeldBy(c.value)), c.holds);
    }
}

// Setting fsi again keeps its first place in the list and drops the old minimum of 1 instead of
// merging it with the new target.
TEST(Norms, SettingAKeyAgainReplacesItsTarget) {
    block::Norms norms;
    norms.Set("fsi", {1, 2});
    norms.Set("gsi", {std::nullopt, 0.4});
    norms.Set("fsi", {std::nullopt, 3});
    ASSERT_EQ(norms.All().size(), 2u);
    EXPECT_EQ(norms.All()[0].key, "fsi");
    EXPECT_EQ(*norms.Find("fsi"), (block::Target{std::nullopt, 3}));
    EXPECT_EQ(norms.Find("osr"), nullptr);
}

}  // namespace
