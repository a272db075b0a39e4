// One edit cycle of the block screen as the window runs it, against the
// floor of painting an empty canvas of the same size: the default design,
// a dense one and one whose houses are a hair wide.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "Checked.h"
#include "render/PictureExport.h"
#include "screens/BlockScreen.h"

namespace {

// Types a value into every side's cell of a row that takes typing and
// leaves each cell.
void SetEverySide(screens::BlockScreen& screen, int row, const QString& text) {
    for (int side = block::kLeft; side <= block::kBelow; ++side) {
        if (block::IsInputCell(side, row)) Checked(screen.SetCellText(side, row, text));
        Checked(screen.LostFocus(side, row));
    }
}

void RunCycles(benchmark::State& state, screens::BlockScreen& screen) {
    bool wide = false;
    for (auto _ : state) {
        // Alternate two values so every pass really recalculates.
        Checked(
            screen.SetCellText(block::kLeft, block::kHouseWidth, wide ? QStringLiteral("5") : QStringLiteral("5.5")));
        wide = !wide;
        Checked(screen.LostFocus(block::kLeft, block::kHouseWidth));  // store, recalculate, refresh 120 cells, draw
        QImage image = render::RenderImage(screen.Picture1());
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["shapes"] = static_cast<double>(screen.Picture1().Shapes().size());
}

void BM_BlockEditCycle(benchmark::State& state) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers(QLocale::c());
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    RunCycles(state, screen);
}
BENCHMARK(BM_BlockEditCycle)->Unit(benchmark::kMicrosecond);

// 200 lots of four storeys a side: most of the plan's lines fall off the canvas.
void BM_BlockEditCycleDense(benchmark::State& state) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers(QLocale::c());
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    SetEverySide(screen, block::kLots, QStringLiteral("200"));
    SetEverySide(screen, block::kStoreys, QStringLiteral("4"));
    RunCycles(state, screen);
}
BENCHMARK(BM_BlockEditCycleDense)->Unit(benchmark::kMicrosecond);

// Houses 0.01 m wide on every side: lot lines and roof hatching far closer
// than the pixels. The cycle edits another row, so the width stays.
void BM_BlockEditCycleHairWidth(benchmark::State& state) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers(QLocale::c());
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    SetEverySide(screen, block::kHouseWidth, QStringLiteral("0.01"));
    bool deep = false;
    for (auto _ : state) {
        // The house depth is calculated: the front garden moves it.
        Checked(
            screen.SetCellText(block::kLeft, block::kFrontGarden, deep ? QStringLiteral("1") : QStringLiteral("1.5")));
        deep = !deep;
        Checked(screen.LostFocus(block::kLeft, block::kFrontGarden));
        QImage image = render::RenderImage(screen.Picture1());
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["shapes"] = static_cast<double>(screen.Picture1().Shapes().size());
}
BENCHMARK(BM_BlockEditCycleHairWidth)->Unit(benchmark::kMicrosecond);

void BM_EmptyCanvasPaint(benchmark::State& state) {
    const canvas::Canvas canvas;
    for (auto _ : state) {
        QImage image = render::RenderImage(canvas);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_EmptyCanvasPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
