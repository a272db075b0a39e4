// One edit cycle of the block screen as the window runs it, against the
// floor of painting an empty canvas of the same size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "render/PictureExport.h"
#include "screens/BlockScreen.h"

namespace {

void BM_BlockEditCycle(benchmark::State& state) {
    screens::RecordingMessageSink messages;
    const screens::NumberText numbers(QLocale::c());
    screens::BlockScreen screen(messages, numbers);
    screen.Load();
    bool wide = false;
    for (auto _ : state) {
        // Alternate two values so every pass really recalculates.
        screen.SetCellText(block::kLeft, 5, wide ? QStringLiteral("5") : QStringLiteral("5.5"));
        wide = !wide;
        screen.LostFocus(block::kLeft, 5);  // store, recalculate, refresh 120 cells, draw
        QImage image = render::RenderImage(screen.Picture1());
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_BlockEditCycle)->Unit(benchmark::kMicrosecond);

void BM_EmptyCanvasPaint(benchmark::State& state) {
    const canvas::Canvas canvas;
    for (auto _ : state) {
        QImage image = render::RenderImage(canvas);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_EmptyCanvasPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
