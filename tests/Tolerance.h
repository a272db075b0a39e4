#pragma once

// Shared tolerance for geometry in canvas millimetres and for derived
// figures compared against hand-worked values.
inline constexpr double kMmTolerance = 1e-9;
inline constexpr double kFigureTolerance = 1e-6;
