#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "block/BlockRows.h"
#include "block/BlockValues.h"
#include "optimise/Search.h"

namespace {

using optimise::Dimension;
using optimise::Goal;
using optimise::Sense;

std::vector<Dimension> Ranges(const std::vector<std::string>& texts) {
    std::vector<Dimension> dims;
    for (const std::string& text : texts) {
        Dimension d;
        const status::Status parsed = optimise::ParseDimension(text, d, block::IsInputCell);
        EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.message();
        dims.push_back(d);
    }
    return dims;
}

block::Norms NormsOf(const std::vector<std::string>& texts) {
    block::Norms norms;
    for (const std::string& text : texts) {
        block::Norm norm;
        EXPECT_TRUE(block::ParseNorm(text, norm).ok()) << text;
        norms.Set(norm.key, norm.target);
    }
    return norms;
}

block::BlockModel Base() {
    block::BlockModel base;
    base.LoadBlockDefaults();
    return base;
}

size_t Column(const std::string& key) {
    const auto& keys = block::BlockValueKeys();
    return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

// The block's values for typed texts, by the model alone, as a design
// reopened would give them.
std::vector<double> ValuesTyped(const std::vector<Dimension>& dims, const std::vector<std::string>& texts) {
    block::BlockModel m = Base();
    for (size_t d = 0; d < dims.size(); ++d)
        m.EnterCell(dims[d].range.side, dims[d].range.row, std::strtod(texts[d].c_str(), nullptr),
                    block::BlockModel::Entry::Leave);
    std::vector<double> values;
    block::BlockValuesOf(m, {}, values);
    return values;
}

bool Holds(const block::Norms& norms, const std::vector<double>& values) {
    for (const block::Norm& norm : norms.All())
        if (!norm.target.HeldBy(values[Column(norm.key)])) return false;
    return true;
}

double Signed(const Goal& goal, double value) {
    return goal.sense == Sense::kMaximise   ? -value
           : goal.sense == Sense::kMinimise ? value
                                            : std::fabs(value - goal.target);
}

// Every design of a lattice space, as the sweep would list them.
struct Enumerated {
    std::vector<std::vector<double>> feasibleScores;
    std::vector<std::vector<size_t>> feasiblePoints;  // value indices, one per range
    double best = INFINITY;
};

Enumerated Enumerate(const std::vector<Dimension>& dims, const block::Norms& norms, const std::vector<Goal>& goals) {
    std::uint64_t total = 1;
    for (const Dimension& d : dims) total *= d.range.values.size();
    Enumerated all;
    std::vector<std::string> texts(dims.size());
    std::vector<size_t> point(dims.size());
    for (std::uint64_t i = 0; i < total; ++i) {
        std::uint64_t rest = i;
        for (size_t d = dims.size(); d-- > 0;) {
            point[d] = rest % dims[d].range.values.size();
            texts[d] = dims[d].range.values[point[d]].text;
            rest /= dims[d].range.values.size();
        }
        const std::vector<double> values = ValuesTyped(dims, texts);
        if (!Holds(norms, values)) continue;
        std::vector<double> scores;
        bool finite = true;
        for (const Goal& goal : goals) {
            scores.push_back(Signed(goal, values[Column(goal.key)]));
            finite = finite && std::isfinite(scores.back());
        }
        if (!finite) continue;
        all.feasibleScores.push_back(scores);
        all.feasiblePoints.push_back(point);
        all.best = std::min(all.best, scores[0]);
    }
    return all;
}

std::vector<std::string> TextsOf(const optimise::Problem& problem, const optimise::Found& found) {
    std::vector<std::string> texts;
    for (size_t d = 0; d < found.point.size(); ++d) texts.push_back(problem.TextAt(d, found.point[d]));
    return texts;
}

struct Case {
    const char* name;
    std::vector<std::string> ranges;
    Goal goal;
    std::vector<std::string> norms;
    bool oneFeasible = false;
    // Designs at least this many within 0.0003 of the optimum's figure
    // yet not all on one line along a single input: a narrow ridge.
    size_t ridge = 0;
};

const Case kCases[] = {
    {"houses under three norms",
     {"W5=4:8:0.1", "N5=4:8:0.1", "W1=80:140:4", "N3=1:4:1"},
     {"totalHouses", Sense::kMaximise},
     {"dichtheid=:58", "groengemiddeld=11:", "gsi=:0.29"}},
    {"floor space index under density and paving",
     {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"},
     {"fsi", Sense::kMaximise},
     {"dichtheid=:60", "prverharding=:46"}},
    {"one design feasible",
     {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"},
     {"gsi", Sense::kMinimise},
     {"fsi=1.2232:"},
     true},
    {"floor space index on a narrow ridge along the density bound",
     {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"},
     {"fsi", Sense::kMaximise},
     {"dichtheid=:55", "prverharding=:46"},
     false,
     20},
    {"floor space index on a ridge of a looser density",
     {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"},
     {"fsi", Sense::kMaximise},
     {"dichtheid=:57", "prverharding=:46"},
     false,
     20},
    // The most houses, 40, only with the narrowest houses on the widest
    // lots: six designs at a corner, beyond a plateau of 39.
    {"houses alone at a corner of the ranges",
     {"W5=4:8:0.1", "N5=4:8:0.1", "W1=80:140:4", "N3=1:4:1"},
     {"totalHouses", Sense::kMaximise},
     {"dichtheid=:58", "gsi=:0.29"}},
};

class BestDesign : public testing::TestWithParam<Case> {};

// The search finds the exact optimum, which enumeration computes, in 19
// of 20 seeds with 1 % of the space, and beats random search on it; also
// where many designs lie just below the optimum along a norm's bound.
TEST_P(BestDesign, FindsTheExactOptimumWithOnePercent) {
    const Case& c = GetParam();
    const std::vector<Dimension> dims = Ranges(c.ranges);
    const block::Norms norms = NormsOf(c.norms);
    const Enumerated exact = Enumerate(dims, norms, {c.goal});
    ASSERT_FALSE(exact.feasibleScores.empty());
    if (c.oneFeasible) {
        ASSERT_EQ(exact.feasibleScores.size(), 1u);
    }
    if (c.ridge > 0) {
        // Near-best designs that differ from the best in two inputs or
        // more, which no single step reaches.
        const std::vector<size_t>* top = nullptr;
        for (size_t i = 0; i < exact.feasibleScores.size(); ++i)
            if (exact.feasibleScores[i][0] == exact.best) top = &exact.feasiblePoints[i];
        ASSERT_NE(top, nullptr);
        size_t near = 0;
        for (size_t i = 0; i < exact.feasibleScores.size(); ++i) {
            size_t moved = 0;
            for (size_t d = 0; d < top->size(); ++d) moved += exact.feasiblePoints[i][d] != (*top)[d];
            near += exact.feasibleScores[i][0] <= exact.best + 0.0003 && moved >= 2;
        }
        ASSERT_GE(near, c.ridge);
    }
    const optimise::Problem problem(Base(), dims, norms, {}, {c.goal});
    const std::uint64_t budget = problem.LatticeSize() / 100;
    ASSERT_GE(problem.LatticeSize(), 100000u);

    int hits = 0, randomHits = 0;
    const std::atomic<bool> stop{false};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const optimise::SearchResult result = optimise::FindBest(problem, {budget, seed, 1}, {}, stop);
        EXPECT_LE(result.evaluations, budget);
        EXPECT_LE(result.feasible, result.evaluations);
        if (!result.designs.empty()) {
            const optimise::Found& found = result.designs.front();
            const std::vector<double> reopened = ValuesTyped(dims, TextsOf(problem, found));
            EXPECT_TRUE(Holds(norms, reopened)) << "seed " << seed;
            EXPECT_EQ(0, std::memcmp(reopened.data(), found.values.data(), reopened.size() * sizeof(double)));
            hits += Signed(c.goal, reopened[Column(c.goal.key)]) == exact.best;
        }
        const optimise::SearchResult random = optimise::RandomSearch(problem, {budget, seed, 1});
        if (!random.designs.empty()) randomHits += random.designs.front().evaluation.scores[0] == exact.best;
    }
    EXPECT_GE(hits, 19);
    EXPECT_GT(hits, randomHits);
}

INSTANTIATE_TEST_SUITE_P(Cases, BestDesign, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

struct FrontCase {
    const char* name;
    std::vector<std::string> ranges;
    std::vector<Goal> goals;
    std::vector<std::string> norms;
};

const FrontCase kFronts[] = {
    {"houses and green under a density",
     {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"},
     {{"totalHouses", Sense::kMaximise}, {"groengemiddeld", Sense::kMaximise}},
     {"dichtheid=:60"}},
    {"floor space against paving",
     {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"},
     {{"fsi", Sense::kMaximise}, {"prverharding", Sense::kMinimise}},
     {"dichtheid=:60"}},
    {"houses and green, the most houses at a corner",
     {"W5=4:8:0.1", "N5=4:8:0.1", "W1=80:140:4", "N3=1:4:1"},
     {{"totalHouses", Sense::kMaximise}, {"groengemiddeld", Sense::kMaximise}},
     {"dichtheid=:58", "gsi=:0.29"}},
    {"three figures",
     {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"},
     {{"fsi", Sense::kMaximise}, {"prverharding", Sense::kMinimise}, {"groengemiddeld", Sense::kMaximise}},
     // Over a hundred designs, more than 1 % of the space can step around every way.
     {"dichtheid=:60"}},
};

class Front : public testing::TestWithParam<FrontCase> {};


// With 1 % of the space the front reaches 99 % of the exact front's
// hypervolume, more than a random front of as many designs, and each of its designs meets the norms and beats no
// design of the exact front.
TEST_P(Front, ReachesTheExactFrontsHypervolume) {
    const FrontCase& c = GetParam();
    const std::vector<Dimension> dims = Ranges(c.ranges);
    const block::Norms norms = NormsOf(c.norms);
    const Enumerated exact = Enumerate(dims, norms, c.goals);
    std::vector<std::vector<double>> front;
    for (const size_t i : optimise::Nondominated(exact.feasibleScores)) front.push_back(exact.feasibleScores[i]);
    ASSERT_GE(front.size(), 3u);
    // A little beyond the worst of the front, so its ends count.
    std::vector<double> reference(c.goals.size(), -INFINITY), low(c.goals.size(), INFINITY);
    for (const auto& p : front)
        for (size_t k = 0; k < p.size(); ++k) {
            reference[k] = std::max(reference[k], p[k]);
            low[k] = std::min(low[k], p[k]);
        }
    for (size_t k = 0; k < reference.size(); ++k) reference[k] += 0.1 * (reference[k] - low[k]) + 1e-9;
    const double whole = optimise::Hypervolume(front, reference);
    ASSERT_GT(whole, 0);

    const optimise::Problem problem(Base(), dims, norms, {}, c.goals);
    const std::uint64_t budget = problem.LatticeSize() / 100;
    const std::atomic<bool> stop{false};
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const optimise::SearchResult result = optimise::FindFront(problem, {budget, seed, 1}, {}, stop);
        EXPECT_LE(result.evaluations, budget);
        std::vector<std::vector<double>> found;
        for (const optimise::Found& f : result.designs) {
            const std::vector<double> reopened = ValuesTyped(dims, TextsOf(problem, f));
            EXPECT_TRUE(Holds(norms, reopened));
            std::vector<double> scores;
            for (const Goal& goal : c.goals) scores.push_back(Signed(goal, reopened[Column(goal.key)]));
            EXPECT_EQ(scores, f.evaluation.scores);
            found.push_back(scores);
        }
        EXPECT_EQ(optimise::Nondominated(found).size(), found.size()) << "the front holds a beaten design";
        EXPECT_GE(optimise::Hypervolume(found, reference), 0.99 * whole) << "seed " << seed;
        std::vector<std::vector<double>> random;
        for (const optimise::Found& f : optimise::RandomFront(problem, {budget, seed, 1}).designs)
            random.push_back(f.evaluation.scores);
        EXPECT_GT(optimise::Hypervolume(found, reference), optimise::Hypervolume(random, reference)) << "seed " << seed;
        for (const auto& p : found) {
            std::vector<std::vector<double>> both = front;
            both.push_back(p);
            // Appended last, p is kept only when nothing exact beats or equals it.
            EXPECT_NE(optimise::Nondominated(both).back(), front.size()) << "beats the exact front";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Front, testing::ValuesIn(kFronts), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// A front over continuous ranges: the same for the same seed, within the
// budget, each design reopening from its texts with the values reported;
// a stop raised before the start evaluates nothing.
TEST(Front, SameSeedGivesTheSameFrontAndItsDesignsReopenAlike) {
    const std::vector<Dimension> dims = Ranges({"W5=4:8", "N5=4:8", "W3=1:6:1"});
    const block::Norms norms = NormsOf({"dichtheid=:60"});
    const std::vector<Goal> goals = {{"fsi", Sense::kMaximise}, {"prverharding", Sense::kMinimise}};
    const optimise::Problem problem(Base(), dims, norms, {}, goals);
    const std::atomic<bool> never{false};
    const auto a = optimise::FindFront(problem, {3000, 4, 1}, {}, never);
    const auto b = optimise::FindFront(problem, {3000, 4, 1}, {}, never);
    ASSERT_GE(a.designs.size(), 3u);
    EXPECT_LE(a.evaluations, 3000u);
    EXPECT_EQ(a.evaluations, b.evaluations);
    ASSERT_EQ(a.designs.size(), b.designs.size());
    for (size_t i = 0; i < a.designs.size(); ++i) {
        EXPECT_EQ(a.designs[i].point, b.designs[i].point);
        const std::vector<double> reopened = ValuesTyped(dims, TextsOf(problem, a.designs[i]));
        EXPECT_TRUE(Holds(norms, reopened));
        EXPECT_EQ(0, std::memcmp(reopened.data(), a.designs[i].values.data(), reopened.size() * sizeof(double)));
    }
    const auto stopped = optimise::FindFront(problem, {3000, 4, 1}, {}, std::atomic<bool>{true});
    EXPECT_EQ(stopped.stop, optimise::StopReason::kInterrupted);
    EXPECT_EQ(stopped.evaluations, 0u);
    EXPECT_TRUE(stopped.designs.empty());
}

TEST(Hypervolume, OfKnownPoints) {
    // Two boxes of 2 x 1 and 1 x 2 overlapping in 1 x 1.
    EXPECT_DOUBLE_EQ(optimise::Hypervolume({{1, 2}, {2, 1}}, {3, 3}), 3);
    EXPECT_DOUBLE_EQ(optimise::Hypervolume({{1, 2}, {2, 1}, {4, 0}}, {3, 3}), 3);
    EXPECT_DOUBLE_EQ(optimise::Hypervolume({}, {3, 3}), 0);
    EXPECT_EQ(optimise::Nondominated({{1, 2}, {2, 1}, {2, 2}, {1, 2}, {0, 5}}), (std::vector<size_t>{0, 1, 4}));
}

// Random points for a trial: two or three scores, none to most of them,
// with ties (a narrow spread every third trial), copies, infinities and
// the largest numbers; every fifth trial near a plane across the scores, so
// that most points come on the front and beat some of those before.
std::vector<std::vector<double>> RandomScores(std::mt19937_64& rng, int trial, size_t most) {
    const double extremes[] = {-INFINITY, INFINITY, -1e308, 1e308, 0.0, -0.0};
    const size_t k = 2 + static_cast<size_t>(trial % 2);
    const size_t n = trial < 4 ? static_cast<size_t>(trial) : 1 + rng() % most;
    const std::uint64_t spread = trial % 3 == 0 ? 5 : 1000;
    std::vector<std::vector<double>> points(n, std::vector<double>(k));
    for (auto& p : points) {
        double sum = 0;
        for (double& x : p) sum += x = static_cast<double>(rng() % spread);
        if (trial % 5 == 1) p.back() = static_cast<double>(spread * k) - (sum - p.back()) + static_cast<double>(rng() % 3);
        for (double& x : p)
            if (rng() % (trial % 5 == 1 ? 500 : 12) == 0) x = extremes[rng() % 6];
    }
    return points;
}

// On random points of two and three scores (ties, copies, infinities and
// the largest numbers among them) the fronts are those peeled off one by
// one from scratch: the points no other remaining point beats.
TEST(Fronts, AreTheNondominatedSetsPeeledOffFromScratch) {
    std::mt19937_64 rng(11);
    for (int trial = 0; trial < 300; ++trial) {
        const std::vector<std::vector<double>> points = RandomScores(rng, trial, 160);
        const size_t n = points.size(), k = n == 0 ? 0 : points[0].size();
        const auto beats = [&](size_t a, size_t b) {
            bool less = false;
            for (size_t j = 0; j < k; ++j) {
                if (points[a][j] > points[b][j]) return false;
                less = less || points[a][j] < points[b][j];
            }
            return less;
        };
        std::vector<std::vector<size_t>> peeled;
        std::vector<bool> taken(n, false);
        for (size_t left = n; left > 0;) {
            std::vector<size_t> front;
            for (size_t i = 0; i < n; ++i) {
                if (taken[i]) continue;
                bool beaten = false;
                for (size_t j = 0; j < n && !beaten; ++j) beaten = !taken[j] && beats(j, i);
                if (!beaten) front.push_back(i);
            }
            for (const size_t i : front) taken[i] = true;
            left -= front.size();
            peeled.push_back(front);
        }
        std::vector<std::vector<size_t>> fronts = optimise::Fronts(points);
        for (size_t f = 0; f < fronts.size(); ++f) {
            EXPECT_TRUE(std::is_sorted(fronts[f].begin(), fronts[f].end(),
                                       [&](size_t a, size_t b) { return points[a] < points[b]; }))
                << "trial " << trial << ", front " << f;
            std::sort(fronts[f].begin(), fronts[f].end());
        }
        ASSERT_EQ(fronts, peeled) << "trial " << trial << ": " << n << " points of " << k << " scores";
    }
}

// The front kept as designs come, of two or three scores, equals the
// non-dominated set computed from scratch over the same points with finite
// scores, on random points with ties, copies and infinities.
TEST(Fronts, KeptAsTheyComeEqualsTheNondominatedSetFromScratch) {
    std::mt19937_64 rng(12);
    for (int trial = 0; trial < 300; ++trial) {
        const std::vector<std::vector<double>> points = RandomScores(rng, trial, 3000);
        const size_t n = points.size();
        std::vector<std::vector<double>> finite;
        std::vector<size_t> indexOf;
        for (size_t i = 0; i < n; ++i)
            if (std::all_of(points[i].begin(), points[i].end(), [](double x) { return std::isfinite(x); })) {
                finite.push_back(points[i]);
                indexOf.push_back(i);
            }
        std::vector<size_t> expected;
        for (const size_t i : optimise::Nondominated(finite)) expected.push_back(indexOf[i]);
        ASSERT_EQ(optimise::KeptFront(points), expected) << "trial " << trial << ": " << n << " points";
    }
}

// Continuous ranges: the design found reopens from its texts with the
// same values, and comes as near the target as the best of a 0.1 lattice
// of the same ranges.
TEST(BestDesign, ContinuousRangesReopenAlike) {
    const Goal goal{"fsi", Sense::kTarget, 0.6543};
    const std::vector<Dimension> dims = Ranges({"W5=4:8", "N5=4:8"});
    ASSERT_TRUE(dims[0].continuous && dims[1].continuous);
    const optimise::Problem problem(Base(), dims, {}, {}, {goal});
    EXPECT_EQ(problem.LatticeSize(), 0u);
    const optimise::SearchResult result = optimise::FindBest(problem, {3000, 7, 1}, {}, std::atomic<bool>{false});
    ASSERT_EQ(result.designs.size(), 1u);
    const optimise::Found& found = result.designs.front();
    const std::vector<double> reopened = ValuesTyped(dims, TextsOf(problem, found));
    EXPECT_EQ(0, std::memcmp(reopened.data(), found.values.data(), reopened.size() * sizeof(double)));
    const Enumerated lattice = Enumerate(Ranges({"W5=4:8:0.1", "N5=4:8:0.1"}), {}, {goal});
    EXPECT_LE(Signed(goal, reopened[Column("fsi")]), lattice.best);
    for (size_t d = 0; d < 2; ++d) {
        EXPECT_GE(found.point[d], 4);
        EXPECT_LE(found.point[d], 8);
    }
}

TEST(BestDesign, SameSeedAndThreadsGiveTheSameDesign) {
    const Case& c = kCases[0];
    const optimise::Problem problem(Base(), Ranges(c.ranges), NormsOf(c.norms), {}, {c.goal});
    const std::atomic<bool> stop{false};
    for (const unsigned threads : {1u, 3u}) {
        const auto a = optimise::FindBest(problem, {2000, 5, threads}, {}, stop);
        const auto b = optimise::FindBest(problem, {2000, 5, threads}, {}, stop);
        ASSERT_EQ(a.designs.size(), 1u);
        ASSERT_EQ(b.designs.size(), 1u);
        EXPECT_EQ(a.designs[0].point, b.designs[0].point);
        EXPECT_EQ(a.evaluations, b.evaluations);
        EXPECT_EQ(a.feasible, b.feasible);
        EXPECT_EQ(a.stop, optimise::StopReason::kBudget);
    }
}

TEST(BestDesign, StopsWhereItIsTold) {
    const Case& c = kCases[0];
    const std::vector<Dimension> dims = Ranges(c.ranges);
    const optimise::Problem problem(Base(), dims, NormsOf(c.norms), {}, {c.goal});
    // Raised before the start: nothing is evaluated.
    const auto stopped = optimise::FindBest(problem, {5000, 1, 2}, {}, std::atomic<bool>{true});
    EXPECT_EQ(stopped.stop, optimise::StopReason::kInterrupted);
    EXPECT_EQ(stopped.evaluations, 0u);
    EXPECT_TRUE(stopped.designs.empty());

    // A budget as large as the space evaluates every design once.
    const optimise::Problem small(Base(), Ranges({"W5=4:8:0.5", "N3=1:4:1"}), NormsOf(c.norms), {}, {c.goal});
    const auto all = optimise::FindBest(small, {1000, 1, 2}, {}, std::atomic<bool>{false});
    EXPECT_EQ(all.stop, optimise::StopReason::kExhausted);
    EXPECT_EQ(all.evaluations, small.LatticeSize());
    const Enumerated exact = Enumerate(small.Dimensions(), small.Norms(), {c.goal});
    ASSERT_EQ(all.designs.size(), 1u);
    EXPECT_EQ(all.designs[0].evaluation.scores[0], exact.best);
    EXPECT_EQ(all.feasible, exact.feasibleScores.size());

    // Norms no design meets: nothing is returned.
    const optimise::Problem none(Base(), dims, NormsOf({"gsi=:0.01"}), {}, {c.goal});
    const auto missed = optimise::FindBest(none, {500, 1, 1}, {}, std::atomic<bool>{false});
    EXPECT_TRUE(missed.designs.empty());
    EXPECT_EQ(missed.feasible, 0u);
    EXPECT_EQ(missed.evaluations, 500u);
}

TEST(ParseDimension, ReadsLatticesAndIntervalsAndRefusesTheRest) {
    Dimension d;
    ASSERT_TRUE(optimise::ParseDimension("W5=4:5:0.5", d, block::IsInputCell).ok());
    EXPECT_FALSE(d.continuous);
    EXPECT_EQ(d.range.values.size(), 3u);
    ASSERT_TRUE(optimise::ParseDimension("n5=4.5:7", d, block::IsInputCell).ok());
    EXPECT_TRUE(d.continuous);
    EXPECT_EQ(d.range.cell, "N5");
    EXPECT_EQ(d.low, 4.5);
    EXPECT_EQ(d.high, 7);
    const std::pair<const char*, const char*> refused[] = {
        {"W5", "expected CELL=FROM:TO:STEP or CELL=FROM:TO"},
        {"W5=4", "expected CELL=FROM:TO:STEP or CELL=FROM:TO"},
        {"W5=4:5:1:2", "expected CELL=FROM:TO:STEP or CELL=FROM:TO"},
        {"W5=5:4", "FROM must be below TO"},
        {"W5=4:4", "FROM must be below TO"},
        {"W5=x:4", "FROM 'x' is not a finite number"},
        {"W5=4:inf", "TO 'inf' is not a finite number"},
        {"Q5=4:5", "--vary 'Q5=4:5'"},
        {"W5=4:5:0", "STEP must not be 0"},
    };
    for (const auto& [text, why] : refused) {
        const status::Status parsed = optimise::ParseDimension(text, d, block::IsInputCell);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_NE(parsed.message().find(why), std::string::npos) << text << ": " << parsed.message();
    }
}

}  // namespace
