/*
 * Gives each window test a shown main window with a clock the test can set, and drives it by
 * simulated keys, clicks and slider moves. Drawings reported by the window gather in a list that
 * takeDrawings() empties. The free functions draw an expected panel directly through
 * display::FormulaPanel, to be compared with the copies from upper() and lower().
 */
#include "window/tests/WindowFixture.h"

#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include "window/UnitStepScrollBar.h"

#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/StartUp.h"

void WindowTest::SetUp() {
    form = createMainWindow();
    auto fixed = std::make_unique<FixedClock>("31.12.2009");
    // The form takes over the clock in the next statement; this plain pointer lets a test change
    // the date and must not be used once the form is gone.
    clock = fixed.get();
    form->setClock(std::move(fixed));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Set only after the window is exposed, so drawings made before that are not recorded.
    form->setDrawingObserver([this](const PanelDrawing& d) { drawings.push_back(d); });
}

// The form goes first, while the list its observer writes to still exists.
void WindowTest::TearDown() {
    form.reset();
}

// The first typed character replaces the selected old text. With an empty text nothing is typed
// and the old one stays, so empty() is needed for clearing.
void WindowTest::type(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void WindowTest::paste(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void WindowTest::empty(QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void WindowTest::click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::dragTo(int position) {
    form->widgets().formulaScrollBar->setSliderPosition(position);
}

void WindowTest::step(int direction) {
    QTest::keyClick(form->widgets().formulaScrollBar, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
}

QImage WindowTest::upper() const {
    return form->widgets().upperPanel->picture().copy();
}

QImage WindowTest::lower() const {
    return form->widgets().lowerPanel->picture().copy();
}

std::string WindowTest::upperSum() const {
    const auto& f = form->commands().upperFormula();
    return f ? f->sum : std::string();
}

std::string WindowTest::upperDenominator() const {
    const auto& f = form->commands().upperFormula();
    return f ? f->denominator : std::string();
}

std::string WindowTest::lowerInternal() const {
    const auto& f = form->commands().lowerFormula();
    return f ? f->internal : std::string();
}

std::vector<PanelDrawing> WindowTest::takeDrawings() {
    return std::exchange(drawings, {});
}

// The ratio changes the number of pixels, not the panel's units: at 1.5, a width of 101 would give
// lround(151.5) = 152 pixels.
QImage referencePanel(const std::function<void(display::FormulaPanel&)>& draw, qreal ratio) {
    QImage image(std::lround(display::FormulaPanel::kWidth * ratio),
                 std::lround(display::FormulaPanel::kHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    display::FormulaPanel panel(canvas);
    panel.clear();
    draw(panel);
    return image;
}

QImage blankPanel() {
    return referencePanel([](display::FormulaPanel&) {});
}

QImage productPanel(int P, const std::string& C, std::string S) {
    return referencePanel([&](display::FormulaPanel& panel) { panel.drawProduct(P, C, S); });
}

// Any kind other than Cth counts as Th.
engine::QuotientKind quotientKindOf(PanelKind kind) {
    return kind == PanelKind::Cth ? engine::QuotientKind::Cth : engine::QuotientKind::Th;
}

QImage quotientPanel(int O, const std::string& N, const std::string& D, long long n,
                     PanelKind kind) {
    return referencePanel([&](display::FormulaPanel& panel) {
        panel.drawQuotient(O, N, D, n, quotientKindOf(kind));
    });
}

QImage powerPanel(const std::string& C, const std::string& S) {
    return referencePanel([&](display::FormulaPanel& panel) { panel.drawPower(C, S); });
}

// Follows the black run in row 28 from x = 4 and returns its last column, or -1 when x = 4 is not
// black; black from 4 to 60 gives 60. The mask ignores the alpha byte, and the width test comes
// first so that no pixel past the edge is read.
int barEnd(const QImage& panel) {
    const auto black = [&panel](int x) { return (panel.pixel(x, 28) & 0xFFFFFF) == 0; };
    if (!black(4)) {
        return -1;
    }
    int x = 4;
    while (x + 1 < panel.width() && black(x + 1)) {
        ++x;
    }
    return x;
}
