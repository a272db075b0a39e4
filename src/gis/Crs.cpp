#include "gis/Crs.h"

#include <proj.h>

#include <memory>
#include <string>

namespace gis {

namespace {

struct Context {
    PJ_CONTEXT* context = proj_context_create();
    ~Context() { proj_context_destroy(context); }
};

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

}  // namespace

std::optional<status::Message> CrsProblem(int epsg) {
    const auto code = status::Message::Verbatim(std::to_string(epsg));
    Context context;
    // PROJ logs an unknown code to standard error; the message says it.
    proj_log_level(context.context, PJ_LOG_NONE);
    const Object crs{FromDatabase(context.context, epsg)};
    if (!crs.object) return status::Message::Of(status::Code::kCrsUnknown, {code});
    if (proj_get_type(crs.object) != PJ_TYPE_PROJECTED_CRS)
        return status::Message::Of(status::Code::kCrsNotProjected, {code});
    return std::nullopt;
}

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
