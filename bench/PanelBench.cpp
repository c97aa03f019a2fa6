#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <string>

#include "display/FormulaPanel.h"
#include "window/QtCanvas.h"

namespace {

// The shape of the sum of a product of 11 sh: 1024 terms of 11 arguments in parentheses,
// 39,937 characters.
std::string sumOfEleven() {
    std::string sum = "(";
    for (int term = 0; term < 1024; ++term) {
        if (term > 0) {
            sum += (term % 3 == 0) ? '+' : '-';
        }
        sum += "sh(x1";
        for (int arg = 2; arg <= 11; ++arg) {
            sum += ((term >> (arg - 2)) & 1) ? '-' : '+';
            sum += "x" + std::to_string(arg);
        }
        sum += ")";
    }
    return sum + ")";
}

// One redraw of the upper panel as the scroll bar asks for it, at a device pixel ratio
// given in hundredths: the panel image is the ratio times 457 x 65.
void redraw(benchmark::State& state, const std::string& sum) {
    const int position = static_cast<int>(state.range(0));
    const qreal ratio = static_cast<qreal>(state.range(1)) / 100;
    QImage image(static_cast<int>(std::lround(display::FormulaPanel::kWidth * ratio)),
                 static_cast<int>(std::lround(display::FormulaPanel::kHeight * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    display::FormulaPanel panel(canvas);
    for (auto _ : state) {
        panel.drawProduct(position, "1024", sum);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["chars"] = static_cast<double>(sum.size());
}

void RedrawLongProduct(benchmark::State& state) {
    static const std::string sum = sumOfEleven();
    redraw(state, sum);
}

// The same panel with a sum that only just fills it: what the visible part alone costs.
void RedrawShortProduct(benchmark::State& state) {
    static const std::string sum = sumOfEleven().substr(0, 120);
    redraw(state, sum);
}

// Positions 0 (the fraction), 2 (the sum's start), 20,000 and 39,930 (near its end); ratios
// 1, 1.5 and 2.
BENCHMARK(RedrawLongProduct)
    ->ArgNames({"position", "ratio%"})
    ->ArgsProduct({{0, 2, 20000, 39930}, {100, 150, 200}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawShortProduct)
    ->ArgNames({"position", "ratio%"})
    ->ArgsProduct({{2}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
