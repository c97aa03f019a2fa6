#include <benchmark/benchmark.h>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWindow>
#include <memory>

#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/StartUp.h"
#include "window/UnitStepScrollBar.h"

namespace {

// Counts the paint events a control receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return false;
    }

private:
    int paints_ = 0;
};

// The real window as main starts it, on the screen, with the fields typed.
struct ShownWindow {
    std::unique_ptr<MainWindow> form = createMainWindow();
    PaintCounter upper{form->widgets().upperPanel};
    PaintCounter lower{form->widgets().lowerPanel};

    ShownWindow(const char* factors, const char* exponent) {
        form->widgets().factorsField->setText(QString::fromLatin1(factors));
        form->widgets().exponentField->setText(QString::fromLatin1(exponent));
        form->show();
        while (!form->windowHandle() || !form->windowHandle()->isExposed()) {
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }

    // Runs the event loop until the panel has painted again: the picture is on the
    // window's surface.
    static void waitForPaint(const PaintCounter& panel, int before) {
        while (panel.paints() == before) {
            QCoreApplication::processEvents();
        }
    }
    void clickAndWait(CommandButton* button, const PaintCounter& panel) {
        const int before = panel.paints();
        button->click();
        waitForPaint(panel, before);
    }
};

// From the click on sh or ch to the drawn upper panel: expansion of 11 factors, display
// names, scroll bar, drawing and painting.
void BM_ProductClick(benchmark::State& state, bool cosine) {
    ShownWindow window("11", "1");
    CommandButton* button =
        cosine ? window.form->widgets().chProductButton : window.form->widgets().shProductButton;
    for (auto _ : state) {
        window.clickAndWait(button, window.upper);
    }
}
BENCHMARK_CAPTURE(BM_ProductClick, sh11, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProductClick, ch11, true)->Unit(benchmark::kMicrosecond);

// From the click on a power button to the drawn lower panel: expansion of 12 factors,
// reduction, drawing and painting.
void BM_PowerClick(benchmark::State& state, bool cosine) {
    ShownWindow window("1", "12");
    CommandButton* button =
        cosine ? window.form->widgets().chPowerButton : window.form->widgets().shPowerButton;
    for (auto _ : state) {
        window.clickAndWait(button, window.lower);
    }
}
BENCHMARK_CAPTURE(BM_PowerClick, sh12, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PowerClick, ch12, true)->Unit(benchmark::kMicrosecond);

// The product of 11 sh redrawn at one position of the thumb, moved there and back from
// the next position, so that every iteration redraws: the time should depend on what is
// visible, not on how much text lies before it.
void BM_ProductRedrawAt(benchmark::State& state) {
    ShownWindow window("11", "1");
    window.clickAndWait(window.form->widgets().shProductButton, window.upper);
    UnitStepScrollBar* bar = window.form->widgets().formulaScrollBar;
    const int position = static_cast<int>(state.range(0));
    bool there = false;
    for (auto _ : state) {
        const int before = window.upper.paints();
        bar->setSliderPosition(there ? position + 1 : position);
        there = !there;
        ShownWindow::waitForPaint(window.upper, before);
    }
    state.counters["chars"] = bar->maximum();
}
BENCHMARK(BM_ProductRedrawAt)->Arg(2)->Arg(20000)->Arg(39930)->Unit(benchmark::kMicrosecond);

// One arrow step on the product of 11 sh between positions 1 and 2, alternately right and
// left: at 1 the coefficient fraction is drawn, at 2 it is gone.
void BM_ProductScrollStep(benchmark::State& state) {
    ShownWindow window("11", "1");
    window.clickAndWait(window.form->widgets().shProductButton, window.upper);
    UnitStepScrollBar* bar = window.form->widgets().formulaScrollBar;
    bar->setValue(1);
    bool right = true;
    for (auto _ : state) {
        const int before = window.upper.paints();
        bar->triggerAction(right ? QAbstractSlider::SliderSingleStepAdd
                                 : QAbstractSlider::SliderSingleStepSub);
        right = !right;
        ShownWindow::waitForPaint(window.upper, before);
    }
    if (bar->value() != 1 && bar->value() != 2) {
        state.SkipWithError("the steps left positions 1 and 2");
    }
}
BENCHMARK(BM_ProductScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
