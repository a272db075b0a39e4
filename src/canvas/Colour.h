/*
 * Holds a colour as three integers compared by value; RGB stores its arguments unclamped, so
 * callers keep the range.
 */
#pragma once

namespace canvas {

// Colour components 0..255.
struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

inline constexpr Colour RGB(int r, int g, int b) {
    return Colour{r, g, b};
}

}  // namespace canvas
