#pragma once

#include <string>

namespace modules {

// A module of the program: the file it is built as, and its entry, an
// extern "C" function that is given the size of the table of functions its
// caller knows and returns the module's table, or null when the sizes
// differ (a module of another build).
struct Module {
    const char* file;   // e.g. "libgridvale_gis.so"
    const char* entry;  // e.g. "gridvale_gis_functions"
    unsigned long tableSize;
};
using Entry = const void* (*)(unsigned long tableSize);

// What opening a module gave: its entry's result, or why there is none.
struct Opened {
    const void* functions = nullptr;
    // The system's words, naming the file, when functions is null.
    std::string error;
};

// Opens the module on the program's own run-time search path (its build
// folder in the build tree, LIBDIR/gridvale/modules beside an installed
// program) and calls its entry. A module stays open once opened. Safe from
// any thread; opening the same module again costs a lookup.
Opened Open(const Module& module);

}  // namespace modules
