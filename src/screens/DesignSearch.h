#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "chart/DensityChart.h"
#include "optimise/Search.h"
#include "screens/BlockScreen.h"

namespace screens {

// Edit > Find Best Designs without widgets: a search of the block screen's
// design space, run on a worker thread of its own so the window stays
// responsive, cancellable, and read once it ended.
class DesignSearch {
public:
    // An input varied from..to in steps of step, or continuously when step
    // is 0.
    struct Range {
        int side = 0;
        int row = 0;
        double from = 0;
        double to = 0;
        double step = 0;
    };

    DesignSearch() = default;
    ~DesignSearch();
    DesignSearch(const DesignSearch&) = delete;
    DesignSearch& operator=(const DesignSearch&) = delete;

    // Starts from the screen's design with its norms and prices, each
    // candidate's values read as the cells read typed texts; one goal seeks
    // the best design, two or three the front. Refuses a range as the
    // command line does, and no range; a search still running is
    // cancelled first.
    Status Start(const BlockScreen& screen, const std::vector<Range>& ranges, const std::vector<optimise::Goal>& goals,
                 std::uint64_t budget, std::uint64_t seed = 1);
    // Asks the search to stop; it ends soon after with what it has.
    void Cancel() { stop_.store(true); }
    bool Running() const { return running_.load(); }
    std::uint64_t Done() const { return done_.load(); }
    std::uint64_t Budget() const { return budget_; }
    // The evaluations the search makes at most: the budget, or every
    // design of a lattice space the budget covers.
    std::uint64_t Total() const { return total_; }
    // Waits for the worker to end.
    void Wait();

    // Once it ended: the designs found, best or front, each meeting the norms.
    const optimise::SearchResult& Result() const { return result_; }
    const optimise::Problem& Problem() const { return *problem_; }
    // What entering design i into the screen takes.
    std::vector<BlockScreen::CellValue> ValuesOf(size_t i) const;
    // The text typed into input d for design i, with a point.
    QString TextOf(size_t i, size_t d) const;
    // The designs found on the density chart.
    std::vector<chart::ChartPoint> ChartPoints() const;

    // How near the designs came to one norm, each searched for alone.
    struct NormReach {
        block::Norm norm;
        bool met = false;  // some design meets it
        double best = 0;   // the figure nearest the target; NaN without one
    };
    // Once a search ended, not cancelled, with no design meeting all the
    // norms: each norm in their order; empty otherwise.
    const std::vector<NormReach>& Reach() const { return reach_; }

private:
    std::unique_ptr<optimise::Problem> problem_;
    optimise::SearchResult result_;
    std::vector<NormReach> reach_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::atomic<std::uint64_t> done_{0};
    std::uint64_t budget_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace screens
