/*
 * Gathers what a drawing's title block shows from the block or networks screen, without changing
 * or painting either. Figure texts are taken from the screen's labels rather than formatted again,
 * so sheet and screen agree. Both functions share the helpers for the scale text and the site, and
 * leave at its default whatever their drawing does not have.
 */
#include "screens/DrawingInfo.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "block/DensityFigures.h"
#include "block/SummaryFigures.h"
#include "blockplan/BlockPlan.h"
#include "blockplan/PlanFrame.h"
#include "screens/BlockScreen.h"
#include "screens/NetworksScreen.h"
#include "screens/SitePlacement.h"

namespace screens {

namespace {

QString ScaleText(const QString& caption) {
    return QStringLiteral("1 : %1").arg(caption);
}

// A system without a known name still gives a site, with the name left empty.
std::optional<DrawingInfo::Site> SiteOf(const std::optional<site::Placement>& placement) {
    if (!placement) return std::nullopt;
    return DrawingInfo::Site{*placement, SystemNamed(placement->epsg).name.value_or(QString())};
}

}  // namespace

DrawingInfo BlockDrawingInfo(const BlockScreen& screen) {
    DrawingInfo info;
    const QString caption = QString::fromLatin1(blockplan::ScaleCaption(screen.Model().scaleFactor));
    info.scaleNumber = caption.toDouble();
    info.scaleText = ScaleText(caption);
    // DrawBlockPlan draws a metre as 1000 / scaleFactor canvas millimetres.
    info.metresPerMm = screen.Model().scaleFactor / 1000.0;
    // Figures that share a caption stand in their report order, which is
    // the order the caption names them in; the screen shows them otherwise.
    for (const block::SummaryFigure& figure : block::kSummaryFigures) {
        if (figure.reportCaption == nullptr) continue;
        const QString name = QString::fromLatin1(figure.reportCaption);
        // Only the last line added is compared, so figures sharing a caption must stand next to
        // each other in the table; apart, they would get a line each.
        if (!info.figures.empty() && info.figures.back().first == name) continue;
        std::vector<const block::SummaryFigure*> shared;
        // Compared as string_view, by characters: comparing the pointers would tell apart equal
        // captions stored twice.
        for (const block::SummaryFigure& other : block::kSummaryFigures)
            if (other.reportCaption != nullptr && std::string_view(other.reportCaption) == figure.reportCaption)
                shared.push_back(&other);
        // Two figures with report orders 5 and 4 are shown as the text of 4, then " / ", then that
        // of 5.
        std::sort(shared.begin(), shared.end(),
                  [](const auto* a, const auto* b) { return a->reportOrder < b->reportOrder; });
        QStringList texts;
        for (const block::SummaryFigure* one : shared) texts << screen.Label(one->key);
        info.figures.emplace_back(name, texts.join(QStringLiteral(" / ")));
    }
    for (const block::DensityFigure& figure : block::kDensityFigures)
        info.figures.emplace_back(QString::fromLatin1(figure.caption), screen.Label(figure.key));
    // The balance only where the design's prices give it a value, so an
    // unpriced design's title block stays as it was.
    const balance::Balance land = screen.BalanceAt(screen.Prices());
    // A figure needs both its shown mark and a finite value; an infinity or a not-a-number drops
    // its line.
    for (const balance::BalanceFigure& figure : balance::kBalanceFigures)
        if (figure.shown && std::isfinite(land.*figure.value))
            info.figures.emplace_back(QStringLiteral("%1 (%2)").arg(figure.caption, figure.unit),
                                      screen.Label(figure.key));
    info.title = screen.DesignName();
    const canvas::Canvas& picture = screen.Picture1();
    const auto [width, height] =
        blockplan::WholePlanCanvas(screen.Model(), picture.ScaleWidth(), picture.ScaleHeight());
    // One side too large is enough: a plan of 300 by 150 on a canvas of 200 by 200 sets 300 by
    // 150. Otherwise the size stays empty, which tells the reader to keep the screen's canvas.
    if (width > picture.ScaleWidth() || height > picture.ScaleHeight()) info.wholeMm = QSizeF(width, height);
    for (double factor : {block::kScaleFactor1000, block::kScaleFactor2500})
        info.scaleNumbers.push_back(QString::fromLatin1(blockplan::ScaleCaption(factor)).toDouble());
    info.site = SiteOf(screen.Placement());
    return info;
}

// Title and placement come from the caller, as the networks screen holds neither. The figures, the
// whole-plan size and the list of scales stay empty here.
DrawingInfo NetworksDrawingInfo(const NetworksScreen& screen, const QString& designName,
                                const std::optional<site::Placement>& placement) {
    const networks::NetworkModel& model = screen.Model();
    DrawingInfo info;
    info.title = designName;
    info.scaleNumber = model.ScaleNumber();
    info.scaleText = ScaleText(QString::fromStdString(model.schaal()));
    info.metresPerMm = model.ScaleDivisor();
    // The levels DrawNetworks draws: the street patch, roads 2-8, water 11-16.
    for (int n = 1; n <= 16; ++n) {
        // Levels 9 and 10 are passed over even when ticked, so the legend has at most 14 lines, in
        // level order.
        if ((n == 9 || n == 10) || !model.Check1(n)) continue;
        info.legend.emplace_back(QString::fromStdString(model.Levels().LevelName(n)), model.Levels().LevelColour(n));
    }
    info.site = SiteOf(placement);
    return info;
}

}  // namespace screens
