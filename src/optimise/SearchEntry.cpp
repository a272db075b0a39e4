// The entry of the module libgridvale_optimise.so (see SearchModule.h).
#include "optimise/SearchModule.h"

namespace {

constexpr optimise::SearchFunctions kFunctions{&optimise::FindBest, &optimise::FindFront};

}  // namespace

extern "C" __attribute__((visibility("default"))) const void* gridvale_optimise_functions(unsigned long tableSize) {
    return tableSize == sizeof kFunctions ? &kFunctions : nullptr;
}
