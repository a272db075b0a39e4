/*
 * Turns the ranges and goals a user gave into a search problem, runs it on a worker thread and
 * reads the found designs back as cell values, texts and chart points. Start does all parsing and
 * checking on the calling thread. The worker then reads problem_ and writes result_ and reach_,
 * which are unguarded, so they may be read only once Running is false or Wait has returned. Only
 * the stop flag, the running flag and the evaluation count are atomic, for use while it works.
 */
#include "screens/DesignSearch.h"

#include <cmath>
#include <limits>

#include "block/BlockValues.h"
#include "optimise/SearchModule.h"
#include "screens/NumberText.h"

namespace screens {

namespace {

// Texts the optimiser types carry a point, as on the command line.
const NumberText& PointNumbers() {
    static const NumberText numbers(QLocale::c());
    return numbers;
}

// Evaluations at most for each norm searched alone: one figure's extreme is
// found well within them.
constexpr std::uint64_t kReachBudget = 20000;

// Each norm's figure searched alone over the same inputs, for the value
// nearest its target. A norm with both bounds seeks their middle, which
// any value between them is nearer than every value outside. Empty when
// stop was raised.
std::vector<DesignSearch::NormReach> ReachOf(const optimise::Problem& searched, const block::BlockModel& base,
                                             const balance::Prices& prices, const optimise::CellReader& reader,
                                             std::uint64_t budget, const std::atomic<bool>& stop) {
    std::vector<DesignSearch::NormReach> reach;
    for (const block::Norm& norm : searched.Norms().All()) {
        const block::Target& target = norm.target;
        // A lone minimum maximises, a lone maximum minimises. With bounds 1 and 2 the goal becomes
        // 1.5: 1.9 lies 0.4 from it, 2.1 lies 0.6.
        optimise::Goal goal{norm.key, target.min ? optimise::Sense::kMaximise : optimise::Sense::kMinimise};
        if (target.min && target.max) {
            goal.sense = optimise::Sense::kTarget;
            goal.target = (*target.min + *target.max) / 2;
        }
        // The problem gets empty norms, so the other norms cannot rule out designs that come near
        // this one.
        const optimise::Problem alone(base, searched.Dimensions(), block::Norms{}, prices, {goal}, reader);
        // The budget counts per norm: three norms may add up to 60000 evaluations. The seed is
        // fixed at 1 and no progress is reported, so Done stands still meanwhile.
        const optimise::SearchResult found = optimise::plugin::FindBest(alone, {budget, 1, 1}, {}, stop);
        if (found.stop == optimise::StopReason::kInterrupted) return {};
        DesignSearch::NormReach r{norm, false, std::numeric_limits<double>::quiet_NaN()};
        if (!found.designs.empty()) {
            r.best = found.designs[0].values[optimise::ColumnOf(norm.key)];
            r.met = target.HeldBy(r.best);
        }
        reach.push_back(r);
    }
    return reach;
}

}  // namespace

// Cancelling first keeps the join short; destroying a thread still joinable would terminate the
// program.
DesignSearch::~DesignSearch() {
    Cancel();
    Wait();
}

// The joinable test lets this be called before a first Start or twice over, where join itself
// would throw.
void DesignSearch::Wait() {
    if (worker_.joinable()) worker_.join();
}

Status DesignSearch::Start(const BlockScreen& screen, const std::vector<Range>& ranges,
                           const std::vector<optimise::Goal>& goals, std::uint64_t budget, std::uint64_t seed) {
    // The old worker must have ended before problem_ and the results are replaced below, since it
    // uses them through this. A Start refused further down has therefore still ended the earlier
    // search, but leaves its results readable.
    Cancel();
    Wait();
    if (ranges.empty()) return Status::Error(Message::Text("Give at least one input to vary."));
    if (const Status opened = optimise::plugin::Open(); !opened.ok()) return opened;
    std::vector<optimise::Dimension> dimensions;
    for (const Range& r : ranges) {
        // Written as the optimiser's own range text, column letter and row, then =from:to and, for
        // a stepped range, :step. Sides count from 1.
        std::string text = std::string(1, BlockScreen::kColumnNames[r.side - 1]) + std::to_string(r.row) + "=" +
                           sweep::NumberText(r.from) + ":" + sweep::NumberText(r.to);
        if (r.step != 0) text += ":" + sweep::NumberText(r.step);
        optimise::Dimension d;
        if (const status::Status parsed = optimise::ParseDimension(text, d, BlockScreen::IsInputCell); !parsed.ok())
            return parsed;
        const Message cell = BlockScreen::CellTitleOf(d.range.side, d.range.row);
        // Each listed value is replaced by what the cell reads from its text. One the cell refuses
        // does not fail Start; it carries the reason along.
        for (sweep::VaryValue& value : d.range.values) {
            const Status read = PointNumbers().ReadCell(cell, QString::fromStdString(value.text), value.value);
            if (!read.ok()) value.refusal = read.message();
        }
        dimensions.push_back(std::move(d));
    }
    // An empty string means the text was read; otherwise it is the reason for refusal.
    optimise::CellReader reader = [](const optimise::Dimension& d, const std::string& text, double& value) {
        const Status read = PointNumbers().ReadCell(BlockScreen::CellTitleOf(d.range.side, d.range.row),
                                                    QString::fromStdString(text), value);
        return read.ok() ? std::string() : read.message();
    };
    problem_ = std::make_unique<optimise::Problem>(screen.Model(), std::move(dimensions), screen.Norms(),
                                                   screen.Prices(), goals, reader);
    result_ = {};
    reach_.clear();
    budget_ = budget;
    const std::uint64_t space = problem_->LatticeSize();
    // A lattice of 600 designs with a budget of 1000 gives a total of 600; one of 5000 gives 1000.
    // A size of 0 sets no limit, so the budget stands.
    total_ = space != 0 && space < budget ? space : budget;
    // Set before the thread exists: a stop left from the cancel above would end the new search at
    // once, and Running must hold as soon as Start returns.
    done_.store(0);
    stop_.store(false);
    running_.store(true);
    const bool front = goals.size() > 1;
    // The model and prices are captured as copies, so ReachOf does not read a screen the user may
    // be editing.
    worker_ = std::thread([this, front, budget, seed, base = screen.Model(), prices = screen.Prices(), reader] {
        const optimise::SearchOptions options{budget, seed, 1};
        const optimise::Progress progress = [this](std::uint64_t done, std::uint64_t) { done_.store(done); };
        result_ = front ? optimise::plugin::FindFront(*problem_, options, progress, stop_)
                        : optimise::plugin::FindBest(*problem_, options, progress, stop_);
        done_.store(result_.evaluations);
        if (result_.designs.empty() && result_.stop != optimise::StopReason::kInterrupted)
            reach_ = ReachOf(*problem_, base, prices, reader, std::min(budget, kReachBudget), stop_);
        // Lowered last, so whoever sees it false also sees result_ and reach_ complete.
        running_.store(false);
    });
    return Status::Ok();
}

std::vector<BlockScreen::CellValue> DesignSearch::ValuesOf(size_t i) const {
    std::vector<BlockScreen::CellValue> values;
    const optimise::Found& found = result_.designs[i];
    for (size_t d = 0; d < found.point.size(); ++d) {
        const optimise::Dimension& dim = problem_->Dimensions()[d];
        // A continuous input's coordinate is the value itself, a stepped one's is an index: with
        // values 10, 15 and 20, coordinate 2 gives 20.
        double value = found.point[d];
        if (!dim.continuous) value = dim.range.values[static_cast<size_t>(found.point[d])].value;
        values.push_back({dim.range.side, dim.range.row, value});
    }
    return values;
}

QString DesignSearch::TextOf(size_t i, size_t d) const {
    return QString::fromStdString(problem_->TextAt(d, result_.designs[i].point[d]));
}

std::vector<chart::ChartPoint> DesignSearch::ChartPoints() const {
    const size_t gsi = optimise::ColumnOf("gsi"), fsi = optimise::ColumnOf("fsi");
    std::vector<chart::ChartPoint> points;
    for (const optimise::Found& f : result_.designs) points.push_back({f.values[gsi], f.values[fsi], true});
    return points;
}

}  // namespace screens
