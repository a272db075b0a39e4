#include "render/NorthArrow.h"

#include "render/DrawingWords.h"
#include "render/ShapePainter.h"

namespace render {

namespace {

// The arrow of a plan not placed, at the right of the sheet's top row: its
// middle 6 mm from the strip's right edge and 8.5 mm down, a 9 mm shaft.
constexpr double kUprightRoomMm = 12;
constexpr double kUprightMiddleMm = 8.5;
// A turned arrow, "N" and all, stays within this of its middle.
constexpr double kTurnedReachMm = 9.5;
constexpr double kShaftHalfMm = 4.5;
constexpr double kHeadBackMm = 3.5;
constexpr double kHalfSpreadMm = 1.6;

constexpr char kSystemWords[] = "System: %1";
constexpr char kPointWords[] = "Reference point: %1, %2";
constexpr char kRotationWords[] = "Rotation: %1\u00b0 counter-clockwise";
constexpr char kGridNorthWords[] = "North arrow: grid north";

// A number with at most so many decimals, trailing zeros left off: a
// reference point to the millimetre, a rotation to a ten-thousandth of a
// degree, as much as a drawing can show.
QString Rounded(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

}  // namespace

double ArrowRoomMm(const screens::DrawingInfo& info) {
    return info.site ? 2 * kTurnedReachMm : kUprightRoomMm;
}

QPointF NorthOnSheet(const screens::DrawingInfo& info) {
    if (!info.site) return {0, -1};
    const site::Point north = site::GridNorth(info.site->placement);
    // The sheet's y runs down, the plan's north up.
    return {north.x, -north.y};
}

void DrawNorthArrow(canvas::Canvas& marks, double widthMm, const screens::DrawingInfo& info) {
    marks.SetLayer(kNorthArrowLayer);
    const QPointF middle = info.site ? QPointF(widthMm - kTurnedReachMm, kTurnedReachMm)
                                     : QPointF(widthMm - kUprightRoomMm / 2, kUprightMiddleMm);
    const QPointF up = NorthOnSheet(info);
    const QPointF right(-up.y(), up.x());
    // A point dx right of the shaft and dy below its middle as the arrow
    // stands upright, turned with it; upright, exactly middle + (dx, dy).
    const auto at = [&](double dx, double dy) {
        return QPointF(middle.x() + (dx * right.x() - dy * up.x()), middle.y() + (dx * right.y() - dy * up.y()));
    };
    const std::string letter = "N";
    const QSizeF size = TextSizeMm(letter);
    // Upright, the letter's top is level with the row's top, a little right
    // of the shaft, where it looks centred; turned, its middle goes round
    // with the arrow and the letter stays upright.
    const double dx = 0.25, dy = size.height() / 2 - kUprightMiddleMm;
    const QPointF turned = at(dx, dy) - QPointF(middle.x() + dx, middle.y() + dy);
    marks.SetCurrent(middle.x() - size.width() / 2 + dx + turned.x(), middle.y() - kUprightMiddleMm + turned.y());
    marks.Print(letter);
    const QPointF tip = at(0, -kShaftHalfMm), foot = at(0, kShaftHalfMm);
    const QPointF leftHead = at(-kHalfSpreadMm, -kShaftHalfMm + kHeadBackMm);
    const QPointF rightHead = at(kHalfSpreadMm, -kShaftHalfMm + kHeadBackMm);
    const QPointF leftFoot = at(-kHalfSpreadMm, kShaftHalfMm), rightFoot = at(kHalfSpreadMm, kShaftHalfMm);
    marks.Line(foot.x(), foot.y(), tip.x(), tip.y());
    marks.LineTo(leftHead.x(), leftHead.y());
    marks.Line(tip.x(), tip.y(), rightHead.x(), rightHead.y());
    marks.Line(leftFoot.x(), leftFoot.y(), rightFoot.x(), rightFoot.y());
}

std::vector<std::string> PlacementLines(const screens::DrawingInfo& info, const SheetWords& words) {
    if (!info.site) return {};
    const site::Placement& p = info.site->placement;
    const auto worded = [&words](const char* english) { return Worded(words, QString::fromUtf8(english)); };
    const QString code = QStringLiteral("EPSG:%1").arg(p.epsg);
    const QString system =
        info.site->systemName.isEmpty() ? code : QStringLiteral("%1 (%2)").arg(info.site->systemName, code);
    return {worded(kSystemWords).arg(system).toStdString(),
            worded(kPointWords).arg(Rounded(p.x, 3), Rounded(p.y, 3)).toStdString(),
            worded(kRotationWords).arg(Rounded(p.rotation, 4)).toStdString(), worded(kGridNorthWords).toStdString()};
}

std::vector<std::string> PlacementWords() {
    return {kSystemWords, kPointWords, kRotationWords, kGridNorthWords};
}

}  // namespace render
