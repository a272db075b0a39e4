#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "canvas/Colour.h"

namespace canvas {

enum class LineStyle { Solid, DashDot };

// The name of a layer. The shapes of a layer share one, so recording or
// copying a shape copies no text: a wide network has thousands of shapes.
class LayerName {
public:
    LayerName() = default;
    explicit LayerName(std::string name)
        : name_(name.empty() ? nullptr : std::make_shared<const std::string>(std::move(name))) {}

    const std::string& str() const { return name_ ? *name_ : Empty(); }
    operator const std::string&() const { return str(); }
    bool empty() const { return name_ == nullptr; }

    friend bool operator==(const LayerName& a, const LayerName& b) { return a.name_ == b.name_ || a.str() == b.str(); }
    friend bool operator==(const LayerName& a, std::string_view b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const LayerName& layer) { return out << layer.str(); }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<const std::string> name_;
};

// One recorded drawing operation. All coordinates are canvas millimetres,
// origin top-left, y pointing down.
struct Shape {
    enum class Kind { Line, Box, Fill, Circle, Text };
    Kind kind = Kind::Line;
    // Line: from (x1, y1) to (x2, y2). Box and Fill: the rectangle between
    // the two corners, in whatever order they were given. Circle: centre
    // (x1, y1), radius r. Text: top-left corner (x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double r = 0;
    std::string text;
    Colour colour = kBlack;
    LineStyle style = LineStyle::Solid;
    double penWidth = 1;
    // What the shape is part of ("kerbs", a network level's name): the
    // layers of a DXF file. Empty when the drawing code set none.
    LayerName layer;
};

// The outside size of both screens' canvas is 5000 x 7500 twips; a fixed
// single border of 2 pixels (30 twips) a side leaves the inner area.
inline constexpr double kTwipsPerMm = 1440.0 / 25.4;
inline constexpr double kCanvasOuterWidthTwips = 5000;
inline constexpr double kCanvasOuterHeightTwips = 7500;
inline constexpr double kCanvasBorderTwips = 30;
inline constexpr double kCanvasInnerWidthMm = (kCanvasOuterWidthTwips - 2 * kCanvasBorderTwips) / kTwipsPerMm;
inline constexpr double kCanvasInnerHeightMm = (kCanvasOuterHeightTwips - 2 * kCanvasBorderTwips) / kTwipsPerMm;

// One pixel of the screens' canvas, laid out at 96 dpi, in millimetres.
inline constexpr double kScreenPixelMm = 25.4 / 96;
// What a canvas shows apart when nobody said what it is drawn for: finer
// than any screen or bitmap, so vector files keep nearly everything.
inline constexpr double kFinestDetailMm = 0.05;

// A millimetre canvas that keeps its picture as a list of shapes. It
// draws nothing itself: the render layer paints the list onto a widget, an image
// or an SVG file.
class Canvas {
public:
    Canvas(double widthMm = kCanvasInnerWidthMm, double heightMm = kCanvasInnerHeightMm);

    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }

    // The smallest distance, in canvas millimetres, that the picture's
    // target shows apart. Drawing code draws repeated detail finer than
    // this as the area it covers, which keeps the shape count bounded
    // without changing what can be seen. Cls keeps it.
    double FinestDetail() const { return finestDetail_; }
    void SetFinestDetail(double mm) { finestDetail_ = mm > 0 ? mm : kFinestDetailMm; }

    // Clears the picture to white and puts the current point at the origin.
    void Cls();

    void SetDrawWidth(double width) { penWidth_ = width; }
    void SetDrawStyle(LineStyle style) { style_ = style; }
    LineStyle DrawStyle() const { return style_; }
    // The layer every following shape is recorded on; Cls sets none.
    void SetLayer(std::string layer) { layer_ = LayerName(std::move(layer)); }
    const std::string& Layer() const { return layer_.str(); }

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrent(double x, double y);

    // Each of these leaves the current point at the second point.
    void Line(double x1, double y1, double x2, double y2, Colour colour = kBlack);
    // A line from the current point to (x2, y2).
    void LineTo(double x2, double y2, Colour colour = kBlack);
    // A line from the current point by (dx, dy).
    void LineRel(double dx, double dy, Colour colour = kBlack);
    void Box(double x1, double y1, double x2, double y2, Colour colour = kBlack);
    void FillBox(double x1, double y1, double x2, double y2, Colour colour = kBlack);

    // Does not move the current point.
    void Circle(double x, double y, double radius, Colour colour = kBlack);
    // Writes text with its top-left corner at the current point, which it
    // leaves where it is.
    void Print(const std::string& text, Colour colour = kBlack);

    // Records a shape as it is, its layer, style and pen included: for
    // putting the shapes of one picture into another. Moves nothing.
    void AddShape(Shape shape) { shapes_.push_back(std::move(shape)); }

    const std::vector<Shape>& Shapes() const { return shapes_; }

private:
    void Add(Shape shape);

    double width_;
    double height_;
    double finestDetail_ = kFinestDetailMm;
    double currentX_ = 0;
    double currentY_ = 0;
    double penWidth_ = 1;
    LineStyle style_ = LineStyle::Solid;
    LayerName layer_;
    std::vector<Shape> shapes_;
};

}  // namespace canvas
