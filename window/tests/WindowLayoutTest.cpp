/*
 * Checks the main window as it stands after its start-up: geometry, fonts, texts, colours, tab
 * order, scroll bar steps and the first state of the commands. Fixed controls are listed in a
 * table, found by object name and compared through textOf, while inkPixels and isAqua judge
 * rendered pixels where properties cannot show what the user sees. Most tests take their window
 * from the fixture, so each starts from a freshly set up one; the start-up test builds its own, to
 * compare a bare window with a started one. Pixel positions are written in window coordinates,
 * which match the grabbed image at a device pixel ratio of 1.
 */
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <climits>
#include "window/UnitStepScrollBar.h"

#include "vestrel/BuildSettings.h"
#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/StartUp.h"
#include "window/tests/WindowFixture.h"

namespace {

// One row of the layout table. The name is the object name by which the test looks the control up,
// so a renamed control fails at the lookup and not at a later comparison.
struct ControlCase {
    const char* name;
    // Relative to the parent. The test also requires the window itself to be that parent, so these
    // are window coordinates.
    QRect bounds;
    const char* text;  // nullptr: a control without text
    // Compared with the font's pixel size, which would be -1 for a font set in points.
    int fontPixels;
    bool visible;
};

// The bounds after the start-up, with the texts and fonts the user sees.
const ControlCase kControls[] = {
    {"Label1",
     {40, 24, 611, 24},
     "                       Произведение гиперболических функций.                      ",
     21,
     true},
    {"Label2",
     {72, 48, 553, 13},
     "(синус гиперболический, косинус гиперболический, тангенс гиперболический, котангенс "
     "гиперболический.)",
     11,
     true},
    {"Image1", {192, 72, 457, 65}, nullptr, 11, true},
    {"Label3", {40, 72, 100, 16}, "число функций", 13, true},
    {"Label4",
     {40, 240, 611, 24},
     "                             Степени гиперболических функций.                            ",
     21,
     true},
    {"Label5", {248, 264, 264, 13}, "(синус гиперболический, косинус гиперболический)", 11, true},
    {"Image2", {192, 288, 457, 65}, nullptr, 11, true},
    {"Label6", {40, 288, 114, 16}, "степень функции", 13, true},
    {"Image3", {40, 104, 105, 97}, nullptr, 11, true},
    {"Image4", {40, 312, 105, 121}, nullptr, 11, false},
    {"Image5", {40, 104, 51, 75}, nullptr, 11, false},
    {"ScrollBar1", {192, 144, 457, 17}, nullptr, 11, true},
    {"Edit1", {152, 72, 25, 21}, "1", 11, true},
    {"Button1", {191, 184, 110, 25}, "sh", 11, true},
    {"Button2", {307, 184, 110, 25}, "ch", 11, true},
    {"Button3", {423, 184, 110, 25}, "th", 11, true},
    {"Button4", {539, 184, 110, 25}, "cth", 11, true},
    {"Button5", {192, 368, 225, 25}, "синус гиперболический", 11, true},
    {"Button6", {424, 368, 225, 25}, "косинус гиперболический", 11, true},
    {"Edit4", {160, 288, 25, 21}, "1", 11, true},
    {"Edit5", {44, 208, 105, 21}, vestrel::kWebAddress, 11, true},
};

// Tries the widget classes in turn, because QWidget has no common text property. Any other class
// yields a null string, which compares equal to an empty one; table rows without a text therefore
// hold nullptr and skip the comparison.
QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

// The pixels of a label that its text paints.
int inkPixels(QLabel* label) {
    // Format_RGB32 gives each pixel an opaque alpha, as QColor::rgb() does, so the two values can
    // be compared whole.
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 1 for each pixel that differs from the background, so the
            // half-tones of smoothed letter edges count as ink too.
            ink += image.pixel(x, y) != background;
        }
    }
    return ink;
}

// The mask drops the alpha byte, leaving red 0 with green and blue at 255.
bool isAqua(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) == 0x00FFFF;
}

}  // namespace

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(c.name));
        // Stops the whole test at a missing control, since the lines below dereference the
        // pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), form.get());
        EXPECT_EQ(widget->geometry(), c.bounds);
        EXPECT_EQ(widget->isVisible(), c.visible);
        EXPECT_EQ(widget->font().pixelSize(), c.fontPixels);
        // QFontInfo reports the face actually matched, not the one asked for, so a machine without
        // this font fails here and not through odd text widths elsewhere.
        EXPECT_EQ(QFontInfo(widget->font()).family(), QStringLiteral("DejaVu Sans Condensed"));
        if (c.text != nullptr) {
            EXPECT_EQ(textOf(widget), QString::fromUtf8(c.text));
        }
    }
}

// The layout's bounds were made for a narrower face than DejaVu Sans; in the condensed
// face every label shows all of its text: as much ink as the same label with room to spare.
TEST_F(WindowTest, LabelsShowTheirWholeText) {
    for (QLabel* label : {form->widgets().productTitle, form->widgets().productSubtitle,
                          form->widgets().factorsCaption, form->widgets().powerTitle,
                          form->widgets().powerSubtitle, form->widgets().exponentCaption}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QSize size = label->size();
        const int shown = inkPixels(label);
        // With 100 pixels more width and 20 more height, text that was cut off gains ink. The
        // counts are compared and not the images, because a label that centres its text would move
        // it when enlarged.
        label->resize(size + QSize(100, 20));
        const int whole = inkPixels(label);
        label->resize(size);
        // Guards the equality below, which a label painting no text at all would pass with 0 on
        // both sides.
        EXPECT_GT(shown, 0);
        EXPECT_EQ(shown, whole);
    }
}

TEST_F(WindowTest, HiddenLabelsCarryTheAdministratorAndSizeToTheirTexts) {
    const struct {
        QLabel* label;
        QPoint topLeft;
        const char* text;
    } cases[] = {
        {form->widgets().adminCaption, {40, 184}, "администратор сайта:"},
        {form->widgets().adminSurname, {104, 104}, vestrel::kAdminSurname},
        {form->widgets().adminGivenName, {104, 128}, vestrel::kAdminGivenName},
        {form->widgets().adminPatronymic, {104, 152}, vestrel::kAdminPatronymic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(c.label->isVisible());
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label->pos(), c.topLeft);
        // A label left at a fixed size, or not resized after its text was set, would differ from
        // its size hint.
        EXPECT_EQ(c.label->size(), c.label->sizeHint());
    }
}

TEST_F(WindowTest, WindowOpensWithItsCaptionAtItsOuterBounds) {
    EXPECT_EQ(form->windowTitle(),
              QString::fromUtf8("Vestrel (справочник по математике для инженеров)"));
    // A window manager reports the frame some time after the window is shown, and the
    // window then places itself anew: wait for both (offscreen there is no frame).
    const QRect outer(192, 117, 696, 477);
    const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
    // qWaitFor keeps processing events while it polls, so the frame report and the window's
    // answering move can arrive. The limit is 20000 ms, and the wait ends as soon as the condition
    // holds.
    const bool placed = QTest::qWaitFor(
        [&] {
            const QWindow* window = form->windowHandle();
            return (!framed || (window && !window->frameMargins().isNull())) &&
                   form->frameGeometry() == outer;
        },
        20000);
    EXPECT_TRUE(placed) << "no frame known, or the window not at its outer bounds, in 20 s";
    // Repeats the geometry part of the condition so that a failure prints the actual rectangle.
    EXPECT_EQ(form->frameGeometry(), outer);
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    // Equal minimum and maximum sizes would mean a window that cannot be resized.
    EXPECT_NE(form->minimumSize(), form->maximumSize());

    // Resizing moves and stretches nothing.
    form->resize(900, 600);
    // Lets pending resize and layout events run before the geometries are read; a layout that
    // moved controls would show its effect here.
    QApplication::processEvents();
    EXPECT_EQ(form->widgets().powerTitle->geometry(), QRect(40, 240, 611, 24));
    EXPECT_EQ(form->widgets().chPowerButton->geometry(), QRect(424, 368, 225, 25));
    EXPECT_EQ(form->widgets().lowerPanel->geometry(), QRect(192, 288, 457, 65));
}

TEST_F(WindowTest, TitleBandsAreAquaAndLineUp) {
    const QImage window = form->grab().toImage();
    for (const int top : {24, 240}) {
        SCOPED_TRACE(top);
        // The leading blanks leave the band bare at its left end; the rows above and below
        // the letters are bare along its whole width.
        EXPECT_TRUE(isAqua(window, 40, top + 12));
        // For the first band this is row 36, midway down its 24 rows. Column 60 is still within
        // the leading blanks of the title.
        EXPECT_TRUE(isAqua(window, 60, top + 12));
        for (const int y : {top, top + 1, top + 22, top + 23}) {
            EXPECT_TRUE(isAqua(window, 40, y));
            // The band starts at column 40 and is 611 wide, so its last column is 40 + 611 - 1 =
            // 650, and 39 and 651 lie just outside.
            EXPECT_TRUE(isAqua(window, 650, y));
            EXPECT_FALSE(isAqua(window, 39, y));
            EXPECT_FALSE(isAqua(window, 651, y));
        }
        EXPECT_FALSE(isAqua(window, 60, top - 1));
        // For the first band this is row 48, where the subtitle begins; column 60 stays clear of
        // it because the subtitle starts at column 72.
        EXPECT_FALSE(isAqua(window, 60, top + 24));
    }
    // The other labels paint their rectangles in the window's colour.
    const QColor face = form->palette().color(QPalette::Window);
    // The bottom right pixel of the factors caption, which stands at (40, 72) and measures 100 by
    // 16.
    EXPECT_EQ(window.pixelColor(40 + 99, 72 + 15), face);
    EXPECT_EQ(form->widgets().productSubtitle->palette().color(QPalette::WindowText),
              form->palette().color(QPalette::Highlight));
    EXPECT_EQ(form->widgets().powerSubtitle->palette().color(QPalette::WindowText),
              form->palette().color(QPalette::Highlight));
    EXPECT_FALSE(form->widgets().webAddressField->hasFrame());
    EXPECT_TRUE(form->widgets().factorsField->hasFrame());
}

TEST_F(WindowTest, TabVisitsTheWindowedControlsInOrder) {
    form->activateWindow();
    // Without an active window QApplication::focusWidget() is null, and the key clicks below would
    // have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Starting from the last control of the order makes the first Tab land on the factors field,
    // and the tenth one returns to the scroll bar, which proves that the order closes into a ring.
    form->widgets().formulaScrollBar->setFocus();
    const QWidget* expected[] = {
        form->widgets().factorsField,      form->widgets().shProductButton,
        form->widgets().chProductButton,   form->widgets().thQuotientButton,
        form->widgets().cthQuotientButton, form->widgets().shPowerButton,
        form->widgets().chPowerButton,     form->widgets().exponentField,
        form->widgets().webAddressField,   form->widgets().formulaScrollBar};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Before the start-up steps the title label has the size of its text and the panels have
// no surface yet; the steps give the product title its width and both panels their frame.
TEST(WindowStartUp, TitleWidthAndPanelsComeFromTheStartUpSteps) {
    // Built directly, without the fixture, whose window has already gone through the start-up
    // steps.
    MainWindow created;
    EXPECT_EQ(created.widgets().productTitle->size(), created.widgets().productTitle->sizeHint());
    EXPECT_FALSE(created.widgets().upperPanel->hasPicture());
    EXPECT_FALSE(created.widgets().lowerPanel->hasPicture());

    const auto form = createMainWindow();
    EXPECT_EQ(form->widgets().productTitle->width(), 611);
    EXPECT_EQ(form->widgets().upperPanel->picture(), blankPanel());
    EXPECT_EQ(form->widgets().lowerPanel->picture(), blankPanel());
}

TEST_F(WindowTest, StartsWithFramedPanelsTheFirstStateAndARunningTimer) {
    EXPECT_EQ(upper(), blankPanel());
    EXPECT_EQ(lower(), blankPanel());
    EXPECT_EQ(form->commands().panelKind(), PanelKind::None);
    EXPECT_EQ(form->commands().promotion(), PromotionState::Idle);
    EXPECT_EQ(form->commands().powerMode(), PowerMode::Off);
    EXPECT_TRUE(form->widgets().startupPicture->isVisible());
    EXPECT_TRUE(form->widgets().promotionTimer->isActive());
    EXPECT_EQ(form->widgets().promotionTimer->interval(), 1000);
    for (QLineEdit* edit : {form->widgets().factorsField, form->widgets().exponentField,
                            form->widgets().webAddressField}) {
        // QLineEdit limits its text to 32767 characters by default, so this value has to be set
        // explicitly.
        EXPECT_EQ(edit->maxLength(), INT_MAX);
    }
}

TEST_F(WindowTest, ScrollBarStepsByOneForArrowsAndGrooveClicks) {
    QScrollBar* bar = form->widgets().formulaScrollBar;
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    // A page step of 0 would leave a plain QScrollBar standing still on groove clicks and page
    // keys; the expectations below require a step of one all the same.
    EXPECT_EQ(bar->pageStep(), 0);
    EXPECT_EQ(bar->singleStep(), 1);

    // Halfway down the 17 pixel high bar and to the right of the thumb, which is still near the
    // left end, so the click hits the groove.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(300, 8));
    EXPECT_EQ(bar->value(), 1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(300, 8));
    EXPECT_EQ(bar->value(), 2);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 3);
    QTest::keyClick(bar, Qt::Key_PageUp);
    // From 3, Page Up leads to 2 and the left arrow to 1.
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 1);
}

TEST_F(WindowTest, ScrollingBeforeAnyCommandDrawsNothing) {
    // The arrow keys of step() go to the focused scroll bar, so the focus has to be set first.
    form->widgets().formulaScrollBar->setFocus();
    step(+1);
    step(+1);
    dragTo(60);
    step(-1);
    // Two steps right give 2, the drag sets 60 and the step left gives 59: the bar itself moves
    // even though no panel kind is chosen.
    EXPECT_EQ(form->widgets().formulaScrollBar->value(), 59);
    EXPECT_TRUE(drawings.empty());
    // Checks the picture as well as the recorded requests, so a change that bypassed the recording
    // would still be noticed.
    EXPECT_EQ(upper(), blankPanel());
}
