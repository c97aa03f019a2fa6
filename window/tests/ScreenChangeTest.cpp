/*
 * Moves the window between offscreen screens of different pixel ratios and checks that both panels
 * are drawn anew at the new ratio rather than stretched. The screen setup is written and announced
 * through the environment during static initialisation, because Qt reads it when the application
 * starts. Expected pictures come from referencePanel, which runs the same drawing calls at a given
 * ratio. Returning to ratio 1 must give back the very first pictures.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "display/FormulaPanel.h"
#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/UnitStepScrollBar.h"
#include "window/tests/WindowFixture.h"

namespace {

// Three offscreen screens side by side at device pixel ratios 1, 2 and 1.5, set before
// the application starts, in a file of the build folder that goes when the program ends.
const QTemporaryDir kScreensFolder(QStringLiteral(VESTREL_TEST_SCRATCH "/screens-XXXXXX"));
// Initialised for the sake of the lambda's work. It has to stay below kScreensFolder, since
// objects in one source file are initialised in order and the path needs the folder. The local
// QFile closes on return, so the text is on disk before the application looks for it.
const bool kScreens = [] {
    const QString path = kScreensFolder.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens": [
 {"name": "one", "x": 0, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96, "dpr": 1},
 {"name": "two", "x": 1000, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96, "dpr": 2},
 {"name": "three", "x": 2000, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96,
  "dpr": 1.5}]})");
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    return true;
}();

class ScreenChangeTest : public WindowTest {
protected:
    // Moves the window onto the screen of that ratio.
    void moveToScreen(qreal ratio) {
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens()) {
            // Comparing floating-point ratios exactly works here because 1, 1.5 and 2 have exact
            // binary forms.
            screen = s->devicePixelRatio() == ratio ? s : screen;
        }
        ASSERT_NE(screen, nullptr) << ratio;
        form->windowHandle()->setScreen(screen);
        form->move(screen->geometry().topLeft() + QPoint(192, 117));
        // Runs the event loop briefly so that the screen change and the redraws it causes are
        // handled before the check.
        QTest::qWait(20);
        ASSERT_EQ(form->devicePixelRatioF(), screen->devicePixelRatio());
    }

    // The control as the window shows it, in device pixels.
    static QImage shown(ImageControl* control) {
        // Converted because QImage equality requires equal formats.
        return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ScreenChangeTest, PanelsRedrawTheirLastFormulasAtTheNewRatio) {
    // Fails at once if the screen setup was not picked up.
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    ASSERT_EQ(form->devicePixelRatioF(), 1.0);
    type(form->widgets().factorsField, QStringLiteral("3"));
    click(form->widgets().shProductButton);
    type(form->widgets().exponentField, QStringLiteral("4"));
    click(form->widgets().shPowerButton);
    // A scrolled product, so the redraw has to keep the position as well: at 5 the fraction is
    // gone and three characters are hidden.
    dragTo(5);
    const QImage upperAtOne = upper();
    const QImage lowerAtOne = lower();
    ASSERT_EQ(upperAtOne.size(), QSize(457, 65));
    const auto& product = form->commands().upperFormula();
    const auto& power = form->commands().lowerFormula();
    ASSERT_TRUE(product && power);

    for (const qreal ratio : {2.0, 1.5}) {
        moveToScreen(ratio);
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        EXPECT_EQ(upper().devicePixelRatio(), ratio);
        // Halves round up: at 1.5 the panel is 685.5 by 97.5 and becomes 686 by 98; at 2 it is 914
        // by 130.
        EXPECT_EQ(upper().size(), QSize(std::lround(457 * ratio), std::lround(65 * ratio)));
        EXPECT_EQ(upper(), referencePanel(
                               [&](display::FormulaPanel& p) {
                                   p.drawProduct(5, product->coefficient, product->sum);
                               },
                               ratio));
        EXPECT_EQ(lower(), referencePanel(
                               [&](display::FormulaPanel& p) {
                                   p.drawPower(power->coefficient, power->sum);
                               },
                               ratio));
        // Shown pixel for pixel, nothing resampled.
        QImage device = upper();
        device.setDevicePixelRatio(1);
        // The grab is cut to the picture's own size from the top left corner, then compared pixel
        // by pixel.
        EXPECT_EQ(shown(form->widgets().upperPanel).copy(QRect(QPoint(), device.size())), device);
    }

    moveToScreen(1);
    // Equal to the first pictures, so nothing is lost or added up over several changes of ratio.
    EXPECT_EQ(upper(), upperAtOne);
    EXPECT_EQ(lower(), lowerAtOne);
}

TEST_F(ScreenChangeTest, QuotientScrolledAndBlankPanelFollowTheRatio) {
    click(form->widgets().thQuotientButton);
    dragTo(30);
    ASSERT_FALSE(drawings.empty());
    // A copy, so drawings recorded later cannot disturb the values used for the reference.
    const PanelDrawing last = drawings.back();
    ASSERT_EQ(last.routine, PanelDrawing::Routine::Quotient);
    // With an offset of zero the test could not tell whether the redraw keeps the scroll.
    ASSERT_GT(last.offset, 0);
    const QImage upperAtOne = upper();
    const QImage blankAtOne = lower();

    moveToScreen(2);
    EXPECT_EQ(upper(), referencePanel(
                           [&](display::FormulaPanel& p) {
                               p.drawQuotient(last.offset, last.text, last.denominator,
                                              last.factors, last.kind);
                           },
                           2));
    // No drawing call at all: a panel that has had no formula must come out blank at the new size
    // too.
    EXPECT_EQ(lower(), referencePanel([](display::FormulaPanel&) {}, 2));

    moveToScreen(1);
    EXPECT_EQ(upper(), upperAtOne);
    EXPECT_EQ(lower(), blankAtOne);
}

}  // namespace
