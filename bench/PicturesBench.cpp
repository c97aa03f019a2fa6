/*
 * Times the painting of the start-up picture and the portrait into a surface in memory and, where
 * VESTREL_BENCH_QT is defined, into a QImage through QtCanvas. Each iteration builds its surface
 * anew, so the measured time covers making it as well as painting it.
 */
#include <benchmark/benchmark.h>

#include "pictures/HexRowPainter.h"
#include "pictures/MemorySurface.h"

#ifdef VESTREL_BENCH_QT
#include <QImage>

#include "window/QtCanvas.h"
#endif

namespace {

// The start-up picture's surface is 105 x 97, the portrait's 51 x 75; each run starts from a white
// surface.
void BM_StartUpPaintingInMemory(benchmark::State& state) {
    for (auto _ : state) {
        pictures::MemorySurface surface(105, 97);
        pictures::paintStartupPicture(surface);
        // Reading a pixel after the painting gives the compiler a result it must keep; (52, 45)
        // lies inside the 105 x 97 surface.
        benchmark::DoNotOptimize(surface.pixel(52, 45));
    }
}
BENCHMARK(BM_StartUpPaintingInMemory)->Unit(benchmark::kMicrosecond);

void BM_PortraitPaintingInMemory(benchmark::State& state) {
    for (auto _ : state) {
        pictures::MemorySurface surface(51, 75);
        pictures::paintPortrait(surface);
        benchmark::DoNotOptimize(surface.pixel(25, 37));
    }
}
BENCHMARK(BM_PortraitPaintingInMemory)->Unit(benchmark::kMicrosecond);

#ifdef VESTREL_BENCH_QT
void BM_StartUpPaintingIntoQImage(benchmark::State& state) {
    for (auto _ : state) {
        QImage image(105, 97, QImage::Format_RGB32);
        // QImage leaves the pixels of a new image uninitialised, so the white start has to be
        // written here.
        image.fill(Qt::white);
        QtCanvas canvas(image);
        pictures::paintStartupPicture(canvas);
        benchmark::DoNotOptimize(image.pixel(52, 45));
    }
}
BENCHMARK(BM_StartUpPaintingIntoQImage)->Unit(benchmark::kMicrosecond);

void BM_PortraitPaintingIntoQImage(benchmark::State& state) {
    for (auto _ : state) {
        QImage image(51, 75, QImage::Format_RGB32);
        image.fill(Qt::white);
        QtCanvas canvas(image);
        pictures::paintPortrait(canvas);
        benchmark::DoNotOptimize(image.pixel(25, 37));
    }
}
BENCHMARK(BM_PortraitPaintingIntoQImage)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
