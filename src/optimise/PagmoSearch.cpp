// The searches that pagmo runs; the one file that includes its headers.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <pagmo/algorithms/gaco.hpp>
#include <pagmo/population.hpp>
#include <pagmo/problem.hpp>
#include <pagmo/utils/genetic_operators.hpp>
#include <pagmo/utils/hypervolume.hpp>
#include <random>
#include <unordered_map>

#include "optimise/Search.h"
#include "optimise/Walker.h"

namespace optimise {

namespace {

// Infeasible designs rank behind every feasible one, nearer ones first.
constexpr double kPenalty = 1e15;
constexpr double kRefused = 1e30;
// NSGA-II's children at most, for each evaluation it made.
constexpr std::uint64_t kChildrenPerEvaluation = 4;
// Kicks from the front at most, for each evaluation made.
constexpr std::uint64_t kKicksPerEvaluation = 8;
// Kicks in a row at most, each from where the last met a design seen.
constexpr std::uint64_t kChainedKicks = 8;

// Feasible designs that no other in it beats on every score. A front of
// three figures over continuous ranges can hold tens of thousands, so the
// scores are kept side by side, and for three a tree of boxes (below)
// spares most of the scan.
class Archive {
    static constexpr size_t kLeaf = 32;

public:
    void Offer(const Point& point, const Evaluation& e, const std::vector<double>& values) {
        for (const double s : e.scores)
            if (!std::isfinite(s)) return;
        const size_t k = e.scores.size();
        if (k == 2) return OfferOfTwo(point, e, values);
        const double* offered = e.scores.data();
        // The design that beat the last one offered, likely a neighbour,
        // is the likeliest to beat this one.
        if (beater_ < live_.size() && live_[beater_] && NoWorse(&scores_[beater_ * k], offered, k)) return;
        // Once the design beats one held, none held can beat it.
        beaten_.clear();
        if (live_.size() - indexed_ > std::max<size_t>(256, indexed_ / 16)) Index(k);
        const auto look = [&](size_t i) {
            if (!live_[i]) return false;
            const double* held = &scores_[i * k];
            if (beaten_.empty() && NoWorse(held, offered, k)) {
                beater_ = i;
                return true;
            }
            if (NoWorse(offered, held, k)) beaten_.push_back(i);
            return false;
        };
        if (!nodes_.empty()) {
            stack_.assign(1, 0);
            while (!stack_.empty()) {
                const Node& node = nodes_[stack_.back()];
                stack_.pop_back();
                if (!(beaten_.empty() && NoWorse(&low_[node.box * k], offered, k)) &&
                    !NoWorse(offered, &high_[node.box * k], k))
                    continue;
                if (node.left != 0) {
                    stack_.push_back(node.left);
                    stack_.push_back(node.left + 1);
                    continue;
                }
                for (size_t j = node.begin; j < node.end; ++j)
                    if (look(order_[j])) return;
            }
        }
        for (size_t i = indexed_; i < live_.size(); ++i)
            if (look(i)) return;
        for (const size_t i : beaten_) {
            live_[i] = false;
            held_[joinOf_[i]] = false;
            ++dead_;
        }
        Join(point, e, values);
    }
    // Every design that has joined, in turn, and whether it is still held.
    const std::vector<Point>& Joined() const { return joined_; }
    bool Held(size_t join) const { return held_[join]; }
    const std::vector<Found>& Designs() {
        Compact();
        return designs_;
    }
    std::vector<Found> Sorted() {
        std::vector<Found> sorted = Designs();
        std::sort(sorted.begin(), sorted.end(),
                  [](const Found& a, const Found& b) { return a.evaluation.scores < b.evaluation.scores; });
        return sorted;
    }

private:
    // Of two scores, the designs held fall in the second as they rise in
    // the first, so the one held just below an offered design's first
    // score alone can beat it, and those it beats follow it: a lookup
    // where the scan grew with the front, which over continuous ranges
    // grows with the budget.
    void OfferOfTwo(const Point& point, const Evaluation& e, const std::vector<double>& values) {
        const double first = e.scores[0], second = e.scores[1];
        auto it = byFirst_.upper_bound(first);
        if (it != byFirst_.begin() && scores_[std::prev(it)->second * 2 + 1] <= second) return;
        for (it = byFirst_.lower_bound(first); it != byFirst_.end() && scores_[it->second * 2 + 1] >= second;) {
            const size_t slot = it->second;
            it = byFirst_.erase(it);
            Drop(slot);
        }
        byFirst_.emplace(first, designs_.size());
        Join(point, e, values);
    }
    // Moves the last design held into slot, for two scores.
    void Drop(size_t slot) {
        held_[joinOf_[slot]] = false;
        const size_t last = designs_.size() - 1;
        if (slot != last) {
            designs_[slot] = std::move(designs_[last]);
            joinOf_[slot] = joinOf_[last];
            std::copy_n(&scores_[last * 2], 2, &scores_[slot * 2]);
            byFirst_[scores_[slot * 2]] = slot;
        }
        designs_.pop_back();
        joinOf_.pop_back();
        live_.pop_back();
        scores_.resize(last * 2);
    }
    void Join(const Point& point, const Evaluation& e, const std::vector<double>& values) {
        designs_.push_back({point, e, values});
        scores_.insert(scores_.end(), e.scores.begin(), e.scores.end());
        joinOf_.push_back(joined_.size());
        live_.push_back(true);
        joined_.push_back(point);
        held_.push_back(true);
    }
    // A tree over the designs held, each node with the box its scores span,
    // halved along the score it spans most down to leaves of kLeaf: a node
    // whose box can hold no design that beats the one offered nor one it
    // beats is passed over. Designs that join later are scanned until they
    // number a sixteenth of those in it, when it is built again.
    struct Node {
        size_t begin = 0, end = 0;  // of order_
        size_t left = 0;            // the first child, the second after it; 0 for a leaf
        size_t box = 0;             // of low_ and high_
    };
    void Index(size_t k) {
        order_.clear();
        for (size_t i = 0; i < live_.size(); ++i)
            if (live_[i]) order_.push_back(i);
        nodes_.assign(1, Node{0, order_.size()});
        low_.clear();
        high_.clear();
        for (size_t n = 0; n < nodes_.size(); ++n) {
            const size_t begin = nodes_[n].begin, end = nodes_[n].end;
            nodes_[n].box = low_.size() / k;
            low_.insert(low_.end(), k, INFINITY);
            high_.insert(high_.end(), k, -INFINITY);
            double* low = &low_[nodes_[n].box * k];
            double* high = &high_[nodes_[n].box * k];
            for (size_t j = begin; j < end; ++j)
                for (size_t d = 0; d < k; ++d) {
                    low[d] = std::min(low[d], scores_[order_[j] * k + d]);
                    high[d] = std::max(high[d], scores_[order_[j] * k + d]);
                }
            if (end - begin <= kLeaf) continue;
            size_t widest = 0;
            for (size_t d = 1; d < k; ++d)
                if (high[d] - low[d] > high[widest] - low[widest]) widest = d;
            const size_t mid = begin + (end - begin) / 2;
            std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(begin),
                             order_.begin() + static_cast<std::ptrdiff_t>(mid),
                             order_.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](size_t a, size_t b) { return scores_[a * k + widest] < scores_[b * k + widest]; });
            nodes_[n].left = nodes_.size();
            nodes_.push_back(Node{begin, mid});
            nodes_.push_back(Node{mid, end});
        }
        indexed_ = live_.size();
    }
    // Closes the gaps the designs beaten left, in the order they joined.
    void Compact() {
        if (dead_ == 0) return;
        const size_t k = scores_.size() / live_.size();
        size_t kept = 0;
        for (size_t i = 0; i < live_.size(); ++i) {
            if (!live_[i]) continue;
            if (kept != i) {
                designs_[kept] = std::move(designs_[i]);
                joinOf_[kept] = joinOf_[i];
                std::copy_n(&scores_[i * k], k, &scores_[kept * k]);
            }
            ++kept;
        }
        designs_.resize(kept);
        joinOf_.resize(kept);
        scores_.resize(kept * k);
        live_.assign(kept, true);
        dead_ = 0;
        beater_ = 0;
        // The tree holds slots, which have moved.
        nodes_.clear();
        indexed_ = 0;
    }
    static bool NoWorse(const double* a, const double* b, size_t k) {
        for (size_t i = 0; i < k; ++i)
            if (a[i] > b[i]) return false;
        return true;
    }
    std::vector<Found> designs_;
    std::vector<double> scores_;   // k per design of designs_
    std::vector<size_t> joinOf_;   // per design of designs_, its place in joined_
    std::vector<Point> joined_;
    std::vector<bool> held_;       // per design of joined_
    std::vector<bool> live_;       // per design of designs_, not yet beaten
    size_t dead_ = 0;              // designs of designs_ beaten
    std::vector<Node> nodes_;
    std::vector<size_t> order_;       // slots of designs_, by the tree's leaves
    std::vector<double> low_, high_;  // k per node, the box of its scores
    size_t indexed_ = 0;              // designs_ below this are in the tree
    std::vector<size_t> beaten_, stack_;
    size_t beater_ = 0;
    std::map<double, size_t> byFirst_;  // for two scores, each design's first score and slot
};

// What the searches share while pagmo drives them.
struct Run {
    const Problem* problem = nullptr;
    Scratch scratch;
    Evaluation evaluation;
    std::unordered_map<Point, Evaluation, walk::PointHash> known;
    std::uint64_t evaluations = 0;
    std::uint64_t budget = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t feasible = 0;
    Archive archive;
    std::optional<Found> best;
    bool remember = true;  // evaluate a design once
    const std::atomic<bool>* stop = nullptr;
    bool interrupted = false;
    const Progress* progress = nullptr;
    std::uint64_t progressFrom = 0;  // evaluations done before this run
    std::uint64_t progressOf = 0;
};

Point PointOf(const Problem& problem, const pagmo::vector_double& dv) {
    Point point(dv.begin(), dv.end());
    for (size_t d = 0; d < point.size(); ++d)
        if (!problem.Dimensions()[d].continuous) point[d] = std::round(point[d]);
    return point;
}

// pagmo's view of a design: its scores, or a penalty past every
// feasible one; with withConstraint the first goal and the violation.
pagmo::vector_double FitnessOf(const Evaluation& e, bool withConstraint) {
    if (withConstraint)
        return {std::isfinite(e.scores[0]) ? e.scores[0] : kRefused, std::isfinite(e.violation) ? e.violation : kRefused};
    pagmo::vector_double f;
    const double penalty = e.refused ? kRefused : e.violation > 0 ? kPenalty * (1 + std::min(e.violation, 1e9)) : 0;
    for (const double s : e.scores) f.push_back(penalty > 0 ? penalty : std::isfinite(s) ? s : kPenalty);
    return f;
}

// Evaluates point once; fitness gives pagmo's view of it.
pagmo::vector_double Fitness(Run& run, const Point& point, bool withConstraint) {
    if (run.remember)
        if (auto it = run.known.find(point); it != run.known.end()) return FitnessOf(it->second, withConstraint);
    if (run.stop && run.stop->load(std::memory_order_relaxed)) run.interrupted = true;
    // A generation's last children past the budget, or after a stop, are
    // left unevaluated.
    if (run.evaluations >= run.budget || run.interrupted)
        return pagmo::vector_double(withConstraint ? 2 : run.problem->Goals().size(), kRefused);
    const Problem& problem = *run.problem;
    problem.Evaluate(point, run.scratch, run.evaluation);
    const Evaluation& e = run.evaluation;
    ++run.evaluations;
    if (run.progress && *run.progress && run.evaluations % 1024 == 0)
        (*run.progress)(run.progressFrom + run.evaluations, run.progressOf);
    if (e.violation == 0) {
        ++run.feasible;
        run.archive.Offer(point, e, run.scratch.values);
    }
    if (!run.best || Better(e, run.best->evaluation))
        run.best = Found{point, e, e.refused ? std::vector<double>() : run.scratch.values};
    if (run.remember) run.known.emplace(point, e);
    return FitnessOf(e, withConstraint);
}

struct Udp {
    Run* run = nullptr;
    bool constrained = false;

    pagmo::vector_double fitness(const pagmo::vector_double& dv) const {
        return Fitness(*run, PointOf(*run->problem, dv), constrained);
    }
    std::pair<pagmo::vector_double, pagmo::vector_double> get_bounds() const {
        pagmo::vector_double low, high;
        for (size_t d = 0; d < run->problem->Dimensions().size(); ++d) {
            const Dimension& dim = run->problem->Dimensions()[d];
            low.push_back(dim.continuous ? dim.low : 0);
            high.push_back(dim.continuous ? dim.high : static_cast<double>(run->problem->ValueCount(d) - 1));
        }
        return {low, high};
    }
    pagmo::vector_double::size_type get_nobj() const { return constrained ? 1 : run->problem->Goals().size(); }
    pagmo::vector_double::size_type get_nic() const { return constrained ? 1 : 0; }
    pagmo::vector_double::size_type get_nix() const {
        // pagmo takes the integer inputs last; a lattice among continuous
        // ones is then searched as a continuous index, rounded.
        const auto& dims = run->problem->Dimensions();
        size_t n = 0;
        for (size_t d = dims.size(); d-- > 0 && !dims[d].continuous;) ++n;
        return n;
    }
    pagmo::thread_safety get_thread_safety() const { return pagmo::thread_safety::none; }
};

// The crowding distance of each member of front, as NSGA-II takes it: the
// ends of every score infinite, the others the sum of the gaps between
// their neighbours over each score's range.
void Crowding(const std::vector<pagmo::vector_double>& f, const std::vector<size_t>& front,
              std::vector<double>& distance) {
    for (const size_t i : front) distance[i] = front.size() <= 2 ? INFINITY : 0;
    if (front.size() <= 2) return;
    std::vector<size_t> sorted = front;
    for (size_t k = 0; k < f[front[0]].size(); ++k) {
        std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) { return f[a][k] < f[b][k]; });
        distance[sorted.front()] = distance[sorted.back()] = INFINITY;
        const double range = f[sorted.back()][k] - f[sorted.front()][k];
        if (!(range > 0)) continue;
        for (size_t i = 1; i + 1 < sorted.size(); ++i)
            distance[sorted[i]] += (f[sorted[i + 1]][k] - f[sorted[i - 1]][k]) / range;
    }
}

// NSGA-II as pagmo's nsga2 runs it (its crossover and mutation, a
// tournament by rank and crowding, the best half of parents and children
// kept), over the population pagmo drew, with the sorting above.
class Nsga2 {
public:
    Nsga2(Run& run, const pagmo::population& initial, const Udp& udp, unsigned seed)
        : run_(run),
          x_(initial.get_x()),
          f_(initial.get_f()),
          bounds_(udp.get_bounds()),
          nix_(udp.get_nix()),
          mutation_(1. / static_cast<double>(run.problem->Dimensions().size())),
          rng_(seed) {}

    void Generation() {
        const size_t n = x_.size();
        std::vector<size_t> first(n), second(n);
        std::iota(first.begin(), first.end(), size_t{0});
        std::iota(second.begin(), second.end(), size_t{0});
        std::shuffle(first.begin(), first.end(), rng_);
        std::shuffle(second.begin(), second.end(), rng_);
        std::vector<size_t> rank(n);
        std::vector<double> crowding(n);
        const std::vector<std::vector<size_t>> fronts = Fronts(f_);
        for (size_t r = 0; r < fronts.size(); ++r) {
            for (const size_t i : fronts[r]) rank[i] = r;
            Crowding(f_, fronts[r], crowding);
        }
        const auto tournament = [&](size_t a, size_t b) {
            if (rank[a] != rank[b]) return rank[a] < rank[b] ? a : b;
            if (crowding[a] != crowding[b]) return crowding[a] > crowding[b] ? a : b;
            return std::uniform_real_distribution<>(0., 1.)(rng_) < 0.5 ? a : b;
        };
        std::vector<pagmo::vector_double> x = x_, f = f_;
        for (const std::vector<size_t>* shuffled : {&first, &second}) {
            const std::vector<size_t>& s = *shuffled;
            for (size_t i = 0; i + 3 < n; i += 4) {
                const size_t a = tournament(s[i], s[i + 1]), b = tournament(s[i + 2], s[i + 3]);
                auto children = pagmo::sbx_crossover(x_[a], x_[b], bounds_, nix_, kCrossover, kCrossoverIndex, rng_);
                for (pagmo::vector_double* child : {&children.first, &children.second})
                    pagmo::polynomial_mutation(*child, bounds_, nix_, mutation_, kMutationIndex, rng_);
                for (pagmo::vector_double* child : {&children.first, &children.second}) {
                    f.push_back(Fitness(run_, PointOf(*run_.problem, *child), false));
                    x.push_back(std::move(*child));
                }
            }
        }
        // The best n of parents and children: whole fronts while they fit,
        // then the least crowded of the next.
        std::vector<size_t> kept;
        std::vector<double> distance(f.size());
        for (std::vector<size_t> front : Fronts(f)) {
            if (kept.size() + front.size() > n) {
                Crowding(f, front, distance);
                std::stable_sort(front.begin(), front.end(),
                                 [&](size_t a, size_t b) { return distance[a] > distance[b]; });
                front.resize(n - kept.size());
            }
            kept.insert(kept.end(), front.begin(), front.end());
            if (kept.size() == n) break;
        }
        for (size_t i = 0; i < n; ++i) {
            x_[i] = std::move(x[kept[i]]);
            f_[i] = std::move(f[kept[i]]);
        }
    }

private:
    static constexpr double kCrossover = 0.95;
    static constexpr double kCrossoverIndex = 10;
    static constexpr double kMutationIndex = 50;
    Run& run_;
    std::vector<pagmo::vector_double> x_, f_;
    std::pair<pagmo::vector_double, pagmo::vector_double> bounds_;
    pagmo::vector_double::size_type nix_;
    double mutation_;
    pagmo::detail::random_engine_type rng_;
};

void Enumerate(Run& run, const std::atomic<bool>& stop, bool& interrupted) {
    const Problem& problem = *run.problem;
    run.remember = false;
    for (std::uint64_t i = 0; i < problem.LatticeSize(); ++i) {
        if (stop.load(std::memory_order_relaxed)) {
            interrupted = true;
            return;
        }
        Fitness(run, walk::PointOfIndex(problem, i), false);
    }
}

// Steps around the designs of the front: each design, when it joins the
// front, waits for every move (a step of 1, 2, 4, ... values along one
// input, either way, or a halving of a continuous range), and the next
// design stepped from is one waiting for the move that has most often
// led to a design joining the front. A front of three figures can hold
// more designs than the budget can step around every way, and on it most
// moves lead nowhere (an input the whole front shares); this spends the
// budget on the moves that lead along it. When no design is left waiting,
// one kicked by up to an eighth of 1 to 3 ranges may lead on to a stretch
// of the front not found yet.
StopReason StepAroundFront(const Problem& problem, Archive& archive, walk::Walker& walker, std::uint64_t seed,
                           const Progress& progress, std::uint64_t progressFrom, std::uint64_t progressOf) {
    struct Move {
        size_t input;
        double step;
        size_t next = 0;  // in the designs that joined, the first not yet moved from
        double tries = 0;
        double joined = 0;
    };
    std::vector<Move> moves;
    for (size_t d = 0; d < problem.Dimensions().size(); ++d)
        for (const double step : walker.StepsAlong(d))
            for (const double sign : {-1.0, 1.0}) moves.push_back({d, sign * step});
    std::mt19937_64 rng(seed);
    std::uint64_t kicks = 0, chain = 0;
    // No move waits while no design has joined since the last look.
    size_t lookedAt = SIZE_MAX;
    Point y;
    StopReason reason = StopReason::kBudget;
    while (true) {
        if (walker.Ended()) {
            reason = walker.reason_.value_or(StopReason::kBudget);
            break;
        }
        const size_t joined = archive.Joined().size();
        Move* next = nullptr;
        if (joined != lookedAt) {
            // The likeliest move, with one try and one join assumed of each.
            double likeliest = -1;
            for (Move& move : moves) {
                while (move.next < joined && !archive.Held(move.next)) ++move.next;
                const double likely = (move.joined + 1) / (move.tries + 2);
                if (move.next < joined && likely > likeliest) {
                    likeliest = likely;
                    next = &move;
                }
            }
            lookedAt = next ? SIZE_MAX : joined;
        }
        if (next) {
            y = archive.Joined()[next->next++];
            const double from = y[next->input];
            y[next->input] = walker.Clamp(next->input, from + next->step);
            if (y[next->input] == from) continue;
            const std::uint64_t used = walker.used_;
            walker.Evaluate(y);
            if (walker.used_ == used) continue;  // seen before: it cost nothing and tells nothing
            next->tries += 1;
            next->joined += archive.Joined().size() > joined ? 1 : 0;
            if (progress && walker.used_ % 64 == 0) progress(progressFrom + walker.used_, progressOf);
            continue;
        }
        const std::vector<Found>& designs = archive.Designs();
        if (designs.empty()) {
            reason = StopReason::kNoImprovement;
            break;
        }
        // Only designs already seen are left near the front. A kick to one
        // costs no evaluation but time all the same, so kicks are held to a
        // few for each evaluation made.
        if (++kicks > kKicksPerEvaluation * (progressFrom + walker.used_) + 1000) {
            reason = StopReason::kNoImprovement;
            break;
        }
        // A kick that meets a design seen kicks on from there, up to
        // kChainedKicks times: near a settled front most kicks meet designs
        // seen, and a front's missing designs can lie further than one
        // kick reaches.
        if (chain == 0 || chain >= kChainedKicks) {
            y = designs[rng() % designs.size()].point;
            chain = 0;
        }
        walker.Kick(y, rng);
        const std::uint64_t used = walker.used_;
        walker.Evaluate(y);
        chain = walker.used_ == used ? chain + 1 : 0;
    }
    return reason;
}

}  // namespace

SearchResult GacoSearch(const Problem& problem, const SearchOptions& options, const std::atomic<bool>* stop,
                        const Progress& progress, std::uint64_t progressFrom, std::uint64_t progressOf) {
    Run run;
    run.problem = &problem;
    run.remember = false;
    run.budget = options.budget;
    run.stop = stop;
    run.progress = &progress;
    run.progressFrom = progressFrom;
    run.progressOf = progressOf;
    constexpr unsigned kPopulation = 64;
    // Enough generations to spend the budget; the last is cut short.
    const unsigned generations = static_cast<unsigned>((options.budget + kPopulation - 1) / kPopulation);
    pagmo::problem udp{Udp{&run, true}};
    pagmo::algorithm algorithm{pagmo::gaco(std::max(1u, generations), kPopulation - 1, 1.0, 0.0, 0.01, 1u, 7u, 100000u,
                                           100000u, 0., false, static_cast<unsigned>(options.seed))};
    pagmo::population population{udp, kPopulation, static_cast<unsigned>(options.seed)};
    population = algorithm.evolve(population);
    SearchResult result;
    result.evaluations = run.evaluations;
    result.feasible = run.feasible;
    result.stop = run.interrupted ? StopReason::kInterrupted : StopReason::kBudget;
    if (run.best && run.best->evaluation.violation == 0) result.designs.push_back(*run.best);
    return result;
}

SearchResult FindFront(const Problem& problem, const SearchOptions& options, const Progress& progress,
                       const std::atomic<bool>& stop) {
    Run run;
    run.problem = &problem;
    run.budget = options.budget;
    run.stop = &stop;
    SearchResult result;
    bool interrupted = false;
    const std::uint64_t space = problem.LatticeSize();
    if (space != 0 && space <= options.budget) {
        Enumerate(run, stop, interrupted);
        result.stop = interrupted ? StopReason::kInterrupted : StopReason::kExhausted;
        result.evaluations = run.evaluations;
        result.feasible = run.feasible;
        result.designs = run.archive.Sorted();
        return result;
    }
    // A population of about the square root of the budget leaves as
    // many generations as it has members.
    const auto root = static_cast<unsigned>(std::sqrt(static_cast<double>(options.budget)));
    const unsigned size = std::clamp(root / 4 * 4, 8u, 400u);
    const Udp udp{&run, false};
    const pagmo::population population{pagmo::problem{udp}, size, static_cast<unsigned>(options.seed)};
    Nsga2 nsga2(run, population, udp, static_cast<unsigned>(options.seed));
    result.stop = StopReason::kBudget;
    // NSGA-II spreads out over the front; the steps around each of its
    // designs afterwards fill in what lies between them.
    run.budget = options.budget * 2 / 5;
    std::uint64_t idle = 0, children = 0;
    while (run.evaluations < run.budget) {
        if (stop.load() || run.interrupted) {
            result.stop = StopReason::kInterrupted;
            break;
        }
        const std::uint64_t before = run.evaluations;
        nsga2.Generation();
        children += size;
        idle = run.evaluations == before ? idle + 1 : 0;
        // Every child already seen for this long: the search has settled.
        if (idle >= 50) break;
        // Children already seen cost no evaluation but a generation's
        // sorting all the same: a settled search stops within a few
        // children for each evaluation made.
        if (children > kChildrenPerEvaluation * run.evaluations) break;
        if (progress) progress(run.evaluations, options.budget);
    }
    std::atomic<std::uint64_t> done{0};
    walk::Walker walker(problem, options.budget - run.evaluations, options.seed * 0x9E3779B97F4A7C15ull + 0xF0, stop,
                        done);
    for (const auto& [point, known] : run.known) walker.Know(point, known);
    walker.OnFresh([&](const Point& point, const Evaluation& e, const std::vector<double>& values) {
        if (e.violation == 0) run.archive.Offer(point, e, values);
    });
    walker.Report(&progress, run.evaluations, options.budget);
    if (run.interrupted) result.stop = StopReason::kInterrupted;
    if (result.stop != StopReason::kInterrupted) {
        walker.Budget(options.budget - run.evaluations);
        walker.Corners();
        result.stop = StepAroundFront(problem, run.archive, walker, options.seed, progress, run.evaluations,
                                      options.budget);
    }
    result.evaluations = run.evaluations + walker.used_;
    result.feasible = run.feasible + walker.feasible_;
    result.designs = run.archive.Sorted();
    return result;
}

// Taken in lexicographic order a point can be beaten only by one before it,
// and a front beats it only when the front before does too, so its front is
// found by bisection over the fronts; for two scores a front's last member
// decides alone. This keeps a generation of NSGA-II near N log N, where
// pagmo's sorting costs N^2 and made the front search's time grow with the
// square root of its budget.
std::vector<std::vector<size_t>> Fronts(const std::vector<std::vector<double>>& f) {
    std::vector<size_t> order(f.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return f[a] < f[b]; });
    const auto beats = [&](size_t q, size_t p) {
        bool less = false;
        for (size_t k = 0; k < f[p].size(); ++k) {
            if (f[q][k] > f[p][k]) return false;
            less = less || f[q][k] < f[p][k];
        }
        return less;
    };
    const auto frontBeats = [&](const std::vector<size_t>& front, size_t p) {
        if (f[p].size() == 2) return beats(front.back(), p);
        return std::any_of(front.rbegin(), front.rend(), [&](size_t q) { return beats(q, p); });
    };
    std::vector<std::vector<size_t>> fronts;
    for (const size_t p : order) {
        size_t low = 0, high = fronts.size();
        while (low < high) {
            const size_t mid = (low + high) / 2;
            if (frontBeats(fronts[mid], p))
                low = mid + 1;
            else
                high = mid;
        }
        if (low == fronts.size()) fronts.emplace_back();
        fronts[low].push_back(p);
    }
    return fronts;
}

std::vector<size_t> KeptFront(const std::vector<std::vector<double>>& points) {
    Archive archive;
    for (size_t i = 0; i < points.size(); ++i) archive.Offer({static_cast<double>(i)}, {false, 0, points[i]}, {});
    std::vector<size_t> kept;
    for (const Found& f : archive.Designs()) kept.push_back(static_cast<size_t>(f.point[0]));
    std::sort(kept.begin(), kept.end());
    return kept;
}

double Hypervolume(const std::vector<std::vector<double>>& points, const std::vector<double>& reference) {
    std::vector<pagmo::vector_double> inside;
    for (const std::vector<double>& p : points) {
        bool below = true;
        for (size_t k = 0; k < p.size(); ++k) below = below && p[k] < reference[k];
        if (below) inside.push_back(p);
    }
    if (inside.empty()) return 0;
    const pagmo::hypervolume hv(inside, false);
    return hv.compute(reference);
}

}  // namespace optimise
