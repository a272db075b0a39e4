/*
 * Forwards the two searches to a module opened at run time, through the table of function pointers
 * it hands over. Open() must have returned Ok before either search is called.
 */
#include "optimise/SearchModule.h"

#include <cassert>

#include "modules/Module.h"

namespace optimise::plugin {

namespace {

modules::Opened Opened() {
    // The module's entry gives its table only for a size equal to its own, and null otherwise.
    return modules::Open({"libgridvale_optimise.so", "gridvale_optimise_functions", sizeof(SearchFunctions)});
}

// The table, which Open() has made sure of.
const SearchFunctions& Functions() {
    // Asked for anew on each search; no pointer is kept here.
    const void* functions = Opened().functions;
    assert(functions != nullptr && "optimise::plugin::Open() first");
    return *static_cast<const SearchFunctions*>(functions);
}

}  // namespace

status::Status Open() {
    const modules::Opened opened = Opened();
    if (opened.functions != nullptr) return status::Status::Ok();
    return status::Status::Error(status::Code::kSearchNotAvailable, {status::Message::Verbatim(opened.error)});
}

SearchResult FindBest(const Problem& problem, const SearchOptions& options, const Progress& progress,
                      const std::atomic<bool>& stop) {
    return Functions().findBest(problem, options, progress, stop);
}

SearchResult FindFront(const Problem& problem, const SearchOptions& options, const Progress& progress,
                       const std::atomic<bool>& stop) {
    return Functions().findFront(problem, options, progress, stop);
}

}  // namespace optimise::plugin
