/*
 * Builds a list of random actions from a seed, then plays each one on the real window and on a
 * SoakModel and compares the two after every step. The whole list is made before anything runs, so
 * a failing list can be replayed, cut down and printed. Soak holds the window, the model and the
 * drawings the window reports; perform clears those drawings, act drives both sides, and compare
 * takes the model's drawings and checks everything. On a difference the test cuts the list after
 * the failing action and hands it to shrink, which replays shorter lists in Soak objects of their
 * own. A run without a difference must also have reached enough of the window's behaviour.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/PictureData.h"
#include "testsupport/FixedClock.h"
#include "vestrel/BuildSettings.h"
#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/MainWindow.h"
#include "window/PanelDrawing.h"
#include "window/StartUp.h"
#include "window/UnitStepScrollBar.h"
#include "window/tests/PromotionTimerTick.h"
#include "window/tests/SoakModel.h"

// Tens of thousands of random user actions on the real window. After every one the
// window must match a model of it that works without the engine, the formula builders and
// the panels' drawing code: every field's text, the window state, the scroll position and
// maximum, every control's visibility, each drawing request and both panels' pixels. A
// failure is shrunk to the shortest sequence of actions that still shows it.

namespace {

enum class Op { Type, Paste, Click, Step, Page, Drag, SetMaximum, Tick, Move, Restart };

// Holds everything an action needs, with each random choice already made, so that dropping one
// action from a list leaves the others as they were.
struct Action {
    Op op = Op::Click;
    int target = 0;    // the field (1 or 4), the button (1..6), a direction, a position
    std::string text;  // typed or pasted text (UTF-8), or a date text
    QPoint point;

    std::string describe() const {
        std::ostringstream out;
        switch (op) {
            case Op::Type:
                out << "type \"" << text << "\" into Edit" << target;
                break;
            case Op::Paste:
                out << "paste \""
                    << (text.size() > 40
                            ? text.substr(0, 40) + "...(" + std::to_string(text.size()) + ")"
                            : text)
                    << "\" into Edit" << target;
                break;
            case Op::Click:
                out << "click Button" << target;
                break;
            case Op::Step:
                // The four arrow keys share one number: the sign is the direction and the size
                // tells the horizontal keys (1) from the vertical ones (2). Soak::act turns the
                // same numbers into keys.
                out << "arrow key "
                    << (target == 1    ? "Right"
                        : target == -1 ? "Left"
                        : target == 2  ? "Down"
                                       : "Up");
                break;
            case Op::Page:
                out << "page step " << (target > 0 ? "+1" : "-1");
                break;
            case Op::Drag:
                out << "drag the thumb to " << target;
                break;
            case Op::SetMaximum:
                out << "set the scroll maximum to " << target;
                break;
            case Op::Tick:
                out << "timer tick on \"" << text << "\"";
                break;
            case Op::Move:
                out << "pointer to (" << point.x() << ", " << point.y() << ")";
                break;
            case Op::Restart:
                out << "close the window and start a new one";
                break;
        }
        return out.str();
    }
};

// Joins zero to three pieces, so the result may be empty, a plain number such as "1" + "2" = "12",
// or a mixture that is no number at all. Pieces listed more than once come up more often.
std::string randomNumberText(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {
        "0",  "1",         "2",   "3",   "5",        "7",        "9",  "10", "11",          "12",
        "13", "100",       "-",   "+",   "$",        "x",        "0x", "X",  " ",           "$C",
        "$D", "$FFFFFFFF", "-5x", "abc", "\xD0\x96", "\xD1\x8F", "7",  "4",  "99999999999", ".",
        "6",  "1",         "2",   "1",   "2",        "8",        "0X", "b",  "+1",          "-0"};
    std::uniform_int_distribution<int> count(0, 3), pick(0, static_cast<int>(pieces.size()) - 1);
    std::string text;
    for (int k = count(rng); k > 0; --k) {
        text += pieces[static_cast<std::size_t>(pick(rng))];
    }
    // One text in 61 gets a tail of 20 to 3000 nines, far more digits than a long long can hold.
    if (std::uniform_int_distribution<int>(0, 60)(rng) == 0) {
        text += std::string(std::uniform_int_distribution<int>(20, 3000)(rng), '9');
    }
    return text;
}

// The dates a session's timer ticks read. A calendar runs forward a few days per tick in
// one short date layout, so that it passes every threshold of the promotion in order;
// otherwise each tick reads a date of its own in any layout.
class SessionClock {
public:
    // Kind 0 runs forward from a day in 2009 in the first layout. Kind 1 also runs forward, but
    // from any year and in one layout drawn here. Kind 2 draws a new date and layout for each
    // tick, so what the constructor draws for it is replaced before use.
    SessionClock(std::mt19937& rng, int kind) : rng_(rng), kind_(kind) {
        using namespace std::chrono;
        const int firstYear =
            kind == 0 ? 2009 : std::uniform_int_distribution<int>(2000, 2105)(rng);
        date_ = dateIn(firstYear);
        layout_ = kind == 0 ? 0 : uniform(0, 6);
    }

    std::string next() {
        using namespace std::chrono;
        if (kind_ == 2) {
            date_ = dateIn(uniform(2000, 2110));
            layout_ = uniform(0, 6);
        } else {
            // A step may be 0 days, which repeats the date. About 6 actions in 100 are ticks, so a
            // session of 2500 has some 150 of them; at 10 days on average that is about four
            // years, which takes kind 0 from 2009 well past July 2010.
            date_ += days(uniform(0, 20));
        }
        const year_month_day ymd(date_);
        return text(static_cast<int>(unsigned(ymd.day())), static_cast<int>(unsigned(ymd.month())),
                    static_cast<int>(ymd.year()));
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // A day of the year; the draws are made one after the other, so that a seed gives the
    // same dates in every build.
    std::chrono::sys_days dateIn(int y) {
        using namespace std::chrono;
        const unsigned m = static_cast<unsigned>(uniform(1, 12));
        // Stopping at 28 makes the day valid in every month, February included.
        const unsigned d = static_cast<unsigned>(uniform(1, 28));
        return sys_days(year(y) / month(m) / day(d));
    }

    std::string text(int d, int m, int y) const {
        char buffer[64];
        // The layouts differ in what lands on characters 4, 5, 9 and 10, the ones SoakModel::tick
        // reads. Layouts 0 and 2 put month and year there. Layout 3 writes 25 December 2010 as
        // "12/25/2010", so the day is read as the month. Layouts 1 and 6 have at most 8 characters
        // and so give no year at all.
        switch (layout_) {
            case 0:
                std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", d, m, y);
                break;
            case 1:
                std::snprintf(buffer, sizeof buffer, "%d/%d/%02d", m, d, y % 100);
                break;
            case 2:
                std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", d, m, y);
                break;
            case 3:
                std::snprintf(buffer, sizeof buffer, "%d/%d/%04d", m, d, y);
                break;
            case 4:
                std::snprintf(buffer, sizeof buffer, "%d Jul %04d", d, y);
                break;
            case 5:
                std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
                break;
            default:
                std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", d, m, y % 100);
                break;
        }
        return buffer;
    }

    std::mt19937& rng_;
    int kind_;
    std::chrono::sys_days date_;
    int layout_ = 0;
};

// A run is split into sessions of a fresh window each, so that what happens only once in a
// window's life (the banner, the reveal) happens several times.
constexpr int kSessionActions = 2500;

// The same seed and count give the same list, as long as the order of the draws stays as it is.
// Adding, removing or moving a draw changes every action after it.
std::vector<Action> randomActions(unsigned seed, int count) {
    std::mt19937 rng(seed);
    // The pointer goes anywhere within the window's outer bounds; a point on the frame
    // reaches no window (offscreen, the client area is 692 x 473 inside 2-pixel margins).
    std::uniform_int_distribution<int> op(0, 99), button(1, 6), field(0, 1), x(0, 695), y(0, 476),
        position(0, 40000), sign(0, 1), reach(0, 3), maximum(0, 500);
    std::vector<Action> actions;
    actions.reserve(static_cast<std::size_t>(count));
    int session = 0;
    // Held by pointer because SessionClock has a reference member and so cannot be assigned; each
    // new session builds another one.
    auto clock = std::make_unique<SessionClock>(rng, 0);
    for (int k = 0; k < count; ++k) {
        Action a;
        // A restart takes the place of an ordinary action, and none is needed at k = 0 because
        // Soak opens its first window itself. For 20000 actions the restarts fall at 2500, 5000
        // and so on to 17500, which makes 8 windows whose clocks are of kinds 0, 1, 2, 0, 1, 2, 0,
        // 1.
        if (k > 0 && k % kSessionActions == 0) {
            a.op = Op::Restart;
            actions.push_back(std::move(a));
            clock = std::make_unique<SessionClock>(rng, ++session % 3);
            continue;
        }
        // One draw from 0 to 99 picks the action, so the gaps between the limits are percentages:
        // 8 type, 16 paste, 24 click, 14 arrow keys, 4 page steps, 10 drags, 3 maximum changes, 6
        // ticks and 15 pointer moves.
        const int r = op(rng);
        if (r < 8) {
            a.op = Op::Type;
            a.target = field(rng) ? 4 : 1;
            a.text = randomNumberText(rng);
            if (a.text.size() > 12) {
                // The cut counts bytes and can split a two-byte letter, as in "99999999999"
                // followed by one. keysOf then yields a replacement character, which the window
                // and the model both receive.
                a.text.resize(12);  // typing is for short texts; long ones are pasted
            }
        } else if (r < 24) {
            a.op = Op::Paste;
            a.target = field(rng) ? 4 : 1;
            a.text = randomNumberText(rng);
        } else if (r < 48) {
            a.op = Op::Click;
            a.target = button(rng);
        } else if (r < 62) {
            // The arrow keys: +1 Right, -1 Left, +2 Down, -2 Up.
            a.op = Op::Step;
            const int direction = sign(rng) ? 1 : -1;
            a.target = direction * (sign(rng) ? 1 : 2);
        } else if (r < 66) {
            a.op = Op::Page;
            a.target = sign(rng) ? 1 : -1;
        } else if (r < 76) {
            // Near the start, where the fraction shows, across a quotient's range, or anywhere.
            static const int reaches[] = {4, 24, 120, 40000};
            a.op = Op::Drag;
            // Drawn in a statement of its own, because C++ leaves the order of the two operands of
            // % open and a seed must give the same list under any compiler.
            const int anywhere = position(rng);
            // The remainder brings the draw into the chosen reach: 12345 becomes 1, 9, 105 or
            // 12345. Many positions lie above the maximum, which tests that both sides hold the
            // position at the end of the range.
            a.target = anywhere % reaches[reach(rng)];
        } else if (r < 79) {
            a.op = Op::SetMaximum;
            a.target = maximum(rng);
        } else if (r < 85) {
            a.op = Op::Tick;
            a.text = clock->next();
        } else {
            a.op = Op::Move;
            // Taken before the y draw for the same reason: the order in which function arguments
            // are evaluated is not fixed.
            const int across = x(rng);
            a.point = QPoint(across, y(rng));
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

// The keys that type a text, one character each.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    // Goes by UTF-16 units, which is one per character for the letters randomNumberText uses. A
    // character outside the basic plane would be split into two keys.
    for (const QChar c : QString::fromUtf8(text)) {
        keys.push_back(QString(c).toStdString());
    }
    return keys;
}

// Reads value c, counted from 1, of a row with two hexadecimal digits per value: c = 3 reads the
// characters at 4 and 5, and "3F" gives 3 * 16 + 15 = 63. The digits must be upper case, and the
// row must hold at least 2 * c characters.
int hexValue(std::string_view row, int c) {
    const auto digit = [](char d) { return d <= '9' ? d - '0' : d - 'A' + 10; };
    const std::size_t at = 2 * static_cast<std::size_t>(c - 1);
    return digit(row[at]) * 16 + digit(row[at + 1]);
}

// The start-up picture (105 x 97) and the portrait (51 x 75), from
// their row sets: value c of row k at pixel (c, k), column 0 and row 0 left white.
QImage startupPicture() {
    const pictures::StartupPicture rows = pictures::startupPicture();
    QImage image(105, 97, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The rows end at 89, so rows 90 to 96 of the image also stay white.
    for (int k = 1; k <= 89; ++k) {
        for (int c = 1; c <= 104; ++c) {
            // Red and green change places on every other row: row 1 takes red from
            // redOddGreenEven, row 2 takes green from it. Blue has a row set of its own.
            const int redOdd = hexValue(rows.redOddGreenEven[k - 1], c);
            const int greenOdd = hexValue(rows.greenOddRedEven[k - 1], c);
            image.setPixel(c, k,
                           qRgb(k % 2 ? redOdd : greenOdd, k % 2 ? greenOdd : redOdd,
                                hexValue(rows.blue[k - 1], c)));
        }
    }
    return image;
}

QImage portraitPicture() {
    const pictures::Portrait rows = pictures::portrait();
    QImage image(51, 75, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int k = 1; k <= 74; ++k) {
        for (int c = 1; c <= 50; ++c) {
            // Red is 0 in every pixel set here; the portrait has row sets for green and blue
            // alone.
            image.setPixel(c, k,
                           qRgb(0, hexValue(rows.green[k - 1], c), hexValue(rows.blue[k - 1], c)));
        }
    }
    return image;
}

// Where two pictures first differ, with both pixels there.
std::string pictureFault(const char* name, const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return std::string(name) + " is " + std::to_string(actual.width()) + " x " +
               std::to_string(actual.height());
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // The mask drops the alpha byte, so that only the colour decides.
            const QRgb a = actual.pixel(x, y) & 0xFFFFFF, e = expected.pixel(x, y) & 0xFFFFFF;
            if (a != e) {
                // VESTREL_SOAK_DUMP=1 keeps both pictures of a difference in the build
                // folder for a look.
                if (std::getenv("VESTREL_SOAK_DUMP")) {
                    actual.save(QStringLiteral(VESTREL_TEST_SCRATCH "/soak-actual.png"));
                    expected.save(QStringLiteral(VESTREL_TEST_SCRATCH "/soak-expected.png"));
                }
                std::ostringstream out;
                out << name << " differs first at (" << x << ", " << y << "): " << std::hex << a
                    << " instead of " << e;
                return out.str();
            }
        }
    }
    return {};
}

// Both sides are brought to one format first, so a picture stored in another format but with the
// same colours counts as equal.
bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Copies just the fields that the routine uses and leaves the others at their defaults, as
// SoakModel does. The comparison covers every field, so a leftover value, such as a scroll offset
// on a power, would otherwise count as a difference.
SoakModel::Drawing fromWindow(const PanelDrawing& d) {
    SoakModel::Drawing m;
    m.offset = d.offset;
    m.text = d.text;
    switch (d.routine) {
        case PanelDrawing::Routine::Product:
            m.routine = SoakModel::Drawing::Routine::Product;
            m.coefficient = d.coefficient;
            break;
        case PanelDrawing::Routine::Quotient:
            m.routine = SoakModel::Drawing::Routine::Quotient;
            m.denominator = d.denominator;
            m.factors = d.factors;
            m.th = d.kind == engine::QuotientKind::Th;
            break;
        case PanelDrawing::Routine::Power:
            m.routine = SoakModel::Drawing::Routine::Power;
            m.offset = 0;
            m.coefficient = d.coefficient;
            break;
    }
    return m;
}

// Drives one window and its model side by side. The drawing observer captures this, so a Soak has
// to stay where it was constructed for as long as its window lives.
class Soak {
public:
    Soak() { start(); }

    // What a run went through, so that a soak that exercises nothing cannot pass.
    struct Coverage {
        int products = 0, fractions = 0, quotients = 0, scrolledQuotients = 0, powers = 0,
            scrollRedraws = 0, nestedRedraws = 0, sessions = 0;
        bool revealed = false, bannerShown = false;
    };
    const Coverage& coverage() const { return coverage_; }

    // Runs the actions; returns the index of the first one after which the window and the
    // model disagree (-1 for the state before any action).
    std::optional<long> run(const std::vector<Action>& actions, std::string& fault) {
        // The state before any action is checked first, so a fault at start-up is reported as -1
        // and not blamed on action 0.
        if (auto f = startFault()) {
            fault = *f;
            return -1;
        }
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (auto f = perform(actions[i])) {
                fault = *f;
                return static_cast<long>(i);
            }
        }
        return std::nullopt;
    }

private:
    // A fresh window and a fresh model of it.
    void start() {
        // The old window goes before the new one is created; assignment alone would have both
        // alive for a moment.
        form_.reset();
        form_ = createMainWindow();
        auto clock = std::make_unique<FixedClock>("31.12.2009");
        // The plain pointer is taken before ownership moves to the window, and it is renewed here
        // on every restart because the old clock goes with the old window. The first date has 09
        // as characters 9 and 10, below the 10 that arms the promotion.
        clock_ = clock.get();
        form_->setClock(std::move(clock));
        form_->show();
        // A pointer move before the window is exposed reaches no window.
        const bool exposed = QTest::qWaitForWindowExposed(form_.get());
        EXPECT_TRUE(exposed) << "the window of session " << coverage_.sessions + 1;
        // Set after the window is shown, so a drawing made earlier is not recorded; the new model
        // likewise starts with an empty list.
        form_->setDrawingObserver([this](const PanelDrawing& d) { drawings_.push_back(d); });
        // The margins are read once the window is on screen, since the model needs the real frame
        // to tell which pointer positions reach the client area.
        model_ = SoakModel(form_->windowHandle()->frameMargins());
        ++coverage_.sessions;
    }

    QLineEdit* edit(int target) const {
        return target == 1 ? form_->widgets().factorsField : form_->widgets().exponentField;
    }

    // Used before the first action and after each restart. The start-up picture is compared here
    // and not after every action; compare then checks the rest, including that no drawing has been
    // made yet.
    std::optional<std::string> startFault() {
        const std::string startupFault = pictureFault(
            "the start-up picture", form_->widgets().startupPicture->picture(), startupPicture());
        if (!startupFault.empty()) {
            return startupFault;
        }
        return compare();
    }

    // Does the same thing to the window and to the model without comparing anything; that is left
    // to perform.
    void act(const Action& a) {
        switch (a.op) {
            case Op::Type: {
                QLineEdit* field = edit(a.target);
                field->setFocus();
                field->selectAll();
                // Empties the field even when no key follows. With an empty text the selection
                // would otherwise stay in place, while the model has cleared its own copy.
                QTest::keyClick(field, Qt::Key_Backspace);
                const std::vector<std::string> keys = keysOf(a.text);
                for (const std::string& key : keys) {
                    // The character travels as the event's text under an unknown key code, so
                    // letters outside ASCII are typed in the same way as digits.
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown,
                                        QString::fromStdString(key), Qt::NoModifier);
                }
                model_.type(a.target == 1 ? SoakModel::Field::Factors : SoakModel::Field::Exponent,
                            keys);
                break;
            }
            case Op::Paste: {
                QLineEdit* field = edit(a.target);
                field->setFocus();
                field->selectAll();
                // insert replaces the selection, also when the new text is empty. The model gets
                // the text after the same trip through QString, so both hold the same characters.
                field->insert(QString::fromUtf8(a.text));
                model_.paste(a.target == 1 ? SoakModel::Field::Factors : SoakModel::Field::Exponent,
                             QString::fromUtf8(a.text).toStdString());
                break;
            }
            case Op::Click: {
                CommandButton* buttons[] = {
                    form_->widgets().shProductButton,  form_->widgets().chProductButton,
                    form_->widgets().thQuotientButton, form_->widgets().cthQuotientButton,
                    form_->widgets().shPowerButton,    form_->widgets().chPowerButton};
                // The array follows the button numbers, which start at 1, so target 4 is the cth
                // quotient button at index 3.
                buttons[a.target - 1]->click();
                model_.click(a.target);
                break;
            }
            case Op::Step:
            case Op::Page: {
                const bool up = a.target > 0;
                // The starting position comes from the model and not from the scroll bar, so the
                // expected result does not depend on what the window does.
                const int from = model_.scrollPosition();
                if (a.op == Op::Step) {
                    static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                                                   Qt::Key_Down};
                    QTest::keyClick(form_->widgets().formulaScrollBar,
                                    keys[a.target + (a.target < 0 ? 2 : 1)]);
                } else {
                    form_->widgets().formulaScrollBar->triggerAction(
                        up ? QAbstractSlider::SliderPageStepAdd
                           : QAbstractSlider::SliderPageStepSub);
                }
                // An arrow key and a page step both count as a single position. At either end
                // moveScroll holds the position, and then no drawing is expected.
                model_.moveScroll(from + (up ? 1 : -1));
                break;
            }
            case Op::Drag:
                form_->widgets().formulaScrollBar->setSliderPosition(a.target);
                model_.moveScroll(a.target);
                break;
            case Op::SetMaximum:
                form_->widgets().formulaScrollBar->setMaximum(a.target);
                model_.setScrollMaximum(a.target);
                break;
            case Op::Tick:
                // The clock gets its date before the timer fires, so that the tick reads this date
                // and not the previous one.
                clock_->set(a.text);
                tickPromotionTimer(*form_);
                model_.tick(a.text);
                break;
            case Op::Move:
                // A move to where the pointer already is raises no event.
                if (a.point != lastPoint_) {
                    QTest::mouseMove(form_.get(), a.point);
                    model_.movePointer(a.point);
                    lastPoint_ = a.point;
                }
                break;
            case Op::Restart:
                start();
                break;
        }
    }

    std::optional<std::string> perform(const Action& a) {
        // Cleared before the action, so that compare sees the drawings of this action alone.
        drawings_.clear();
        // A changed maximum is left out although it can move the position as well; scrollRedraws
        // counts drawings caused by moving the scroll bar.
        scrolling_ = a.op == Op::Step || a.op == Op::Page || a.op == Op::Drag;
        act(a);
        if (a.op == Op::Restart) {
            return startFault();
        }
        if (auto f = compare()) {
            return f;
        }
        // The model resets justRevealed in movePointer alone, so it stays set through the actions
        // that follow a reveal. Testing for a move as well keeps the portrait from being compared
        // after each of those.
        if (a.op == Op::Move && model_.justRevealed()) {
            const std::string portrait = pictureFault(
                "Image5's portrait", form_->widgets().portrait->picture(), portraitPicture());
            if (!portrait.empty()) {
                return portrait;
            }
        }
        return std::nullopt;
    }

    // Returns the first difference, going from cheap checks to the pixel comparisons. It should
    // run once per action, because takeDrawings empties the model's list.
    std::optional<std::string> compare() {
        const auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
        for (const auto& [field, name] :
             {std::pair{SoakModel::Field::Factors, "the factors field"},
              std::pair{SoakModel::Field::Exponent, "the exponent field"}}) {
            const std::string actual =
                text(field == SoakModel::Field::Factors ? form_->widgets().factorsField
                                                        : form_->widgets().exponentField);
            if (actual != model_.fieldText(field)) {
                return std::string(name) + " holds \"" + actual.substr(0, 40) + "\", expected \"" +
                       model_.fieldText(field).substr(0, 40) + "\"";
            }
        }
        // No action touches this field, so any change to it is a side effect of something else.
        if (text(form_->widgets().webAddressField) != webAddress_) {
            return "the web address field changed to \"" + text(form_->widgets().webAddressField) +
                   "\"";
        }
        const struct {
            const char* name;
            int actual, expected;
        } numbers[] = {
            {"the panel kind", static_cast<int>(form_->commands().panelKind()),
             static_cast<int>(model_.panelKind())},
            {"the power mode", static_cast<int>(form_->commands().powerMode()),
             static_cast<int>(commands::PowerMode::Off)},
            {"the promotion", static_cast<int>(form_->commands().promotion()),
             static_cast<int>(model_.promotion())},
            {"the scroll position", form_->widgets().formulaScrollBar->value(),
             model_.scrollPosition()},
            {"the scroll maximum", form_->widgets().formulaScrollBar->maximum(),
             model_.scrollMaximum()},
            {"the scroll minimum", form_->widgets().formulaScrollBar->minimum(), 0},
        };
        for (const auto& n : numbers) {
            if (n.actual != n.expected) {
                return std::string(n.name) + " is " + std::to_string(n.actual) + ", expected " +
                       std::to_string(n.expected);
            }
        }
        for (const char* name :
             {"Image3", "Image4", "Image5", "Label7", "Label8", "Label9", "Label10"}) {
            const auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(name));
            // Hidden and visible are opposites, so equal values mean a mismatch. isHidden is used
            // because it tells the widget's own state, whereas isVisible also depends on its
            // parents. A widget that is not found counts as a fault too.
            if (!widget || widget->isHidden() == model_.visible(name)) {
                return std::string(name) + (model_.visible(name) ? " is hidden" : " is shown");
            }
        }
        for (const auto& [name, bounds] : model_.alwaysVisible()) {
            const auto* widget = form_->findChild<QWidget*>(QString::fromStdString(name));
            if (!widget || widget->isHidden()) {
                return name + " is hidden";
            }
        }

        std::vector<SoakModel::Drawing> made;
        for (const PanelDrawing& d : drawings_) {
            made.push_back(fromWindow(d));
        }
        const std::vector<SoakModel::Drawing> expected = model_.takeDrawings();
        // Order and number both matter: a nested redraw makes two equal drawings, and one alone
        // would be a fault.
        if (made != expected) {
            std::string report = "the drawings were:";
            for (const auto& d : made) {
                report += "\n    " + d.describe();
            }
            report += "\n  expected:";
            for (const auto& d : expected) {
                report += "\n    " + d.describe();
            }
            return report;
        }
        // The quick comparison decides, and pictureFault is called just to put the difference into
        // words.
        if (!samePixels(form_->widgets().upperPanel->picture(), model_.upperPicture())) {
            return pictureFault("Image1", form_->widgets().upperPanel->picture(),
                                model_.upperPicture());
        }
        if (!samePixels(form_->widgets().lowerPanel->picture(), model_.lowerPicture())) {
            return pictureFault("Image2", form_->widgets().lowerPanel->picture(),
                                model_.lowerPicture());
        }
        // Reached when everything has matched, so the coverage counts steps on which window and
        // model agree.
        count(expected);
        return std::nullopt;
    }

    void count(const std::vector<SoakModel::Drawing>& made) {
        for (const auto& d : made) {
            using R = SoakModel::Drawing::Routine;
            coverage_.products += d.routine == R::Product;
            // Counted at scroll positions 0 and 1 and for coefficients other than 1, where the
            // fraction can be seen.
            coverage_.fractions += d.routine == R::Product && d.offset <= 1 && d.coefficient != "1";
            coverage_.quotients += d.routine == R::Quotient;
            // With two factors the longer text has 15 characters, so position 14 gives 10 pixels
            // and is not counted, while position 15 gives 11 and is.
            coverage_.scrolledQuotients += d.routine == R::Quotient && d.offset > 10;
            coverage_.powers += d.routine == R::Power;
        }
        coverage_.scrollRedraws += scrolling_ && !made.empty();
        // Two drawings in one action come from a maximum that drops below the position, as when a
        // product shorter than the current scroll position replaces another.
        coverage_.nestedRedraws += made.size() > 1;
        coverage_.revealed =
            coverage_.revealed || model_.promotion() == commands::PromotionState::Revealed;
        // Both flags are kept over the whole run, since a restart begins with a new model in which
        // neither has happened.
        coverage_.bannerShown = coverage_.bannerShown || model_.visible("Image4");
    }

    std::unique_ptr<MainWindow> form_;
    FixedClock* clock_ = nullptr;  // owned by the window
    std::vector<PanelDrawing> drawings_;
    SoakModel model_;
    const std::string webAddress_ = vestrel::kWebAddress;
    Coverage coverage_;
    bool scrolling_ = false;
    // Starts at a point randomActions cannot produce, so the first move always goes through. It is
    // kept over restarts, and a move to the last point of the previous window is skipped on both
    // sides.
    QPoint lastPoint_{-1, -1};
};

// The shortest failing sequence found by removing ever smaller chunks of actions.
std::vector<Action> shrink(std::vector<Action> actions) {
    const auto fails = [](const std::vector<Action>& list) {
        std::string fault;
        // Every trial opens a new window and starts from the beginning, so nothing carries over
        // from the one before. Any fault counts, even one that differs from the first.
        return Soak().run(list, fault).has_value();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // For 8 actions the chunks are 4, 2 and 1 long, and halving 1 gives 0, which ends the loop. A
    // list of one action or none is returned unchanged.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            if (std::chrono::steady_clock::now() > deadline) {
                // Whatever is returned when time runs out still fails, because a shorter list is
                // taken over only after it has failed. The limit is tested between trials, so the
                // last one may run past it.
                return actions;
            }
            std::vector<Action> candidate(actions.begin(), actions.begin() + start);
            candidate.insert(candidate.end(), actions.begin() + start + chunk, actions.end());
            if (fails(candidate)) {
                // start stays where it is, because the next chunk has moved up into the gap.
                actions = std::move(candidate);
            } else {
                start += chunk;
            }
        }
    }
    return actions;
}

unsigned soakSeed() {
    if (const char* seed = std::getenv("VESTREL_SOAK_SEED")) {
        // A value that does not begin with a number gives seed 0.
        return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    }
    return 20261222u;
}

int soakActions() {
    if (const char* count = std::getenv("VESTREL_SOAK_ACTIONS")) {
        return std::atoi(count);
    }
    return 20000;
}

// VESTREL_SOAK_SHRINK=0 reports the first failure without shrinking it.
bool soakShrinks() {
    const char* shrinks = std::getenv("VESTREL_SOAK_SHRINK");
    // Shrinking is on unless the variable is exactly "0"; unset, empty or any other text leaves it
    // on.
    return !shrinks || std::string(shrinks) != "0";
}

}  // namespace

TEST(Soak, RandomUserActionsKeepTheWindowAsTheModelHasIt) {
    const unsigned seed = soakSeed();
    const std::vector<Action> actions = randomActions(seed, soakActions());
    std::string fault;
    // Built before the time is taken, so opening the first window is not part of the reported
    // seconds.
    Soak soak;
    const auto started = std::chrono::steady_clock::now();
    const auto failed = soak.run(actions, fault);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    if (!failed) {
        const auto& seen = soak.coverage();
        std::cout << "soak: seed " << seed << ", " << actions.size() << " actions in "
                  << seen.sessions << " windows, " << seconds.count() << " s; drawn "
                  << seen.products << " products (" << seen.fractions << " with the fraction), "
                  << seen.quotients << " quotients (" << seen.scrolledQuotients << " moved), "
                  << seen.powers << " powers; " << seen.scrollRedraws << " scroll redraws, "
                  << seen.nestedRedraws << " nested" << std::endl;
        // A soak that exercises nothing cannot pass; the small runs under valgrind need less.
        const bool full = actions.size() >= 10000;
        EXPECT_GT(seen.products, 0);
        EXPECT_GT(seen.fractions, 0);
        EXPECT_GT(seen.quotients, 0);
        EXPECT_GT(seen.scrolledQuotients, 0);
        EXPECT_GT(seen.powers, 0);
        EXPECT_GT(seen.scrollRedraws, 0);
        // These need rare chains of events, such as a late enough date followed by a pointer move
        // to a free spot, so they are asked of runs of 10000 actions or more, which span at least
        // four windows.
        if (full) {
            EXPECT_GT(seen.nestedRedraws, 0);
            EXPECT_TRUE(seen.revealed);
            EXPECT_TRUE(seen.bannerShown);
        }
        return;
    }
    const long last = *failed;
    // Ends with the failing action itself, as later ones cannot have mattered. A fault at start-up
    // has last = -1, which gives an empty list.
    std::vector<Action> prefix(actions.begin(), actions.begin() + (last + 1));
    // With last = -1 there is nothing to shorten, so the empty list goes straight to the report.
    const std::vector<Action> shortest = soakShrinks() && last >= 0 ? shrink(prefix) : prefix;
    std::ostringstream report;
    report << "seed " << seed << ": " << fault << "\n  after action " << last;
    // Without shrinking, a sequence of more than 20 actions is not listed; the report then names
    // the last action, and the seed is enough to make the list again for the same number of
    // actions.
    if (soakShrinks() || prefix.size() <= 20) {
        report << "\nshortest sequence (" << shortest.size() << " actions):\n";
        for (const Action& a : shortest) {
            report << "  " << a.describe() << "\n";
        }
    } else if (last >= 0) {
        report << ": " << actions[static_cast<std::size_t>(last)].describe();
    }
    ADD_FAILURE() << report.str();
}
