#include "sweep/SweepRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "sweep/ZstdFrame.h"

namespace sweep {

namespace {

// Rows of one piece of work. Pieces start at multiples of this in the
// whole sweep, not the shard, so a compressed shard's frames, bar its first
// and last, are the whole run's. Large enough that handing a piece over costs nothing, small enough
// to stop quickly and to keep a few per thread in memory.
constexpr std::uint64_t kChunkRows = 2048;
// Pieces evaluated ahead of the one being written, per thread: a thread
// that finishes early takes the next piece instead of waiting for the
// slowest one.
constexpr std::uint64_t kChunksAheadPerThread = 3;
// How often a thread that waits looks at the stop flag, which a signal
// handler raises without waking anyone.
constexpr auto kStopPoll = std::chrono::milliseconds(20);

constexpr double kGsiBins = 400;
constexpr double kFsiBins = 100;

struct Chunk {
    std::uint64_t number = 0;  // which piece it holds
    bool ready = false;        // evaluated, waiting to be written
    std::string text;
    std::string frame;  // text compressed, for Encoding::Zstd
    std::string error;  // why compressing failed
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

VariantRange ShardRange(std::uint64_t total, std::uint64_t shardIndex, std::uint64_t shardCount) {
    shardCount = std::max<std::uint64_t>(shardCount, 1);
    if (shardIndex >= shardCount) return {total, total};
    const std::uint64_t each = total / shardCount, extra = total % shardCount;
    const std::uint64_t first = shardIndex * each + std::min(shardIndex, extra);
    return {first, first + each + (shardIndex < extra ? 1 : 0)};
}

std::uint64_t ShardVariantCount(std::uint64_t total, std::uint64_t shardIndex, std::uint64_t shardCount) {
    const VariantRange range = ShardRange(total, shardIndex, shardCount);
    return range.end - range.first;
}

SweepResult RunSweep(const VariantEvaluator& evaluator, const SweepOptions& options,
                     const std::function<bool(std::string_view)>& sink,
                     const std::function<void(std::uint64_t, std::uint64_t)>& progress, const std::atomic<bool>& stop) {
    SweepResult result;
    const VariantRange range = ShardRange(evaluator.VariantCount(), options.shardIndex, options.shardCount);
    const std::uint64_t count = range.end - range.first;
    const std::uint64_t firstChunk = range.first / kChunkRows;
    const std::uint64_t chunks = count == 0 ? 0 : (range.end - 1) / kChunkRows + 1 - firstChunk;
    const unsigned threads =
        static_cast<unsigned>(std::clamp<std::uint64_t>(options.threads, 1, std::max<std::uint64_t>(chunks, 1)));
    const bool compress = options.encoding == Encoding::Zstd;

    std::atomic<bool> halt{false};  // the sink failed
    auto stopped = [&] { return stop.load(std::memory_order_relaxed) || halt.load(std::memory_order_relaxed); };

    // Pieces go round a ring of slots: piece n waits for slot n % ring to
    // be written before taking it, which bounds the memory held.
    std::vector<Chunk> ring(std::min<std::uint64_t>(chunks, std::uint64_t{threads} * kChunksAheadPerThread + 1));
    std::mutex mutex;
    std::condition_variable writable;  // a slot was filled
    std::condition_variable freed;     // a slot was written
    std::uint64_t done = 0;            // pieces written, in order
    std::atomic<std::uint64_t> nextChunk{0};
    unsigned working = threads;

    auto evaluate = [&](Chunk& chunk, std::uint64_t number, Scratch& scratch) {
        const std::uint64_t first = std::max(range.first, (firstChunk + number) * kChunkRows);
        const std::uint64_t end = std::min(range.end, (firstChunk + number + 1) * kChunkRows);
        chunk.text.clear();
        chunk.bins.clear();
        chunk.evaluated = chunk.written = chunk.refused = 0;
        chunk.complete = false;
        for (std::uint64_t index = first; index < end; ++index) {
            if (stopped()) break;
            const size_t before = chunk.text.size();
            const VariantOutcome outcome = evaluator.Evaluate(index, options.keepOnlyPassing, scratch, chunk.text);
            ++chunk.evaluated;
            if (chunk.text.size() != before) ++chunk.written;
            if (outcome.refused) ++chunk.refused;
            if (options.collectCloud && !outcome.refused && (outcome.meetsNorms || !options.keepOnlyPassing) &&
                std::isfinite(outcome.gsi) && std::isfinite(outcome.fsi))
                chunk.bins.insert(BinOf(outcome));
        }
        chunk.complete = chunk.evaluated == end - first;
    };
    auto work = [&] {
        Scratch scratch;
        ZstdFrameWriter frames;
        for (;;) {
            const std::uint64_t number = nextChunk.fetch_add(1);
            if (number >= chunks) break;
            Chunk& chunk = ring[number % ring.size()];
            {
                std::unique_lock lock(mutex);
                while (number >= done + ring.size() && !stopped()) freed.wait_for(lock, kStopPoll);
                if (stopped()) break;
            }
            evaluate(chunk, number, scratch);
            chunk.frame.clear();
            chunk.error.clear();
            if (compress && !chunk.text.empty()) frames.Compress(chunk.text, chunk.frame, chunk.error);
            {
                const std::lock_guard lock(mutex);
                chunk.number = number;
                chunk.ready = true;
            }
            writable.notify_one();
        }
        {
            const std::lock_guard lock(mutex);
            --working;
        }
        writable.notify_one();
    };

    bool sentAnything = false;
    auto give = [&](std::string_view text) {
        sentAnything = true;
        if (sink(text)) return true;
        result.sinkFailed = true;
        halt = true;
        return false;
    };
    ZstdFrameWriter frames;
    std::string frame, error;
    auto giveText = [&](std::string_view text) {
        if (!compress) return give(text);
        if (!frames.Compress(text, frame, error)) {
            result.sinkFailed = true;
            halt = true;
            return false;
        }
        return give(frame);
    };

    if (options.header && !giveText(evaluator.Header())) return result;
    std::vector<std::thread> workers;
    workers.reserve(threads);
    if (chunks > 0)
        for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    std::unordered_set<std::uint64_t> bins;
    for (std::uint64_t number = 0; number < chunks; ++number) {
        Chunk& chunk = ring[number % ring.size()];
        {
            std::unique_lock lock(mutex);
            while (!(chunk.ready && chunk.number == number) && working > 0) writable.wait(lock);
            if (!(chunk.ready && chunk.number == number)) {
                // Every thread stopped before this piece.
                result.interrupted = true;
                break;
            }
        }
        if (compress && !chunk.error.empty()) {
            result.sinkFailed = true;
            halt = true;
            break;
        }
        const std::string& bytes = compress ? chunk.frame : chunk.text;
        if (!bytes.empty() && !give(bytes)) break;
        result.evaluated += chunk.evaluated;
        result.written += chunk.written;
        result.refused += chunk.refused;
        bins.merge(chunk.bins);
        const bool complete = chunk.complete;
        {
            const std::lock_guard lock(mutex);
            chunk.ready = false;
            ++done;
        }
        freed.notify_all();
        if (progress) progress(result.evaluated, count);
        if (!complete) {
            result.interrupted = true;
            break;
        }
    }
    if (stopped()) {
        halt = true;
        freed.notify_all();
    }
    for (std::thread& worker : workers) worker.join();
    // A compressed file holds at least one frame, or readers refuse it.
    if (compress && !sentAnything && !result.sinkFailed) giveText({});
    if (options.collectCloud) {
        for (std::uint64_t bin : bins) result.cloud.push_back(PointOf(bin));
        std::sort(result.cloud.begin(), result.cloud.end(), [](const CloudPoint& a, const CloudPoint& b) {
            return std::tie(a.gsi, a.fsi, a.meetsNorms) < std::tie(b.gsi, b.fsi, b.meetsNorms);
        });
    }
    return result;
}

}  // namespace sweep
