#pragma once

#include <cstdio>
#include <cstdlib>

#include "status/Status.h"

// A step a benchmark counts on: refused, it would time another case than
// the one named, so the run ends with the refusal's message.
inline void Checked(const status::Status& status) {
    if (status.ok()) return;
    std::fprintf(stderr, "benchmark step refused: %s\n", status.message().c_str());
    std::abort();
}
