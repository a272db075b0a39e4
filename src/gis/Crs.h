#pragma once

#include <optional>

#include "status/Message.h"

namespace gis {

// Why EPSG:epsg cannot place a plan (PROJ does not know it, or it is no
// projected system), or nothing.
std::optional<status::Message> CrsProblem(int epsg);

// Metres in one unit of the system's first axis; 1 where PROJ says none.
double MetresPerUnit(int epsg);

}  // namespace gis
