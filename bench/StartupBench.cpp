#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "window/ImageControl.h"
#include "window/StartUp.h"

namespace {

// Runs the event loop until the window system has put the window on the screen, which on
// the offscreen platform is also when its first paint is done.
void showAndWait(QWidget& window) {
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents();
    }
}

// The start-up painting into its picture control. The first pass writes every pixel it covers, so
// painting the same control again does the same work.
void BM_StartUpPictureIntoItsControl(benchmark::State& state) {
    const auto form = createMainWindow();
    for (auto _ : state) {
        form->paintStartupPicture();
    }
    benchmark::DoNotOptimize(form->widgets().startupPicture->picture().constBits());
}
BENCHMARK(BM_StartUpPictureIntoItsControl)->Unit(benchmark::kMicrosecond);

// From the start of the start-up, as main runs it, to the window on the screen; the window
// is closed outside the measured time. Every round after the first finds fonts, glyphs and
// style warm in this process, so this is the window's own work, not what a user waits for
// at a first start: that is bench/cold-start.sh, a fresh process per start.
void BM_WarmStartUpToWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto form = createMainWindow();
        showAndWait(*form);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        form.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_WarmStartUpToWindowShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The client area and place of the window as it is shown, frame margins taken off.
QRect shownWindowGeometry() {
    auto form = createMainWindow();
    showAndWait(*form);
    const QRect geometry = form->geometry();
    form.reset();
    QCoreApplication::processEvents();
    return geometry;
}

// The same for an empty top-level window of the same size and place, taken from the shown
// window itself: what any Qt window costs once the process is warm.
void BM_WarmEmptyWindowShown(benchmark::State& state) {
    const QRect geometry = shownWindowGeometry();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<QWidget>();
        window->setGeometry(geometry);
        showAndWait(*window);
        if (window->geometry().size() != geometry.size()) {
            state.SkipWithError("the empty window is not the size of the window");
            break;
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        window.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_WarmEmptyWindowShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
