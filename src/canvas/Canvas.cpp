/*
 * Turns drawing calls into a list of shapes kept in call order. Add stamps each shape with the
 * style, pen width and layer in force at that moment, so these must be set before the call they
 * apply to. Line also moves the current point, from which LineTo, LineRel and Print start.
 */
#include "canvas/Canvas.h"

#include <utility>

namespace canvas {

Canvas::Canvas(double widthMm, double heightMm) : width_(widthMm), height_(heightMm) {}

// Line style and pen width survive, so a DashDot set earlier still applies to the next picture.
void Canvas::Cls() {
    shapes_.clear();
    layer_ = LayerName();
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::SetCurrent(double x, double y) {
    currentX_ = x;
    currentY_ = y;
}

void Canvas::Add(Shape shape) {
    shape.style = style_;
    shape.penWidth = penWidth_;
    shape.layer = layer_;
    shapes_.push_back(std::move(shape));
}

void Canvas::Line(double x1, double y1, double x2, double y2, Colour colour) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.colour = colour;
    Add(std::move(s));
    SetCurrent(x2, y2);
}

void Canvas::LineTo(double x2, double y2, Colour colour) {
    Line(currentX_, currentY_, x2, y2, colour);
}

void Canvas::LineRel(double dx, double dy, Colour colour) {
    // From (10, 20), a step of (5, -3) ends at (15, 17), which is higher up.
    Line(currentX_, currentY_, currentX_ + dx, currentY_ + dy, colour);
}

void Canvas::Box(double x1, double y1, double x2, double y2, Colour colour) {
    Line(x1, y1, x2, y2, colour);
    // Line has just appended this shape, so back() is it.
    shapes_.back().kind = Shape::Kind::Box;
}

void Canvas::FillBox(double x1, double y1, double x2, double y2, Colour colour) {
    Line(x1, y1, x2, y2, colour);
    shapes_.back().kind = Shape::Kind::Fill;
}

void Canvas::Circle(double x, double y, double radius, Colour colour) {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.x1 = x;
    s.y1 = y;
    s.r = radius;
    s.colour = colour;
    Add(std::move(s));
}

void Canvas::Print(const std::string& text, Colour colour) {
    Shape s;
    s.kind = Shape::Kind::Text;
    s.x1 = currentX_;
    s.y1 = currentY_;
    s.text = text;
    s.colour = colour;
    Add(std::move(s));
}

}  // namespace canvas
