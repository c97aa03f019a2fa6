#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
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

// One redraw of the upper panel as the scroll bar asks for it.
void RedrawLongProduct(benchmark::State& state) {
    const std::string sum = sumOfEleven();
    QImage image(display::FormulaPanel::kWidth, display::FormulaPanel::kHeight,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    display::FormulaPanel panel(canvas);
    const int position = static_cast<int>(state.range(0));
    for (auto _ : state) {
        panel.drawProduct(position, "1024", sum);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["chars"] = static_cast<double>(sum.size());
}
BENCHMARK(RedrawLongProduct)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
