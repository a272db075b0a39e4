/*
 * Answers questions about a coordinate system by its EPSG number, from PROJ's database: whether it
 * can place a plan, its name, its unit, and whether a placement's point lies in the area it is
 * meant for. Each function sets up a PROJ context of its own, silences its log, looks the system
 * up anew and releases everything on return, so no state is shared between calls.
 */
#include "gis/Crs.h"

#include <proj.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

namespace gis {

namespace {

// Declared before the objects made in it, so that it is destroyed after them.
struct Context {
    PJ_CONTEXT* context = proj_context_create();
    ~Context() { proj_context_destroy(context); }
};

// Owns a PROJ object, or null where a call failed. Not to be copied, as each copy would destroy
// the same object.
struct Object {
    PJ* object;
    ~Object() {
        if (object) proj_destroy(object);
    }
};

PJ* FromDatabase(PJ_CONTEXT* context, int epsg) {
    const std::string code = std::to_string(epsg);
    return proj_create_from_database(context, "EPSG", code.c_str(), PJ_CATEGORY_CRS, 0, nullptr);
}

// A coordinate as the program writes numbers: the shortest that reads back.
std::string Shortest(double value) {
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room. It writes no terminating zero, hence the end pointer.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

bool WithinArea(double lon, double lat, double west, double south, double east, double north) {
    const double m = kAreaOfUseMarginDegrees;
    // Negated so that a latitude that is not a number falls outside.
    if (!(lat >= south - m && lat <= north + m)) return false;
    // An area across the antimeridian has its west edge east of its east edge.
    if (west <= east) return lon >= west - m && lon <= east + m;
    // From 170 to -170 with a margin of 1, longitude -175 passes by being at most -169, while 0
    // passes neither test.
    return lon >= west - m || lon <= east + m;
}

}  // namespace

std::optional<status::Message> CrsProblem(int epsg) {
    const auto code = status::Message::Verbatim(std::to_string(epsg));
    Context context;
    // PROJ logs an unknown code to standard error; the message says it.
    proj_log_level(context.context, PJ_LOG_NONE);
    const Object crs{FromDatabase(context.context, epsg)};
    if (!crs.object) return status::Message::Of(status::Code::kCrsUnknown, {code});
    // A geographic system such as EPSG:4326 is known to PROJ but refused here, as its coordinates
    // are degrees.
    if (proj_get_type(crs.object) != PJ_TYPE_PROJECTED_CRS)
        return status::Message::Of(status::Code::kCrsNotProjected, {code});
    return std::nullopt;
}

std::variant<std::string, status::Message> CrsName(int epsg) {
    if (std::optional<status::Message> problem = CrsProblem(epsg)) return *problem;
    Context context;
    proj_log_level(context.context, PJ_LOG_NONE);
    const Object crs{FromDatabase(context.context, epsg)};
    const char* name = crs.object ? proj_get_name(crs.object) : nullptr;
    // Copied while crs is alive, since the name belongs to it.
    return std::string(name ? name : "");
}

std::optional<status::Message> AreaOfUseProblem(const site::Placement& placement) {
    Context context;
    proj_log_level(context.context, PJ_LOG_NONE);
    const Object crs{FromDatabase(context.context, placement.epsg)};
    double west = 0, south = 0, east = 0, north = 0;
    const char* area = nullptr;
    // PROJ gives -1000 for bounds it does not know; with no area to compare with, there is no
    // problem to report.
    if (!crs.object || !proj_get_area_of_use(context.context, crs.object, &west, &south, &east, &north, &area) ||
        west == -1000)
        return std::nullopt;
    const Object geographic{proj_crs_get_geodetic_crs(context.context, crs.object)};
    const Object raw{geographic.object ? proj_create_crs_to_crs_from_pj(context.context, crs.object, geographic.object,
                                                                        nullptr, nullptr)
                                       : nullptr};
    // Easting and northing in, longitude and latitude out, whatever the
    // systems' own axis orders.
    const Object toDegrees{raw.object ? proj_normalize_for_visualization(context.context, raw.object) : nullptr};
    // Stays false when no transformation can be made, so such a point is reported as outside.
    bool inside = false;
    if (toDegrees.object) {
        const PJ_COORD point = proj_coord(placement.x, placement.y, 0, 0);
        const PJ_COORD degrees = proj_trans(toDegrees.object, PJ_FWD, point);
        const PJ_COORD back = proj_trans(toDegrees.object, PJ_INV, degrees);
        // Far outside, a projection may give degrees that lead elsewhere.
        const double tolerance = 1e-6 * std::max({1.0, std::fabs(placement.x), std::fabs(placement.y)});
        inside = std::isfinite(degrees.lp.lam) && std::isfinite(degrees.lp.phi) &&
                 std::fabs(back.xy.x - placement.x) <= tolerance && std::fabs(back.xy.y - placement.y) <= tolerance &&
                 WithinArea(degrees.lp.lam, degrees.lp.phi, west, south, east, north);
    }
    if (inside) return std::nullopt;
    std::string name = area ? area : "";
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    using status::Message;
    return Message::Of(status::Code::kPlacementOutsideArea,
                       {Message::Verbatim(Shortest(placement.x)), Message::Verbatim(Shortest(placement.y)),
                        Message::Verbatim(std::to_string(placement.epsg)), Message::Verbatim(name)});
}

// 0.3048 for a system in international feet. An unknown system, a failed lookup or a factor not
// above 0 gives 1.
double MetresPerUnit(int epsg) {
    Context context;
    proj_log_level(context.context, PJ_LOG_NONE);
    const Object crs{FromDatabase(context.context, epsg)};
    if (!crs.object) return 1;
    const Object system{proj_crs_get_coordinate_system(context.context, crs.object)};
    double factor = 1;
    if (!system.object ||
        !proj_cs_get_axis_info(context.context, system.object, 0, nullptr, nullptr, nullptr, &factor, nullptr, nullptr,
                               nullptr) ||
        !(factor > 0))
        return 1;
    return factor;
}

}  // namespace gis
