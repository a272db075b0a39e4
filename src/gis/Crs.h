#pragma once

#include <optional>
#include <string>
#include <variant>

#include "site/Placement.h"
#include "status/Message.h"

namespace gis {

// Why EPSG:epsg cannot place a plan (PROJ does not know it, or it is no
// projected system), or nothing.
std::optional<status::Message> CrsProblem(int epsg);

// How far past its system's area of use (PROJ's, in degrees of latitude and
// longitude) a reference point may lie: a system is used a little beyond
// the area it is made for, as a plan at a border is.
inline constexpr double kAreaOfUseMarginDegrees = 1;

// Why the placement's reference point lies outside the area its system is
// meant for, widened by kAreaOfUseMarginDegrees, or nothing; nothing too
// where PROJ knows no such area. A point PROJ cannot take back to latitude
// and longitude lies outside. The system is taken to pass CrsProblem.
std::optional<status::Message> AreaOfUseProblem(const site::Placement& placement);

// The system's name as PROJ has it (EPSG:28992 is "Amersfoort / RD New"),
// or why it cannot place a plan, as CrsProblem says.
std::variant<std::string, status::Message> CrsName(int epsg);

// Metres in one unit of the system's first axis; 1 where PROJ says none.
double MetresPerUnit(int epsg);

}  // namespace gis
