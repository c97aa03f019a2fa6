#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <memory>

#include "window/StartUp.h"
#include "window/TaggedButton.h"
#include "window/UnitStepScrollBar.h"

namespace {

std::unique_ptr<TForm1> windowWith(const char* factors, const char* exponent) {
    auto form = createForm1();
    form->Edit1->setText(QString::fromLatin1(factors));
    form->Edit4->setText(QString::fromLatin1(exponent));
    return form;
}

// From the click on sh to the drawn panel: expansion, display names, scroll bar, drawing.
void BM_ProductClick11(benchmark::State& state) {
    const auto form = windowWith("11", "1");
    for (auto _ : state) {
        form->Button1->click();
    }
    benchmark::DoNotOptimize(form->Image1);
}
BENCHMARK(BM_ProductClick11)->Unit(benchmark::kMillisecond);

// Redrawing the product of 11 factors at a new position of the dragged thumb.
void BM_ProductRedrawAtNewPosition(benchmark::State& state) {
    const auto form = windowWith("11", "1");
    form->Button1->click();
    int position = 0;
    for (auto _ : state) {
        position = (position + 997) % 39937;
        form->ScrollBar1->setSliderPosition(position);
    }
}
BENCHMARK(BM_ProductRedrawAtNewPosition)->Unit(benchmark::kMicrosecond);

// One arrow step on the product of 11 factors, alternately right and left, near the start
// where the coefficient fraction comes and goes.
void BM_ProductScrollStep(benchmark::State& state) {
    const auto form = windowWith("11", "1");
    form->Button1->click();
    bool right = true;
    for (auto _ : state) {
        form->ScrollBar1->triggerAction(right ? QAbstractSlider::SliderSingleStepAdd
                                              : QAbstractSlider::SliderSingleStepSub);
        right = !right;
    }
}
BENCHMARK(BM_ProductScrollStep)->Unit(benchmark::kMicrosecond);

// The 12th power of sh or ch: expansion of 12 factors, reduction, drawing.
void BM_PowerClick12(benchmark::State& state) {
    const auto form = windowWith("1", "12");
    TaggedButton* button = state.range(0) == 0 ? form->Button5 : form->Button6;
    for (auto _ : state) {
        button->click();
    }
}
BENCHMARK(BM_PowerClick12)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
