#include "blockplan/Kerbs.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "blockplan/Layers.h"

namespace blockplan {

namespace {

constexpr double kChamferMetres = 2.4;
constexpr double kBayMetres = 9.6;
constexpr double kBayExtensionMetres = 5.25;
constexpr double kBayGapMetres = 0.5;
// From this strip width on the spaces lie crosswise, four to a bay.
constexpr double kCrosswiseStripMetres = 4.8;

// The bays of one side, drawn alike on both kerbs of its street.
struct SideBays {
    double count = 0;  // may be negative or not a number: then no bays
    double fraction = 0;
    double middle = 0;  // the bay that takes the extension
    double depth = 0;
    double length = 0;
    double extension = 0;
    double gap = 0;
    double leadIn = 0;  // kerb from the end of the chamfer to the first bay

    double Length(double i) const { return i == middle ? length + extension * fraction : length; }
};

SideBays BaysOfSide(const PlanFrame& f, int side) {
    const SideParking p = SideParkingOf(*f.model, side);
    const double parking = p.parking;
    const double spacesPerBay = p.spacesPerBay;
    SideBays b;
    b.count = p.bays;
    b.fraction = parking / spacesPerBay - b.count;
    b.middle = p.middle;
    b.depth = f.Scaled(side, 18);
    b.length = f.c(kBayMetres);
    b.extension = f.c(kBayExtensionMetres);
    b.gap = f.c(kBayGapMetres);
    const double cornerStraight = f.c(f.model->cornerClearance) - f.c(kChamferMetres);
    b.leadIn = cornerStraight + f.c(f.model->parkingRest[side]) / 2;
    return b;
}

enum class Run { Up, Right };

// One kerb chain. Positions along the kerb are y for an upward chain and x
// for a rightward one; "across" is measured from the kerb line.
struct KerbChain {
    Run run;
    double kerb;     // x of an upward kerb, y of a rightward one
    double from;     // along position of the chain's start corner
    double to;       // along position of its end corner
    double outward;  // +1 or -1: the across direction of the chamfer feet and of the notches
    bool chamfered;  // false for the block's own top and bottom kerbs: they meet the side kerbs' chamfers
};

class ChainPen {
public:
    ChainPen(const KerbChain& chain, canvas::Canvas& canvas) : chain_(chain), canvas_(canvas) {}

    // +1 when travelling along the chain increases the along coordinate.
    double Heading() const { return chain_.run == Run::Up ? -1 : 1; }
    double X(double along, double across) const { return chain_.run == Run::Up ? chain_.kerb + across : along; }
    double Y(double along, double across) const { return chain_.run == Run::Up ? along : chain_.kerb + across; }
    double CurrentAlong() const { return chain_.run == Run::Up ? canvas_.CurrentY() : canvas_.CurrentX(); }

    void Line(double along1, double across1, double along2, double across2) {
        canvas_.Line(X(along1, across1), Y(along1, across1), X(along2, across2), Y(along2, across2));
    }
    void LineTo(double along, double across) { canvas_.LineTo(X(along, across), Y(along, across)); }
    void MoveTo(double along, double across) { canvas_.SetCurrent(X(along, across), Y(along, across)); }
    // A relative move: forward along the chain's heading, and across.
    void LineRel(double forward, double across) {
        if (chain_.run == Run::Up) {
            canvas_.LineRel(across, -forward);
        } else {
            canvas_.LineRel(forward, across);
        }
    }

private:
    const KerbChain& chain_;
    canvas::Canvas& canvas_;
};

void DrawBays(const PlanFrame& f, const KerbChain& chain, const SideBays& bays, ChainPen& pen, canvas::Canvas& canvas) {
    const double heading = pen.Heading();
    const double start = pen.CurrentAlong();
    const double pitch = bays.length + bays.gap;
    const double shift = bays.extension * bays.fraction;
    // Bay i starts at start + heading * (i - 1) * pitch, later ones shifted by the extension; a span of a
    // pitch and twice the extension either way covers each bay wherever the middle one falls.
    const double slack = std::fabs(pitch) + 2 * std::fabs(shift);
    const AxisWindow& window = chain.run == Run::Up ? f.yWindow : f.xWindow;
    const IndexRange drawn =
        ItemsInWindow(1, bays.count, start - heading * pitch, heading * pitch, -slack, slack, window);
    if (drawn.count == 0) return;

    if (drawn.first > 1) {
        // The bays before these lie wholly off the canvas: run the kerb straight past them.
        const double i = drawn.first;
        const double offset = (i - 1) * pitch + (i > bays.middle ? shift : 0);
        pen.LineTo(start + heading * offset, 0);
    }
    const double across = chain.outward * bays.depth;
    for (std::int64_t j = 0; j < drawn.count; ++j) {
        const double i = drawn.At(j);
        canvas.SetLayer(layers::kParkingBays);
        pen.LineRel(0, across);
        pen.LineRel(bays.Length(i), 0);
        pen.LineRel(0, -across);
        canvas.SetLayer(layers::kKerbs);
        pen.LineRel(bays.gap, 0);
    }
}

void DrawChain(const PlanFrame& f, const KerbChain& chain, const SideBays& bays, canvas::Canvas& canvas) {
    ChainPen pen(chain, canvas);
    const double chamfer = f.c(kChamferMetres);
    const double heading = pen.Heading();
    const double foot = chain.outward * chamfer;

    if (chain.chamfered) {
        pen.Line(chain.from, foot, chain.from + heading * chamfer, 0);
    } else {
        pen.MoveTo(chain.from + heading * chamfer, 0);
    }
    pen.LineRel(bays.leadIn, 0);
    DrawBays(f, chain, bays, pen, canvas);
    pen.LineTo(chain.to - heading * chamfer, 0);
    if (chain.chamfered) pen.LineTo(chain.to, foot);
}

}  // namespace

SideParking SideParkingOf(const block::BlockModel& model, int side) {
    SideParking p;
    p.parking = model.parking[side];
    p.spacesPerBay = model.grid(side, 18) >= kCrosswiseStripMetres ? 4 : 2;
    p.bays = std::floor(p.parking / p.spacesPerBay);
    p.middle = 1 + std::floor(p.parking / (2 * p.spacesPerBay));
    return p;
}

void DrawKerbChain(const PlanFrame& f, int chain, canvas::Canvas& canvas) {
    const int side = KerbChainSide(chain);
    const SideBays bays = BaysOfSide(f, side);
    // Street edges: the block's own kerb and the far kerb of each street.
    const double xLi = f.planLeft + f.Scaled(block::kLeft, 19) / 2;
    const double xLo = f.planLeft - f.Scaled(block::kLeft, 19) / 2;
    const double xRi = f.planLeft + f.planWidth - f.Scaled(block::kRight, 19) / 2;
    const double xRo = f.planLeft + f.planWidth + f.Scaled(block::kRight, 19) / 2;
    const double yTi = f.planTop + f.Scaled(block::kAbove, 19) / 2;
    const double yTo = f.planTop - f.Scaled(block::kAbove, 19) / 2;
    const double yBi = f.planTop + f.planHeight - f.Scaled(block::kBelow, 19) / 2;
    const double yBo = f.planTop + f.planHeight + f.Scaled(block::kBelow, 19) / 2;
    // The far kerbs span the same stretch as the block's own, so that each
    // far kerb mirrors its street's block kerb.
    const std::array<KerbChain, kKerbChains> chains = {{
        {Run::Up, xLi, yBi, yTi, +1, true},
        {Run::Up, xLo, yBi, yTi, -1, true},
        {Run::Up, xRi, yBi, yTi, -1, true},
        {Run::Up, xRo, yBi, yTi, +1, true},
        {Run::Right, yTi, xLi, xRi, +1, false},
        {Run::Right, yTo, xLi, xRi, -1, true},
        {Run::Right, yBi, xLi, xRi, -1, false},
        {Run::Right, yBo, xLi, xRi, +1, true},
    }};
    canvas.SetLayer(layers::kKerbs);
    DrawChain(f, chains[chain], bays, canvas);
}

void DrawKerbs(const PlanFrame& f, canvas::Canvas& canvas) {
    for (int chain = 0; chain < kKerbChains; ++chain) DrawKerbChain(f, chain, canvas);
}

}  // namespace blockplan
