#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "optimise/Problem.h"

namespace optimise {

enum class StopReason {
    kBudget,         // the budget of evaluations was spent
    kNoImprovement,  // the search found nothing new to try
    kExhausted,      // every design of the space was evaluated
    kInterrupted,    // stop was raised
};

struct SearchOptions {
    std::uint64_t budget = 10000;  // evaluations at most
    std::uint64_t seed = 1;
    unsigned threads = 1;
};

// A design evaluated, with the values it gives.
struct Found {
    Point point;
    Evaluation evaluation;
    std::vector<double> values;
};

struct SearchResult {
    std::vector<Found> designs;     // the best, or the front; all meet the norms
    std::uint64_t evaluations = 0;  // distinct designs evaluated
    std::uint64_t feasible = 0;     // of them, those that met every norm
    StopReason stop = StopReason::kBudget;
};

// Told now and then how many evaluations are done of the budget.
using Progress = std::function<void(std::uint64_t done, std::uint64_t budget)>;

// The design that meets the norms with the best score of the problem's
// first goal: every design when the budget covers a lattice space,
// otherwise 30 % of the budget for an iterated multi-scale coordinate
// search (steps of 1, 2, 4, ... along each input, with restarts and kicks
// from the best so far) on options.threads threads, 10 % for pagmo's gaco,
// up to 55 % for a search along a norm's bound from the best of both (one
// input bisected to the bound while two others move together) and the
// rest for the walk again. The same for a given seed and number of
// threads. designs is empty when no design met the norms.
SearchResult FindBest(const Problem& problem, const SearchOptions& options, const Progress& progress,
                      const std::atomic<bool>& stop);

// Points drawn at random, the baseline the search is measured against.
SearchResult RandomSearch(const Problem& problem, const SearchOptions& options);

// The front of points drawn at random: of them, those meeting the norms
// that no other beats on every goal, the baseline for FindFront.
SearchResult RandomFront(const Problem& problem, const SearchOptions& options);

// Only the coordinate search of FindBest, with all of the budget.
SearchResult CoordinateSearch(const Problem& problem, const SearchOptions& options, const Progress& progress,
                              const std::atomic<bool>& stop);

// pagmo's extended ant colony (gaco), one thread, with a penalty for the
// norms; stop ends it early. progress hears of progressFrom plus its own
// evaluations, of progressOf.
SearchResult GacoSearch(const Problem& problem, const SearchOptions& options, const std::atomic<bool>* stop = nullptr,
                        const Progress& progress = {}, std::uint64_t progressFrom = 0, std::uint64_t progressOf = 0);

// The designs meeting the norms that no other evaluated design beats on
// every goal (two or three), found with NSGA-II and sorted by
// the first goal. Every design when the budget covers a lattice space.
SearchResult FindFront(const Problem& problem, const SearchOptions& options, const Progress& progress,
                       const std::atomic<bool>& stop);

// The indices of the points (scores, lower better) that no other point
// beats on every score, first occurrence of equal ones, in order.
std::vector<size_t> Nondominated(const std::vector<std::vector<double>>& points);

// What the front search keeps of the points (scores, lower better)
// offered in turn: the indices, in order, of those with finite scores that
// no other beats, the first of equal ones; as Nondominated gives them.
std::vector<size_t> KeptFront(const std::vector<std::vector<double>>& points);

// The fronts of non-domination of the points (scores, lower better), in
// order: the first holds those no point beats, each next those only points
// of the fronts before beat; each front the indices of its points, in
// lexicographic order of their scores.
std::vector<std::vector<size_t>> Fronts(const std::vector<std::vector<double>>& points);

// The volume that the points (scores, lower better) dominate up to the
// reference point, by pagmo's hypervolume; points not below the reference
// on every score add nothing.
double Hypervolume(const std::vector<std::vector<double>>& points, const std::vector<double>& reference);

}  // namespace optimise
