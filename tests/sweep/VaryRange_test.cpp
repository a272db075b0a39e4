#include "sweep/VaryRange.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "block/BlockRows.h"

namespace {

std::vector<std::string> Texts(const sweep::VaryRange& range) {
    std::vector<std::string> texts;
    for (const sweep::VaryValue& v : range.values) texts.push_back(v.text);
    return texts;
}

TEST(VaryRange, ValuesFromToByStep) {
    struct Case {
        const char* text;
        const char* cell;
        int side, row;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"W5=4:6:0.5", "W5", 1, 5, {"4", "4.5", "5", "5.5", "6"}},
        // Sums of 0.1 drift; the values keep the decimals written.
        {"w3=0.1:0.5:0.1", "W3", 1, 3, {"0.1", "0.2", "0.3", "0.4", "0.5"}},
        {"N2=60:40:-10", "N2", 3, 2, {"60", "50", "40"}},
        {"Z19=7:7:1", "Z19", 4, 19, {"7"}},
        // TO between two steps ends at the last step before it.
        {"O1=100:125:10", "O1", 2, 1, {"100", "110", "120"}},
        {"W1=-1:1:1", "W1", 1, 1, {"-1", "0", "1"}},
        {"W2=1e2:3e2:1e2", "W2", 1, 2, {"100", "200", "300"}},
        {"W20=0:0.02:0.01", "W20", 1, 20, {"0", "0.01", "0.02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sweep::VaryRange range;
        const auto error = sweep::ParseVaryRange(c.text, range, block::IsInputCell);
        ASSERT_TRUE(error.ok()) << error.message();
        EXPECT_EQ(range.cell, c.cell);
        EXPECT_EQ(range.side, c.side);
        EXPECT_EQ(range.row, c.row);
        EXPECT_EQ(Texts(range), c.values);
        // Each value's text reads back as the value itself.
        for (const sweep::VaryValue& v : range.values) {
            double read = std::numeric_limits<double>::quiet_NaN();
            std::from_chars(v.text.data(), v.text.data() + v.text.size(), read);
            EXPECT_EQ(read, v.value) << v.text;
        }
    }
}

TEST(VaryRange, MalformedRangesAreRefused) {
    const char* cases[] = {
        "W5=4:6:0",     // step 0
        "W5=4:6:-0.5",  // away from TO
        "W5=6:4:0.5",   // away from TO
        "W5=a:6:1",     // not a number
        "W5=4:nan:1",   // NaN
        "W5=4:inf:1",   // not finite
        "W5=4:6",       // no step
        "W5=4:6:1:2",   // one part too many
        "W5=4:6:1x",    // trailing text
        "W5",           // no range
        "X5=1:2:1",     // no such column
        "W31=1:2:1",    // no such row
        "W8=1:2:1",     // calculated, locked
        "O6=1:2:1",     // lots are typed on the left only
        "W5=0:1e7:1",   // more values than a range may hold
        "W5=:6:1",      // empty FROM
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        sweep::VaryRange range;
        EXPECT_FALSE(sweep::ParseVaryRange(text, range, block::IsInputCell).ok());
    }
}

// A cell past the last row does not exist: the refusal says so and names
// the cells there are, rather than calling it locked.
TEST(VaryRange, NoSuchCellIsNamedAsSuch) {
    for (const char* text : {"W31=1:2:1", "Z99=1:2:1", "N-1=1:2:1"}) {
        SCOPED_TRACE(text);
        sweep::VaryRange range;
        const auto error = sweep::ParseVaryRange(text, range, block::IsInputCell);
        ASSERT_FALSE(error.ok());
        EXPECT_NE(error.message().find("there is no cell"), std::string::npos) << error.message();
        EXPECT_NE(error.message().find("W, O, N or Z followed by a row 1 to 30"), std::string::npos) << error.message();
        EXPECT_EQ(error.message().find("locked"), std::string::npos) << error.message();
    }
    sweep::VaryRange range;
    const auto locked = sweep::ParseVaryRange("W8=1:2:1", range, block::IsInputCell);
    ASSERT_FALSE(locked.ok());
    EXPECT_NE(locked.message().find("W8 is locked"), std::string::npos) << locked.message();
}

TEST(VaryRange, NumberTextIsShortestRoundTrip) {
    EXPECT_EQ(sweep::NumberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(sweep::NumberText(0.3), "0.3");
    EXPECT_EQ(sweep::NumberText(1e21), "1e+21");
    EXPECT_EQ(sweep::NumberText(-2.5), "-2.5");
    EXPECT_EQ(sweep::NumberText(std::numeric_limits<double>::quiet_NaN()), "");
}

}  // namespace
