/*
 * Forwards GIS calls to a table of function pointers that the module loader supplies. Each public
 * function asks for the table anew, then either passes its arguments straight through or turns the
 * loader's error into a status message. That message travels in whatever the return type offers:
 * an error status, a filled optional or the variant's message side.
 */
#include "gis/GisModule.h"

#include "modules/Module.h"

namespace gis::plugin {

namespace {

// The table, or why the module cannot be opened.
const GisFunctions* Functions(std::string& error) {
    // The size of this build's table goes along with the library and entry names, so a change to
    // GisFunctions changes what is asked for.
    const modules::Opened opened =
        modules::Open({"libgridvale_gis.so", "gridvale_gis_functions", sizeof(GisFunctions)});
    error = opened.error;
    return static_cast<const GisFunctions*>(opened.functions);
}

status::Message Unavailable(const std::string& error) {
    return status::Message::Of(status::Code::kGisNotAvailable, {status::Message::Verbatim(error)});
}

}  // namespace

status::Status WriteGisFile(const std::string& path, const std::vector<site::Layer>& layers,
                            const std::optional<site::Placement>& placement, GisFormat format) {
    std::string error;
    const GisFunctions* f = Functions(error);
    if (f == nullptr) return status::Status::Error(Unavailable(error));
    return f->writeGisFile(path, layers, placement, format);
}

// A message here may mean that the module did not open, not only that the module objects to the
// code.
std::optional<status::Message> CrsProblem(int epsg) {
    std::string error;
    const GisFunctions* f = Functions(error);
    if (f == nullptr) return Unavailable(error);
    return f->crsProblem(epsg);
}

std::optional<status::Message> AreaOfUseProblem(const site::Placement& placement) {
    std::string error;
    const GisFunctions* f = Functions(error);
    if (f == nullptr) return Unavailable(error);
    return f->areaOfUseProblem(placement);
}

std::variant<std::string, status::Message> CrsName(int epsg) {
    std::string error;
    const GisFunctions* f = Functions(error);
    if (f == nullptr) return Unavailable(error);
    return f->crsName(epsg);
}

// The table's function returns a bare double with no room for a failure, so the status carries it;
// metres stays untouched when the module cannot be opened.
status::Status MetresPerUnit(int epsg, double& metres) {
    std::string error;
    const GisFunctions* f = Functions(error);
    if (f == nullptr) return status::Status::Error(Unavailable(error));
    metres = f->metresPerUnit(epsg);
    return status::Status::Ok();
}

}  // namespace gis::plugin
