#pragma once

namespace block {

enum Side { kLeft = 1, kRight = 2, kAbove = 3, kBelow = 4 };

// The rows of the allotment grid, numbered as on the screen. Lengths in
// metres, surfaces in square metres unless the name says otherwise.
enum Row {
    kLotSurface = 1,
    kGroundFloorSurface = 2,
    kStoreys = 3,
    kRoofHeight = 4,
    kHouseWidth = 5,
    kLots = 6,
    kGardenAside = 7,
    kRowLength = 8,  // length of the row of lots with its side gardens
    kHouseDepth = 9,
    kHouseVolume = 10,  // cubic metres
    kFloorSpace = 11,
    kLotLength = 12,
    kGardenLength = 13,
    kRearGarden = 14,
    kFrontGarden = 15,
    kPavement = 16,
    kGreenVerge = 17,
    kParkingWidth = 18,
    kStreetWidth = 19,
    kBackPath = 20,
    kPlotDepth = 21,
    kSideSurface = 22,  // hectares
    kSideDensity = 23,  // houses per hectare
    kGreen = 24,
    kPaved = 25,
    kGreenPerHouse = 26,
    kPavedPerHouse = 27,
    kFloorDensity = 28,
    kHouses = 29,
    kParkingSpaces = 30,
};
inline constexpr int kRows = 30;

// What each row means, with its unit, for tooltips; index 0 is unused.
inline constexpr const char* kRowDescriptions[kRows + 1] = {
    "",
    "Surface of one lot, in m2",
    "Ground floor surface of one lot's houses, in m2",
    "Number of storeys of the houses",
    "Height of the roof above the top storey, in m",
    "Width of one house, in m",
    "Number of lots along this side of the block",
    "Width of the garden beside the end houses, in m",
    "Length of the row of houses with its side gardens, in m",
    "Depth of a house, in m",
    "Volume of the houses of one lot, in m3",
    "Floor space of the houses of one lot, in m2",
    "Length of a lot from street to back path, in m",
    "Length of the gardens of a lot, front and rear, in m",
    "Depth of the rear garden, in m",
    "Depth of the front garden, in m",
    "Width of the pedestrian pavement, in m",
    "Width of the green verge, in m",
    "Width of the parking strip, in m",
    "Width of the street's carriageway, in m",
    "Width of the path behind the gardens, in m",
    "Depth of this side's plot to the middle of its streets, in m",
    "Surface of this side's plot, in hectares",
    "Houses per hectare of this side's plot",
    "Common green of this side, in m2",
    "Paved area of this side, in m2",
    "Common green per house, in m2",
    "Paved area per house, in m2",
    "Floor space over plot surface (floor space index)",
    ("Houses on this side: houses per lot times lots (row 6); a lot has one house, above two storeys one per whole "
     "200 m3 of its volume (row 10)"),
    "Number of parking spaces along this side's street",
};

inline constexpr const char* kSideNames[5] = {"", "left", "right", "above", "below"};
// The sides in the order the screen shows their columns.
inline constexpr int kShownSides[4] = {kLeft, kAbove, kRight, kBelow};

// The cells the user types into; the others are calculated and locked.
// Rows 6 and 7 are typed only on the left, where they set the block's
// length; the back path is shared by left and right, so only the left
// takes it.
constexpr bool IsInputCell(int side, int row) {
    if (side < kLeft || side > kBelow || row < 1 || row > kRows) return false;
    if (row <= kHouseWidth || (row >= kFrontGarden && row <= kStreetWidth)) return true;
    if (row == kLots || row == kGardenAside) return side == kLeft;
    if (row == kBackPath) return side != kRight;
    return false;
}

}  // namespace block
