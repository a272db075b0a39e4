// The density chart and the norms, as the block and sweep commands write them.
#include <QJsonValue>

#include "block/DensityFigures.h"
#include "cli/CommandLineParts.h"
#include "render/DrawingExport.h"
#include "screens/ChartData.h"

namespace cli {

namespace {

// A missing bound is JSON null.
QJsonValue Bound(const std::optional<double>& bound) {
    // A default QJsonValue is null. A target from 0.5 upwards gives min 0.5 and max null.
    return bound ? QJsonValue(*bound) : QJsonValue();
}

}  // namespace

// All tables go into the same data, in the order given. Reading stops at the first that fails, and
// data keeps what was read before it.
int ReadChartClouds(const QList<Action>& actions, chart::DensityChartData& data, QTextStream& err) {
    for (const Action& action : actions) {
        if (action.option != QLatin1String("--cloud")) continue;
        const screens::Status status = screens::ReadSweepCloud(action.value, data);
        if (!status.ok()) return Fail(err, status);
    }
    return 0;
}

int WriteChart(const screens::BlockScreen& screen, const chart::DensityChartData& data, const QString& path,
               std::optional<render::DrawingFormat> format, std::optional<int> dpi, const render::SheetWords& words,
               QTextStream& err) {
    render::ExportOptions options;
    options.format = format;
    options.dpi = dpi;
    options.words = words;
    const screens::Status status =
        render::ExportDrawing(chart::DrawDensityChart(data, words), screens::ChartDrawingInfo(screen), path, options);
    if (status.ok()) {
        // Points left off do not fail the command: the chart is written, the count goes to
        // standard error and the status stays 0.
        if (const std::size_t left = chart::NonFinitePoints(data); left > 0) {
            err << "gridvale: " << path << ": " << left << (left == 1 ? " point" : " points")
                << " left off the chart, a GSI or FSI not being a finite number\n";
            err.flush();
        }
        return 0;
    }
    // Reached only when the export failed, so no count of points is given then.
    return Fail(err, status);
}

// Shared by the block's norms and the comparison, so both write a target in the same form.
QJsonObject NormJson(const block::Target& target, bool holds) {
    return QJsonObject{{"min", Bound(target.min)}, {"max", Bound(target.max)}, {"holds", holds}};
}

QJsonObject NormsJson(const screens::BlockScreen& screen) {
    QJsonObject norms;
    // A norm whose figure gives no answer counts as not holding.
    for (const block::Norm& norm : screen.Norms().All())
        norms[QString::fromStdString(norm.key)] = NormJson(norm.target, screen.NormHolds(norm.key).value_or(false));
    return norms;
}

}  // namespace cli
