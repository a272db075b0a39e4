// DrawNetworks plus painting the picture into an image of the canvas's
// size, for the default drawing, a very dense level and the widest scale.
#include <benchmark/benchmark.h>

#include <QImage>

#include "networkplan/NetworkPlan.h"
#include "render/PictureExport.h"
#include "screens/NetworksScreen.h"

namespace {

block::BlockModel DefaultBlock() {
    block::BlockModel block;
    block.LoadBlockDefaults();
    return block;
}

void DrawAndPaint(benchmark::State& state, screens::NetworksScreen& screen) {
    canvas::Canvas canvas;
    for (auto _ : state) {
        networkplan::DrawNetworks(screen.Model(), canvas, {});
        QImage image = render::RenderImage(canvas);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["shapes"] = static_cast<double>(canvas.Shapes().size());
}

void BM_NetworksAllLevels(benchmark::State& state) {
    const screens::NumberText numbers(QLocale::c());
    screens::NetworksScreen screen(numbers);
    screen.Activate(DefaultBlock());
    for (int n = 1; n <= networks::kLevelCount; ++n)
        if (networks::IsActiveLevel(n)) screen.ClickCheck(n, true);
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksAllLevels)->Unit(benchmark::kMicrosecond);

void BM_NetworksTinyFactors(benchmark::State& state) {
    const screens::NumberText numbers(QLocale::c());
    screens::NetworksScreen screen(numbers);
    screen.Activate(DefaultBlock());
    screen.ClickCheck(2, true);
    for (networks::CellColumn column : {networks::CellColumn::W, networks::CellColumn::O}) {
        screen.SetCellText(column, 2, QStringLiteral("0.001"));
        screen.TakeOver(column, 2);
    }
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksTinyFactors)->Unit(benchmark::kMicrosecond);

void BM_NetworksWidestScale(benchmark::State& state) {
    const screens::NumberText numbers(QLocale::c());
    screens::NetworksScreen screen(numbers);
    screen.Activate(DefaultBlock());
    for (int n = 1; n <= networks::kLevelCount; ++n)
        if (networks::IsActiveLevel(n)) screen.ClickCheck(n, true);
    screen.ClickLevelLabel(8);  // 1 : 10000000
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksWidestScale)->Unit(benchmark::kMicrosecond);

}  // namespace
