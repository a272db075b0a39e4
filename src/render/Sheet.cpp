/*
 * Lays out and paints a printable sheet: the drawing inside a frame, and below it a strip with
 * scale bar, north arrow, placement lines and legend. MakeSheet fixes the frame, has
 * DrawSheetMarks build the strip as a canvas of its own, then sizes the sheet round both; without
 * ground or a usable scale it falls back to PlainSheet. PaintSheet sends the result to a painter,
 * while SheetShapes merges it into one canvas in the drawing's coordinates, cut by DrawingInFrame.
 * A Sheet only points to its drawing, which must outlive it. Lengths are canvas millimetres until
 * PaintSheet multiplies by pixelsPerMm.
 */
#include "render/Sheet.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <utility>

#include "render/DrawingWords.h"
#include "render/NorthArrow.h"
#include "render/ShapePainter.h"

namespace render {

namespace {

// Sheet layout, canvas millimetres.
constexpr double kSheetMarginMm = 4;
constexpr double kMarksGapMm = 4;
constexpr double kMinMarksWidthMm = 70;
constexpr double kBarHeightMm = 2;
constexpr double kBarRowMm = 14;
constexpr double kLegendPitchMm = 4;
constexpr double kSampleWidthMm = 6;
constexpr double kSampleHeightMm = 2.5;
constexpr double kSampleGapMm = 2;
constexpr double kColumnGapMm = 3;
// Room beside the bar for its end label, and the longest bar drawn.
constexpr double kBarRoomMm = 10;
constexpr double kMaxBarMm = 60;

// Tests all five numbers whatever the kind, so a circle with a bad x2 is dropped too, though its
// picture would not use it.
bool Finite(const canvas::Shape& s) {
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2) &&
           std::isfinite(s.r);
}

// The rectangle a shape covers, in canvas millimetres.
QRectF Extent(const canvas::Shape& s) {
    // Lines, boxes and fills may run from any corner to the opposite one; normalized() keeps left
    // <= right and top <= bottom, which the comparisons on extents rely on.
    switch (s.kind) {
        case canvas::Shape::Kind::Circle: return QRectF(s.x1 - s.r, s.y1 - s.r, 2 * s.r, 2 * s.r);
        case canvas::Shape::Kind::Text: return QRectF(QPointF(s.x1, s.y1), TextSizeMm(s.text));
        default: return QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized();
    }
}

// "50 m", "2 km", "0.5 km".
std::string LengthText(double metres) {
    // %g drops trailing zeros: 500 gives "500 m", 2000 gives "2 km".
    char text[64];
    if (metres >= 1000)
        std::snprintf(text, sizeof text, "%g km", metres / 1000);
    else
        std::snprintf(text, sizeof text, "%g m", metres);
    return text;
}

constexpr char kScaleWords[] = "Scale %1";

// Draws from the strip's left edge, or leaves the canvas untouched when SheetBarMetres finds no
// length that fits.
void DrawScaleBar(canvas::Canvas& marks, const screens::DrawingInfo& info, double widthMm, const SheetWords& words) {
    const std::optional<double> metres = SheetBarMetres(info, widthMm);
    if (!metres) return;
    marks.SetLayer(kSheetScaleBarLayer);
    const double length = *metres / info.metresPerMm;
    // Tens and fifties split in fives, twos and twenties in fours.
    const double leading = *metres / std::pow(10.0, std::floor(std::log10(*metres) + 1e-9));
    // For 200 m leading is 200 / 100 = 2, so four parts of 50 m; 50 m gives 5 and five parts of 10
    // m. The 1e-9 above keeps a logarithm a hair short of a whole number from being floored to the
    // power below, which would make leading 10.
    const int segments = std::abs(leading - 2) < 1e-6 ? 4 : 5;
    // The labels start at 0.5, the bar fills 4.5 to 6.5 and the scale line starts at 8; with text
    // about 2.8 mm high all of it ends near 11, within kBarRowMm.
    const double top = 4.5;
    for (int k = 0; k < segments; ++k)
        marks.FillBox(length * k / segments, top, length * (k + 1) / segments, top + kBarHeightMm,
                      k % 2 == 0 ? canvas::kBlack : canvas::kWhite);
    // Drawn after the fills, so the outline stays on top and the white parts keep a visible edge.
    marks.Box(0, top, length, top + kBarHeightMm);
    marks.SetCurrent(0, 0.5);
    marks.Print("0");
    const std::string end = LengthText(*metres);
    // Centred on the bar's end, so half the label reaches past it, into the room kBarRoomMm sets
    // aside.
    marks.SetCurrent(length - TextSizeMm(end).width() / 2, 0.5);
    marks.Print(end);
    marks.SetCurrent(0, top + kBarHeightMm + 1.5);
    marks.Print(Worded(words, QString::fromLatin1(kScaleWords)).arg(info.scaleText).toStdString());
}

void DrawSample(canvas::Canvas& marks, const LegendEntry& entry, double x, double y) {
    const double middle = y + kSampleHeightMm / 2;
    switch (entry.sample) {
        case LegendEntry::Sample::Fill:
            marks.FillBox(x, y, x + kSampleWidthMm, y + kSampleHeightMm, entry.colour);
            // A white or pale fill still needs an edge to be seen.
            marks.Box(x, y, x + kSampleWidthMm, y + kSampleHeightMm, canvas::RGB(128, 128, 128));
            break;
        case LegendEntry::Sample::Line:
            marks.SetDrawStyle(entry.style);
            marks.Line(x, middle, x + kSampleWidthMm, middle, entry.colour);
            // The draw style stays set on the canvas, so a dashed sample must not pass its style
            // on to what follows.
            marks.SetDrawStyle(canvas::LineStyle::Solid);
            break;
        case LegendEntry::Sample::Circle:
            marks.Circle(x + kSampleWidthMm / 2, middle, kSampleHeightMm / 2, entry.colour);
            break;
        case LegendEntry::Sample::Text:
            // Centred on the middle of the sample box; text taller than the box starts a little
            // above y.
            marks.SetCurrent(x, y + kSampleHeightMm / 2 - TextSizeMm("Aa").height() / 2);
            marks.Print("Aa", entry.colour);
            break;
    }
}

// The part of the segment from a to b inside the rectangle, edges
// included (Liang and Barsky): nothing when it misses.
std::optional<std::pair<QPointF, QPointF>> SegmentIn(QPointF a, QPointF b, const QRectF& r) {
    // Points of the segment are a + t * (dx, dy); [t0, t1] starts as the whole segment and each
    // side of the rectangle can only narrow it.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0;
    double t1 = 1;
    // Each pair is (p, q) for one side, and a point lies on the inner side of it when p * t <= q.
    // From (-5, 5) to (15, 5) in a 10 x 10 rectangle at the origin, left gives t0 = 5 / 20 = 0.25
    // and right t1 = 15 / 20 = 0.75: the piece is (0, 5) to (10, 5).
    const std::array<std::pair<double, double>, 4> sides = {{
        {-dx, a.x() - r.left()},
        {dx, r.right() - a.x()},
        {-dy, a.y() - r.top()},
        {dy, r.bottom() - a.y()},
    }};
    for (const auto& [p, q] : sides) {
        // The segment runs parallel to this side, so it is wholly within or wholly beyond it, and
        // dividing by p is ruled out. A segment of no length passes here four times and comes back
        // as it is.
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Equal values pass: a segment that only touches a corner yields a piece of no length.
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy)};
}

// Compared by hand because QRectF::contains refuses rectangles without width or height, such as
// the extent of a level line.
bool Inside(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

// Adds the piece of a line from a to b inside the frame, drawn as shape is.
void AddLineIn(canvas::Canvas& out, const canvas::Shape& shape, QPointF a, QPointF b, const QRectF& frame) {
    const auto piece = SegmentIn(a, b, frame);
    if (!piece) return;
    // The copy brings along colour, style and layer. The kind is set anew because box edges and
    // circle chords come through here as well.
    canvas::Shape line = shape;
    line.kind = canvas::Shape::Kind::Line;
    line.r = 0;
    line.x1 = piece->first.x();
    line.y1 = piece->first.y();
    line.x2 = piece->second.x();
    line.y2 = piece->second.y();
    out.AddShape(std::move(line));
}

// Chords of a circle that crosses the frame's edge stray from the curve
// by at most this, in canvas millimetres; and a circle gets at most this
// many, which a circle of a kilometre of canvas still keeps within 0.1 mm.
constexpr double kChordErrorMm = 0.01;
constexpr int kMostChords = 8192;

void AddChordsIn(canvas::Canvas& out, const canvas::Shape& s, const QRectF& frame) {
    // A chord over angle a strays r * (1 - cos(a / 2)) from the curve; this solves that for
    // kChordErrorMm. Radius 10 gives a step of about 0.0894, so 71 chords for a full turn. For
    // tiny radii the acos argument could fall below -1, hence the fixed step.
    const double step = s.r > kChordErrorMm ? 2 * std::acos(1 - kChordErrorMm / s.r) : std::numbers::pi / 8;
    const auto at = [&s](double angle) { return QPointF(s.x1 + s.r * std::cos(angle), s.y1 + s.r * std::sin(angle)); };
    for (const auto& [from, to] : CircleArcsIn(s.x1, s.y1, s.r, frame)) {
        // A radius so large that the step rounds to nothing asks for the most.
        const double wanted = std::ceil((to - from) / step);
        // The limit is applied before the cast, since converting an infinite or oversized double
        // to int is undefined.
        const int chords = wanted >= 1 ? static_cast<int>(std::min(wanted, static_cast<double>(kMostChords))) : 1;
        // One chord's end and the next one's start come from the same expression, so they meet
        // exactly. Each is still cut to the frame, as CircleArcsIn lets the curve stray slightly
        // over the edge.
        for (int k = 0; k < chords; ++k)
            AddLineIn(out, s, at(from + (to - from) * k / chords), at(from + (to - from) * (k + 1) / chords), frame);
    }
}

}  // namespace

// Returns the arcs as (from, to) in radians, measured from +x towards +y, with from < to. An arc
// through angle 0 ends beyond a full turn; an empty list means no part of the curve is inside.
std::vector<std::pair<double, double>> CircleArcsIn(double x, double y, double r, const QRectF& frame) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // (nx, ny) leads from the centre to the frame's nearest point, (fx, fy) holds the distances to
    // its farthest corner.
    const double nx = std::clamp(x, frame.left(), frame.right()) - x;
    const double ny = std::clamp(y, frame.top(), frame.bottom()) - y;
    const double fx = std::max(std::abs(frame.left() - x), std::abs(frame.right() - x));
    const double fy = std::max(std::abs(frame.top() - y), std::abs(frame.bottom() - y));
    // The curve misses the frame if even the nearest point is beyond r, or if the whole frame lies
    // within the circle: with a 10 x 10 frame and radius 8 about its middle, the corners are only
    // 7.07 away. The negated test also turns away a NaN radius.
    if (!(r >= 0) || !std::isfinite(r) || std::hypot(nx, ny) > r || std::hypot(fx, fy) < r) return {};
    if (Inside(QRectF(x - r, y - r, 2 * r, 2 * r), frame)) return {{0, kTurn}};
    // Where the circle meets the lines of the frame's edges, then the
    // stretches between whose middles lie inside.
    std::vector<double> cuts{0, kTurn};
    // acos and asin also lead to negative angles; a turn is added so that all cuts sort within 0
    // to kTurn.
    const auto add = [&cuts](double angle) { cuts.push_back(angle < 0 ? angle + kTurn : angle); };
    for (double edge : {frame.left(), frame.right()})
        if (std::abs(edge - x) <= r) {
            // r is above zero here: a circle of radius 0 has either missed the frame or been
            // returned whole. An upright edge is met at a and -a, a level one at a and pi - a.
            const double a = std::acos(std::clamp((edge - x) / r, -1.0, 1.0));
            add(a);
            add(-a);
        }
    for (double edge : {frame.top(), frame.bottom()})
        if (std::abs(edge - y) <= r) {
            const double a = std::asin(std::clamp((edge - y) / r, -1.0, 1.0));
            add(a);
            add(std::numbers::pi - a);
        }
    std::sort(cuts.begin(), cuts.end());
    // A point on the curve counts as inside within a millionth of the radius.
    const QRectF near = frame.adjusted(-1e-6 * r, -1e-6 * r, 1e-6 * r, 1e-6 * r);
    std::vector<std::pair<double, double>> arcs;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double from = cuts[k], to = cuts[k + 1];
        // Tangents and corners put the same angle in the list twice; the empty stretch between is
        // passed over.
        if (!(to > from)) continue;
        const double middle = (from + to) / 2;
        if (!near.contains(QPointF(x + r * std::cos(middle), y + r * std::sin(middle)))) continue;
        // A circle touching an edge from within is cut there yet stays inside, so both stretches
        // become one arc. The exact comparison works because both values are the same entry of
        // cuts.
        if (!arcs.empty() && arcs.back().second == from)
            arcs.back().second = to;
        else
            arcs.emplace_back(from, to);
    }
    // A stretch through angle 0 is one arc.
    if (arcs.size() > 1 && arcs.front().first == 0 && arcs.back().second == kTurn) {
        // With centre (0, 5), radius 3 and a 10 x 10 frame, the arcs 0 to pi/2 and 3pi/2 to 2pi
        // become 3pi/2 to 5pi/2.
        arcs.front() = {arcs.back().first, arcs.front().second + kTurn};
        arcs.pop_back();
    }
    return arcs;
}

// Copies what lies in the frame without moving it, in the drawing's order, since later shapes
// cover earlier ones. The canvas size stays the drawing's, not the frame's.
canvas::Canvas DrawingInFrame(const canvas::Canvas& drawing, const QRectF& frame, CrossingCircles circles) {
    canvas::Canvas out(drawing.ScaleWidth(), drawing.ScaleHeight());
    out.SetFinestDetail(drawing.FinestDetail());
    for (const canvas::Shape& s : drawing.Shapes()) {
        if (!Finite(s)) continue;
        const QRectF extent = Extent(s);
        if (Inside(extent, frame)) {
            out.AddShape(s);
            continue;
        }
        switch (s.kind) {
            case canvas::Shape::Kind::Line: AddLineIn(out, s, {s.x1, s.y1}, {s.x2, s.y2}, frame); break;
            case canvas::Shape::Kind::Box: {
                // A crossing box is cut edge by edge into lines. Shrinking it as a fill is shrunk
                // would draw outlines along the frame that the drawing does not have.
                const std::array<QPointF, 4> corners = {QPointF(s.x1, s.y1), QPointF(s.x2, s.y1), QPointF(s.x2, s.y2),
                                                        QPointF(s.x1, s.y2)};
                for (std::size_t k = 0; k < corners.size(); ++k)
                    AddLineIn(out, s, corners[k], corners[(k + 1) % corners.size()], frame);
                break;
            }
            case canvas::Shape::Kind::Fill: {
                const double left = std::max(extent.left(), frame.left());
                const double right = std::min(extent.right(), frame.right());
                const double top = std::max(extent.top(), frame.top());
                const double bottom = std::min(extent.bottom(), frame.bottom());
                if (left > right || top > bottom) break;
                canvas::Shape part = s;
                part.x1 = left;
                part.x2 = right;
                part.y1 = top;
                part.y2 = bottom;
                out.AddShape(std::move(part));
                break;
            }
            case canvas::Shape::Kind::Circle:
                // As chords nothing reaches past the frame. Otherwise a circle with some of its
                // curve inside is kept whole, and still extends beyond the frame.
                if (circles == CrossingCircles::AsChords)
                    AddChordsIn(out, s, frame);
                else if (!CircleArcsIn(s.x1, s.y1, s.r, frame).empty())
                    out.AddShape(s);
                break;
            // Text is kept whole or not at all; DrawingFrame widens the frame for labels close to
            // the canvas so that they are not lost here.
            case canvas::Shape::Kind::Text: break;
        }
    }
    return out;
}

// Gives one entry per named layer, in the order the layers first appear. seenInk runs parallel to
// entries and tells whether an entry already comes from a shape that is not white.
std::vector<LegendEntry> LayersDrawn(const canvas::Canvas& drawing) {
    std::vector<LegendEntry> entries;
    std::vector<bool> seenInk;
    for (const canvas::Shape& s : drawing.Shapes()) {
        if (s.layer.empty()) continue;
        const auto at = std::find_if(entries.begin(), entries.end(),
                                     [&s](const LegendEntry& e) { return s.layer == std::string_view(e.name); });
        const bool ink = !(s.colour == canvas::kWhite);
        // A white shape only holds the place until the layer's first coloured one: a white fill
        // followed by a black line is shown as a black line, at the fill's position in the list.
        if (at != entries.end() && (seenInk[static_cast<std::size_t>(at - entries.begin())] || !ink)) continue;
        LegendEntry entry;
        entry.name = s.layer.str();
        entry.colour = s.colour;
        entry.style = s.style;
        switch (s.kind) {
            case canvas::Shape::Kind::Fill: entry.sample = LegendEntry::Sample::Fill; break;
            case canvas::Shape::Kind::Circle: entry.sample = LegendEntry::Sample::Circle; break;
            case canvas::Shape::Kind::Text: entry.sample = LegendEntry::Sample::Text; break;
            default: entry.sample = LegendEntry::Sample::Line; break;
        }
        if (at != entries.end()) {
            *at = entry;
            seenInk[static_cast<std::size_t>(at - entries.begin())] = true;
        } else {
            entries.push_back(entry);
            seenInk.push_back(ink);
        }
    }
    return entries;
}

// A legend given in info wins over the layers found. It carries names and colours only, so sample
// and style keep LegendEntry's defaults.
std::vector<LegendEntry> LegendOf(const canvas::Canvas& drawing, const screens::DrawingInfo& info) {
    if (info.legend.empty()) return LayersDrawn(drawing);
    std::vector<LegendEntry> entries;
    for (const auto& [name, colour] : info.legend) entries.push_back({name.toStdString(), colour});
    return entries;
}

// DrawScaleBar divides by metresPerMm, so zero, negative and non-finite scales must be refused
// here.
bool HasSheetMarks(const screens::DrawingInfo& info) {
    return info.ground && std::isfinite(info.metresPerMm) && info.metresPerMm > 0;
}

std::optional<double> SheetBarMetres(const screens::DrawingInfo& info, double widthMm) {
    if (!HasSheetMarks(info)) return std::nullopt;
    const double most = std::min(kMaxBarMm, widthMm - ArrowRoomMm(info) - kBarRoomMm) * info.metresPerMm;
    // A strip too narrow for arrow and end label leaves no positive length, and its logarithm
    // would be useless below.
    if (!(most > 0) || !std::isfinite(most)) return std::nullopt;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    // Takes the longest 5, 2 or 1 times a power of ten that fits. With 45 mm free at 2 m per mm,
    // most is 90 and power 10, so the bar is 50 m, drawn 25 mm long. The small factor accepts a
    // length that misses only by rounding.
    for (double leading : {5.0, 2.0, 1.0})
        if (leading * power <= most * (1 + 1e-9)) return leading * power;
    return power;
}

canvas::Canvas DrawSheetMarks(const canvas::Canvas& drawing, const screens::DrawingInfo& info, double widthMm,
                              const SheetWords& words) {
    std::vector<LegendEntry> legend = LegendOf(drawing, info);
    // Names are replaced before they are measured, so the columns fit the words actually printed.
    if (words)
        for (LegendEntry& entry : legend) entry.name = words(entry.name);
    double widest = 0;
    for (const LegendEntry& entry : legend) widest = std::max(widest, TextSizeMm(entry.name).width());
    const double column = kSampleWidthMm + kSampleGapMm + widest + kColumnGapMm;
    // The last column needs no gap after it, so one is added to the width: at 70 mm and a column
    // of 30, 73 / 30 gives two columns.
    const int columns = std::clamp(static_cast<int>((widthMm + kColumnGapMm) / column), 1, 4);
    // Rounded up: five entries in two columns make three rows. An empty legend makes none, and the
    // loop that divides by rows does not run.
    const int rows = static_cast<int>((legend.size() + static_cast<std::size_t>(columns) - 1) / columns);
    // A placed plan's arrow turns in a taller room. The lines that say
    // where the plan lies stand between the bar and the legend, beside the
    // arrow's room where they leave it free, else below it.
    const double arrowBottom = std::max(kBarRowMm, ArrowRoomMm(info));
    const std::vector<std::string> placed = PlacementLines(info, words);
    double widestLine = 0;
    for (const std::string& line : placed) widestLine = std::max(widestLine, TextSizeMm(line).width());
    const bool beside = widestLine + kColumnGapMm <= widthMm - ArrowRoomMm(info);
    const double linesTop = (beside ? kBarRowMm : arrowBottom) + 2;
    const double linesEnd = linesTop + static_cast<double>(placed.size()) * kLegendPitchMm + (placed.empty() ? 0 : 1);
    // The legend clears both the lines and the arrow. Three lines beside the arrow run from 16 to
    // 29 with their gap; an arrow room of 20 asks for only 22, so the legend starts at 29.
    const double legendTop = std::max(linesEnd, arrowBottom + 2);

    // A system's name longer than the strip widens it rather than be cut.
    canvas::Canvas marks(std::max(widthMm, widestLine), legendTop + rows * kLegendPitchMm);
    // Bar and arrow get widthMm, the width their room was reckoned from, even when a long line has
    // made the canvas wider.
    DrawScaleBar(marks, info, widthMm, words);
    DrawNorthArrow(marks, widthMm, info);
    marks.SetLayer(kPlacementLayer);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        marks.SetCurrent(0, linesTop + static_cast<double>(i) * kLegendPitchMm);
        marks.Print(placed[i]);
    }
    marks.SetLayer(kLegendLayer);
    const double textOffset = (kSampleHeightMm - TextSizeMm("Ag").height()) / 2;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        // Down the first column, then down the next.
        const double x = static_cast<double>(i / static_cast<std::size_t>(rows)) * column;
        const double y = legendTop + static_cast<double>(i % static_cast<std::size_t>(rows)) * kLegendPitchMm;
        DrawSample(marks, legend[i], x, y);
        marks.SetCurrent(x + kSampleWidthMm + kSampleGapMm, y + textOffset);
        marks.Print(legend[i].name);
    }
    return marks;
}

QRectF DrawingFrame(const canvas::Canvas& drawing) {
    const QRectF canvasRect(0, 0, drawing.ScaleWidth(), drawing.ScaleHeight());
    // The limit is taken from the canvas, not from the growing frame, so shapes cannot widen it
    // one after another and their order does not matter.
    const QRectF near = canvasRect.adjusted(-kNearCanvasMm, -kNearCanvasMm, kNearCanvasMm, kNearCanvasMm);
    QRectF frame = canvasRect;
    for (const canvas::Shape& s : drawing.Shapes()) {
        if (!Finite(s)) continue;
        const QRectF extent = Extent(s);
        // Upright and level lines have no width: QRectF would take them for
        // empty, so overlap and containment are counted here, edges included.
        const bool meets = extent.left() <= canvasRect.right() && extent.right() >= canvasRect.left() &&
                           extent.top() <= canvasRect.bottom() && extent.bottom() >= canvasRect.top();
        // A label is read whole even where it stands just off the canvas.
        const bool label = s.kind == canvas::Shape::Kind::Text;
        const bool close = extent.left() >= near.left() && extent.right() <= near.right() &&
                           extent.top() >= near.top() && extent.bottom() <= near.bottom();
        // A shape reaching beyond near adds nothing to the frame, not even its closer part, so one
        // stray line cannot blow up the sheet; it is cut at the frame instead.
        if ((meets || label) && close) frame = frame.united(extent);
    }
    return frame;
}

// The sheet is the canvas itself, with no margin and no marks; frame and size being equal is what
// lets PaintSheet go without a clip.
Sheet PlainSheet(const canvas::Canvas& drawing) {
    Sheet sheet;
    sheet.drawing = &drawing;
    sheet.frame = QRectF(0, 0, drawing.ScaleWidth(), drawing.ScaleHeight());
    sheet.size = sheet.frame.size();
    return sheet;
}

Sheet MakeSheet(const canvas::Canvas& drawing, const screens::DrawingInfo& info, const SheetWords& words) {
    if (!HasSheetMarks(info)) return PlainSheet(drawing);
    Sheet sheet;
    sheet.drawing = &drawing;
    sheet.frame = DrawingFrame(drawing);
    const double width = std::max(sheet.frame.width(), kMinMarksWidthMm);
    // A frame narrower than the strip is centred over it: 50 mm in a width of 70 starts at 4 + 10
    // = 14.
    sheet.frameAt = QPointF(kSheetMarginMm + (width - sheet.frame.width()) / 2, kSheetMarginMm);
    sheet.marks = DrawSheetMarks(drawing, info, width, words);
    sheet.marksAt = QPointF(kSheetMarginMm, kSheetMarginMm + sheet.frame.height() + kMarksGapMm);
    // The marks must exist by now, as a long placement line can make them wider than the width
    // asked for.
    sheet.size = QSizeF(std::max(width, sheet.marks.ScaleWidth()) + 2 * kSheetMarginMm,
                        sheet.marksAt.y() + sheet.marks.ScaleHeight() + kSheetMarginMm);
    return sheet;
}

void PaintSheet(QPainter& painter, const Sheet& sheet, double pixelsPerMm, std::optional<QColor> background) {
    if (sheet.drawing == nullptr) return;
    // Fills the whole sheet, margins included, before the clip is set; PaintShapes is therefore
    // given no background.
    if (background) painter.fillRect(QRectF(QPointF(0, 0), sheet.size * pixelsPerMm), *background);
    painter.save();
    // Moves the frame's corner to its place on the sheet: a frame starting at x = -3 and placed at
    // 4 shifts the drawing by 7.
    const QPointF shift = sheet.frameAt - sheet.frame.topLeft();
    const QRectF frame(sheet.frameAt * pixelsPerMm, sheet.frame.size() * pixelsPerMm);
    // A sheet that is its canvas alone needs no cut: the device's edge is it.
    if (!(shift.isNull() && sheet.frame.size() == sheet.size)) painter.setClipRect(frame, Qt::IntersectClip);
    // Follows the clip, whose rectangle is in sheet coordinates and would be displaced by the
    // shift if set afterwards.
    painter.translate(shift * pixelsPerMm);
    PaintShapes(painter, sheet.drawing->Shapes(), pixelsPerMm);
    // Lifts the clip as well as the shift; the marks lie below the frame and would otherwise be
    // cut away.
    painter.restore();
    if (sheet.marks.Shapes().empty()) return;
    painter.save();
    painter.translate(sheet.marksAt * pixelsPerMm);
    PaintShapes(painter, sheet.marks.Shapes(), pixelsPerMm);
    painter.restore();
}

// Needs sheet.drawing to be set. The result keeps the drawing's canvas size, though the marks are
// placed below the frame.
canvas::Canvas SheetShapes(const Sheet& sheet) {
    canvas::Canvas all = DrawingInFrame(*sheet.drawing, sheet.frame, CrossingCircles::Whole);
    // Here the drawing stays put and the marks move. With frameAt (4, 4), marksAt (4, 48) and a 40
    // mm high frame from (-3, 0), the shift is (-3, 44): the strip starts 4 mm under the frame, as
    // on the sheet.
    const QPointF shift = sheet.marksAt - sheet.frameAt + sheet.frame.topLeft();
    for (canvas::Shape s : sheet.marks.Shapes()) {
        s.x1 += shift.x();
        s.y1 += shift.y();
        // Circles and texts are placed by their first point alone, so their second is left as it
        // was.
        if (s.kind != canvas::Shape::Kind::Circle && s.kind != canvas::Shape::Kind::Text) {
            s.x2 += shift.x();
            s.y2 += shift.y();
        }
        all.AddShape(s);
    }
    return all;
}

}  // namespace render
