#pragma once

#include <QPointF>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "render/Sheet.h"
#include "screens/DrawingInfo.h"

namespace render {

// The layer of the lines that say where a placed plan lies.
inline constexpr const char* kPlacementLayer = "placement";

// The width and height of the room the north arrow takes at the right of a
// sheet's top row, in canvas millimetres: more for a placed plan, whose
// arrow turns, than for one that is not.
double ArrowRoomMm(const screens::DrawingInfo& info);

// The unit vector on the sheet (canvas millimetres, y down) that the north
// arrow points along: up the drawing for a plan that is not placed, else
// the system's grid north, the way on the sheet site::Place takes to +Y.
QPointF NorthOnSheet(const screens::DrawingInfo& info);

// The arrow along NorthOnSheet with an "N" beyond its tip, in the room
// ArrowRoomMm at the right of a strip widthMm wide.
void DrawNorthArrow(canvas::Canvas& marks, double widthMm, const screens::DrawingInfo& info);

// What a sheet says of a placed plan, one line each: its system by name and
// code, the reference point (to a thousandth of its unit), the rotation (to
// a ten-thousandth of a degree), and that the arrow shows grid north; each
// worded by words, as the files word them when it is empty. None for a
// plan that is not placed.
std::vector<std::string> PlacementLines(const screens::DrawingInfo& info, const SheetWords& words = {});

// The words of those lines as the files write them, for translators.
std::vector<std::string> PlacementWords();

}  // namespace render
