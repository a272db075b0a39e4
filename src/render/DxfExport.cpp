#include <dl_dxf.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/DrawingExport.h"
#include "screens/AtomicFile.h"

namespace render {

namespace {

// The painter's text height (8 pt at 96 dpi) in canvas millimetres, and
// the part of it a capital takes, which is what a DXF text height means.
constexpr double kTextHeightMm = 8.0 / 72.0 * 25.4;
constexpr double kCapHeight = 0.72;
constexpr double kAscent = 0.93;

constexpr int kByLayer = 256;

// A few AutoCAD colour indices with their usual colours; the exact colour
// goes along as a true colour, the index is for programs that ignore it.
struct IndexedColour {
    int index;
    canvas::Colour colour;
};
constexpr std::array<IndexedColour, 13> kIndexedColours = {{
    {1, {255, 0, 0}},
    {2, {255, 255, 0}},
    {3, {0, 255, 0}},
    {4, {0, 255, 255}},
    {5, {0, 0, 255}},
    {6, {255, 0, 255}},
    {7, {0, 0, 0}},  // shown black on white paper
    {8, {128, 128, 128}},
    {9, {192, 192, 192}},
    {30, {255, 127, 0}},
    {11, {255, 127, 127}},
    {71, {127, 255, 127}},
    {255, {255, 255, 255}},
}};

int NearestIndex(const canvas::Colour& c) {
    int best = 7;
    long bestDistance = -1;
    for (const IndexedColour& ic : kIndexedColours) {
        const long dr = c.r - ic.colour.r, dg = c.g - ic.colour.g, db = c.b - ic.colour.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = ic.index;
        }
    }
    return best;
}

int TrueColour(const canvas::Colour& c) {
    return (std::clamp(c.r, 0, 255) << 16) | (std::clamp(c.g, 0, 255) << 8) | std::clamp(c.b, 0, 255);
}

// Layer names may not hold the characters CAD programs reserve.
std::string LayerName(const std::string& layer) {
    if (layer.empty()) return "0";
    std::string name = layer;
    for (char& ch : name)
        if (std::string_view("<>/\\\":;?*|,=`").find(ch) != std::string_view::npos) ch = '_';
    return name;
}

bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

class DxfWriter {
public:
    DxfWriter(DL_Dxf& dxf, DL_WriterA& dw, double metresPerMm, double heightMm)
        : dxf_(dxf), dw_(dw), scale_(metresPerMm), height_(heightMm) {}

    double X(double mm) const { return mm * scale_; }
    // The canvas's y points down; north is up in the model.
    double Y(double mm) const { return (height_ - mm) * scale_; }

    void Layers(const std::vector<canvas::Shape>& shapes) {
        std::vector<std::string> order;
        for (const canvas::Shape& s : shapes) {
            const std::string name = LayerName(s.layer);
            if (layerColours_.emplace(name, s.colour).second) order.push_back(name);
        }
        if (layerColours_.find("0") == layerColours_.end()) {
            layerColours_.emplace("0", canvas::kBlack);
            order.insert(order.begin(), "0");
        }
        dw_.tableLayers(static_cast<int>(order.size()));
        for (const std::string& name : order) {
            const canvas::Colour colour = layerColours_.at(name);
            dxf_.writeLayer(dw_, DL_LayerData(name, 0),
                            DL_Attributes("", NearestIndex(colour), TrueColour(colour), 0, "CONTINUOUS"));
        }
        dw_.tableEnd();
    }

    void Shape(const canvas::Shape& s) {
        const std::string layer = LayerName(s.layer);
        DL_Attributes attributes(layer, kByLayer, -1, -1, "BYLAYER");
        if (!(layerColours_.at(layer) == s.colour)) {
            attributes.setColor(NearestIndex(s.colour));
            attributes.setColor24(TrueColour(s.colour));
        }
        switch (s.kind) {
            case canvas::Shape::Kind::Line:
                if (!Finite({s.x1, s.y1, s.x2, s.y2})) return;
                dxf_.writeLine(dw_, DL_LineData(X(s.x1), Y(s.y1), 0, X(s.x2), Y(s.y2), 0), attributes);
                return;
            case canvas::Shape::Kind::Box:
                if (!Finite({s.x1, s.y1, s.x2, s.y2})) return;
                dxf_.writePolyline(dw_, DL_PolylineData(4, 0, 0, 1), attributes);
                for (const auto& [x, y] : {std::pair{s.x1, s.y1}, {s.x2, s.y1}, {s.x2, s.y2}, {s.x1, s.y2}})
                    dxf_.writeVertex(dw_, DL_VertexData(X(x), Y(y), 0, 0));
                dxf_.writePolylineEnd(dw_);
                return;
            case canvas::Shape::Kind::Fill:
                if (!Finite({s.x1, s.y1, s.x2, s.y2})) return;
                // A SOLID takes its corners in the order 1, 2, 4, 3.
                dxf_.writeSolid(
                    dw_,
                    DL_SolidData(X(s.x1), Y(s.y1), 0, X(s.x2), Y(s.y1), 0, X(s.x1), Y(s.y2), 0, X(s.x2), Y(s.y2), 0),
                    attributes);
                return;
            case canvas::Shape::Kind::Circle:
                if (!Finite({s.x1, s.y1, s.r}) || s.r < 0) return;
                dxf_.writeCircle(dw_, DL_CircleData(X(s.x1), Y(s.y1), 0, s.r * scale_), attributes);
                return;
            case canvas::Shape::Kind::Text: {
                if (!Finite({s.x1, s.y1}) || s.text.empty()) return;
                // The canvas places a text by its top-left corner; a DXF text
                // stands on its baseline.
                const double baseline = Y(s.y1 + kAscent * kTextHeightMm);
                dxf_.writeText(dw_,
                               DL_TextData(X(s.x1), baseline, 0, X(s.x1), baseline, 0,
                                           kCapHeight * kTextHeightMm * scale_, 1, 0, 0, 0, s.text, "Standard", 0),
                               attributes);
                return;
            }
        }
    }

private:
    DL_Dxf& dxf_;
    DL_WriterA& dw_;
    double scale_;
    double height_;
    std::map<std::string, canvas::Colour> layerColours_;
};

void WriteDocument(DL_Dxf& dxf, DL_WriterA& dw, const canvas::Canvas& canvas, double metresPerMm) {
    DxfWriter writer(dxf, dw, metresPerMm, canvas.ScaleHeight());
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 6);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$EXTMIN");
    dw.dxfReal(10, 0);
    dw.dxfReal(20, 0);
    dw.dxfReal(30, 0);
    dw.dxfString(9, "$EXTMAX");
    dw.dxfReal(10, canvas.ScaleWidth() * metresPerMm);
    dw.dxfReal(20, canvas.ScaleHeight() * metresPerMm);
    dw.dxfReal(30, 0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    writer.Layers(canvas.Shapes());
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    for (const canvas::Shape& s : canvas.Shapes()) writer.Shape(s);
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
}

// dxflib's writer reports no write errors: a file cut short by a full
// disk is known by its missing end.
bool EndsComplete(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
    file.seek(file.size() - 16);
    return file.readAll().trimmed().endsWith("EOF");
}

// dxflib keeps quiet about a failed write: writing on at the end of the
// file it cut short meets the same failure, with the system's reason.
QString WhyCutShort(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
        !screens::WriteAllOf(file, QByteArray(1 << 16, '\n')))
        return file.errorString();
    return QStringLiteral("the file could not be written whole");
}

}  // namespace

screens::Status SaveDxf(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QString& path) {
    if (!std::isfinite(info.metresPerMm) || info.metresPerMm <= 0)
        return ExportFailure(path, QStringLiteral("the drawing has no scale in metres"));
    if (const screens::Status target = CheckTarget(path); !target.ok()) return target;

    // dxflib writes to a name of its own: a fresh name beside the target,
    // renamed over it when complete.
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) return ExportFailure(path, temporary.errorString());
    temporary.close();
    const QString temporaryName = temporary.fileName();

    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(QFile::encodeName(temporaryName).constData(), DL_Codes::AC1015));
    if (!dw) return ExportFailure(path, QStringLiteral("the file could not be opened"));
    WriteDocument(dxf, *dw, canvas, info.metresPerMm);
    dw->close();
    dw.reset();

    if (!EndsComplete(temporaryName)) return ExportFailure(path, WhyCutShort(temporaryName));
    const QFileDevice::Permissions readable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporaryName, target.exists() ? QFile::permissions(path) : readable);
    if (std::rename(QFile::encodeName(temporaryName).constData(), QFile::encodeName(path).constData()) != 0)
        return ExportFailure(path, QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
    return screens::Status::Ok();
}

}  // namespace render
