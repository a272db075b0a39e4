#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "site/Features.h"
#include "status/Message.h"

namespace site {

// Where the plan lies on its site: the reference point (see Features.h) at
// x, y of the system EPSG:epsg, in that system's units, and the plan's x
// axis turned counter-clockwise by rotation degrees.
struct Placement {
    int epsg = 28992;
    double x = 0;
    double y = 0;
    double rotation = 0;

    friend bool operator==(const Placement&, const Placement&) = default;
};

inline constexpr int kDefaultEpsg = 28992;
// Coordinates past this are refused: far beyond any projected system, and
// small enough that a double still holds them to a micrometre.
inline constexpr double kLargestCoordinate = 1e9;
inline constexpr double kLargestRotation = 360;

// A local point in the system's units: turned about the reference point,
// scaled from metres and moved to the placement's x, y.
Point Place(const Placement& placement, Point local, double metresPerUnit);

// The way to the system's grid north in the plan's local metres (east,
// north): the unit vector Place turns to the system's +Y. A plan turned
// counter-clockwise has its grid north turned clockwise from the plan's
// north by as much.
Point GridNorth(const Placement& placement);

// Why the numbers of a placement are refused (not finite, or past the
// limits above), or nothing; the system is checked apart, by PROJ.
std::optional<status::Message> PlacementProblem(const Placement& placement);

// Reads EPSG:CODE,X,Y[,ROTATION] with a point for decimals, as the command
// line gives it; the system is not looked up here.
std::variant<Placement, status::Message> ParsePlacement(std::string_view text);

}  // namespace site
