/*
 * Drives the promotion from a clock date to the revealed portrait and checks the window at each
 * stage. A timer tick reads the clock and may show the banner and move the state from Idle to
 * Armed; once armed, a pointer movement over a free part of the window moves it to Revealed, which
 * paints the portrait, shows four labels and replaces the start-up picture. The fixture's tick(),
 * arm() and moveToFree() perform these steps, and arm() has to come before the movement that is
 * meant to reveal. The last tests check the real clock's short date text and its reading into year
 * and month.
 */
#include <QDate>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pictures/HexRowPainter.h"
#include "pictures/PictureData.h"
#include "pictures/Promotion.h"
#include "testsupport/PromotionDates.h"
#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/QtClock.h"
#include "window/StartUp.h"
#include "window/UnitStepScrollBar.h"
#include "window/tests/WindowFixture.h"

namespace {

constexpr PromotionState Idle = PromotionState::Idle;
constexpr PromotionState Armed = PromotionState::Armed;
constexpr PromotionState Revealed = PromotionState::Revealed;

// The window's commands resume from a promotion state, the others as they are.
void setPromotion(MainWindow& form, PromotionState state) {
    // Works on a copy of the whole state, so that resuming changes the promotion and nothing else.
    // It shows no control and paints nothing, even for Revealed.
    commands::WindowState resumed = form.commands().state();
    resumed.promotion = state;
    form.commands().resumeFrom(resumed);
}

// True only when the reveal is complete: four labels and the portrait visible, the start-up
// picture gone. QWidget::isVisible() also depends on the parents, so the window itself must be
// shown.
bool revealed(const MainWindow& form) {
    return form.widgets().adminCaption->isVisible() && form.widgets().adminSurname->isVisible() &&
           form.widgets().adminGivenName->isVisible() &&
           form.widgets().adminPatronymic->isVisible() && form.widgets().portrait->isVisible() &&
           !form.widgets().startupPicture->isVisible();
}

// Not the opposite of revealed(): a half-finished reveal fails both. The painting count catches a
// portrait that was painted but never shown.
bool untouched(const MainWindow& form) {
    return !form.widgets().adminCaption->isVisible() && !form.widgets().adminSurname->isVisible() &&
           !form.widgets().adminGivenName->isVisible() &&
           !form.widgets().adminPatronymic->isVisible() && !form.widgets().portrait->isVisible() &&
           form.widgets().startupPicture->isVisible() && form.portraitPaintings() == 0;
}

// Records the showing and hiding of the controls it watches, in order.
class VisibilityLog : public QObject {
public:
    // The callback runs inside the show event, which lets a test look at the window's state at
    // that very moment.
    explicit VisibilityLog(std::function<void(QWidget*)> onShow) : onShow_(std::move(onShow)) {}

    // Qt drops an event filter when the filter object is destroyed, so a log may live on a test's
    // stack. Widgets need an object name, since the entries are built from it.
    void watch(QWidget* widget) { widget->installEventFilter(this); }

    std::vector<std::string> entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            const char* what = event->type() == QEvent::Show ? " shown" : " hidden";
            entries.push_back(watched->objectName().toStdString() + what);
            if (event->type() == QEvent::Show) {
                // The cast holds because watch() accepts nothing but widgets.
                onShow_(static_cast<QWidget*>(watched));
            }
        }
        // Lets the event go on to the widget; true would swallow it and change the behaviour being
        // watched.
        return false;
    }

private:
    std::function<void(QWidget*)> onShow_;
};

}  // namespace

// The promotion on the shown window; the pointer moves through the window system.
class PromotionWindowTest : public WindowTest {
protected:
    // Fires the timer's signal directly, so a test needs no waiting and decides itself when the
    // date is read.
    void tick() { tickPromotionTimer(*form); }

    // The last day of June 2010 arms the reveal but leaves the banner hidden; a day later a tick
    // does both. Tests that need the banner's place free rely on this date.
    void arm() {
        clock->set("30.06.2010");
        tick();
        ASSERT_EQ(form->commands().promotion(), Armed);
    }

    // A position in the client area that no visible control covers.
    void moveToFree(QPoint position) {
        // childAt() skips hidden children, so a null result means that no visible control lies
        // under the point. Without this check a moved control could make a test pass or fail for
        // the wrong reason.
        ASSERT_EQ(form->childAt(position), nullptr) << position.x() << "," << position.y();
        QTest::mouseMove(form.get(), position);
    }
};

TEST(PromotionTimer, TicksArmAndShowTheBannerByTheDate) {
    for (const pictures::PromotionDate& c : pictures::kPromotionDates) {
        const PromotionState before = c.before;
        const PromotionState after = c.after;
        SCOPED_TRACE(std::string(c.date) + " from " + std::to_string(static_cast<int>(before)));
        // A new window for each row, so that a banner shown for one date cannot carry over to the
        // next.
        const auto form = createMainWindow();
        form->setClock(std::make_unique<FixedClock>(std::string(c.date)));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        setPromotion(*form, before);
        // The second tick with the same date must change nothing: state and banner are already
        // where the first one left them.
        for (int i = 0; i < 2; ++i) {
            tickPromotionTimer(*form);
            EXPECT_EQ(form->commands().promotion(), after);
            EXPECT_EQ(form->widgets().banner->isVisible(), c.banner);
        }
        // A tick reveals nothing by itself.
        EXPECT_TRUE(untouched(*form));
    }
}

TEST_F(PromotionWindowTest, TheBannerStaysAndTheRevealStaysArmedWhenTheDateGoesBack) {
    clock->set("01.07.2010");
    tick();
    // Earlier than the date that armed it. A tick can only move the promotion forward, so neither
    // the state nor the banner is taken back.
    clock->set("31.12.2009");
    tick();
    EXPECT_TRUE(form->widgets().banner->isVisible());
    EXPECT_EQ(form->commands().promotion(), Armed);
}

TEST_F(PromotionWindowTest, TheRunningTimerReadsTheClock) {
    clock->set("01.07.2010");
    // No tick() here: the wait runs the event loop for up to three seconds and the window's own
    // timer has to fire in that time.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->widgets().banner->isVisible(); }, 3000));
    EXPECT_EQ(form->commands().promotion(), Armed);
}

TEST_F(PromotionWindowTest, OnlyAMoveOverAFreePartOfTheWindowReveals) {
    // Not armed yet: a free movement does nothing.
    moveToFree({20, 10});
    EXPECT_TRUE(untouched(*form));

    arm();
    const QWidget* covering[] = {
        form->widgets().productTitle,      form->widgets().productSubtitle,
        form->widgets().factorsCaption,    form->widgets().powerTitle,
        form->widgets().powerSubtitle,     form->widgets().exponentCaption,
        form->widgets().upperPanel,        form->widgets().lowerPanel,
        form->widgets().startupPicture,    form->widgets().factorsField,
        form->widgets().exponentField,     form->widgets().webAddressField,
        form->widgets().formulaScrollBar,  form->widgets().shProductButton,
        form->widgets().chProductButton,   form->widgets().thQuotientButton,
        form->widgets().cthQuotientButton, form->widgets().shPowerButton,
        form->widgets().chPowerButton,
    };
    for (const QWidget* control : covering) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Near a corner and in the middle: labels pass the movement up to the window.
        for (const QPoint p :
             {control->geometry().topLeft() + QPoint(2, 2), control->geometry().center()}) {
            // Makes sure the point really belongs to this control and not to a neighbour lying
            // over it.
            ASSERT_EQ(form->childAt(p), control);
            QTest::mouseMove(form.get(), p);
        }
        // Checked after both points, so a movement that a label passed on to the window must also
        // have been turned down.
        EXPECT_EQ(form->commands().promotion(), Armed);
        EXPECT_TRUE(untouched(*form));
    }

    moveToFree({670, 300});
    EXPECT_EQ(form->commands().promotion(), Revealed);
    EXPECT_TRUE(revealed(*form));
    EXPECT_EQ(form->portraitPaintings(), 1);
}

TEST_F(PromotionWindowTest, AHiddenControlLeavesItsPlaceFree) {
    arm();
    // The banner is still hidden, so its place is free.
    moveToFree(form->widgets().banner->geometry().center());
    EXPECT_TRUE(revealed(*form));
}

TEST_F(PromotionWindowTest, RevealHappensOnceAndIsNeverArmedAgain) {
    arm();
    moveToFree({300, 420});
    ASSERT_TRUE(revealed(*form));
    // A deep copy, so that the comparison at the end is made with the pixels of the first
    // painting.
    const QImage portrait = form->widgets().portrait->picture().copy();

    // A date on which a tick would arm an idle promotion; a revealed one has to stay as it is.
    clock->set("22.12.2026");
    tick();
    EXPECT_EQ(form->commands().promotion(), Revealed);
    // The start-up picture's uncovered part is free now, and so is the rest.
    moveToFree({130, 199});
    moveToFree({20, 300});
    EXPECT_EQ(form->commands().promotion(), Revealed);
    // Neither the tick nor the two further free movements may paint again.
    EXPECT_EQ(form->portraitPaintings(), 1);
    EXPECT_TRUE(revealed(*form));
    EXPECT_EQ(form->widgets().portrait->picture(), portrait);
}

TEST_F(PromotionWindowTest, ThePortraitIsPaintedBeforeItIsShownAndTheLabelsComeInOrder) {
    arm();
    bool paintedWhenShown = false;
    VisibilityLog log([this, &paintedWhenShown](QWidget* shown) {
        if (shown == form->widgets().portrait) {
            // Taken while the portrait's show event is being handled: painting it after showing
            // would leave this false.
            paintedWhenShown =
                form->portraitPaintings() == 1 && form->widgets().portrait->hasPicture();
        }
    });
    for (QWidget* w : std::initializer_list<QWidget*>{
             form->widgets().adminCaption, form->widgets().adminSurname,
             form->widgets().adminGivenName, form->widgets().adminPatronymic,
             form->widgets().startupPicture, form->widgets().portrait}) {
        log.watch(w);
    }
    moveToFree({170, 150});
    // Follows the order of the events, not that of the watch() calls. The start-up picture goes
    // before the portrait appears in its place.
    const std::vector<std::string> expected = {"Label7 shown",  "Label8 shown",  "Label9 shown",
                                               "Label10 shown", "Image3 hidden", "Image5 shown"};
    EXPECT_EQ(log.entries, expected);
    EXPECT_TRUE(paintedWhenShown);
}

TEST_F(PromotionWindowTest, PortraitHasNoRedAndWhiteMargins) {
    arm();
    moveToFree({660, 420});
    ASSERT_TRUE(revealed(*form));
    const QImage& picture = form->widgets().portrait->picture();
    ASSERT_EQ(picture.size(), QSize(51, 75));
    const pictures::Portrait portrait = pictures::portrait();
    int mismatches = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const pictures::Color got = QtCanvas::fromQRgb(picture.pixel(x, y));
            pictures::Color want = 0xFFFFFF;
            if (x > 0 && y > 0) {
                // Colours hold red in the low byte, then green, then blue: green 0x12 and blue
                // 0x34 give 0x341200, with red left at zero. Row 0 and column 0 are the white
                // margins, so picture row y takes data row y - 1, while the column is passed on
                // unshifted.
                want =
                    static_cast<pictures::Color>(pictures::channelValue(portrait.green[y - 1], x))
                        << 8 |
                    static_cast<pictures::Color>(pictures::channelValue(portrait.blue[y - 1], x))
                        << 16;
            }
            // The count goes up for each wrong pixel, but only the first five are reported one by
            // one; the check after the loops gives the total.
            if (got != want && mismatches++ < 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got
                              << " instead of " << want;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The window shows the portrait where the start-up picture was.
    const QImage shown = form->grab(form->widgets().portrait->geometry())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // QImage equality also compares the format, hence the conversion of the grabbed picture.
    EXPECT_EQ(shown, picture);
}

TEST_F(PromotionWindowTest, CthLeavesThePromotionStateAlone) {
    for (const PromotionState state : {Idle, Armed, Revealed}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Set directly, so all three states can be tried in one window without ticks or pointer
        // movements.
        setPromotion(*form, state);
        click(form->widgets().cthQuotientButton);
        EXPECT_EQ(form->commands().panelKind(), PanelKind::Cth);
        EXPECT_EQ(form->commands().promotion(), state);
    }
}

TEST(SystemClock, WritesTodaysDateWithTheYear) {
    const std::string text = QtClock().shortDateText();
    EXPECT_FALSE(text.empty());
    // Adding 100 and dropping the first digit keeps a leading zero: 2007 gives 107 and then "07",
    // 2026 gives "26". Two digits are found in a four-digit year as well.
    const std::string year = std::to_string(QDate::currentDate().year() % 100 + 100).substr(1);
    EXPECT_NE(text.find(year), std::string::npos) << text;
    // The user's own short format, not the long one nor the C locale's.
    EXPECT_EQ(text,
              QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());
}

TEST(SystemClock, WritesTheLocalesShortDate) {
    const QDate today = QDate::currentDate();
    const struct {
        QLocale locale;
        QString format;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("dd.MM.yyyy")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("dd/MM/yyyy")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yy")},
    };
    for (const auto& c : cases) {
        // The locale is passed in, so the result does not depend on the settings of the machine
        // running the test.
        EXPECT_EQ(QtClock(c.locale).shortDateText(), today.toString(c.format).toStdString())
            << c.locale.name().toStdString();
    }
    // With the Russian layout the year piece is the year's last two digits and the month
    // piece the month.
    const auto pieces = pictures::readDatePieces(
        QtClock(QLocale(QLocale::Russian, QLocale::Russia)).shortDateText());
    EXPECT_EQ(pieces.year, today.year() % 100);
    EXPECT_EQ(pieces.month, today.month());
}
