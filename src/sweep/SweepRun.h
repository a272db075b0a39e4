#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "sweep/VariantEvaluator.h"

namespace sweep {

// How the CSV text reaches the sink.
enum class Encoding {
    Plain,
    // zstd frames, one for the header and one for each run of rows, each
    // complete: frames concatenate, so shards' files do too.
    Zstd,
};

struct SweepOptions {
    // Shard shardIndex (from 0) of shardCount takes one contiguous block of
    // the variants (see ShardRange), so the shards' outputs concatenated in
    // order give the whole.
    std::uint64_t shardIndex = 0;
    std::uint64_t shardCount = 1;
    unsigned threads = 1;
    bool header = true;
    bool keepOnlyPassing = false;
    bool collectCloud = false;
    Encoding encoding = Encoding::Plain;
};

// A variant's place on the density chart, thinned: variants that fall on
// the same spot (1/400 of GSI, 1/100 of FSI) with the same verdict count once.
struct CloudPoint {
    double gsi;
    double fsi;
    bool meetsNorms;
    friend bool operator==(const CloudPoint&, const CloudPoint&) = default;
};

struct SweepResult {
    std::uint64_t evaluated = 0;  // variants whose rows were given to the sink
    std::uint64_t written = 0;    // rows written
    std::uint64_t refused = 0;
    bool interrupted = false;  // stop was raised before the end
    bool sinkFailed = false;
    std::vector<CloudPoint> cloud;  // sorted, when collected
};

// The variants [first, end) of total that shard shardIndex (from 0) of
// shardCount takes: total / shardCount each, and one more for each of the
// first total % shardCount shards.
struct VariantRange {
    std::uint64_t first = 0;
    std::uint64_t end = 0;
};
VariantRange ShardRange(std::uint64_t total, std::uint64_t shardIndex, std::uint64_t shardCount);

// Number of variants this shard takes out of total.
std::uint64_t ShardVariantCount(std::uint64_t total, std::uint64_t shardIndex, std::uint64_t shardCount);

// Evaluates this shard's variants on options.threads threads and gives the
// text to sink in variant order, in pieces of whole rows (whole frames when
// compressed); the bytes are the same whatever the number of threads. sink
// returns false when it could not write, which ends the run. progress, when
// set, is told after each piece how many of the shard's variants are done.
// Raising stop (from a signal handler, say) ends the run early: what the
// sink received is then a complete prefix of the whole output.
SweepResult RunSweep(const VariantEvaluator& evaluator, const SweepOptions& options,
                     const std::function<bool(std::string_view)>& sink,
                     const std::function<void(std::uint64_t done, std::uint64_t total)>& progress,
                     const std::atomic<bool>& stop);

}  // namespace sweep
