/*
 * Spends a budget of evaluations on finding the best design, or on random points as a baseline.
 * Walks runs one Walker per thread, each with its own share of the goal, and merges their results
 * once all are joined. FindBest chains such a walk, gaco and a last Walker that already knows what
 * the first walk evaluated, all counted against one total; an interrupted phase ends the chain
 * with the best so far.
 */
#include "optimise/Search.h"

#include "optimise/Walker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace optimise {


using walk::PointOfIndex;
using walk::Walker;


namespace {

// The walk on options.threads threads; keep, when given, hears of each walker at the end.
SearchResult Walks(const Problem& problem, const SearchOptions& options, const Progress& progress,
                   const std::atomic<bool>& stop, Walker* keep) {
    const unsigned threads = std::max(1u, options.threads);
    const std::uint64_t space = problem.LatticeSize();
    // A size of 0 marks a space that cannot be enumerated, so it must not pass for a small one.
    const bool enumerate = space != 0 && space <= options.budget;
    std::atomic<std::uint64_t> done{0};
    // Sized once, so the walkers stay in place while the threads use them. Being optional lets
    // each be built where it stands, as its reference members rule out assignment.
    std::vector<std::optional<Walker>> walkers(threads);
    std::vector<std::thread> running;
    std::mutex mutex;
    std::condition_variable ended;
    unsigned finished = 0;
    const std::uint64_t goal = enumerate ? space : options.budget;
    for (unsigned t = 0; t < threads; ++t) {
        // The remainder goes to the first threads: a goal of 10 on 4 threads gives shares of 3, 3,
        // 2, 2 starting at 0, 3, 6, 8, without gap or overlap.
        const std::uint64_t share = goal / threads + (t < goal % threads ? 1 : 0);
        const std::uint64_t from = goal / threads * t + std::min<std::uint64_t>(t, goal % threads);
        walkers[t].emplace(problem, share, options.seed * 0x9E3779B97F4A7C15ull + t, stop, done);
        running.emplace_back([&, t, from, share] {
            if (enumerate)
                walkers[t]->Enumerate(from, from + share);
            else
                walkers[t]->Walk();
            const std::lock_guard lock(mutex);
            ++finished;
            ended.notify_one();
        });
    }
    {
        // The caller hears of progress on its own thread.
        std::unique_lock lock(mutex);
        // Wakes every 100 ms to report, and at once when the last walker ends. progress runs with
        // the mutex held, so a walker that finishes meanwhile waits for it to return.
        while (!ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return finished == threads; }))
            if (progress) progress(done.load(), goal);
    }
    // The walkers' own counters and best designs are not atomic, so they may be read only after
    // the join.
    for (std::thread& thread : running) thread.join();

    SearchResult result;
    std::optional<Found> best;
    bool anyBudget = false, allExhausted = true, anyInterrupted = false;
    for (const std::optional<Walker>& walker : walkers) {
        result.evaluations += walker->used_;
        result.feasible += walker->feasible_;
        const StopReason reason = walker->reason_.value_or(StopReason::kBudget);
        anyInterrupted = anyInterrupted || reason == StopReason::kInterrupted;
        anyBudget = anyBudget || reason == StopReason::kBudget;
        allExhausted = allExhausted && reason == StopReason::kExhausted;
        // Taken in thread order, not in order of finishing, so timing does not decide between
        // equals.
        if (walker->best_ && (!best || Better(walker->best_->evaluation, best->evaluation))) best = walker->best_;
    }
    // One interrupted walker outweighs the rest, while exhaustion needs all of them.
    result.stop = anyInterrupted ? StopReason::kInterrupted
                  : allExhausted ? StopReason::kExhausted
                  : anyBudget    ? StopReason::kBudget
                                 : StopReason::kNoImprovement;
    if (enumerate && !anyInterrupted) result.stop = StopReason::kExhausted;
    if (best && best->evaluation.violation == 0) result.designs.push_back(*best);
    if (keep)
        for (const std::optional<Walker>& walker : walkers) keep->Remember(*walker);
    if (progress) progress(done.load(), goal);
    return result;
}

}  // namespace

SearchResult CoordinateSearch(const Problem& problem, const SearchOptions& options, const Progress& progress,
                              const std::atomic<bool>& stop) {
    return Walks(problem, options, progress, stop, nullptr);
}

SearchResult FindBest(const Problem& problem, const SearchOptions& options, const Progress& progress,
                      const std::atomic<bool>& stop) {
    const std::uint64_t space = problem.LatticeSize();
    if ((space != 0 && space <= options.budget) || options.budget < 8)
        return CoordinateSearch(problem, options, progress, stop);
    SearchOptions phase = options;
    // With a budget of 10000 this walk gets 3000, gaco 1000 and last the other 6000. What the
    // divisions round off also falls to last.
    phase.budget = options.budget * 3 / 10;
    const Progress first = [&](std::uint64_t done, std::uint64_t) {
        if (progress) progress(done, options.budget);
    };
    std::atomic<std::uint64_t> done{0};
    Walker last(problem, 0, options.seed * 0x9E3779B97F4A7C15ull + 0x51ED, stop, done);
    SearchResult result = Walks(problem, phase, first, stop, &last);
    if (result.stop == StopReason::kInterrupted) return result;
    phase.budget = options.budget / 10;
    const SearchResult ants = GacoSearch(problem, phase, &stop, progress, result.evaluations, options.budget);
    result.evaluations += ants.evaluations;
    result.feasible += ants.feasible;
    std::vector<Point> starts;
    // Gathered before result.designs may be replaced below, so both bests stay as starts, the
    // walk's first.
    for (const SearchResult* r : {static_cast<const SearchResult*>(&result), &ants})
        if (!r->designs.empty()) starts.push_back(r->designs[0].point);
    if (!ants.designs.empty() &&
        (result.designs.empty() || Better(ants.designs[0].evaluation, result.designs[0].evaluation)))
        result.designs = ants.designs;
    if (ants.stop == StopReason::kInterrupted) {
        result.stop = StopReason::kInterrupted;
        return result;
    }

    // Along the bound from the best of both, then walking on.
    last.Budget(options.budget - result.evaluations);
    last.Report(&progress, result.evaluations, options.budget);
    // The limit applies to last's total count, so both starts share it: of 10000, the second ridge
    // gets what the first left of 5500. A ridge may return with budget left, which the walk below
    // then spends.
    for (const Point& start : starts)
        if (!last.Ended()) last.Ridge(start, options.budget * 11 / 20);
    if (!last.Ended()) last.Walk();
    result.evaluations += last.used_;
    result.feasible += last.feasible_;
    result.stop = last.reason_.value_or(StopReason::kBudget);
    if (last.best_ && last.best_->evaluation.violation == 0 &&
        (result.designs.empty() || Better(last.best_->evaluation, result.designs[0].evaluation)))
        result.designs = {*last.best_};
    if (progress) progress(result.evaluations, options.budget);
    return result;
}

namespace {

// Calls each with budget points drawn at random from the seed, evaluated.
template <typename Each>
void DrawAtRandom(const Problem& problem, const SearchOptions& options, Scratch& scratch, Each each) {
    // With the same seed and budget, RandomSearch and RandomFront see the same points.
    std::mt19937_64 rng(options.seed);
    Evaluation e;
    Point x(problem.Dimensions().size());
    for (std::uint64_t i = 0; i < options.budget; ++i) {
        for (size_t d = 0; d < x.size(); ++d) {
            const Dimension& dim = problem.Dimensions()[d];
            // A continuous input holds its value itself, a lattice input the index of its value: 5
            // values give 0 to 4.
            x[d] = dim.continuous ? dim.low + std::uniform_real_distribution<double>(0, 1)(rng) * (dim.high - dim.low)
                                  : static_cast<double>(rng() % problem.ValueCount(d));
        }
        problem.Evaluate(x, scratch, e);
        each(x, e);
    }
}

}  // namespace

SearchResult RandomSearch(const Problem& problem, const SearchOptions& options) {
    Scratch scratch;
    std::optional<Found> best;
    SearchResult result;
    DrawAtRandom(problem, options, scratch, [&](const Point& x, const Evaluation& e) {
        ++result.evaluations;
        if (e.violation == 0) ++result.feasible;
        if (!best || Better(e, best->evaluation))
            best = Found{x, e, e.refused ? std::vector<double>() : scratch.values};
    });
    if (best && best->evaluation.violation == 0) result.designs.push_back(*best);
    return result;
}

SearchResult RandomFront(const Problem& problem, const SearchOptions& options) {
    Scratch scratch;
    SearchResult result;
    std::vector<Found> feasible;
    std::vector<std::vector<double>> scores;
    DrawAtRandom(problem, options, scratch, [&](const Point& x, const Evaluation& e) {
        ++result.evaluations;
        if (e.violation != 0) return;
        ++result.feasible;
        // A design with an infinite or NaN score still counts as feasible but stays off the front;
        // NaN would also break the ordering that the sort in Nondominated relies on.
        if (std::all_of(e.scores.begin(), e.scores.end(), [](double s) { return std::isfinite(s); })) {
            feasible.push_back({x, e, scratch.values});
            scores.push_back(e.scores);
        }
    });
    for (const size_t i : Nondominated(scores)) result.designs.push_back(feasible[i]);
    return result;
}

// Goes through the points in lexicographic order and keeps those that no kept one beats. For
// (3,3), (2,2), (1,4), (2,2) the order is 2, 1, 3, 0; 2 and 1 are kept, 3 equals 1 and 0 is beaten
// by 1, so the result is 1, 2. All points need the same number of scores.
std::vector<size_t> Nondominated(const std::vector<std::vector<double>>& points) {
    // A point can be beaten only by one before it in this order.
    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so that of equal points the first given comes first and is the one kept.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return points[a] < points[b]; });
    std::vector<size_t> kept;
    for (const size_t i : order) {
        // Comparing with the kept points is enough: whatever beat a dropped point also beats all
        // that the dropped one would.
        const bool beaten = std::any_of(kept.begin(), kept.end(), [&](size_t j) {
            for (size_t k = 0; k < points[i].size(); ++k)
                if (points[j][k] > points[i][k]) return false;
            return true;  // no worse anywhere: better somewhere, or equal and earlier
        });
        if (!beaten) kept.push_back(i);
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

}  // namespace optimise
