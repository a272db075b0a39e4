/*
 * Writes a drawing as a DXF R2000 file. SaveDxf settles the unit, has Drawing place the shapes in
 * it, and lets DxfFile stream the sections through dxflib into a scratch file, which is checked
 * for its end and then copied to the target. Drawing has to be finished before DxfFile starts,
 * because the header and tables state the extents, the layers and the next free handle ahead of
 * the entities. Entities point into the canvas they were made from, so that canvas has to outlive
 * both.
 */
#include <dl_codes.h>
#include <dl_writer_ascii.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/mman.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "render/DrawingExport.h"
#include "render/ShapePainter.h"
#include "render/Sheet.h"
#include "screens/AtomicFile.h"

namespace render {

namespace {

// The part of the painter's text height (kTextHeightMm) a capital takes,
// which is what a DXF text height means.
constexpr double kCapHeight = 0.72;
// The part of the text height between the text's top and its baseline; Place moves a text down by
// it.
constexpr double kAscent = 0.93;

// $INSUNITS codes.
constexpr int kMillimetres = 4;
constexpr int kMetres = 6;

// A few AutoCAD colour indices with their usual colours; the exact colour
// goes along as a true colour, the index is for programs that ignore it.
struct IndexedColour {
    int index;
    canvas::Colour colour;
};
// On equal distance the earlier row wins, so the order of the rows matters to NearestIndex.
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

// Picks the row with the least squared distance in red, green and blue. For {250, 120, 10}, row 30
// is at 25 + 49 + 100 = 174 and red at 25 + 14400 + 100 = 14525, so the answer is 30.
int NearestIndex(const canvas::Colour& c) {
    int best = 7;
    // Below zero until a first row has been measured; a true distance is 0 or more.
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

// Packs the colour as 0xRRGGBB: {255, 127, 0} gives 0xFF7F00. Without the clamps a component out
// of range would spill into its neighbour's bits.
int TrueColour(const canvas::Colour& c) {
    return (std::clamp(c.r, 0, 255) << 16) | (std::clamp(c.g, 0, 255) << 8) | std::clamp(c.b, 0, 255);
}

// The characters of code page 1252 from 0x80 to 0x9f; beyond, it is Latin-1.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178,
};

// An R2000 file is read in its code page, $DWGCODEPAGE ANSI_1252: what it
// lacks goes as \U+XXXX, and a line break would end the value early.
std::string DxfText(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Goes by whole code points, so a character outside the 16-bit range is one step here and not
    // two surrogates.
    for (const char32_t c : QString::fromStdString(utf8).toStdU32String()) {
        if (c < 0x20 || c == 0x7f) {
            out += ' ';
        } else if (c < 0x7f || (c >= 0xa0 && c <= 0xff)) {
            // From 0xa0 to 0xff the code page's byte equals the code point, as it does for ASCII.
            out += static_cast<char>(c);
        } else if (const auto at = std::find(kWindows1252.begin(), kWindows1252.end(), c);
                   c > 0xff && at != kWindows1252.end()) {
            // The position in the table gives the byte: 0x20ac stands at index 0 and becomes 0x80.
            // The test for c above 0xff keeps control characters from 0x80 to 0x9f out; they go on
            // to the escape.
            out += static_cast<char>(0x80 + (at - kWindows1252.begin()));
        } else if (c <= 0xffff) {
            std::array<char, 12> code{};
            // Four digits are enough for c up to 0xffff: 0x0141 becomes \U+0141, seven characters
            // and the closing null in a buffer of twelve.
            std::snprintf(code.data(), code.size(), "\\U+%04X", static_cast<unsigned>(c));
            out += code.data();
        } else {
            out += '?';  // the escape has four digits
        }
    }
    return out;
}

// Layer names may not hold the characters CAD programs reserve.
std::string LayerName(const std::string& layer) {
    // Shapes without a layer share layer "0", which Layers puts in the table beforehand.
    if (layer.empty()) return "0";
    std::string name = layer;
    // This has to come before DxfText, whose \U+XXXX escapes bring in a backslash that would be
    // replaced as well. Working on bytes does no harm to UTF-8, since the reserved characters are
    // ASCII and do not occur inside longer sequences.
    for (char& ch : name)
        if (std::string_view("<>/\\\":;?*|,=`").find(ch) != std::string_view::npos) ch = '_';
    return DxfText(name);
}

// Table entries are named without regard to case.
std::string Folded(std::string name) {
    // The cast matters: toupper is undefined for negative values, which bytes above 0x7f would be
    // where char is signed.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

// Infinity and not-a-number have no place among a DXF file's coordinates, so Place drops shapes
// that hold them.
bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

struct Point {
    double x = 0, y = 0;
};

// A shape as it goes into the file, in drawing units, y pointing north.
struct Entity {
    // Not owned; points into the canvas's list of shapes.
    const canvas::Shape* shape = nullptr;
    int layer = 0;                  // index into the layer table
    std::array<Point, 4> points{};  // Line: 2; Box: corners round; Fill: SOLID order; Circle, Text: 1
    double size = 0;                // Circle: radius; Text: cap height
    // A circle's part as an ARC, counter-clockwise from the first angle to
    // the second, in degrees as the file has them.
    std::optional<std::pair<double, double>> arc;
};

// A row of the layer table. The name is already in the file's encoding, and the colour is that of
// the first shape met on the layer; shapes of another colour state their own.
struct Layer {
    std::string name;
    canvas::Colour colour;
    // Stays 0 until DxfFile's constructor gives it out.
    int handle = 0;
};

struct Box {
    // Min above max marks a box no point has been added to. A box around a single point has min
    // equal to max and is not empty.
    Point min{1, 1}, max{0, 0};  // empty
    bool Empty() const { return min.x > max.x; }
    void Add(Point p) {
        // The first point replaces the starting corners; growing from them would pull (0, 0) and
        // (1, 1) into the extents.
        if (Empty()) {
            min = max = p;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

// The drawing's shapes placed in the file's units, with what the file's
// header and tables need to know of them beforehand.
class Drawing {
public:
    // A circle that crosses the frame's edge, when there is one, goes as
    // the arcs of it the frame shows.
    Drawing(const canvas::Canvas& canvas, double unitsPerMm, std::optional<QRectF> frame = std::nullopt)
        : scale_(unitsPerMm), height_(canvas.ScaleHeight()) {
        // The layer table comes first, since LayerIndex looks names up with at(), which throws for
        // one that is not there.
        Layers(canvas.Shapes());
        for (const canvas::Shape& s : canvas.Shapes()) {
            std::optional<Entity> e = Place(s);
            // A shape left out here still has its layer in the table, as Layers goes by the
            // canvas's whole list.
            if (!e) continue;
            e->layer = LayerIndex(s.layer);
            if (s.kind == canvas::Shape::Kind::Circle && frame && Crosses(s, *frame)) {
                // The canvas's y points down, the file's up: an arc from a
                // to b on the canvas runs from -b to -a in the file.
                for (const auto& [from, to] : CircleArcsIn(s.x1, s.y1, s.r, *frame)) {
                    // A canvas arc from 0 to a quarter turn runs from the right to the bottom; in
                    // the file it goes from 270 to 0 degrees, counter-clockwise.
                    e->arc = std::pair{Degrees(-to), Degrees(-from)};
                    entities_.push_back(*e);
                }
                // The arcs stand in for the circle. If the frame shows no arc of it, the circle is
                // left out.
                continue;
            }
            entities_.push_back(*e);
        }
        for (const Entity& e : entities_) Extend(e);
        // With nothing placed, the extents are the canvas's own area, so the header and the view
        // still have a box to state.
        if (extents_.Empty()) {
            extents_.Add({0, 0});
            extents_.Add({canvas.ScaleWidth() * scale_, canvas.ScaleHeight() * scale_});
        }
    }

    const std::vector<Layer>& LayerTable() const { return layers_; }
    // Changeable so that DxfFile can fill in the handles; adding or moving layers here would break
    // the indices entities hold.
    std::vector<Layer>& LayerTable() { return layers_; }
    const std::vector<Entity>& Entities() const { return entities_; }
    const Box& Extents() const { return extents_; }

private:
    // Turns y over and scales: on a canvas 100 mm high at 0.5 units per millimetre, (10, 20)
    // becomes (5, 40).
    Point At(double xMm, double yMm) const { return {xMm * scale_, (height_ - yMm) * scale_}; }

    // Brings an angle into one positive turn, since fmod keeps the sign: -90 gives 270 and 450
    // gives 90.
    static double Degrees(double radians) {
        const double degrees = std::fmod(radians * 180 / std::numbers::pi, 360.0);
        return degrees < 0 ? degrees + 360 : degrees;
    }

    // Whether a circle meets the frame's edge, neither wholly inside nor
    // wholly outside it; the sheet's own marks lie wholly outside.
    static bool Crosses(const canvas::Shape& s, const QRectF& frame) {
        // A circle that touches the edge from inside counts as inside and stays whole. One that
        // touches it from outside counts as crossing, because the tests for outside are strict.
        const bool inside = s.x1 - s.r >= frame.left() && s.x1 + s.r <= frame.right() && s.y1 - s.r >= frame.top() &&
                            s.y1 + s.r <= frame.bottom();
        const bool outside = s.x1 + s.r < frame.left() || s.x1 - s.r > frame.right() || s.y1 + s.r < frame.top() ||
                             s.y1 - s.r > frame.bottom();
        return !inside && !outside;
    }

    void Layers(const std::vector<canvas::Shape>& shapes) {
        // Layer 0 is there in every file; it takes the colour of the first
        // shape drawn on it.
        layers_.push_back({"0", canvas::kBlack});
        index_.emplace("0", 0);
        bool zeroTaken = false;
        for (const canvas::Shape& s : shapes) {
            const std::string name = LayerName(s.layer);
            // The size taken here is the index the new layer gets from the push below. A name
            // already present under another case changes nothing: "Roads" and then "ROADS" share
            // one layer, with the first one's spelling and colour.
            const auto [at, added] = index_.emplace(Folded(name), static_cast<int>(layers_.size()));
            if (added) layers_.push_back({name, s.colour});
            // Layer 0 was added before a shape was seen, so it starts black and takes its colour
            // at its first shape; zeroTaken stops later shapes from changing it.
            if (at->second == 0 && !zeroTaken) layers_.front().colour = s.colour;
            zeroTaken = zeroTaken || at->second == 0;
        }
    }

    // Has to clean and fold the name exactly as Layers does, or at() throws.
    int LayerIndex(const std::string& layer) const { return index_.at(Folded(LayerName(layer))); }

    // Gives the shape in the file's units, or nothing when it cannot be drawn: coordinates that
    // are not finite, a negative radius or an empty text. The layer is left at 0 for the
    // constructor to set.
    std::optional<Entity> Place(const canvas::Shape& s) const {
        Entity e;
        e.shape = &s;
        switch (s.kind) {
            case canvas::Shape::Kind::Line:
                if (!Finite({s.x1, s.y1, s.x2, s.y2})) return std::nullopt;
                e.points[0] = At(s.x1, s.y1);
                e.points[1] = At(s.x2, s.y2);
                return e;
            case canvas::Shape::Kind::Box:
                if (!Finite({s.x1, s.y1, s.x2, s.y2})) return std::nullopt;
                // Round the box, so that the closed polyline does not cross itself.
                e.points = {At(s.x1, s.y1), At(s.x2, s.y1), At(s.x2, s.y2), At(s.x1, s.y2)};
                return e;
            case canvas::Shape::Kind::Fill:
                if (!Finite({s.x1, s.y1, s.x2, s.y2})) return std::nullopt;
                // A SOLID takes its corners in the order 1, 2, 4, 3.
                e.points = {At(s.x1, s.y1), At(s.x2, s.y1), At(s.x1, s.y2), At(s.x2, s.y2)};
                return e;
            case canvas::Shape::Kind::Circle:
                if (!Finite({s.x1, s.y1, s.r}) || s.r < 0) return std::nullopt;
                e.points[0] = At(s.x1, s.y1);
                e.size = s.r * scale_;
                return e;
            case canvas::Shape::Kind::Text:
                if (!Finite({s.x1, s.y1}) || s.text.empty()) return std::nullopt;
                // The canvas places a text by its top-left corner; a DXF
                // text stands on its baseline.
                e.points[0] = At(s.x1, s.y1 + kAscent * kTextHeightMm);
                // A DXF height measures a capital, not the whole line of text, so the painter's
                // height is reduced before it is scaled.
                e.size = kCapHeight * kTextHeightMm * scale_;
                return e;
        }
        return std::nullopt;
    }

    // Grows the extents by what the entity covers on the sheet, so it needs the arc set before it
    // is called.
    void Extend(const Entity& e) {
        switch (e.shape->kind) {
            case canvas::Shape::Kind::Line:
                extents_.Add(e.points[0]);
                extents_.Add(e.points[1]);
                return;
            case canvas::Shape::Kind::Box:
            case canvas::Shape::Kind::Fill:
                for (const Point& p : e.points) extents_.Add(p);
                return;
            case canvas::Shape::Kind::Circle: {
                const Point c = e.points[0];
                if (!e.arc) {
                    extents_.Add({c.x - e.size, c.y - e.size});
                    extents_.Add({c.x + e.size, c.y + e.size});
                    return;
                }
                // Its ends, and the quarter points it passes.
                const auto [from, to] = *e.arc;
                // An arc may pass the zero angle: from 300 to 100 degrees it ends at 460, which
                // keeps the end above the start for the test below.
                const double end = to >= from ? to : to + 360;
                const auto on = [&](double degrees) {
                    const double radians = degrees * std::numbers::pi / 180;
                    extents_.Add({c.x + e.size * std::cos(radians), c.y + e.size * std::sin(radians)});
                };
                on(from);
                on(end);
                // Since end can lie beyond 360, the quarters run on to 720. From 300 to 460 the
                // arc passes 360 and 450, the circle's rightmost and topmost points, which its two
                // ends alone would miss.
                for (double quarter = 0; quarter < 720; quarter += 90)
                    if (quarter > from && quarter < end) on(quarter);
                return;
            }
            case canvas::Shape::Kind::Text: {
                // As far as the painter's font takes it; a reader's font
                // of the same height is about as wide.
                const QSizeF size = TextSizeMm(e.shape->text);
                // The baseline point, then the text's top-left and bottom-right corners; At turns
                // y over, and Add sorts out which is lower.
                extents_.Add(e.points[0]);
                extents_.Add(At(e.shape->x1, e.shape->y1));
                extents_.Add(At(e.shape->x1 + size.width(), e.shape->y1 + size.height()));
                return;
            }
        }
    }

    // File units per canvas millimetre.
    double scale_;
    // The canvas's height in millimetres, from which At measures y upwards.
    double height_;
    // An entity's layer is a position in this list, and layer "0" is at position 0.
    std::vector<Layer> layers_;
    std::map<std::string, int> index_;  // folded name to layer
    std::vector<Entity> entities_;
    Box extents_;
};

// The arc is asked for first, because a cut circle's shape is still of kind Circle.
const char* TypeOf(const Entity& e) {
    if (e.arc) return "ARC";
    switch (e.shape->kind) {
        case canvas::Shape::Kind::Line: return "LINE";
        case canvas::Shape::Kind::Box: return "LWPOLYLINE";
        case canvas::Shape::Kind::Fill: return "SOLID";
        case canvas::Shape::Kind::Circle: return "CIRCLE";
        case canvas::Shape::Kind::Text: return "TEXT";
    }
    return "LINE";
}

// The handles of what every file holds; its layers and entities follow.
enum Handle : int {
    // Numbering starts at 1, since 0 is written as the owner of what has none.
    kVportTable = 1,
    kVport,
    kLtypeTable,
    kByBlock,
    kByLayer,
    kContinuous,
    kLayerTable,
    kStyleTable,
    kStyle,
    kViewTable,
    kUcsTable,
    kAppidTable,
    kAcad,
    kDimstyleTable,
    kDimstyle,
    kBlockRecordTable,
    kModelRecord,
    kPaperRecord,
    kModelBlock,
    kModelEnd,
    kPaperBlock,
    kPaperEnd,
    kRoot,
    kGroups,
    kLayouts,
    kModelLayout,
    kPaperLayout,
    kMlineStyles,
    kMlineStyle,
    kPlotStyles,
    kNormalPlotStyle,
    // Has to stay last: the handles of layers and entities count on from here, and a name added
    // after it would share its number with a layer.
    kFirstFree,
};

// Writes a DXF R2000 file whose every table entry, block and object names
// its owner, as CAD programs expect; dxflib writes the group codes.
class DxfFile {
public:
    // Gives out handles in one run after the fixed ones. kFirstFree is 32, so two layers get 32
    // and 33, five entities 34 to 38, and the seed is 39. The drawing's lists may not grow after
    // this.
    DxfFile(DL_WriterA& dw, Drawing& drawing, int units) : dw_(dw), drawing_(drawing), units_(units) {
        int next = kFirstFree;
        for (Layer& layer : drawing_.LayerTable()) layer.handle = next++;
        firstEntity_ = next;
        handseed_ = next + static_cast<int>(drawing_.Entities().size());
    }

    // The order of the calls is the order of the sections in the file. Each helper opens and
    // closes its own section; the classes section is opened and closed here.
    void Write() {
        Header();
        dw_.sectionClasses();
        // Declares the object types Objects writes that are not built into the format.
        Class("ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault");
        Class("ACDBPLACEHOLDER", "AcDbPlaceHolder");
        Class("LAYOUT", "AcDbLayout");
        dw_.sectionEnd();
        Tables();
        Blocks();
        Entities();
        Objects();
        dw_.dxfEOF();
    }

private:
    // These helpers write one group code with its value at once, so the order of calls is the
    // order in the file, and a value belongs to the marker or name written before it.
    void Hex(int code, int handle) const { dw_.dxfHex(code, handle); }
    void Text(int code, const std::string& value) const { dw_.dxfString(code, value); }
    void Int(int code, int value) const { dw_.dxfInt(code, value); }
    void Real(int code, double value) const { dw_.dxfReal(code, value); }
    // Writes x under the code, y under the code plus 10 and z under the code plus 20: code 11
    // gives 11, 21 and 31. Points the format holds in two dimensions leave z out.
    void At(int code, Point p, bool withZ = true) const {
        Real(code, p.x);
        Real(code + 10, p.y);
        if (withZ) Real(code + 20, 0);
    }
    // Group 9 names a header variable; the values written next are its own.
    void Variable(const char* name) const { Text(9, name); }

    void Header() const {
        const Box& box = drawing_.Extents();
        dw_.sectionHeader();
        Variable("$ACADVER");
        Text(1, "AC1015");
        Variable("$DWGCODEPAGE");
        // Has to agree with the encoding DxfText produces, or characters beyond ASCII are read
        // wrongly.
        Text(3, "ANSI_1252");
        Variable("$INSBASE");
        At(10, {0, 0});
        Variable("$EXTMIN");
        At(10, box.min);
        Variable("$EXTMAX");
        At(10, box.max);
        Variable("$LIMMIN");
        At(10, box.min, false);
        Variable("$LIMMAX");
        At(10, box.max, false);
        Variable("$CLAYER");
        Text(8, "0");
        Variable("$TEXTSTYLE");
        Text(7, "Standard");
        Variable("$LUNITS");
        Int(70, 2);  // decimal
        Variable("$HANDSEED");
        // The next handle a program may give out when it adds something to the file; it has to lie
        // above those in use.
        Hex(5, handseed_);
        Variable("$INSUNITS");
        Int(70, units_);
        Variable("$MEASUREMENT");
        Int(70, 1);  // metric
        dw_.sectionEnd();
    }

    void Class(const char* name, const char* cppName) const {
        Text(0, "CLASS");
        Text(1, name);
        Text(2, cppName);
        Text(3, "ObjectDBX Classes");
        Int(90, 0);
        Int(280, 0);
        Int(281, 0);
    }

    // Opens a table and states how many entries follow; the caller writes that many and ends the
    // table.
    void Table(const char* name, int handle, int entries) const {
        Text(0, "TABLE");
        Text(2, name);
        Hex(5, handle);
        Hex(330, 0);
        Text(100, "AcDbSymbolTable");
        Int(70, entries);
    }

    // Writes the start common to table entries: type, own handle, the table as owner, and the two
    // subclass markers. The entry's own values have to follow directly.
    void Entry(const char* type, int handle, int table, const char* subclass, int handleCode = 5) const {
        Text(0, type);
        Hex(handleCode, handle);
        Hex(330, table);
        Text(100, "AcDbSymbolTableRecord");
        Text(100, subclass);
    }

    void Tables() const {
        dw_.sectionTables();

        Table("VPORT", kVportTable, 1);
        Entry("VPORT", kVport, kVportTable, "AcDbViewportTableRecord");
        Text(2, "*Active");
        Int(70, 0);
        At(10, {0, 0}, false);
        At(11, {1, 1}, false);
        // Opened, the view shows the whole drawing.
        const Box& box = drawing_.Extents();
        // A drawing of one horizontal line has no height; the least size keeps the division for
        // the view's aspect from being by zero.
        const double width = std::max(box.max.x - box.min.x, 1e-9);
        const double height = std::max(box.max.y - box.min.y, 1e-9);
        At(12, {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2}, false);
        At(13, {0, 0}, false);
        At(14, {1, 1}, false);
        At(15, {10, 10}, false);
        At(16, {0, 0}, false);
        Real(36, 1);
        At(17, {0, 0});
        // The view is given by its height and its aspect. Extents of 200 by 100 make a height of
        // 105, which leaves a margin of 5 %, and an aspect of 2.
        Real(40, height * 1.05);
        Real(41, width / height);
        Real(42, 50);
        Real(43, 0);
        Real(44, 0);
        Real(50, 0);
        Real(51, 0);
        Int(71, 0);
        Int(72, 100);
        Int(73, 1);
        Int(74, 3);
        Int(75, 0);
        Int(76, 0);
        Int(77, 0);
        Int(78, 0);
        dw_.tableEnd();

        Table("LTYPE", kLtypeTable, 3);
        for (const auto& [handle, name] :
             {std::pair{kByBlock, "ByBlock"}, {kByLayer, "ByLayer"}, {kContinuous, "Continuous"}}) {
            Entry("LTYPE", handle, kLtypeTable, "AcDbLinetypeTableRecord");
            Text(2, name);
            Int(70, 0);
            Text(3, name == std::string_view("Continuous") ? "Solid line" : "");
            Int(72, 65);
            Int(73, 0);
            Real(40, 0);
        }
        dw_.tableEnd();

        const std::vector<Layer>& layers = drawing_.LayerTable();
        Table("LAYER", kLayerTable, static_cast<int>(layers.size()));
        for (const Layer& layer : layers) {
            Entry("LAYER", layer.handle, kLayerTable, "AcDbLayerTableRecord");
            Text(2, layer.name);
            Int(70, 0);
            // The nearest index comes first and the exact colour after it, for readers that know
            // true colours.
            Int(62, NearestIndex(layer.colour));
            Int(420, TrueColour(layer.colour));
            Text(6, "Continuous");
            Int(370, -3);  // the default line weight
            // Points to the placeholder object that Objects writes under this handle; a layer and
            // that object have to name the same one.
            Hex(390, kNormalPlotStyle);
        }
        dw_.tableEnd();

        Table("STYLE", kStyleTable, 1);
        Entry("STYLE", kStyle, kStyleTable, "AcDbTextStyleTableRecord");
        Text(2, "Standard");
        Int(70, 0);
        // A style height of 0 leaves the height to each text, which Write states with the entity.
        Real(40, 0);
        Real(41, 1);
        Real(50, 0);
        Int(71, 0);
        Real(42, 2.5);
        Text(3, "txt");
        Text(4, "");
        dw_.tableEnd();

        Table("VIEW", kViewTable, 0);
        dw_.tableEnd();
        Table("UCS", kUcsTable, 0);
        dw_.tableEnd();

        Table("APPID", kAppidTable, 1);
        Entry("APPID", kAcad, kAppidTable, "AcDbRegAppTableRecord");
        Text(2, "ACAD");
        Int(70, 0);
        dw_.tableEnd();

        Table("DIMSTYLE", kDimstyleTable, 1);
        // The dimension style table has a subclass marker of its own after the common start.
        Text(100, "AcDbDimStyleTable");
        // A dimension style's handle goes under code 105 in place of 5.
        Entry("DIMSTYLE", kDimstyle, kDimstyleTable, "AcDbDimStyleTableRecord", 105);
        Text(2, "Standard");
        Int(70, 0);
        Hex(340, kStyle);
        dw_.tableEnd();

        Table("BLOCK_RECORD", kBlockRecordTable, 2);
        Entry("BLOCK_RECORD", kModelRecord, kBlockRecordTable, "AcDbBlockTableRecord");
        Text(2, "*Model_Space");
        // Block record and layout point to each other: here the record names its layout, and
        // Layout ends with the record's handle.
        Hex(340, kModelLayout);
        Entry("BLOCK_RECORD", kPaperRecord, kBlockRecordTable, "AcDbBlockTableRecord");
        Text(2, "*Paper_Space");
        Hex(340, kPaperLayout);
        dw_.tableEnd();

        dw_.sectionEnd();
    }

    void Blocks() const {
        dw_.sectionBlocks();
        for (const auto& [name, record, begin, end, paper] :
             {std::tuple{"*Model_Space", kModelRecord, kModelBlock, kModelEnd, false},
              {"*Paper_Space", kPaperRecord, kPaperBlock, kPaperEnd, true}}) {
            // Both blocks are written without content; the drawing's shapes go to the entities
            // section, with the model space record as their owner.
            Text(0, "BLOCK");
            Hex(5, begin);
            Hex(330, record);
            Text(100, "AcDbEntity");
            // Code 67 marks what lies in paper space; left out, it means model space.
            if (paper) Int(67, 1);
            Text(8, "0");
            Text(100, "AcDbBlockBegin");
            Text(2, name);
            Int(70, 0);
            At(10, {0, 0});
            Text(3, name);
            Text(1, "");
            Text(0, "ENDBLK");
            Hex(5, end);
            Hex(330, record);
            Text(100, "AcDbEntity");
            if (paper) Int(67, 1);
            Text(8, "0");
            Text(100, "AcDbBlockEnd");
        }
        dw_.sectionEnd();
    }

    void Entities() const {
        dw_.sectionEntities();
        // Counts on in the order of the list, as the constructor reckoned, so the last entity's
        // handle stays just below handseed_.
        int handle = firstEntity_;
        for (const Entity& e : drawing_.Entities()) Write(e, handle++);
        dw_.sectionEnd();
    }

    void Write(const Entity& e, int handle) const {
        const canvas::Shape& s = *e.shape;
        Text(0, TypeOf(e));
        Hex(5, handle);
        Hex(330, kModelRecord);
        Text(100, "AcDbEntity");
        const Layer& layer = drawing_.LayerTable()[static_cast<std::size_t>(e.layer)];
        Text(8, layer.name);
        // An entity without a colour takes its layer's, so a colour is written just where it
        // differs from the layer's.
        if (!(layer.colour == s.colour)) {
            Int(62, NearestIndex(s.colour));
            Int(420, TrueColour(s.colour));
        }
        switch (s.kind) {
            case canvas::Shape::Kind::Line:
                Text(100, "AcDbLine");
                At(10, e.points[0]);
                At(11, e.points[1]);
                return;
            case canvas::Shape::Kind::Box:
                Text(100, "AcDbPolyline");
                Int(90, 4);
                Int(70, 1);  // closed
                for (const Point& p : e.points) At(10, p, false);
                return;
            case canvas::Shape::Kind::Fill:
                Text(100, "AcDbTrace");
                // The corners go under codes 10 to 13 in the order Place put them, third and
                // fourth crossed; any other order draws a bow tie.
                for (int i = 0; i < 4; ++i) At(10 + i, e.points[static_cast<std::size_t>(i)]);
                return;
            case canvas::Shape::Kind::Circle:
                Text(100, "AcDbCircle");
                At(10, e.points[0]);
                Real(40, e.size);
                // An arc is a circle's data followed by a part of its own, so centre and radius
                // come first and the angles after a second marker.
                if (e.arc) {
                    Text(100, "AcDbArc");
                    Real(50, e.arc->first);
                    Real(51, e.arc->second);
                }
                return;
            case canvas::Shape::Kind::Text:
                Text(100, "AcDbText");
                At(10, e.points[0]);
                Real(40, e.size);
                // The encoding turns line breaks into spaces; a raw one would end the value and
                // throw the pairs of code and value out of step.
                Text(1, DxfText(s.text));
                Text(7, "Standard");
                // The format has this marker twice in a TEXT, the second time ahead of the
                // vertical alignment, which is left at its default.
                Text(100, "AcDbText");
                return;
        }
    }

    // Writes names paired with the handles of the objects they stand for. With another type given,
    // the caller adds that type's own part straight after the call.
    void Dictionary(int handle, int owner, std::initializer_list<std::pair<const char*, int>> entries,
                    const char* type = "DICTIONARY") const {
        Text(0, type);
        Hex(5, handle);
        Hex(330, owner);
        Text(100, "AcDbDictionary");
        Int(281, 1);
        for (const auto& [name, entry] : entries) {
            Text(3, name);
            Hex(350, entry);
        }
    }

    // Writes a layout, which begins with its plot settings. Codes 1 and 70 occur in both parts
    // with different meanings, so the subclass markers have to stay between them.
    void Layout(int handle, const char* name, int tab, int record, int flags) const {
        Text(0, "LAYOUT");
        Hex(5, handle);
        Hex(330, kLayouts);
        Text(100, "AcDbPlotSettings");
        Text(1, "");
        Text(2, "none_device");
        Text(4, "");
        Text(6, "");
        for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) Real(code, 0);
        Real(142, 1);
        Real(143, 1);
        Int(70, flags);
        Int(72, 1);  // millimetres
        Int(73, 0);
        Int(74, 5);
        Text(7, "");
        Int(75, 16);  // 1 : 1
        Real(147, 1);
        Real(148, 0);
        Real(149, 0);
        Text(100, "AcDbLayout");
        Text(1, name);
        Int(70, 1);
        Int(71, tab);
        const Box& box = drawing_.Extents();
        At(10, box.min, false);
        At(11, box.max, false);
        At(12, {0, 0});
        At(14, box.min);
        At(15, box.max);
        Real(146, 0);
        At(13, {0, 0});
        At(16, {1, 0});
        At(17, {0, 1});
        Int(76, 0);
        // The second 330 of this object: the first names the owning dictionary, this one the block
        // record the layout shows.
        Hex(330, record);
    }

    void Objects() const {
        dw_.sectionObjects();
        // The root dictionary has to be the first object of the section; readers reach the other
        // dictionaries through it.
        Dictionary(kRoot, 0,
                   {{"ACAD_GROUP", kGroups},
                    {"ACAD_LAYOUT", kLayouts},
                    {"ACAD_MLINESTYLE", kMlineStyles},
                    {"ACAD_PLOTSTYLENAME", kPlotStyles}});
        Dictionary(kGroups, kRoot, {});
        Dictionary(kLayouts, kRoot, {{"Model", kModelLayout}, {"Layout1", kPaperLayout}});
        Layout(kModelLayout, "Model", 0, kModelRecord, 1712);
        Layout(kPaperLayout, "Layout1", 1, kPaperRecord, 688);

        Dictionary(kMlineStyles, kRoot, {{"Standard", kMlineStyle}});
        Text(0, "MLINESTYLE");
        Hex(5, kMlineStyle);
        Hex(330, kMlineStyles);
        Text(100, "AcDbMlineStyle");
        Text(2, "Standard");
        Int(70, 0);
        Text(3, "");
        Int(62, 256);
        Real(51, 90);
        Real(52, 90);
        // The number of line elements that follow; it has to match the offsets in the loop below.
        Int(71, 2);
        for (double offset : {0.5, -0.5}) {
            Real(49, offset);
            Int(62, 256);
            Text(6, "BYLAYER");
        }

        Dictionary(kPlotStyles, kRoot, {{"Normal", kNormalPlotStyle}}, "ACDBDICTIONARYWDFLT");
        // Completes the dictionary begun by the call above: its extra marker, and the entry to use
        // when a name is not found.
        Text(100, "AcDbDictionaryWithDefault");
        Hex(340, kNormalPlotStyle);
        Text(0, "ACDBPLACEHOLDER");
        Hex(5, kNormalPlotStyle);
        Hex(330, kPlotStyles);
        dw_.sectionEnd();
    }

    // Neither the writer nor the drawing is owned; both have to outlive this object.
    DL_WriterA& dw_;
    Drawing& drawing_;
    int units_;
    int firstEntity_ = 0;
    int handseed_ = 0;  // above every handle
};

// dxflib's writer reports no write errors: a file cut short by a full
// disk is known by its missing end.
bool EndsComplete(const QString& path) {
    QFile file(path);
    // A file shorter than the tail read below cannot be a whole one.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
    // The last 16 bytes are enough for the end marker and its line break, which trimmed() takes
    // off, so a large file is not read whole.
    file.seek(file.size() - 16);
    return file.readAll().trimmed().endsWith("EOF");
}

// dxflib keeps quiet about a failed write: writing on at the end of the
// file it cut short meets the same failure, with the system's reason.
status::Message WhyCutShort(const QString& path) {
    QFile file(path);
    // Unbuffered, so that the failure shows in this write and not at closing. The 65536 line
    // breaks spoil the file, so this is for a scratch file that is given up anyway.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
        !screens::WriteAllOf(file, QByteArray(1 << 16, '\n')))
        return screens::Verbatim(file.errorString());
    // Reached when the file does not open or the added bytes do go in, for instance because space
    // has come free since.
    return status::Message::Text("the file could not be written whole");
}

// A file dxflib can write by name that is not where the drawing goes: one in
// memory where the system has them, else one in the temporary folder.
class ScratchFile {
public:
    ScratchFile() {
#ifdef __linux__
        // The close-on-exec flag keeps the descriptor from programs this one starts.
        fd_ = memfd_create("gridvale-dxf", MFD_CLOEXEC);
        if (fd_ >= 0) {
            // dxflib opens files by name, and a file in memory has none in a folder; its entry
            // under /proc leads to it while the descriptor is open.
            const QString name = QStringLiteral("/proc/self/fd/%1").arg(fd_);
            // Reached by its name only where /proc is there.
            if (::access(QFile::encodeName(name).constData(), W_OK) == 0) {
                name_ = name;
                return;
            }
            ::close(fd_);
            // Reset so that the destructor does not close the number again, when it may belong to
            // another file.
            fd_ = -1;
        }
#endif
        // If this fails too, name_ stays empty, which is how the caller learns of it. A temporary
        // file is removed with this object.
        if (temporary_.open()) name_ = temporary_.fileName();
    }
    ~ScratchFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Empty when no such file could be made.
    const QString& name() const {
        return name_;
    }
    // Tells of the temporary file alone, so it has meaning when name() is empty.
    QString error() const {
        return temporary_.errorString();
    }

private:
    // -1 when the temporary file is in use.
    int fd_ = -1;
    QTemporaryFile temporary_;
    QString name_;
};

}  // namespace

screens::Status SaveDxf(const canvas::Canvas& canvas, const screens::DrawingInfo& info, const QString& path,
                        const SheetWords& words) {
    // Ground in metres; a drawing without ground (a chart) in the paper
    // millimetres it is printed at.
    const double unitsPerMm = info.ground ? info.metresPerMm : PaperPerCanvas(info);
    // With a factor of 0, infinity or not-a-number the shapes would collapse to a point or be
    // without coordinates, so this is refused before a file is made.
    if (!std::isfinite(unitsPerMm) || unitsPerMm <= 0)
        return ExportFailure(path, status::Message::Text(info.ground ? "the drawing has no scale in metres"
                                                                     : "the drawing has no scale to draw it at"));
    // Refuses a device as well. ExportDrawing reaches one through WriteThroughStage, which calls
    // this with a plain name in its own folder.
    if (const screens::Status target = CheckTarget(path); !target.ok()) return target;

    // dxflib writes to a name of its own, away from the target; the whole
    // file then goes to the target as every other file does.
    const ScratchFile scratch;
    if (scratch.name().isEmpty()) return ExportFailure(path, screens::Verbatim(scratch.error()));
    {
        // The block makes sure the writer is closed and gone before the scratch file is read back.
        DL_WriterA dw(QFile::encodeName(scratch.name()).constData(), DL_Codes::AC1015);
        if (dw.openFailed()) return ExportFailure(path, status::Message::Text("the file could not be opened"));
        const Sheet sheet = MakeSheet(canvas, info, words);
        // Kept in a variable declared before drawing, whose entities point to its shapes. Without
        // sheet marks it is an unused empty canvas.
        const canvas::Canvas all = HasSheetMarks(info) ? SheetShapes(sheet) : canvas::Canvas(0, 0);
        // Both choices are existing constant canvases, so this passes one of them by reference; a
        // temporary copy would leave the entities pointing to shapes that are gone.
        Drawing drawing(HasSheetMarks(info) ? all : canvas, unitsPerMm,
                        HasSheetMarks(info) ? std::optional(sheet.frame) : std::nullopt);
        DxfFile(dw, drawing, info.ground ? kMetres : kMillimetres).Write();
        dw.close();
    }
    // Checked before the target is touched, so a file cut short leaves what was there as it was.
    if (!EndsComplete(scratch.name())) return ExportFailure(path, WhyCutShort(scratch.name()));
    QFile written(scratch.name());
    if (!written.open(QIODevice::ReadOnly)) return ExportFailure(path, screens::Verbatim(written.errorString()));
    const QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError) return ExportFailure(path, screens::Verbatim(written.errorString()));
    if (const screens::Status put = screens::WriteWholeFile(path, bytes); !put.ok())
        return ExportFailure(path, put.error());
    return screens::Status::Ok();
}

}  // namespace render
