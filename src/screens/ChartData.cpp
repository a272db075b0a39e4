/*
 * Gathers what the density chart draws from two sources: the block on the screen becomes the
 * design's point with its norm bounds, and a CSV table of variants becomes the cloud around it.
 * Both meet in one DensityChartData, which DesignChartData builds and ReadSweepCloud appends to.
 * The reader collects its points in locals and touches the caller's data after its last check, so
 * a refusal leaves that data as it was.
 */
#include "screens/ChartData.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <set>
#include <tuple>

#include "block/DensityFigures.h"
#include "screens/BlockScreen.h"

namespace screens {

namespace {

// Splits one CSV record; quoted fields may hold commas and doubled quotes.
QList<QByteArray> Fields(const QByteArray& line) {
    // Starts with one empty field, so a blank line still gives one and a trailing comma gives an
    // empty last field. For example a,"b,""c""" gives the two fields a and b,"c".
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.append(QByteArray());
        } else if (c != '\r' && c != '\n') {
            // readLine keeps the line end; left in, it would stick to the header's last name and
            // indexOf would miss that column.
            fields.back() += c;
        }
    }
    return fields;
}

Status Refused(const QString& path, Message reason) {
    return Status::Error(Code::kNotRead, {Verbatim(path), std::move(reason)});
}

// Same spot as the sweep's own chart: 1/400 of GSI, 1/100 of FSI.
constexpr double kGsiSpots = 400;
// The spot is the floor of figure times factor: GSI 0.301 and 0.302 give 120.4 and 120.8, both
// spot 120, while 0.303 gives 121.2, spot 121.
constexpr double kFsiSpots = 100;

}  // namespace

chart::DensityChartData DesignChartData(const BlockScreen& screen) {
    const block::DensityFigures figures = block::DensityFiguresOf(screen.Model());
    chart::DensityChartData data;
    bool meets = true;
    // A norm without a verdict counts as not met. With no norms at all meets stays true, and
    // hasNorms tells that case apart.
    for (const block::Norm& norm : screen.Norms().All()) meets = meets && screen.NormHolds(norm.key).value_or(false);
    data.design = chart::ChartPoint{figures.gsi, figures.fsi, meets};
    data.hasNorms = !screen.Norms().Empty();
    const auto bounds = [&screen](const char* key) {
        const block::Target* target = screen.Norms().Find(key);
        return target != nullptr ? chart::NormBounds{target->min, target->max} : chart::NormBounds{};
    };
    data.norms = {bounds("gsi"), bounds("fsi"), bounds("layers"), bounds("osr")};
    return data;
}

DrawingInfo ChartDrawingInfo(const BlockScreen& screen) {
    DrawingInfo info;
    info.title = screen.DesignName();
    info.scaleNumber = 1;
    info.scaleText = QStringLiteral("1 : 1");
    info.metresPerMm = 0.001;
    info.ground = false;
    for (const block::DensityFigure& figure : block::kDensityFigures)
        info.figures.emplace_back(QString::fromLatin1(figure.caption), screen.Label(figure.key));
    return info;
}

Status ReadSweepCloud(const QString& path, chart::DensityChartData& data) {
    // Asked before opening: opening a pipe waits for a writer, and a device
    // such as /dev/zero never ends.
    const QFileInfo info(path);
    if (info.isDir()) return Refused(path, Message::Text("it is a folder"));
    // A path that does not exist passes both tests and is refused by open below, with the system's
    // reason.
    if (info.exists() && !info.isFile()) return Refused(path, Message::Text("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Refused(path, Verbatim(file.errorString()));
    const QList<QByteArray> header = Fields(file.readLine());
    const qsizetype gsiColumn = header.indexOf("gsi");
    const qsizetype fsiColumn = header.indexOf("fsi");
    const qsizetype refusedColumn = header.indexOf("refused");
    if (gsiColumn < 0 || fsiColumn < 0)
        return Refused(path, Message::Text("it is not a table of variants with gsi and fsi columns"));
    std::vector<qsizetype> normColumns;
    for (qsizetype i = 0; i < header.size(); ++i)
        if (header[i].startsWith("norm:")) normColumns.push_back(i);

    // Spots as doubles: at a huge FSI they pass any integer.
    std::set<std::tuple<double, double, bool>> spots;
    std::vector<chart::ChartPoint> cloud;
    while (!file.atEnd()) {
        const QList<QByteArray> row = Fields(file.readLine());
        // Guards the indexing below: the column numbers come from the header, so a row at least as
        // long has them all. Blank lines drop out here too.
        if (row.size() < header.size()) continue;
        if (refusedColumn >= 0 && !row[refusedColumn].isEmpty()) continue;
        bool gsiOk = false, fsiOk = false;
        const double gsi = row[gsiColumn].toDouble(&gsiOk);
        const double fsi = row[fsiColumn].toDouble(&fsiOk);
        if (!gsiOk || !fsiOk) continue;
        bool meets = true;
        // Anything but "pass", an empty field included, counts as not met; without norm columns
        // the row meets.
        for (qsizetype column : normColumns) meets = meets && row[column] == "pass";
        // Kept, each one, for the chart to count as not drawn.
        if (!std::isfinite(gsi) || !std::isfinite(fsi)) {
            cloud.push_back({gsi, fsi, meets});
            continue;
        }
        if (gsi < 0 || fsi < 0) continue;
        const auto spot = std::make_tuple(std::floor(gsi * kGsiSpots), std::floor(fsi * kFsiSpots), meets);
        // The first variant on a spot stands for the later ones, with its own unrounded figures.
        // The verdict is part of the key, so a passing and a failing variant can share a spot.
        if (spots.insert(spot).second) cloud.push_back({gsi, fsi, meets});
    }
    if (file.error() != QFileDevice::NoError) return Refused(path, Verbatim(file.errorString()));
    data.cloud.insert(data.cloud.end(), cloud.begin(), cloud.end());
    data.hasNorms = data.hasNorms || !normColumns.empty();
    return Status::Ok();
}

}  // namespace screens
