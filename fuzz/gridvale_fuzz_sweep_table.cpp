// libFuzzer entry: the properties of checks::CheckSweepTable on each input.

#include <cstdio>
#include <cstdlib>

#include "SweepTableCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto fault = checks::CheckSweepTable(data, size)) {
        std::fprintf(stderr, "property broken: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
