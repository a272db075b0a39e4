#pragma once

#include <QString>

#include "chart/DensityChart.h"
#include "screens/DrawingInfo.h"
#include "screens/Status.h"

namespace screens {

class BlockScreen;

// The block's design as a point on the density chart, red or green by
// whether it meets every norm it has, with its norms on the chart's figures.
chart::DensityChartData DesignChartData(const BlockScreen& screen);

// The chart as a drawing file shows it: paper millimetres are the chart's
// own (a scale of 1 : 1), under the design's name and density figures.
DrawingInfo ChartDrawingInfo(const BlockScreen& screen);

// Adds the variants of a table written by `gridvale sweep` to the chart's
// cloud: every row with a GSI and an FSI, judged by its norm columns, with
// rows on the same spot and verdict counted once; rows whose figures are
// not finite are kept one each, for the chart to leave off and count. A
// file that cannot be read, is no regular file or has no gsi and fsi
// columns is refused and the data left alone.
Status ReadSweepCloud(const QString& path, chart::DensityChartData& data);

}  // namespace screens
