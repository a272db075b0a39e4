#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gis/GisFile.h"
#include "site/Features.h"
#include "site/Placement.h"
#include "status/Message.h"
#include "status/Status.h"

// GDAL and PROJ, with the hundred libraries they bring, live in the module
// libgridvale_gis.so, which the program opens the first time it writes a
// GIS file or asks about a coordinate system. The program calls these; each
// does what its namesake in GisFile.h or Crs.h does, and where the module
// cannot be opened it fails with a message that names the module and the
// reason.
namespace gis::plugin {

status::Status WriteGisFile(const std::string& path, const std::vector<site::Layer>& layers,
                            const std::optional<site::Placement>& placement, GisFormat format);

std::optional<status::Message> CrsProblem(int epsg);

std::optional<status::Message> AreaOfUseProblem(const site::Placement& placement);

std::variant<std::string, status::Message> CrsName(int epsg);

// Fills in metres (see gis::MetresPerUnit).
status::Status MetresPerUnit(int epsg, double& metres);

}  // namespace gis::plugin

namespace gis {

// The module's table; its entry is gridvale_gis_functions.
struct GisFunctions {
    status::Status (*writeGisFile)(const std::string&, const std::vector<site::Layer>&,
                                   const std::optional<site::Placement>&, GisFormat);
    std::optional<status::Message> (*crsProblem)(int epsg);
    double (*metresPerUnit)(int epsg);
    std::optional<status::Message> (*areaOfUseProblem)(const site::Placement&);
    std::variant<std::string, status::Message> (*crsName)(int epsg);
};

}  // namespace gis
