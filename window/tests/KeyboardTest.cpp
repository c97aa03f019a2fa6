/*
 * Sends key presses and wheel turns to the main window and checks what they do to the focus, the
 * button clicks, the scroll bar and the two drawn panels. The fixture first waits until the form
 * is the active window, because the focus checks depend on it. The wheel helpers end in one
 * function that delivers a single event synchronously, so the bar's value can be read on the next
 * line. Panel contents are compared as whole images with pictures that the fixture's helpers paint
 * from an expected formula.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <climits>
#include <string>

#include "testsupport/ClosedForms.h"
#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/UnitStepScrollBar.h"
#include "window/tests/WindowFixture.h"

namespace {

class KeyboardTest : public WindowTest {
protected:
    // QApplication::focusWidget() reports a widget only while a window of the application is
    // active. The ASSERT is a fatal failure inside SetUp, so a window that never becomes active
    // stops the test before its body runs.
    void SetUp() override {
        WindowTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // One wheel event over the scroll bar's middle, or over the upper panel's.
    void wheel(QPoint angle) { wheelOver(form->widgets().formulaScrollBar, {228, 8}, angle); }
    void wheelOverPanel(QPoint angle) { wheelOver(form->widgets().upperPanel, {228, 32}, angle); }
    // The point is in the control's own coordinates, and the global position is derived from it.
    // The pixel delta stays empty, so a handler has only the angle to go by. sendEvent returns
    // after the event has been handled, which is why the event can live on the stack.
    void wheelOver(QWidget* control, QPointF at, QPoint angle) {
        QWheelEvent event(at, control->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &event);
    }

    // Looks for the highlight-coloured focus frame at six points: columns 0 and 1 on the left,
    // rows 0 and 1 at the top, column 456 on the right and row 16 at the bottom. One point of
    // another colour is enough to answer no. The points are fixed numbers, so a bar of another
    // size needs new ones.
    bool framed(const QImage& bar) const {
        const QRgb highlight = form->palette().color(QPalette::Highlight).rgb();
        for (const QPoint p : {QPoint(0, 8), QPoint(1, 8), QPoint(228, 0), QPoint(228, 1),
                               QPoint(456, 8), QPoint(228, 16)}) {
            if (bar.pixel(p) != highlight) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

TEST_F(KeyboardTest, EnterAndReturnClickTheFocusedButtonOnceAsSpaceDoes) {
    paste(form->widgets().factorsField, "2");
    paste(form->widgets().exponentField, "3");
    // The order matters to the checks after the loop: cth is the last button here that draws on
    // the upper panel and the ch power the last that draws on the lower one, so theirs are the
    // results left standing.
    for (CommandButton* button :
         {form->widgets().shProductButton, form->widgets().chProductButton,
          form->widgets().thQuotientButton, form->widgets().cthQuotientButton,
          form->widgets().shPowerButton, form->widgets().chPowerButton}) {
        SCOPED_TRACE(button->objectName().toStdString());
        button->setFocus();
        // A new spy for each button starts counting at 0: Return makes it 1, keypad Enter 2 and
        // Space 3. The auto-repeated Return and Alt+Return must then leave it at 3.
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicks.count(), 1);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks.count(), 2);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 3);
        // Held down, the key repeats; the button is clicked once.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeated);
        EXPECT_EQ(clicks.count(), 3);
        QTest::keyClick(button, Qt::Key_Return, Qt::AltModifier);
        EXPECT_EQ(clicks.count(), 3);
    }
    // What Enter did is what the clicks do: the cth quotient above, ch^3 below.
    EXPECT_EQ(form->commands().panelKind(), PanelKind::Cth);
    EXPECT_EQ(lower(), powerPanel(closed::coefficient(3), closed::powerSum(true, 3)));
}

TEST_F(KeyboardTest, EnterInAFieldDoesNothing) {
    // A product is drawn first so that a stray button click would have something to change. Taking
    // the drawings empties the record, and the check after the loop then covers the key presses
    // alone.
    click(form->widgets().shProductButton);
    takeDrawings();
    const QImage panel = upper();
    for (QLineEdit* field : {form->widgets().factorsField, form->widgets().exponentField,
                             form->widgets().webAddressField}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString text = field->text();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(field->text(), text);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    EXPECT_TRUE(takeDrawings().empty());
    EXPECT_EQ(upper(), panel);
    EXPECT_EQ(form->commands().panelKind(), PanelKind::Product);
}

TEST_F(KeyboardTest, TheScrollBarHasTheFocusAtStartAndShowsIt) {
    EXPECT_EQ(QApplication::focusWidget(), form->widgets().formulaScrollBar);
    EXPECT_TRUE(framed(form->widgets().formulaScrollBar->grab().toImage()));
    form->widgets().webAddressField->setFocus();
    // The frame must also vanish when the focus leaves. Otherwise a bar that always drew it would
    // pass the other two checks.
    EXPECT_FALSE(framed(form->widgets().formulaScrollBar->grab().toImage()));
    QTest::keyClick(form->widgets().webAddressField, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->widgets().formulaScrollBar);
    EXPECT_TRUE(framed(form->widgets().formulaScrollBar->grab().toImage()));
}

TEST_F(KeyboardTest, EachWheelNotchMovesTheScrollBarOneStep) {
    paste(form->widgets().factorsField, "3");
    click(form->widgets().shProductButton);
    UnitStepScrollBar* bar = form->widgets().formulaScrollBar;
    // 53 is the length of the sum's text: four terms such as sh(x1+x2+x3) of 12 characters, three
    // signs between them and two parentheses, 48 + 3 + 2.
    ASSERT_EQ(bar->maximum(), 53);
    // The rows run on one bar, and each value depends on the rows before it, so a row cannot be
    // moved or removed alone. A notch is 120 units of angle. INT_MIN has no positive counterpart
    // in int, so its row also catches a handler that negates or adds angles without care for
    // overflow.
    const struct {
        QPoint angle;
        int value;
    } turns[] = {
        {{0, -120}, 1},     {{0, -120}, 2}, {{0, -120}, 3},  // towards the user: right
        {{0, 120}, 2},                                       // away: left
        {{0, -60}, 2},      {{0, -60}, 3},                   // a fine wheel's half notches
        {{0, -60}, 3},      {{0, 60}, 3},   {{0, -60}, 3},   // turning back drops the half begun
        {{-120, 0}, 4},     {{120, 0}, 3},                   // a horizontal wheel: right, left
        {{0, -360}, 6},                                      // three notches at once
        {{0, INT_MIN}, 53},                                  // no further than the end
        {{0, INT_MAX}, 0},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(std::to_string(turn.angle.x()) + "," + std::to_string(turn.angle.y()));
        wheel(turn.angle);
        EXPECT_EQ(bar->value(), turn.value);
    }
    // The panel follows, as for any other step.
    wheel({0, -240});
    // The last row left the bar at 0, so the 240 units just sent are two notches and the panel is
    // expected at step 2.
    EXPECT_EQ(upper(), productPanel(2, closed::coefficient(3), closed::productSum(false, 3)));
}

// Over the upper panel the wheel turns the scroll bar that moves the panel's formula: one
// step per notch, and the panel then shows what a step on the bar shows.
TEST_F(KeyboardTest, TheWheelOverTheUpperPanelMovesItsScrollBar) {
    paste(form->widgets().factorsField, "3");
    click(form->widgets().shProductButton);
    UnitStepScrollBar* bar = form->widgets().formulaScrollBar;
    // Bar and panel must share one unfinished turn: half a notch on the panel leaves the bar at 1,
    // and the other half on the bar itself brings it to 2. The next pair does the same in the
    // other order, from 2 to 3.
    const struct {
        bool overPanel;
        QPoint angle;
        int value;
    } turns[] = {
        {true, {0, -120}, 1},     {true, {0, -120}, 2}, {true, {0, 120}, 1},  // right, right, left
        {true, {0, -60}, 1},      {false, {0, -60}, 2},                       // halves on both
        {false, {0, -60}, 2},     {true, {0, -60}, 3},                        // and back again
        {true, {-120, 0}, 4},     {true, {0, -360}, 7},                       // across; three
        {true, {0, INT_MIN}, 53},                                             // to the end
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(std::to_string(turn.angle.x()) + "," + std::to_string(turn.angle.y()) +
                     (turn.overPanel ? " over the panel" : " over the bar"));
        if (turn.overPanel) {
            wheelOverPanel(turn.angle);
        } else {
            wheel(turn.angle);
        }
        EXPECT_EQ(bar->value(), turn.value);
    }

    // The same move from 4 to 5 is made twice, by a notch over the panel and by a step on the bar,
    // and the pictures must match. The comparison with productPanel then shows that both are right
    // and not merely alike.
    dragTo(4);
    wheelOverPanel({0, -120});
    ASSERT_EQ(bar->value(), 5);
    const QImage afterNotch = upper();
    dragTo(4);
    bar->setFocus();
    step(+1);
    ASSERT_EQ(bar->value(), 5);
    EXPECT_EQ(afterNotch, upper());
    const commands::PanelFormula product =
        commands::productPanelFormula(engine::HyperbolicFunction::Sh, 3);
    EXPECT_EQ(afterNotch, productPanel(5, product.coefficient, product.sum));

    // The lower panel has no scroll bar: its wheel moves nothing.
    wheelOver(form->widgets().lowerPanel, {228, 32}, {0, -120});
    EXPECT_EQ(bar->value(), 5);
}
