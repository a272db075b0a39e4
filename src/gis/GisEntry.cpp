// The entry of the module libgridvale_gis.so (see GisModule.h).
#include "gis/Crs.h"
#include "gis/GisFile.h"
#include "gis/GisModule.h"

namespace {

// Filled by position, so the order has to follow the members of GisFunctions.
constexpr gis::GisFunctions kFunctions{&gis::WriteGisFile, &gis::CrsProblem, &gis::MetresPerUnit,
                                       &gis::AreaOfUseProblem, &gis::CrsName};

}  // namespace

// Null tells a caller built with a table of another size not to use this one.
extern "C" __attribute__((visibility("default"))) const void* gridvale_gis_functions(unsigned long tableSize) {
    return tableSize == sizeof kFunctions ? &kFunctions : nullptr;
}
