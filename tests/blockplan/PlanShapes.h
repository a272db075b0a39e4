#pragma once

// Splits a recorded block plan into its parts, in the order the plan is
// drawn, so that tests name what they look at ("the kerb chains", "the left
// row's lines") instead of counting indices.

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Tolerance.h"
#include "canvas/Canvas.h"

namespace canvas {

// Readable shapes in GoogleTest messages.
inline void PrintTo(const canvas::Shape& s, std::ostream* os) {
    static const char* const kKinds[] = {"Line", "Box", "Fill", "Circle", "Text"};
    *os << kKinds[static_cast<int>(s.kind)] << " (" << s.x1 << ", " << s.y1 << ")";
    if (s.kind == canvas::Shape::Kind::Circle) {
        *os << " r " << s.r;
    } else if (s.kind == canvas::Shape::Kind::Text) {
        *os << " \"" << s.text << "\"";
    } else {
        *os << " -> (" << s.x2 << ", " << s.y2 << ")";
    }
    *os << " rgb(" << s.colour.r << "," << s.colour.g << "," << s.colour.b << ")";
    if (s.style == canvas::LineStyle::DashDot) *os << " dash-dot";
}

}  // namespace canvas

namespace planshapes {

using canvas::Shape;

struct Point {
    double x = 0;
    double y = 0;
};

inline Point Start(const canvas::Shape& s) {
    return {s.x1, s.y1};
}
inline Point End(const canvas::Shape& s) {
    return {s.x2, s.y2};
}
inline bool Near(double a, double b) {
    return std::fabs(a - b) <= kMmTolerance;
}
inline bool Near(Point a, Point b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

inline std::ostream& operator<<(std::ostream& os, Point p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

// Every recorded field, exactly: two drawings from the same values must agree bit for bit.
inline bool SameShape(const canvas::Shape& a, const canvas::Shape& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.r == b.r &&
           a.text == b.text && a.colour == b.colour && a.style == b.style && a.penWidth == b.penWidth;
}

// One connected chain of lines: each starts where the one before ended.
struct Chain {
    std::vector<canvas::Shape> lines;
    Point Begin() const { return Start(lines.front()); }
    Point Finish() const { return End(lines.back()); }
};

// One row of lots and what follows it.
struct Row {
    std::optional<canvas::Shape> verge;
    canvas::Shape lots;
    canvas::Shape houses;
    std::vector<canvas::Shape> lines;       // lines between lots and roof hatch, in drawing order
    std::vector<canvas::Shape> neighbours;  // outlines of the neighbouring houses drawn after the row
};

struct PlanParts {
    std::vector<canvas::Shape> axes;
    std::vector<canvas::Shape> circles;
    std::vector<canvas::Shape> verticalBar;  // the filled segments, bottom first
    std::vector<canvas::Shape> verticalBarLines;
    canvas::Shape verticalLabel;
    std::vector<canvas::Shape> horizontalBar;  // left first
    std::vector<canvas::Shape> horizontalBarLines;
    canvas::Shape horizontalLabel;
    std::vector<canvas::Shape> chevron;
    std::vector<Chain> kerbs;
    std::vector<Row> rows;  // left, right, above, below
    std::optional<canvas::Shape> backPathStrip;
    std::string problem;  // empty when the picture had the expected structure
};

inline const canvas::Colour kVergeGreen = canvas::RGB(0, 250, 0);
inline const canvas::Colour kLotGreen = canvas::RGB(100, 250, 100);
inline const canvas::Colour kHouseRed = canvas::RGB(250, 100, 100);

class Reader {
public:
    explicit Reader(const std::vector<canvas::Shape>& shapes) : shapes_(shapes) {}

    bool Next(canvas::Shape::Kind kind) const { return i_ < shapes_.size() && shapes_[i_].kind == kind; }
    bool NextFill(canvas::Colour colour) const {
        return Next(canvas::Shape::Kind::Fill) && shapes_[i_].colour == colour;
    }
    bool AtEnd() const { return i_ == shapes_.size(); }
    std::size_t Position() const { return i_; }

    // Exactly n shapes of the kind; false (and nothing taken) otherwise.
    bool Take(canvas::Shape::Kind kind, std::size_t n, std::vector<canvas::Shape>& out) {
        for (std::size_t k = 0; k < n; ++k) {
            if (!Next(kind)) return false;
        }
        out.insert(out.end(), shapes_.begin() + i_, shapes_.begin() + i_ + n);
        i_ += n;
        return true;
    }
    bool TakeOne(canvas::Shape::Kind kind, canvas::Shape& out) {
        if (!Next(kind)) return false;
        out = shapes_[i_++];
        return true;
    }
    std::vector<canvas::Shape> TakeWhile(canvas::Shape::Kind kind) {
        std::vector<canvas::Shape> out;
        while (Next(kind)) out.push_back(shapes_[i_++]);
        return out;
    }

private:
    const std::vector<canvas::Shape>& shapes_;
    std::size_t i_ = 0;
};

// Splits consecutive lines into chains wherever a line does not start where
// the one before it ended.
inline std::vector<Chain> SplitIntoChains(const std::vector<canvas::Shape>& lines) {
    std::vector<Chain> chains;
    for (const canvas::Shape& line : lines) {
        if (chains.empty() || !Near(chains.back().Finish(), Start(line))) chains.emplace_back();
        chains.back().lines.push_back(line);
    }
    return chains;
}

inline PlanParts ReadPlan(const std::vector<canvas::Shape>& shapes) {
    using Kind = canvas::Shape::Kind;
    PlanParts p;
    Reader r(shapes);
    auto fail = [&](const char* what) {
        std::ostringstream os;
        os << "unexpected shape for " << what << " at index " << r.Position();
        p.problem = os.str();
        return p;
    };
    if (!r.Take(Kind::Line, 4, p.axes)) return fail("mesh axes");
    if (!r.Take(Kind::Circle, 3, p.circles)) return fail("reference circles");
    p.verticalBar = r.TakeWhile(Kind::Fill);
    if (!r.Take(Kind::Line, 2, p.verticalBarLines)) return fail("vertical bar lines");
    if (!r.TakeOne(Kind::Text, p.verticalLabel)) return fail("vertical bar label");
    p.horizontalBar = r.TakeWhile(Kind::Fill);
    if (!r.Take(Kind::Line, 2, p.horizontalBarLines)) return fail("horizontal bar lines");
    if (!r.TakeOne(Kind::Text, p.horizontalLabel)) return fail("horizontal bar label");
    if (!r.Take(Kind::Line, 2, p.chevron)) return fail("chevron");
    p.kerbs = SplitIntoChains(r.TakeWhile(Kind::Line));
    for (int side = 1; side <= 4; ++side) {
        Row row;
        if (r.NextFill(kVergeGreen)) r.TakeOne(Kind::Fill, row.verge.emplace());
        if (!r.NextFill(kLotGreen) || !r.TakeOne(Kind::Fill, row.lots)) return fail("lots");
        if (!r.NextFill(kHouseRed) || !r.TakeOne(Kind::Fill, row.houses)) return fail("houses");
        row.lines = r.TakeWhile(Kind::Line);
        row.neighbours = r.TakeWhile(Kind::Box);
        p.rows.push_back(std::move(row));
    }
    if (r.NextFill(kVergeGreen)) r.TakeOne(Kind::Fill, p.backPathStrip.emplace());
    if (!r.AtEnd()) return fail("the end of the plan");
    return p;
}

}  // namespace planshapes
