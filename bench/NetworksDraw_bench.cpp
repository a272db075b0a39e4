// DrawNetworks plus painting the picture into an image of the canvas's
// size, for the default drawing, a very dense level and the widest scale.
#include <benchmark/benchmark.h>

#include <QImage>

#include "shell/NetworksScreen.h"
#include "shell/PictureExport.h"

namespace {

block::BlockModel DefaultBlock() {
    block::BlockModel block;
    block.LoadBlockDefaults();
    return block;
}

void DrawAndPaint(benchmark::State& state, shell::NetworksScreen& screen) {
    for (auto _ : state) {
        screen.Model().drawNetworks();
        QImage image = shell::RenderImage(screen.Picture1());
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["shapes"] = static_cast<double>(screen.Picture1().Shapes().size());
}

void BM_NetworksAllLevels(benchmark::State& state) {
    const shell::NumberText numbers(QLocale::c());
    shell::NetworksScreen screen(numbers);
    screen.Activate(DefaultBlock());
    for (int n = 1; n <= networks::kLevelCount; ++n)
        if (networks::IsActiveLevel(n)) screen.Model().SetCheck1(n, true);
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksAllLevels)->Unit(benchmark::kMicrosecond);

void BM_NetworksTinyFactors(benchmark::State& state) {
    const shell::NumberText numbers(QLocale::c());
    shell::NetworksScreen screen(numbers);
    screen.Activate(DefaultBlock());
    screen.Model().SetCheck1(2, true);
    screen.Model().SetVerticalFactor(2, 0.001);
    screen.Model().SetHorizontalFactor(2, 0.001);
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksTinyFactors)->Unit(benchmark::kMicrosecond);

void BM_NetworksWidestScale(benchmark::State& state) {
    const shell::NumberText numbers(QLocale::c());
    shell::NetworksScreen screen(numbers);
    screen.Activate(DefaultBlock());
    for (int n = 1; n <= networks::kLevelCount; ++n)
        if (networks::IsActiveLevel(n)) screen.Model().SetCheck1(n, true);
    screen.Model().ClickLevelLabel(8);  // 1 : 10000000
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksWidestScale)->Unit(benchmark::kMicrosecond);

}  // namespace
