/*
 * Evaluates a sweep's variants in chunks on several threads and passes their text to a sink in
 * variant order. RunSweep works in rounds of one chunk per thread; while the calling thread writes
 * one round, the next is already evaluated in the background. Each chunk is filled by one thread
 * alone, and its counts and bins join the result once the sink has taken its text. Chart spots are
 * kept as packed integers in sets, so duplicates drop out.
 */
#include "sweep/SweepRun.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>
#include <tuple>
#include <unordered_set>

namespace sweep {

namespace {

// Rows one thread evaluates before handing them over: large enough that
// starting threads costs nothing, small enough to stop quickly.
constexpr std::uint64_t kChunkRows = 4096;

constexpr double kGsiBins = 400;
constexpr double kFsiBins = 100;

struct Chunk {
    std::string text;
    std::uint64_t evaluated = 0;
    std::uint64_t written = 0;
    std::uint64_t refused = 0;
    bool complete = false;
    std::unordered_set<std::uint64_t> bins;
};

std::uint64_t BinOf(const VariantOutcome& outcome) {
    const auto g = static_cast<std::uint64_t>(std::clamp(std::floor(outcome.gsi * kGsiBins), 0.0, 1e6));
    const auto f = static_cast<std::uint64_t>(std::clamp(std::floor(outcome.fsi * kFsiBins), 0.0, 1e9));
    return (g << 40) | (f << 1) | (outcome.meetsNorms ? 1 : 0);
}

// Undoes BinOf's packing, but gives the middle of the step: steps 200 and 125 become 0.50125 and
// 1.255.
CloudPoint PointOf(std::uint64_t bin) {
    return {(static_cast<double>(bin >> 40) + 0.5) / kGsiBins,
            (static_cast<double>((bin >> 1) & ((std::uint64_t{1} << 39) - 1)) + 0.5) / kFsiBins, (bin & 1) != 0};
}

}  // namespace

// Of 10 variants in 3 shards, shard 0 takes 9 / 3 + 1 = 4 and shard 1 takes 8 / 3 + 1 = 3. The
// test against total keeps the unsigned subtraction from wrapping; shardCount must not be 0.
std::uint64_t ShardVariantCount(std::uint64_t total, std::uint64_t shardIndex, std::uint64_t shardCount) {
    return shardIndex < total ? (total - shardIndex - 1) / shardCount + 1 : 0;
}

SweepResult RunSweep(const VariantEvaluator& evaluator, const SweepOptions& options,
                     const std::function<bool(std::string_view)>& sink,
                     const std::function<void(std::uint64_t, std::uint64_t)>& progress, const std::atomic<bool>& stop) {
    SweepResult result;
    const std::uint64_t shardCount = std::max<std::uint64_t>(options.shardCount, 1);
    const std::uint64_t count = ShardVariantCount(evaluator.VariantCount(), options.shardIndex, shardCount);
    const unsigned threads = std::max(options.threads, 1u);
    const std::uint64_t roundRows = kChunkRows * threads;
    std::atomic<bool> halt{false};  // the sink failed
    auto stopped = [&] { return stop.load(std::memory_order_relaxed) || halt.load(std::memory_order_relaxed); };

    auto evaluateChunk = [&](std::uint64_t first, std::uint64_t end, Chunk& chunk) {
        Scratch scratch;
        for (std::uint64_t position = first; position < end; ++position) {
            // Checked between rows only, so a chunk cut short still ends with a whole row;
            // complete then stays false.
            if (stopped()) return;
            const std::uint64_t index = options.shardIndex + position * shardCount;
            const size_t before = chunk.text.size();
            const VariantOutcome outcome = evaluator.Evaluate(index, options.keepOnlyPassing, scratch, chunk.text);
            ++chunk.evaluated;
            if (chunk.text.size() != before) ++chunk.written;
            if (outcome.refused) ++chunk.refused;
            if (options.collectCloud && !outcome.refused && (outcome.meetsNorms || !options.keepOnlyPassing) &&
                std::isfinite(outcome.gsi) && std::isfinite(outcome.fsi))
                chunk.bins.insert(BinOf(outcome));
        }
        chunk.complete = true;
    };
    auto evaluateRound = [&](std::uint64_t start) {
        std::vector<Chunk> chunks(threads);
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            const std::uint64_t first = std::min(count, start + t * kChunkRows);
            const std::uint64_t end = std::min(count, first + kChunkRows);
            // The last chunk runs on this thread, so a round starts one worker fewer than threads.
            // Past count, first equals end and the chunk is empty but complete.
            if (t + 1 == threads)
                evaluateChunk(first, end, chunks[t]);
            else
                workers.emplace_back(evaluateChunk, first, end, std::ref(chunks[t]));
        }
        for (std::thread& worker : workers) worker.join();
        return chunks;
    };

    if (options.header && !sink(evaluator.Header())) {
        result.sinkFailed = true;
        return result;
    }
    std::unordered_set<std::uint64_t> bins;
    // The next round is evaluated while this one is written.
    std::future<std::vector<Chunk>> next;
    if (count > 0) next = std::async(std::launch::async, evaluateRound, 0);
    for (std::uint64_t start = 0; start < count && !result.interrupted && !result.sinkFailed; start += roundRows) {
        // get() empties next, and it is refilled only if nothing had stopped the run.
        if (!next.valid()) {  // stopped between two rounds
            result.interrupted = true;
            break;
        }
        std::vector<Chunk> round = next.get();
        if (start + roundRows < count && !stopped())
            next = std::async(std::launch::async, evaluateRound, start + roundRows);
        for (Chunk& chunk : round) {
            if (!chunk.text.empty() && !sink(chunk.text)) {
                result.sinkFailed = true;
                halt = true;
                break;
            }
            result.evaluated += chunk.evaluated;
            result.written += chunk.written;
            result.refused += chunk.refused;
            bins.merge(chunk.bins);
            // Rows after a gap must not reach the sink: once a chunk is cut short, the later ones
            // of its round are dropped, even finished ones.
            if (!chunk.complete) {
                result.interrupted = true;
                break;
            }
        }
        if (progress) progress(result.evaluated, count);
    }
    // A round may still be running after an early exit, and it uses this function's locals by
    // reference.
    if (next.valid()) next.wait();
    if (options.collectCloud) {
        for (std::uint64_t bin : bins) result.cloud.push_back(PointOf(bin));
        std::sort(result.cloud.begin(), result.cloud.end(), [](const CloudPoint& a, const CloudPoint& b) {
            return std::tie(a.gsi, a.fsi, a.meetsNorms) < std::tie(b.gsi, b.fsi, b.meetsNorms);
        });
    }
    return result;
}

}  // namespace sweep
