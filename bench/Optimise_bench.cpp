// Evaluations a second inside the optimiser's searches against the bare
// evaluation of the same number of designs, and how often each search
// finds the exact optimum of spaces of 6e5 to 2e6 designs with 1 % of them,
// and how much of the exact front's hypervolume the front reaches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "Checked.h"
#include "block/BlockRows.h"
#include "optimise/Search.h"

namespace {

constexpr std::uint64_t kBudget = 16000;

struct Scenario {
    const char* name;
    std::vector<const char*> ranges;
    optimise::Goal goal;
    std::vector<const char*> norms;
};

const std::vector<const char*> kFiveInputs = {"W5=4:8:0.1", "N5=4:8:0.1", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"};

const Scenario kScenarios[] = {
    {"houses",
     {"W5=4:8:0.05", "N5=4:8:0.05", "W1=80:140:1", "N3=1:4:1"},
     {"totalHouses"},
     {"dichtheid=:58", "groengemiddeld=11:", "gsi=:0.29"}},
    {"fsi", kFiveInputs, {"fsi"}, {"dichtheid=:60", "prverharding=:46"}},
    // Narrow ridges: many designs within 0.0003 of the optimum along the
    // density bound, reached only by moving W5, N5 and Z1 together.
    {"fsiTight", kFiveInputs, {"fsi"}, {"dichtheid=:55", "prverharding=:46"}},
    {"fsiRidge57", kFiveInputs, {"fsi"}, {"dichtheid=:57", "prverharding=:46"}},
    // The norm's bound is set to the space's highest FSI below.
    {"needle", kFiveInputs, {"gsi", optimise::Sense::kMinimise}, {}},
};

optimise::Problem ProblemOf(const Scenario& s, const std::vector<std::string>& extraNorms = {},
                            const std::vector<optimise::Goal>& moreGoals = {}) {
    block::BlockModel base;
    base.LoadBlockDefaults();
    std::vector<optimise::Dimension> dims;
    for (const char* text : s.ranges) {
        optimise::Dimension d;
        Checked(optimise::ParseDimension(text, d, block::IsInputCell));
        dims.push_back(d);
    }
    block::Norms norms;
    std::vector<std::string> texts(s.norms.begin(), s.norms.end());
    texts.insert(texts.end(), extraNorms.begin(), extraNorms.end());
    for (const std::string& text : texts) {
        block::Norm norm;
        Checked(block::ParseNorm(text, norm));
        norms.Set(norm.key, norm.target);
    }
    std::vector<optimise::Goal> goals = {s.goal};
    goals.insert(goals.end(), moreGoals.begin(), moreGoals.end());
    return optimise::Problem(base, dims, norms, {}, goals);
}

optimise::Point PointOf(const optimise::Problem& p, std::uint64_t index) {
    optimise::Point point(p.Dimensions().size());
    for (size_t d = point.size(); d-- > 0;) {
        point[d] = static_cast<double>(index % p.ValueCount(d));
        index /= p.ValueCount(d);
    }
    return point;
}

// The best score meeting the norms, and how many designs meet them.
std::pair<double, std::uint64_t> Exact(const optimise::Problem& p) {
    optimise::Scratch scratch;
    optimise::Evaluation e;
    double best = INFINITY;
    std::uint64_t feasible = 0;
    for (std::uint64_t i = 0; i < p.LatticeSize(); ++i) {
        p.Evaluate(PointOf(p, i), scratch, e);
        if (e.violation != 0) continue;
        ++feasible;
        best = std::min(best, e.scores[0]);
    }
    return {best, feasible};
}

optimise::Problem ScenarioProblem(int index) {
    const Scenario& s = kScenarios[index];
    if (std::string(s.name) != "needle") return ProblemOf(s);
    const auto [fsi, all] = Exact(ProblemOf({"", s.ranges, {"fsi"}, {}}));
    return ProblemOf(s, {"fsi=" + sweep::NumberText(-fsi) + ":"});
}

// The floor: the bare evaluation of kBudget designs drawn at random.
void BM_OptimiseFloorBareEvaluate(benchmark::State& state) {
    const optimise::Problem problem = ScenarioProblem(0);
    std::mt19937_64 rng(1);
    std::vector<optimise::Point> points;
    for (std::uint64_t i = 0; i < kBudget; ++i) points.push_back(PointOf(problem, rng() % problem.LatticeSize()));
    optimise::Scratch scratch;
    optimise::Evaluation e;
    for (auto _ : state) {
        for (const optimise::Point& p : points) problem.Evaluate(p, scratch, e);
        benchmark::DoNotOptimize(e.violation);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBudget));
}
BENCHMARK(BM_OptimiseFloorBareEvaluate)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search of kBudget evaluations: 0 FindBest (the walk, then gaco), 1
// pagmo's gaco alone, 2 the front (NSGA-II, then steps around it), 3
// random search, 4 the walk alone.
void BM_OptimiseSearch(benchmark::State& state) {
    // The front trades the houses against the green.
    const optimise::Problem problem =
        state.range(0) == 2 ? ProblemOf(kScenarios[0], {}, {{"groengemiddeld"}}) : ScenarioProblem(0);
    const std::atomic<bool> never{false};
    std::uint64_t evaluations = 0, seed = 0;
    for (auto _ : state) {
        const optimise::SearchOptions options{kBudget, ++seed, 1};
        const optimise::SearchResult r = state.range(0) == 0   ? optimise::FindBest(problem, options, {}, never)
                                         : state.range(0) == 1 ? optimise::GacoSearch(problem, options)
                                         : state.range(0) == 2 ? optimise::FindFront(problem, options, {}, never)
                                         : state.range(0) == 3
                                             ? optimise::RandomSearch(problem, options)
                                             : optimise::CoordinateSearch(problem, options, {}, never);
        evaluations += r.evaluations;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(evaluations));
    state.counters["evaluations"] = static_cast<double>(evaluations) / static_cast<double>(state.iterations());
}
// Real time: the own search runs on a thread of its own.
BENCHMARK(BM_OptimiseSearch)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The exact front of problem's two figures by enumeration, and its
// reference point: a little beyond the worst of the front, as the tests take it.
struct ExactFront {
    std::vector<std::vector<double>> front;
    std::vector<double> reference;
    double hypervolume = 0;
};

ExactFront ExactFrontOf(const optimise::Problem& p) {
    std::vector<std::vector<double>> feasible;
    optimise::Scratch scratch;
    optimise::Evaluation e;
    for (std::uint64_t i = 0; i < p.LatticeSize(); ++i) {
        p.Evaluate(PointOf(p, i), scratch, e);
        if (e.violation == 0 &&
            std::all_of(e.scores.begin(), e.scores.end(), [](double s) { return std::isfinite(s); }))
            feasible.push_back(e.scores);
    }
    ExactFront exact;
    for (const size_t i : optimise::Nondominated(feasible)) exact.front.push_back(feasible[i]);
    const size_t k = p.Goals().size();
    std::vector<double> low(k, INFINITY);
    exact.reference.assign(k, -INFINITY);
    for (const auto& point : exact.front)
        for (size_t j = 0; j < k; ++j) {
            exact.reference[j] = std::max(exact.reference[j], point[j]);
            low[j] = std::min(low[j], point[j]);
        }
    for (size_t j = 0; j < k; ++j) exact.reference[j] += 0.1 * (exact.reference[j] - low[j]) + 1e-9;
    exact.hypervolume = optimise::Hypervolume(exact.front, exact.reference);
    return exact;
}

// The front search at budgets of 10^4 to 10^6 on the space of 1.6 million
// designs, houses against green, seeds 1 to 8: its time must grow linearly
// with the budget, so each evaluation, against a bare one (bench/ratios.py),
// costs alike at every budget, and the fronts found keep their share of the
// exact front's hypervolume. Once per repetition, as the largest take seconds.
void BM_OptimiseFrontBudget(benchmark::State& state) {
    const optimise::Problem problem = ProblemOf(kScenarios[0], {}, {{"groengemiddeld"}});
    static const ExactFront exact = ExactFrontOf(problem);
    const auto budget = static_cast<std::uint64_t>(state.range(0));
    const std::atomic<bool> never{false};
    constexpr std::uint64_t kSeeds = 8;
    std::uint64_t evaluations = 0;
    double least = INFINITY, sum = 0;
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            const optimise::SearchResult r = optimise::FindFront(problem, {budget, seed, 1}, {}, never);
            evaluations += r.evaluations;
            std::vector<std::vector<double>> found;
            for (const optimise::Found& f : r.designs) found.push_back(f.evaluation.scores);
            const double ratio = optimise::Hypervolume(found, exact.reference) / exact.hypervolume;
            least = std::min(least, ratio);
            sum += ratio;
        }
    }
    const auto runs = static_cast<double>(state.iterations() * kSeeds);
    state.SetItemsProcessed(static_cast<std::int64_t>(evaluations));
    state.counters["evaluations"] = static_cast<double>(evaluations) / runs;
    state.counters["exactFront"] = static_cast<double>(exact.front.size());
    state.counters["least"] = least;
    state.counters["mean"] = sum / runs;
}
BENCHMARK(BM_OptimiseFrontBudget)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Seeds of 20 that find the exact optimum with 1 % of the space; once,
// since each scenario is first enumerated whole.
void BM_OptimiseHitRate(benchmark::State& state) {
    const optimise::Problem problem = ScenarioProblem(static_cast<int>(state.range(0)));
    const auto [optimum, feasible] = Exact(problem);
    const std::uint64_t budget = problem.LatticeSize() / 100;
    const std::atomic<bool> never{false};
    int best = 0, walk = 0, gaco = 0, random = 0;
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const optimise::SearchOptions options{budget, seed, 1};
            const auto hit = [&](const optimise::SearchResult& r) {
                return !r.designs.empty() && r.designs[0].evaluation.scores[0] == optimum ? 1 : 0;
            };
            best += hit(optimise::FindBest(problem, options, {}, never));
            walk += hit(optimise::CoordinateSearch(problem, options, {}, never));
            gaco += hit(optimise::GacoSearch(problem, options));
            random += hit(optimise::RandomSearch(problem, options));
        }
    }
    state.SetLabel(kScenarios[state.range(0)].name);
    state.counters["space"] = static_cast<double>(problem.LatticeSize());
    state.counters["feasible"] = static_cast<double>(feasible);
    state.counters["findBest"] = best;
    state.counters["walk"] = walk;
    state.counters["gaco"] = gaco;
    state.counters["random"] = random;
}
BENCHMARK(BM_OptimiseHitRate)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kSecond);

// The front's hypervolume with 1 % of the space against the exact front's,
// the least and the mean of 20 seeds: 0 three figures on the five inputs,
// 1 the same on a coarser lattice of them (0.2 for W5 and N5).
void BM_OptimiseFrontRatio(benchmark::State& state) {
    const std::vector<const char*> coarse = {"W5=4:8:0.2", "N5=4:8:0.2", "W3=1:6:1", "N3=1:4:1", "Z1=90:120:2"};
    const Scenario s{"", state.range(0) == 0 ? kFiveInputs : coarse, {"fsi"}, {"dichtheid=:60"}};
    const optimise::Problem problem =
        ProblemOf(s, {}, {{"prverharding", optimise::Sense::kMinimise}, {"groengemiddeld"}});
    std::vector<std::vector<double>> feasible;
    optimise::Scratch scratch;
    optimise::Evaluation e;
    for (std::uint64_t i = 0; i < problem.LatticeSize(); ++i) {
        problem.Evaluate(PointOf(problem, i), scratch, e);
        if (e.violation == 0 && std::isfinite(e.scores[0]) && std::isfinite(e.scores[1]) && std::isfinite(e.scores[2]))
            feasible.push_back(e.scores);
    }
    std::vector<std::vector<double>> front;
    for (const size_t i : optimise::Nondominated(feasible)) front.push_back(feasible[i]);
    // A little beyond the worst of the front, as the tests take it.
    std::vector<double> reference(3, -INFINITY), low(3, INFINITY);
    for (const auto& p : front)
        for (size_t k = 0; k < 3; ++k) {
            reference[k] = std::max(reference[k], p[k]);
            low[k] = std::min(low[k], p[k]);
        }
    for (size_t k = 0; k < 3; ++k) reference[k] += 0.1 * (reference[k] - low[k]) + 1e-9;
    const double whole = optimise::Hypervolume(front, reference);
    const std::atomic<bool> never{false};
    double least = INFINITY, sum = 0, random = 0;
    int reached = 0;
    const auto ratioOf = [&](const optimise::SearchResult& r) {
        std::vector<std::vector<double>> found;
        for (const optimise::Found& f : r.designs) found.push_back(f.evaluation.scores);
        return optimise::Hypervolume(found, reference) / whole;
    };
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const optimise::SearchOptions options{problem.LatticeSize() / 100, seed, 1};
            const double ratio = ratioOf(optimise::FindFront(problem, options, {}, never));
            least = std::min(least, ratio);
            sum += ratio;
            reached += ratio >= 0.99 ? 1 : 0;
            random += ratioOf(optimise::RandomFront(problem, options));
        }
    }
    state.counters["space"] = static_cast<double>(problem.LatticeSize());
    state.counters["front"] = static_cast<double>(front.size());
    state.counters["least"] = least;
    state.counters["mean"] = sum / 20;
    state.counters["reached99"] = reached;
    state.counters["randomMean"] = random / 20;
}
BENCHMARK(BM_OptimiseFrontRatio)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
