#pragma once

#include <atomic>

#include "optimise/Search.h"
#include "status/Status.h"

// pagmo, with TBB and Boost, lives in the module libgridvale_optimise.so,
// which the program opens the first time it searches. The program calls
// these; FindBest and FindFront do what their namesakes in Search.h do.
namespace optimise::plugin {

// Opens the module unless it is open; or why it cannot be opened, naming
// it. The searches below need it opened.
status::Status Open();

SearchResult FindBest(const Problem& problem, const SearchOptions& options, const Progress& progress,
                      const std::atomic<bool>& stop);
SearchResult FindFront(const Problem& problem, const SearchOptions& options, const Progress& progress,
                       const std::atomic<bool>& stop);

}  // namespace optimise::plugin

namespace optimise {

// The module's table; its entry is gridvale_optimise_functions.
struct SearchFunctions {
    SearchResult (*findBest)(const Problem&, const SearchOptions&, const Progress&, const std::atomic<bool>&);
    SearchResult (*findFront)(const Problem&, const SearchOptions&, const Progress&, const std::atomic<bool>&);
};

}  // namespace optimise
