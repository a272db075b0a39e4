// Variants a second through the sweep into a CSV that goes nowhere, on one
// and two threads, against two floors measured in the same run: the bare
// evaluator on one thread (the rows without the sweep's threads, order and
// sink) and writing the same rows' numbers alone.
#include <benchmark/benchmark.h>

#include "Checked.h"
#include "block/BlockValues.h"
#include "screens/BlockScreen.h"
#include "sweep/SweepRun.h"

namespace {

// 401 x 500 variants of the default block: enough for every thread to take
// many pieces of work, so starting and ending count for little.
sweep::VariantEvaluator Evaluator() {
    block::BlockModel base;
    base.LoadBlockDefaults();
    std::vector<sweep::VaryRange> ranges(2);
    Checked(sweep::ParseVaryRange("W5=4:8:0.01", ranges[0], screens::BlockScreen::IsInputCell));
    Checked(sweep::ParseVaryRange("W2=40:539:1", ranges[1], screens::BlockScreen::IsInputCell));
    return sweep::VariantEvaluator(base, std::move(ranges), {}, {});
}

void BM_SweepToNullSink(benchmark::State& state) {
    const sweep::VariantEvaluator evaluator = Evaluator();
    const std::atomic<bool> never{false};
    std::uint64_t bytes = 0;
    sweep::SweepOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        const sweep::SweepResult result = sweep::RunSweep(
            evaluator, options,
            [&](std::string_view text) {
                bytes += text.size();
                return true;
            },
            {}, never);
        benchmark::DoNotOptimize(result.written);
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(evaluator.VariantCount()));
}
BENCHMARK(BM_SweepToNullSink)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows compressed as the sweep writes a .csv.zst.
void BM_SweepToNullSinkZstd(benchmark::State& state) {
    const sweep::VariantEvaluator evaluator = Evaluator();
    const std::atomic<bool> never{false};
    std::uint64_t bytes = 0;
    sweep::SweepOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    options.encoding = sweep::Encoding::Zstd;
    for (auto _ : state) {
        const sweep::SweepResult result = sweep::RunSweep(
            evaluator, options,
            [&](std::string_view text) {
                bytes += text.size();
                return true;
            },
            {}, never);
        benchmark::DoNotOptimize(result.written);
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(evaluator.VariantCount()));
}
BENCHMARK(BM_SweepToNullSinkZstd)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the sweep's own cost: the evaluator's rows on the calling
// thread, kept in pieces as the sweep keeps them.
void BM_SweepFloorBareEvaluator(benchmark::State& state) {
    const sweep::VariantEvaluator evaluator = Evaluator();
    sweep::Scratch scratch;
    std::string text;
    for (auto _ : state) {
        std::uint64_t bytes = 0;
        for (std::uint64_t i = 0; i < evaluator.VariantCount(); ++i) {
            if (i % 2048 == 0) {
                bytes += text.size();
                text.clear();
            }
            evaluator.Evaluate(i, false, scratch, text);
        }
        benchmark::DoNotOptimize(bytes += text.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(evaluator.VariantCount()));
}
BENCHMARK(BM_SweepFloorBareEvaluator)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: one thread writing each variant's numbers (the base block's)
// as CSV text, without evaluating anything.
void BM_SweepFloorNumbersOnly(benchmark::State& state) {
    const sweep::VariantEvaluator evaluator = Evaluator();
    block::BlockModel base;
    base.LoadBlockDefaults();
    std::vector<double> values;
    block::BlockValuesOf(base, {}, values);
    std::string text;
    for (auto _ : state) {
        std::uint64_t bytes = 0;
        for (std::uint64_t i = 0; i < evaluator.VariantCount(); ++i) {
            text.clear();
            for (double value : values) {
                sweep::AppendNumber(text, value);
                text.push_back(',');
            }
            bytes += text.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(evaluator.VariantCount()));
}
BENCHMARK(BM_SweepFloorNumbersOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
