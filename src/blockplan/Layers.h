#pragma once

#include "canvas/Colour.h"

// The layers the block plan puts its shapes on, so a DXF file or a test
// can pick out one kind of thing.
namespace blockplan::layers {

inline constexpr const char* kMeshAxes = "mesh axes";
inline constexpr const char* kDistanceCircles = "distance circles";
inline constexpr const char* kScaleBars = "scale bars";
inline constexpr const char* kScaleTexts = "scale texts";
inline constexpr const char* kChevron = "chevron";
inline constexpr const char* kKerbs = "kerbs";
inline constexpr const char* kParkingBays = "parking bays";
inline constexpr const char* kGreen = "green";
inline constexpr const char* kGardens = "gardens";
inline constexpr const char* kHouses = "houses";
inline constexpr const char* kLotLines = "lot lines";
inline constexpr const char* kRoofHatching = "roof hatching";
inline constexpr const char* kNeighbouringRows = "neighbouring rows";
inline constexpr const char* kPaths = "paths";

}  // namespace blockplan::layers

// The plan's colours, which GIS styles follow too.
namespace blockplan::colours {

inline constexpr canvas::Colour kVergeGreen = canvas::RGB(0, 250, 0);
inline constexpr canvas::Colour kLotGreen = canvas::RGB(100, 250, 100);
inline constexpr canvas::Colour kHouseRed = canvas::RGB(250, 100, 100);

}  // namespace blockplan::colours
