/*
 * Turns a list of recorded shapes into SVG text in one pass and writes that text to a path for a
 * canvas. ToSvg does the whole conversion in memory, so the text can be had without a file;
 * WriteSvg takes the shapes and both sizes from the canvas and hands them on. Elements go out in
 * list order, which is SVG's painting order, so a later shape covers an earlier one.
 */
#pragma once

// Debugging aid: a recorded picture as an SVG file, to look at a drawing a
// test did not expect. Canvas millimetres become SVG user units.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/Canvas.h"

namespace planshapes {

inline std::string ToSvg(const std::vector<canvas::Shape>& shapes, double width, double height) {
    std::ostringstream svg;
    auto rgb = [](canvas::Colour c) {
        return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    };
    // The viewBox repeats the size given in mm, so coordinates go out unscaled. The white
    // rectangle must come first, or it would cover the drawing.
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "mm\" height=\"" << height
        << "mm\" viewBox=\"0 0 " << width << " " << height << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (const canvas::Shape& s : shapes) {
        const std::string dash = s.style == canvas::LineStyle::DashDot ? " stroke-dasharray=\"2 0.6 0.3 0.6\"" : "";
        const std::string stroke = " stroke=\"" + rgb(s.colour) + "\" stroke-width=\"0.15\"" + dash;
        switch (s.kind) {
            case canvas::Shape::Kind::Line:
                svg << "<line x1=\"" << s.x1 << "\" y1=\"" << s.y1 << "\" x2=\"" << s.x2 << "\" y2=\"" << s.y2 << "\""
                    << stroke << "/>\n";
                break;
            case canvas::Shape::Kind::Box:
            case canvas::Shape::Kind::Fill: {
                // The corners may come in either order, but SVG allows no negative width or
                // height. Corners (5,8) and (2,3) give x 2, y 3, width 3 and height 5.
                const double x = s.x1 < s.x2 ? s.x1 : s.x2;
                const double y = s.y1 < s.y2 ? s.y1 : s.y2;
                const double w = s.x1 < s.x2 ? s.x2 - s.x1 : s.x1 - s.x2;
                const double h = s.y1 < s.y2 ? s.y2 - s.y1 : s.y1 - s.y2;
                const std::string fill =
                    s.kind == canvas::Shape::Kind::Fill ? " fill=\"" + rgb(s.colour) + "\"" : " fill=\"none\"";
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"" << h << "\"" << fill
                    << stroke << "/>\n";
                break;
            }
            case canvas::Shape::Kind::Circle:
                svg << "<circle cx=\"" << s.x1 << "\" cy=\"" << s.y1 << "\" r=\"" << s.r << "\" fill=\"none\"" << stroke
                    << "/>\n";
                break;
            case canvas::Shape::Kind::Text:
                // With a hanging baseline y is the top of the letters; SVG's default would put
                // them above y.
                svg << "<text x=\"" << s.x1 << "\" y=\"" << s.y1 << "\" dominant-baseline=\"hanging\" font-size=\"3\">"
                    << s.text << "</text>\n";
                break;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}

inline void WriteSvg(const canvas::Canvas& canvas, const std::string& path) {
    std::ofstream(path) << ToSvg(canvas.Shapes(), canvas.ScaleWidth(), canvas.ScaleHeight());
}

}  // namespace planshapes
