#pragma once
// The coordinate walk and the search along a norm's bound, shared by the
// search for one best design and the search for a front.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "optimise/Search.h"

namespace optimise::walk {


// Continuous steps halve from half the range down to 2^-kScales of it.
constexpr int kScales = 24;
// The corners of the space are tried when they cost at most this share of the budget.
constexpr std::uint64_t kCornerShare = 16;
// Sideways moves on a plateau before the walk restarts.
constexpr int kSidewaysMoves = 3;

struct PointHash {
    size_t operator()(const Point& point) const {
        std::uint64_t h = 1469598103934665603ull;
        for (const double x : point) {
            std::uint64_t bits;
            std::memcpy(&bits, &x, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
            h ^= h >> 29;
        }
        return static_cast<size_t>(h);
    }
};

inline bool Same(const Evaluation& a, const Evaluation& b) {
    return a.violation == b.violation && a.scores[0] == b.scores[0];
}

inline Point PointOfIndex(const Problem& problem, std::uint64_t index) {
    Point point(problem.Dimensions().size());
    for (size_t d = point.size(); d-- > 0;) {
        const std::uint64_t n = problem.ValueCount(d);
        point[d] = static_cast<double>(index % n);
        index /= n;
    }
    return point;
}

// One thread's search, with a memory of what it evaluated so that a
// design visited twice costs the budget once.
class Walker {
public:
    Walker(const Problem& problem, std::uint64_t budget, std::uint64_t seed, const std::atomic<bool>& stop,
           std::atomic<std::uint64_t>& done)
        : problem_(problem), budget_(budget), rng_(seed), stop_(stop), done_(done) {
        for (size_t d = 0; d < problem.Dimensions().size(); ++d) steps_.push_back(StepsOf(d));
    }

    void Budget(std::uint64_t budget) {
        budget_ = budget;
        reason_.reset();
    }
    // Hears of each design the first time it is evaluated.
    using Fresh = std::function<void(const Point&, const Evaluation&, const std::vector<double>& values)>;
    void OnFresh(Fresh fresh) { fresh_ = std::move(fresh); }
    // A design evaluated elsewhere, known here without spending the
    // budget again; the best so far is left as it is.
    void Know(const Point& point, const Evaluation& e) {
        if (problem_.LatticeSize() != 0)
            seenIndex_.try_emplace(IndexOf(point), e);
        else
            seenPoint_.try_emplace(point, e);
    }
    // Told of progress as from plus the evaluations here, of of.
    void Report(const Progress* progress, std::uint64_t from, std::uint64_t of) {
        report_ = progress;
        reportFrom_ = from;
        reportOf_ = of;
    }

    // Whether the walk must end; sets reason.
    bool Ended() {
        if (stop_.load(std::memory_order_relaxed)) return End(StopReason::kInterrupted);
        if (used_ >= budget_) return End(StopReason::kBudget);
        if (problem_.LatticeSize() != 0 && seenIndex_.size() >= problem_.LatticeSize())
            return End(StopReason::kExhausted);
        // Only designs already seen are left near every place tried.
        if (attempts_ > 50 * budget_ + 10000) return End(StopReason::kNoImprovement);
        return false;
    }

    const Evaluation& Evaluate(const Point& point) {
        ++attempts_;
        // A lattice's design is known by its number, cheaper to hash than
        // its point.
        Evaluation* known = nullptr;
        bool fresh = false;
        if (problem_.LatticeSize() != 0) {
            const auto [it, added] = seenIndex_.try_emplace(IndexOf(point));
            known = &it->second;
            fresh = added;
        } else {
            const auto [it, added] = seenPoint_.try_emplace(point);
            known = &it->second;
            fresh = added;
        }
        if (!fresh) return *known;
        ++used_;
        done_.fetch_add(1, std::memory_order_relaxed);
        if (report_ && *report_ && used_ % 1024 == 0) (*report_)(reportFrom_ + used_, reportOf_);
        problem_.Evaluate(point, scratch_, *known);
        const Evaluation& e = *known;
        if (e.violation == 0) ++feasible_;
        if (fresh_) fresh_(point, e, scratch_.values);
        if (!best_ || Better(e, best_->evaluation)) {
            best_ = Found{point, e, e.refused ? std::vector<double>() : scratch_.values};
        }
        return e;
    }

    void Enumerate(std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t i = from; i < to && !Ended(); ++i) Evaluate(PointOfIndex(problem_, i));
        if (!reason_) reason_ = StopReason::kExhausted;
    }

    // A figure often grows or shrinks steadily with an input, so the best
    // design can sit at a corner of the ranges, alone on a plateau that no
    // walk climbs to (the most houses: the narrowest houses on the widest
    // lots). The corners are tried when they cost at most a sixteenth of
    // the budget; the best of them is then one to kick from.
    void Corners() {
        const std::vector<Dimension>& dims = problem_.Dimensions();
        if (dims.size() >= 16 || (std::uint64_t{1} << dims.size()) * kCornerShare > budget_) return;
        Point corner(dims.size());
        for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << dims.size()) && !Ended(); ++bits) {
            for (size_t d = 0; d < dims.size(); ++d) {
                const bool high = ((bits >> d) & 1) != 0;
                corner[d] = Lattice(d) ? (high ? static_cast<double>(problem_.ValueCount(d) - 1) : 0.0)
                                       : (high ? dims[d].high : dims[d].low);
            }
            Evaluate(corner);
        }
    }

    void Walk() {
        const std::vector<Dimension>& dims = problem_.Dimensions();
        Point x(dims.size());
        bool first = true;
        Corners();
        while (!Ended()) {
            if (first || rng_() % 3 == 0) {
                for (size_t d = 0; d < dims.size(); ++d) x[d] = RandomCoordinate(d);
            } else {
                x = best_->point;
                Kick(x, rng_);
            }
            first = false;
            Evaluation fx = Evaluate(x);
            int sideways = 0;
            while (!Ended()) {
                std::optional<Point> bestNeighbour;
                Evaluation fn;
                int ties = 0;
                for (size_t d = 0; d < dims.size() && !Ended(); ++d) {
                    for (const double step : steps_[d]) {
                        for (const double sign : {-1.0, 1.0}) {
                            Point& y = neighbour_;
                            y = x;
                            y[d] = Clamp(d, x[d] + sign * step);
                            if (y[d] == x[d] || Ended()) continue;
                            const Evaluation& fy = Evaluate(y);
                            if (!bestNeighbour || Better(fy, fn)) {
                                bestNeighbour = y;
                                fn = fy;
                                ties = 1;
                            } else if (Same(fy, fn) && rng_() % static_cast<std::uint64_t>(++ties) == 0) {
                                bestNeighbour = y;
                            }
                        }
                    }
                }
                if (!bestNeighbour) break;
                if (Better(fn, fx)) {
                    sideways = 0;
                } else if (!Same(fn, fx) || ++sideways > kSidewaysMoves) {
                    break;
                }
                x = *bestNeighbour;
                fx = fn;
            }
        }
    }

    // Moves along a norm's bound from start, up to until evaluations: of
    // the three inputs whose single steps change the score least, one is
    // set by bisection to the last value meeting the norms while the other
    // two move over rings of growing distance. Designs on the bound differ
    // there by less than any single step makes, and a better one may lie
    // only where two inputs move at once, so the walk misses them.
    void Ridge(const Point& start, std::uint64_t until) {
        const size_t n = start.size();
        Point x = start;
        Evaluation fx = Evaluate(x);
        lines_.resize(n);
        bool moved = true;
        while (moved && !Ended()) {
            moved = false;
            std::vector<double> fine(n, INFINITY);
            for (size_t d = 0; d < n; ++d) {
                if (!Lattice(d)) continue;
                for (const double sign : {-1.0, 1.0}) {
                    Point y = x;
                    y[d] = Clamp(d, x[d] + sign);
                    if (y[d] == x[d] || Ended()) continue;
                    const double change = std::fabs(Evaluate(y).scores[0] - fx.scores[0]);
                    if (std::isfinite(change)) fine[d] = std::min(fine[d], change);
                }
            }
            std::vector<size_t> order;
            for (size_t d = 0; d < n; ++d)
                if (std::isfinite(fine[d])) order.push_back(d);
            if (order.size() < 2) return;
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return fine[a] < fine[b]; });
            order.resize(std::min<size_t>(order.size(), 3));
            // Each of the finest inputs in turn set by bisection, the other
            // one or two moved by rings of growing distance.
            for (size_t r = 0; r < order.size() && !moved; ++r) {
                const size_t b = order[r];
                std::vector<size_t> others;
                for (const size_t d : order)
                    if (d != b) others.push_back(d);
                const size_t a = others[0];
                const bool two = others.size() == 2;
                const size_t c = two ? others[1] : a;
                const auto cost = static_cast<std::uint64_t>(4 + 2 * std::log2(problem_.ValueCount(b)));
                const double towards = Towards(x, b);
                const auto reach =
                    static_cast<std::int64_t>(problem_.ValueCount(a) + (two ? problem_.ValueCount(c) : 0));
                for (std::int64_t ring = 1; ring < reach && !moved; ++ring) {
                    for (std::int64_t i = -ring; i <= ring && !moved; ++i) {
                        const std::int64_t rest = ring - std::abs(i);
                        if (!two && rest != 0) continue;
                        for (const std::int64_t j : {-rest, rest}) {
                            if (Ended() || used_ + cost > until) return;
                            Point y = x;
                            y[a] = x[a] + static_cast<double>(i);
                            if (two) y[c] = x[c] + static_cast<double>(j);
                            if (y[a] != Clamp(a, y[a]) || y[c] != Clamp(c, y[c])) continue;
                            // A line searched before holds nothing better than
                            // the best so far, which has only improved since.
                            Point line = y;
                            line[b] = -1;
                            if (!lines_[b].insert(line).second) continue;
                            Evaluation fy;
                            if (BestAlong(y, b, towards, fx, fy) && Better(fy, fx)) {
                                x = y;
                                fx = fy;
                                moved = true;
                                break;
                            }
                            if (rest == 0) break;
                        }
                    }
                }
            }
        }
    }

    // What other evaluated, known here without spending the budget again.
    void Remember(const Walker& other) {
        seenIndex_.insert(other.seenIndex_.begin(), other.seenIndex_.end());
        seenPoint_.insert(other.seenPoint_.begin(), other.seenPoint_.end());
        if (other.best_ && (!best_ || Better(other.best_->evaluation, best_->evaluation))) best_ = other.best_;
    }

    // The steps tried along input d: 1, 2, 4, ... values, or halves of a
    // continuous range.
    const std::vector<double>& StepsAlong(size_t d) const { return steps_[d]; }
    double Clamp(size_t d, double x) const {
        if (Lattice(d)) return std::clamp(x, 0.0, static_cast<double>(problem_.ValueCount(d) - 1));
        const Dimension& dim = problem_.Dimensions()[d];
        return std::clamp(x, dim.low, dim.high);
    }
    // Moves one to three inputs of x, drawn by rng, by up to an eighth of
    // their range.
    void Kick(Point& x, std::mt19937_64& rng) const {
        for (int k = 1 + static_cast<int>(rng() % 3); k-- > 0;) {
            const size_t d = rng() % x.size();
            if (Lattice(d)) {
                const std::uint64_t width = 1 + problem_.ValueCount(d) / 8;
                x[d] = Clamp(d, x[d] + static_cast<double>(rng() % (2 * width + 1)) - static_cast<double>(width));
            } else {
                const Dimension& dim = problem_.Dimensions()[d];
                const double width = (dim.high - dim.low) / 8;
                x[d] = Clamp(d, x[d] + std::uniform_real_distribution<double>(-width, width)(rng));
            }
        }
    }

    std::optional<Found> best_;
    std::uint64_t used_ = 0;
    std::uint64_t feasible_ = 0;
    std::optional<StopReason> reason_;

private:
    bool End(StopReason reason) {
        if (!reason_) reason_ = reason;
        return true;
    }
    // The way along b from x in which the score improves, by the nearest
    // steps that change it; 0 when none do.
    double Towards(const Point& x, size_t b) {
        const double high = static_cast<double>(problem_.ValueCount(b) - 1);
        for (double step = 1; step <= high && !Ended(); step *= 2) {
            Point y = x;
            y[b] = std::min(high, x[b] + step);
            const double up = Evaluate(y).scores[0];
            y[b] = std::max(0.0, x[b] - step);
            const double down = Evaluate(y).scores[0];
            if (up != down) return up < down ? 1 : -1;
        }
        return 0;
    }

    // Sets y[b] to the last value that meets the norms, going the way
    // towards improves the score (galloping from y[b], as it is likely
    // near), or without a way, to the best of the ends of its range and of
    // the last values meeting the norms before they fail; false when none
    // met them, or when none can beat beat.
    bool BestAlong(Point& y, size_t b, double towards, const Evaluation& beat, Evaluation& found) {
        const auto at = [&](double value) -> const Evaluation& {
            neighbour_ = y;
            neighbour_[b] = value;
            return Evaluate(neighbour_);
        };
        const auto meets = [&](double value) { return at(value).violation == 0; };
        std::optional<double> chosen;
        const auto offer = [&](double value) {
            const Evaluation& e = at(value);
            if (e.violation == 0 && (!chosen || Better(e, found))) {
                chosen = value;
                found = e;
            }
        };
        // The last value from the side that meets the norms towards one that does not.
        const auto bisect = [&](double good, double bad) {
            while (std::fabs(good - bad) > 1 && !Ended()) {
                const double mid = std::floor((good + bad) / 2);
                (meets(mid) ? good : bad) = mid;
            }
            offer(good);
        };
        const double low = 0, high = static_cast<double>(problem_.ValueCount(b) - 1), here = y[b];
        if (towards != 0) {
            // Away from the bound when here fails the norms, else towards it.
            const bool start = meets(here);
            // Away from the bound the score only gets worse.
            if (!start && !(at(here).scores[0] < beat.scores[0])) return false;
            const double way = start ? towards : -towards;
            double from = here, to = here;
            for (double step = 1; !Ended(); step *= 2) {
                to = std::clamp(here + way * step, low, high);
                if (meets(to) != start) break;
                from = to;
                if (to == low || to == high) {
                    if (start) offer(to);
                    if (chosen) y[b] = *chosen;
                    return chosen.has_value();
                }
            }
            if (meets(to) == start) return false;
            start ? bisect(from, to) : bisect(to, from);
            if (chosen) y[b] = *chosen;
            return chosen.has_value();
        }
        const bool lowMeets = meets(low), highMeets = meets(high);
        if (lowMeets && highMeets) {
            offer(low);
            offer(high);
        } else if (lowMeets || highMeets) {
            lowMeets ? bisect(low, high) : bisect(high, low);
        } else if (here != low && here != high && meets(here)) {
            bisect(here, low);
            bisect(here, high);
        }
        if (chosen) y[b] = *chosen;
        return chosen.has_value();
    }
    bool Lattice(size_t d) const { return !problem_.Dimensions()[d].continuous; }
    double RandomCoordinate(size_t d) {
        if (Lattice(d)) return static_cast<double>(rng_() % problem_.ValueCount(d));
        const Dimension& dim = problem_.Dimensions()[d];
        return Clamp(d, dim.low + std::uniform_real_distribution<double>(0, 1)(rng_) * (dim.high - dim.low));
    }
    std::uint64_t IndexOf(const Point& point) const {
        std::uint64_t index = 0;
        for (size_t d = 0; d < point.size(); ++d)
            index = index * problem_.ValueCount(d) + static_cast<std::uint64_t>(point[d]);
        return index;
    }
    std::vector<double> StepsOf(size_t d) const {
        std::vector<double> steps;
        if (Lattice(d)) {
            for (std::uint64_t s = 1; s < problem_.ValueCount(d); s *= 2) steps.push_back(static_cast<double>(s));
        } else {
            const Dimension& dim = problem_.Dimensions()[d];
            for (int k = 1; k <= kScales; ++k) steps.push_back(std::ldexp(dim.high - dim.low, -k));
        }
        return steps;
    }

    const Problem& problem_;
    std::uint64_t budget_;
    std::mt19937_64 rng_;
    const std::atomic<bool>& stop_;
    std::atomic<std::uint64_t>& done_;
    std::unordered_map<std::uint64_t, Evaluation> seenIndex_;
    std::unordered_map<Point, Evaluation, PointHash> seenPoint_;
    std::vector<std::vector<double>> steps_;
    Point neighbour_;
    std::vector<std::unordered_set<Point, PointHash>> lines_;  // per input, the lines along it searched
    Scratch scratch_;
    std::uint64_t attempts_ = 0;
    Fresh fresh_;
    const Progress* report_ = nullptr;
    std::uint64_t reportFrom_ = 0;
    std::uint64_t reportOf_ = 0;
};

}  // namespace optimise::walk
