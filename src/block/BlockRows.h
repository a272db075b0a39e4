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
