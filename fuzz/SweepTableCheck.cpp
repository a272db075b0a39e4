/*
 * Writes the input to a file, reads it onto a small fixed chart and compares the outcome with that
 * chart. A refused table ends the check once the chart proves unchanged. An accepted one is read a
 * second time from the same file and then drawn, with a shape bound worked out from a chart
 * without a cloud.
 */
#include "SweepTableCheck.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "ScreenChecks.h"
#include "chart/DensityChart.h"
#include "screens/ChartData.h"

namespace checks {

namespace {

// The sizes are compared first, as the loop indexes both lists by the length of a.
bool SamePoints(const std::vector<chart::ChartPoint>& a, const std::vector<chart::ChartPoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        // Bytes, so NaN points compare too.
        if (std::memcmp(&a[i].gsi, &b[i].gsi, sizeof(double)) != 0 ||
            std::memcmp(&a[i].fsi, &b[i].fsi, sizeof(double)) != 0 || a[i].meetsNorms != b[i].meetsNorms)
            return false;
    return true;
}

// One cloud point meets the norms and one does not, so a change to either flag shows.
chart::DensityChartData Start() {
    chart::DensityChartData data;
    data.design = chart::ChartPoint{0.28, 0.68, true};
    data.cloud = {{0.3, 0.9, true}, {0.5, 2.5, false}};
    return data;
}

}  // namespace

std::optional<std::string> CheckSweepTable(const std::uint8_t* data, std::size_t size) {
    // One file, rewritten for each input: the reader takes a path.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    {
        // The inner block closes the file, which flushes its bytes before the reader opens the
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "the table could not be written";
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const chart::DensityChartData start = Start();
    chart::DensityChartData read = start;
    if (!screens::ReadSweepCloud(path, read).ok()) {
        if (!SamePoints(read.cloud, start.cloud) || read.hasNorms != start.hasNorms)
            return "a refused table changed the chart";
        return std::nullopt;
    }
    // The size test must come first: the range after it would run past the end of a shorter cloud.
    if (read.cloud.size() < start.cloud.size() ||
        !SamePoints({read.cloud.begin(), read.cloud.begin() + static_cast<std::ptrdiff_t>(start.cloud.size())},
                    start.cloud))
        return "an accepted table changed the points the chart had";
    chart::DensityChartData again = start;
    if (!screens::ReadSweepCloud(path, again).ok() || !SamePoints(again.cloud, read.cloud))
        return "the same table read twice gave other points";

    // Each FSI tick is a line and a label; the axis has about ten whatever
    // the figures.
    const chart::DensityChartData plain{start.design, {}, false, {}};
    const std::size_t ticks = chart::FsiTicks(chart::ChartAreaFor(read)).size();
    const std::size_t plainTicks = chart::FsiTicks(chart::ChartAreaFor(plain)).size();
    if (ticks > 20) return "the FSI axis has " + std::to_string(ticks) + " ticks";
    // With 12 ticks against 10 and 7 points in all, the cloud may add 2 * 2 + 7 = 11 shapes. The
    // comparison keeps the unsigned difference from wrapping when the cloud gives fewer ticks.
    const std::size_t bound = chart::DrawDensityChart(plain).Shapes().size() +
                              2 * (ticks > plainTicks ? ticks - plainTicks : 0) + read.cloud.size();
    return DrawingFault(chart::DrawDensityChart(read), bound);
}

}  // namespace checks
