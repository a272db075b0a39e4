// DrawNetworks plus painting the picture into an image of the canvas's
// size, for the default drawing (the floor of the ratios), every level,
// a very dense level, the widest scale and every level's bands just above
// the spacing at which they used to merge.
#include <benchmark/benchmark.h>

#include <QImage>

#include "Checked.h"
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
    // Drawn for the window, as the screen draws.
    canvas::Canvas canvas;
    canvas.SetFinestDetail(screen.Picture1().FinestDetail());
    for (auto _ : state) {
        networkplan::DrawNetworks(screen.Model(), canvas, {});
        QImage image = render::RenderImage(canvas);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["shapes"] = static_cast<double>(canvas.Shapes().size());
}

void BM_NetworksDefault(benchmark::State& state) {
    const screens::NumberText numbers(QLocale::c());
    screens::NetworksScreen screen(numbers);
    screen.Activate(DefaultBlock());
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksDefault)->Unit(benchmark::kMicrosecond);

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
        Checked(screen.SetCellText(column, 2, QStringLiteral("0.001")));
        Checked(screen.TakeOver(column, 2));
    }
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksTinyFactors)->Unit(benchmark::kMicrosecond);

// The default block with every level ticked, at 1 : 10000000.
void EveryLevelAtWidestScale(screens::NetworksScreen& screen) {
    screen.Activate(DefaultBlock());
    for (int n = 1; n <= networks::kLevelCount; ++n)
        if (networks::IsActiveLevel(n)) screen.ClickCheck(n, true);
    screen.ClickLevelLabel(8);
}

void BM_NetworksWidestScale(benchmark::State& state) {
    const screens::NumberText numbers(QLocale::c());
    screens::NetworksScreen screen(numbers);
    EveryLevelAtWidestScale(screen);
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksWidestScale)->Unit(benchmark::kMicrosecond);

// Every level at 1 : 10000000 with both meshes set a little above 0.05 mm
// on the canvas: thousands of bands a level, each finer than a pixel.
void BM_NetworksJustAboveMerging(benchmark::State& state) {
    const screens::NumberText numbers(QLocale::c());
    screens::NetworksScreen screen(numbers);
    EveryLevelAtWidestScale(screen);
    int k = 0;
    for (int n = 2; n <= 16; ++n) {
        if (!networks::IsActiveLevel(n) || n == 9 || n == 10) continue;
        const double target = 0.055 + 0.002 * k++;
        // A level's meshes scale with its factors; twice over, as the levels
        // build on each other.
        for (int pass = 0; pass < 2; ++pass) {
            const networks::ScaledSize size = screen.Model().ScaledSizes(n);
            const struct {
                networks::CellColumn column;
                int factorColumn;
                double mesh;
            } cells[] = {{networks::CellColumn::W, networks::kVerticalFactor, size.verticalMesh},
                         {networks::CellColumn::O, networks::kHorizontalFactor, size.horizontalMesh}};
            for (const auto& cell : cells) {
                const double factor = screen.Model().Grid().Value(cell.factorColumn, n);
                if (!(cell.mesh > 0) || !(factor > 0)) continue;
                Checked(screen.SetCellText(cell.column, n, QString::number(factor * target / cell.mesh, 'g', 12)));
                Checked(screen.TakeOver(cell.column, n));
            }
        }
    }
    DrawAndPaint(state, screen);
}
BENCHMARK(BM_NetworksJustAboveMerging)->Unit(benchmark::kMicrosecond);

}  // namespace
