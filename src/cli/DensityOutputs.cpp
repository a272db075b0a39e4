// The density chart and the norms, as the block and sweep commands write them.
#include <QJsonValue>

#include "block/DensityFigures.h"
#include "cli/CommandLineParts.h"
#include "render/PictureExport.h"

namespace cli {

namespace {

// A missing bound is JSON null.
QJsonValue Bound(const std::optional<double>& bound) {
    return bound ? QJsonValue(*bound) : QJsonValue();
}

}  // namespace

chart::DensityChartData DesignChart(const screens::BlockScreen& screen) {
    const block::DensityFigures figures = block::DensityFiguresOf(screen.Model());
    chart::DensityChartData data;
    data.design = chart::ChartPoint{figures.gsi, figures.fsi, true};
    return data;
}

int WriteChart(const chart::DensityChartData& data, const QString& path, QTextStream& err) {
    const screens::Status status = render::SavePicture(chart::DrawDensityChart(data), path);
    if (status.ok()) return 0;
    err << "gridvale: " << QString::fromStdString(status.message()) << '\n';
    err.flush();
    return 1;
}

QJsonObject NormsJson(const screens::BlockScreen& screen) {
    QJsonObject norms;
    for (const block::Norm& norm : screen.Norms().All())
        norms[QString::fromStdString(norm.key)] = QJsonObject{{"min", Bound(norm.target.min)},
                                                              {"max", Bound(norm.target.max)},
                                                              {"holds", screen.NormHolds(norm.key).value_or(false)}};
    return norms;
}

}  // namespace cli
