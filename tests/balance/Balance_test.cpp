/*
 * Checks the land balance of a block and the prices it is worked out from. BalanceOf takes a
 * block's Quantities and a set of Prices, in which a price may be unknown, and returns a Balance
 * whose figures are NaN where they have no value. The tests hold it against hand-worked sums, then
 * take away prices or divisors, then try rules that must hold on random input. The Prices tests
 * cover the way in: a row of kPriceRows ties a key to its range and its member of Prices, and
 * ParsePrice turns a text into such a row and a number.
 */
#include "balance/Balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "RandomPrices.h"

namespace {

using balance::Balance;
using balance::Prices;
using balance::Quantities;

// The default block as `gridvale block --json` prints its values.
constexpr Quantities kDefaultBlock{3400, 0.6000263414634146, 2979.0458536585356, 386.0395121951219, 48, 34};

// docs/example-prices.gridvale.
Prices ExamplePrices() {
    // All twelve prices are set, because the missing-price test needs a value for each figure
    // before it takes one price away.
    Prices p;
    p.lotPrice = 450;
    p.acquisition = 20;
    p.preparation = 20;
    p.paving = 90;
    p.green = 40;
    p.parkingPlace = 2500;
    p.sewerPerHouse = 3500;
    p.cablesPerHouse = 2500;
    p.overheads = 20;
    p.discountRate = 3;
    p.worksYears = 2;
    p.salesYears = 3;
    return p;
}

// Worked out by hand from docs/land-balance.md: 3400 m2 at 450; 6000.26 m2 of
// block at 20 twice; 2979.05 m2 paved at 90; 386.04 m2 green at 40; 48
// places at 2500; 34 houses at 6000; 20 % over the works.
TEST(Balance, TheDefaultBlockAtTheExamplePrices) {
    const Balance b = balance::BalanceOf(kDefaultBlock, ExamplePrices());
    // The block's surface is held in hectares while prices count per m2, so 0.60002634 ha becomes
    // 6000.26 m2.
    const double blockM2 = 6000.263414634146;
    EXPECT_DOUBLE_EQ(b.revenue, 1530000);
    EXPECT_NEAR(b.acquisition, 120005.27, 0.01);
    EXPECT_NEAR(b.preparation, 120005.27, 0.01);
    EXPECT_NEAR(b.paving, 268114.13, 0.01);
    EXPECT_NEAR(b.green, 15441.58, 0.01);
    EXPECT_DOUBLE_EQ(b.parking, 120000);
    EXPECT_DOUBLE_EQ(b.utilities, 204000);
    // Acquisition is left out of the works, so it bears no overheads: 20 % of 727560.98 is
    // 145512.20. Costs are then 120005.27 + 727560.98 + 145512.20, about 993078.44.
    const double works = blockM2 * 20 + 2979.0458536585356 * 90 + 386.0395121951219 * 40 + 120000 + 204000;
    EXPECT_NEAR(works, 727560.98, 0.01);
    EXPECT_NEAR(b.overheads, 145512.20, 0.01);
    EXPECT_NEAR(b.costs, 993078.44, 0.01);
    EXPECT_NEAR(b.balance, 536921.56, 0.01);
    EXPECT_NEAR(b.perHouse, 536921.56 / 34, 0.01);
    EXPECT_NEAR(b.perHectare, 536921.56 / 0.6000263414634146, 0.1);
    // The costs spread over the lots sold: 993078.44 / 3400 m2 = 292.08.
    EXPECT_NEAR(b.breakEvenLotPrice, 292.08, 0.01);
    // Acquisition at 0; works and overheads 436536.59 at 0 and 1; 510000 at
    // 3, 4 and 5; at 3 % a year.
    const double expectedNpv = -120005.27 - 436536.59 - 436536.59 / 1.03 +
                               510000 * (1 / std::pow(1.03, 3) + 1 / std::pow(1.03, 4) + 1 / std::pow(1.03, 5));
    // The tolerance is wider than a cent because the terms of the expected sum were themselves
    // rounded to cents.
    EXPECT_NEAR(b.npv, expectedNpv, 0.05);
    EXPECT_NEAR(b.npv, 379417.3, 0.5);
}

// Which figures each price is needed for: without it they have no value,
// and every other figure keeps its value. A missing price never passes for 0.
TEST(Balance, AMissingPriceLeavesExactlyTheFiguresThatNeedItWithoutValue) {
    // The break-even price is in the first set but not in the second: it follows from the costs
    // and the lot surface, so it keeps its value when the lot price is unknown.
    const std::set<std::string> costs = {"costs", "balance", "perHouse", "perHectare", "breakEvenLotPrice", "npv"};
    const std::set<std::string> fromBalance = {"balance", "perHouse", "perHectare", "npv"};
    // The set is taken by value, so the additions for one case do not leak into the next.
    auto with = [](std::set<std::string> set, std::initializer_list<const char*> more) {
        for (const char* m : more) set.insert(m);
        return set;
    };
    struct Case {
        const char* key;
        std::set<std::string> without;
    };
    // Prices of the works also take the overheads with them, acquisition does not, and the rate
    // and the years touch only the present value.
    const Case cases[] = {
        {"lotPrice", with(fromBalance, {"revenue"})},
        {"acquisition", with(costs, {"acquisition"})},
        {"preparation", with(costs, {"preparation", "overheads"})},
        {"paving", with(costs, {"paving", "overheads"})},
        {"green", with(costs, {"green", "overheads"})},
        {"parkingPlace", with(costs, {"parking", "overheads"})},
        {"sewerPerHouse", with(costs, {"utilities", "overheads"})},
        {"cablesPerHouse", with(costs, {"utilities", "overheads"})},
        {"overheads", with(costs, {"overheads"})},
        {"discountRate", {"npv"}},
        {"worksYears", {"npv"}},
        {"salesYears", {"npv"}},
    };
    const std::pair<const char*, double Balance::*> figures[] = {
        {"revenue", &Balance::revenue},
        {"acquisition", &Balance::acquisition},
        {"preparation", &Balance::preparation},
        {"paving", &Balance::paving},
        {"green", &Balance::green},
        {"parking", &Balance::parking},
        {"utilities", &Balance::utilities},
        {"overheads", &Balance::overheads},
        {"costs", &Balance::costs},
        {"balance", &Balance::balance},
        {"perHouse", &Balance::perHouse},
        {"perHectare", &Balance::perHectare},
        {"breakEvenLotPrice", &Balance::breakEvenLotPrice},
        {"npv", &Balance::npv},
    };
    // A price added to the table without a case here stops the test.
    ASSERT_EQ(std::size(cases), balance::kPriceRows.size());
    const Balance whole = balance::BalanceOf(kDefaultBlock, ExamplePrices());
    // The unchanged figures are compared with these below, and NaN equals nothing, not even
    // itself.
    for (const auto& [name, member] : figures) EXPECT_TRUE(std::isfinite(whole.*member)) << name;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Prices prices = ExamplePrices();
        const balance::PriceRow* row = balance::PriceRowOf(c.key);
        ASSERT_NE(row, nullptr);
        // The prices are built afresh for each case, so just this one is unknown.
        prices.*row->value = std::nullopt;
        const Balance b = balance::BalanceOf(kDefaultBlock, prices);
        for (const auto& [name, member] : figures) {
            if (c.without.count(name)) {
                EXPECT_TRUE(std::isnan(b.*member)) << name;
            } else {
                // Compared exactly: a figure that does not need the price has no reason to shift
                // even by a rounding.
                EXPECT_EQ(b.*member, whole.*member) << name;
            }
        }
    }
    const Balance none = balance::BalanceOf(kDefaultBlock, Prices{});
    for (const auto& [name, member] : figures) EXPECT_TRUE(std::isnan(none.*member)) << name;
}

// Each zero is the divisor of one figure: houses for perHouse, block surface for perHectare, lot
// surface for the break-even price. The prices are complete, so a NaN can come only from the
// division.
TEST(Balance, FiguresThatWouldDivideBy0HaveNoValue) {
    Quantities empty = kDefaultBlock;
    empty.houses = 0;
    empty.lotSurface = 0;
    empty.blockSurface = 0;
    const Balance b = balance::BalanceOf(empty, ExamplePrices());
    EXPECT_TRUE(std::isfinite(b.balance));
    EXPECT_TRUE(std::isnan(b.perHouse));
    EXPECT_TRUE(std::isnan(b.perHectare));
    EXPECT_TRUE(std::isnan(b.breakEvenLotPrice));
}

// At the break-even price the balance is 0 within a cent, and at a rate
// of 0 the present value is the balance; on random blocks and prices.
TEST(Balance, BreakEvenPriceAndZeroRateMeanWhatTheySay) {
    // A fixed seed, so that a failing round comes back on the next run.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> surface(100, 200000);
    int checked = 0;
    for (int round = 0; round < 500; ++round) {
        // Braces evaluate their values from left to right, which keeps the order of the draws
        // fixed. Houses can come out as 0, for a draw below 150.
        const Quantities q{surface(random),      surface(random) / 10000 * 2.5,     surface(random) / 3,
                           surface(random) / 10, std::floor(surface(random) / 100), std::floor(surface(random) / 150)};
        Prices prices = RandomPrices(random);
        const Balance b = balance::BalanceOf(q, prices);
        // No value here means that one of the eight cost prices was left out.
        if (!std::isfinite(b.breakEvenLotPrice)) continue;
        Prices even = prices;
        even.lotPrice = b.breakEvenLotPrice;
        EXPECT_NEAR(balance::BalanceOf(q, even).balance, 0, 0.01) << round;
        Prices flat = even;
        // The break-even price does not need these four, so they may still be unknown; the
        // fallbacks give the present value all it needs.
        flat.lotPrice = prices.lotPrice.value_or(300);
        flat.discountRate = 0;
        flat.worksYears = prices.worksYears.value_or(1);
        flat.salesYears = prices.salesYears.value_or(1);
        const Balance atZero = balance::BalanceOf(q, flat);
        // The margin grows with revenue plus costs, not with the balance, which can be near 0
        // while the sums behind it are large.
        EXPECT_NEAR(atZero.npv, atZero.balance, 1e-9 * (atZero.revenue + atZero.costs)) << round;
        ++checked;
    }
    // RandomPrices leaves out each price with a chance of 0.15, so all eight cost prices are there
    // in about 0.85^8 = 27 % of rounds, some 136 of 500. The bound keeps the test from passing
    // with hardly a round checked.
    EXPECT_GT(checked, 100);
}

// One year of works and one of sales: costs at 0, revenue at 2.
TEST(Balance, PresentValueOfOneYearOfWorksAndOneOfSales) {
    const Quantities q{1000, 0.2, 0, 0, 0, 10};
    Prices p;
    p.lotPrice = 300;
    p.acquisition = 10;
    p.preparation = 5;
    // Given as 0 and not left out, since an unknown price would leave the costs without a value.
    p.paving = p.green = p.parkingPlace = p.overheads = 0;
    p.sewerPerHouse = 1000;
    p.cablesPerHouse = 0;
    p.discountRate = 10;
    p.worksYears = 1;
    p.salesYears = 1;
    const Balance b = balance::BalanceOf(q, p);
    EXPECT_DOUBLE_EQ(b.costs, 20000 + 10000 + 10000);
    // Acquisition is 2000 m2 x 10 = 20000; the works are 2000 x 5 + 10 houses x 1000 = 20000, both
    // undiscounted. Revenue of 1000 x 300 comes two years on, divided by 1.1 squared = 1.21.
    EXPECT_NEAR(b.npv, -20000 - 20000 + 300000 / 1.21, 1e-6);
}

struct PriceCase {
    const char* text;
    const char* says;  // empty for a price taken
};

// --price texts, each refused with what is wrong, or taken.
TEST(Prices, ParsePriceTakesWhatMakesSenseAndSaysWhyItRefusesTheRest) {
    // Both ends of a range are taken. Keys heed case, spaces and decimal commas are refused, and
    // 1e400 is beyond what a double can hold.
    const PriceCase cases[] = {
        {"lotPrice=350", ""},
        {"lotPrice=0", ""},
        {"lotPrice=1e6", ""},
        {"lotPrice=+12.5", ""},
        {"discountRate=-50", ""},
        {"discountRate=100", ""},
        {"worksYears=1", ""},
        {"salesYears=100", ""},
        {"overheads=100", ""},
        {"parkingPlace=10000000", ""},
        {"lotPrice", "expected KEY=VALUE"},
        {"=3", "is no price"},
        {"gold=3", "gold is no price; the prices are lotPrice, acquisition"},
        {"LotPrice=3", "is no price"},
        {"lotPrice=", "the value '' is not a number"},
        {"lotPrice=abc", "the value 'abc' is not a number"},
        {"lotPrice=3,5", "the value '3,5' is not a number"},
        {"lotPrice=nan", "not a number"},
        {"lotPrice=inf", "not a number"},
        {"lotPrice=1e400", "not a number"},
        {"lotPrice= 3", "not a number"},
        {"lotPrice=-1", "lotPrice is -1; it must be from 0 to 1000000"},
        {"lotPrice=-0.000001", "must be from 0 to 1000000"},
        {"paving=1000001", "paving is 1000001; it must be from 0 to 1000000"},
        {"parkingPlace=1e8", "must be from 0 to 10000000"},
        {"overheads=101", "must be from 0 to 100"},
        {"discountRate=-100", "discountRate is -100; it must be from -50 to 100"},
        {"discountRate=-150", "must be from -50 to 100"},
        {"discountRate=100.5", "must be from -50 to 100"},
        {"worksYears=0", "worksYears is 0; it must be a whole number from 1 to 100"},
        {"worksYears=2.5", "must be a whole number"},
        {"salesYears=-1", "must be a whole number"},
        {"salesYears=101", "must be a whole number from 1 to 100"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting values that no case produces, so that the checks below can tell that a refusal
        // left the setting untouched.
        balance::PriceSetting setting{nullptr, -7};
        const status::Status status = balance::ParsePrice(c.text, setting);
        if (*c.says == '\0') {
            ASSERT_TRUE(status.ok()) << status.message();
            const std::string text = c.text;
            EXPECT_EQ(setting.row->key, text.substr(0, text.find('=')));
            EXPECT_EQ(setting.value, std::stod(text.substr(text.find('=') + 1)));
        } else {
            ASSERT_FALSE(status.ok());
            EXPECT_NE(status.message().find(c.says), std::string::npos) << status.message();
            // Found at position 0: the message opens with the whole text in quotes, so the user
            // sees which setting was refused.
            EXPECT_EQ(status.message().find(std::string("'") + c.text + "'"), 0u) << status.message();
            EXPECT_EQ(setting.row, nullptr);
            EXPECT_EQ(setting.value, -7);
        }
    }
}

TEST(Prices, EveryRowHasItsOwnKeyAndPriceAndASensibleRange) {
    std::set<std::string> keys;
    std::vector<std::optional<double> Prices::*> members;
    for (const balance::PriceRow& row : balance::kPriceRows) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        // Two rows on the same member would make one price overwrite the other.
        EXPECT_EQ(std::count(members.begin(), members.end(), row.value), 0) << row.key;
        members.push_back(row.value);
        EXPECT_EQ(balance::PriceRowOf(row.key), &row);
        EXPECT_LT(row.least, row.most) << row.key;
        EXPECT_TRUE(balance::CheckPrice(row, row.least, {}).ok()) << row.key;
        EXPECT_TRUE(balance::CheckPrice(row, row.most, {}).ok()) << row.key;
        // nextafter gives the closest double outside the range, so a border that is off by the
        // least step shows up.
        EXPECT_FALSE(balance::CheckPrice(row, std::nextafter(row.least, -1e300), {}).ok()) << row.key;
        EXPECT_FALSE(balance::CheckPrice(row, std::nextafter(row.most, 1e300), {}).ok()) << row.key;
        // NaN is neither below the least nor above the most, so comparing with the borders alone
        // would not catch it.
        EXPECT_FALSE(balance::CheckPrice(row, std::nan(""), {}).ok()) << row.key;
        EXPECT_FALSE(balance::CheckPrice(row, INFINITY, {}).ok()) << row.key;
    }
    EXPECT_FALSE(balance::PriceRowOf("nothing"));
    Prices prices;
    EXPECT_TRUE(prices.Empty());
    prices.salesYears = 1;
    EXPECT_FALSE(prices.Empty());
}

}  // namespace
