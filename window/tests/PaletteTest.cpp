/*
 * Checks that the window, a panel's menu and the help look the same whatever palette or style the
 * desktop sets, by comparing grabbed images pixel for pixel. The setup draws a formula on both
 * panels and opens the help, so the pictures have content that could change. Palette and style
 * belong to the whole application, not to one window: the palette is therefore kept when the
 * fixture is built and put back after the test.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <memory>

#include "window/HelpWindow.h"
#include "window/StartUp.h"
#include "window/tests/WindowFixture.h"

namespace {

// A dark scheme as desktops offer it: light text on dark grey, a blue highlight.
QPalette darkPalette() {
    // This constructor derives a whole palette from one button colour, so roles missing from the
    // list below still get a value that suits a dark scheme.
    QPalette dark(QColor(53, 53, 53));
    for (const auto& [role, color] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                      {QPalette::WindowText, Qt::white},
                                      {QPalette::Base, QColor(42, 42, 42)},
                                      {QPalette::AlternateBase, QColor(66, 66, 66)},
                                      {QPalette::Text, Qt::white},
                                      {QPalette::Button, QColor(53, 53, 53)},
                                      {QPalette::ButtonText, Qt::white},
                                      {QPalette::Highlight, QColor(42, 130, 218)},
                                      {QPalette::HighlightedText, Qt::white},
                                      {QPalette::ToolTipBase, QColor(53, 53, 53)},
                                      {QPalette::ToolTipText, Qt::white},
                                      {QPalette::Light, QColor(90, 90, 90)},
                                      {QPalette::Dark, QColor(35, 35, 35)},
                                      {QPalette::Mid, QColor(45, 45, 45)}}) {
        // Without a colour group, setColor changes the active, inactive and disabled colours
        // together.
        dark.setColor(role, color);
    }
    return dark;
}

// Pending events are handled first, so a change of palette that is still queued reaches the widget
// before it is grabbed. The common format matters because images of different formats need not
// compare equal even if they look alike.
QImage pixelsOf(QWidget* widget) {
    QApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class PaletteTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        paste(form->widgets().factorsField, "3");
        click(form->widgets().shProductButton);
        paste(form->widgets().exponentField, "4");
        click(form->widgets().shPowerButton);
        form->showHelp();
    }
    // The palette would otherwise stay dark for the tests that follow in the same process.
    void TearDown() override {
        QApplication::setPalette(original);
        WindowTest::TearDown();
    }

    // The window, a panel's menu and the help: what a user sees of the window.
    std::vector<QImage> everything() {
        return {pixelsOf(form.get()), pixelsOf(form->panelMenu(commands::Panel::Upper)),
                pixelsOf(form->helpWindow())};
    }

    // Set when the fixture object is constructed, which is before SetUp and the test body, so it
    // holds the palette from before the test's own changes.
    QPalette original = QApplication::palette();
};

}  // namespace

TEST_F(PaletteTest, ADarkSystemPaletteChangesNoPixelOfTheWindow) {
    const std::vector<QImage> light = everything();
    // A window just opened has empty panels, so it needs a reference picture of its own. The
    // temporary owner lives until the end of the full expression, which keeps the window alive
    // while it is grabbed.
    const QImage opened = pixelsOf(createMainWindow().get());
    QApplication::setPalette(darkPalette());
    // If the dark palette had not taken effect, equal pictures would prove nothing.
    ASSERT_EQ(QApplication::palette().color(QPalette::Window), QColor(53, 53, 53));
    const std::vector<QImage> dark = everything();
    ASSERT_EQ(light.size(), dark.size());
    for (std::size_t i = 0; i < light.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(light[i], dark[i]);
    }
    // A window opened under the dark palette looks the same too.
    EXPECT_EQ(pixelsOf(createMainWindow().get()), opened);
    // Ties the form's palette to what is really drawn: the pixel at (10, 10) must show the
    // palette's window colour.
    EXPECT_EQ(form->palette().color(QPalette::Window), light[0].pixelColor(10, 10));
}

// Whatever style the application starts with (a desktop's, or QT_STYLE_OVERRIDE=Windows), the
// window draws in Fusion, pixel for pixel as under it.
TEST_F(PaletteTest, AnotherStyleAtTheStartChangesNoPixelOfTheWindow) {
    const std::vector<QImage> fusion = everything();
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    // The old window goes before the style changes, and SetUp is then called by hand to open a new
    // one and repeat the same input. This imitates a program that starts under the Windows style.
    // The check between the two makes sure that the other style was really in force.
    form.reset();
    QApplication::setStyle(QStringLiteral("Windows"));
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
    SetUp();
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    const std::vector<QImage> again = everything();
    for (std::size_t i = 0; i < fusion.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fusion[i], again[i]);
    }
}

TEST_F(PaletteTest, MenusAndTheHelpHaveTheWindowsColours) {
    QApplication::setPalette(darkPalette());
    // A right click on a number field opens the field's own menu.
    QLineEdit* field = form->widgets().factorsField;
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &click);
    // The field builds this menu itself while it handles the event, so the test has no pointer to
    // it and finds it as the active popup.
    auto* fieldMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(fieldMenu, nullptr);
    EXPECT_FALSE(fieldMenu->actions().isEmpty());
    // The expected colours are those of the form, not of the dark palette that is now the
    // application's.
    for (QWidget* window :
         {static_cast<QWidget*>(form->panelMenu(commands::Panel::Upper)),
          static_cast<QWidget*>(form->panelMenu(commands::Panel::Lower)),
          static_cast<QWidget*>(form->helpWindow()), static_cast<QWidget*>(fieldMenu)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
              QPalette::Highlight, QPalette::Button, QPalette::ButtonText}) {
            EXPECT_EQ(window->palette().color(role), form->palette().color(role)) << role;
        }
    }
    // A popup that stays open keeps taking the mouse and keyboard input, so it is closed before
    // the fixture is torn down.
    fieldMenu->close();
}
