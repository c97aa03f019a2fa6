#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Formula.h"
#include "commands/WindowState.h"
#include "engine/IntegerText.h"
#include "pictures/Clock.h"
#include "pictures/tests/FixedClock.h"
#include "window/ImageControl.h"
#include "window/PanelDrawing.h"
#include "window/StartUp.h"
#include "window/TForm1.h"
#include "window/TaggedButton.h"
#include "window/UnitStepScrollBar.h"

// Tens of thousands of random user actions on the real window, with the window's
// invariants checked after every one. A failure is shrunk to the shortest sequence of
// actions that still shows it and printed with the seed.

namespace {

enum class Op { Type, Paste, Click, Step, Page, Drag, SetMaximum, Tick, Move };

struct Action {
    Op op = Op::Click;
    int target = 0;    // the field (1 or 4), the button (1..6), a direction, a position
    std::string text;  // typed or pasted text (UTF-8), or a date text
    int x = 0, y = 0;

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
                out << "arrow step " << (target > 0 ? "+1" : "-1");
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
                out << "pointer to (" << x << ", " << y << ")";
                break;
        }
        return out.str();
    }
};

std::string randomNumberText(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {
        "0",        "1",        "2",  "3",   "5",           "7",         "9",   "10",
        "11",       "12",       "13", "100", "-",           "+",         "$",   "x",
        "0x",       "X",        " ",  "$C",  "$D",          "$FFFFFFFF", "-5x", "abc",
        "\xD0\x96", "\xD1\x8F", "7",  "4",   "99999999999", ".",         "6"};
    std::uniform_int_distribution<int> count(0, 3), pick(0, static_cast<int>(pieces.size()) - 1);
    std::string text;
    for (int k = count(rng); k > 0; --k) {
        text += pieces[static_cast<std::size_t>(pick(rng))];
    }
    if (std::uniform_int_distribution<int>(0, 60)(rng) == 0) {
        text += std::string(std::uniform_int_distribution<int>(20, 3000)(rng), '9');
    }
    return text;
}

std::string randomDateText(std::mt19937& rng) {
    std::uniform_int_distribution<int> day(1, 28), month(1, 12), year(2000, 2110), layout(0, 6);
    char buffer[64];
    const int d = day(rng), m = month(rng), y = year(rng);
    switch (layout(rng)) {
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

std::vector<Action> randomActions(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> op(0, 99), button(1, 6), field(0, 1), x(0, 700), y(0, 480),
        position(0, 40000), sign(0, 1), maximum(0, 500);
    std::vector<Action> actions;
    actions.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        Action a;
        const int r = op(rng);
        if (r < 8) {
            a.op = Op::Type;
            a.target = field(rng) ? 4 : 1;
            a.text = randomNumberText(rng);
            if (a.text.size() > 12) {
                a.text.resize(12);  // typing is for short texts; long ones are pasted
            }
        } else if (r < 26) {
            a.op = Op::Paste;
            a.target = field(rng) ? 4 : 1;
            a.text = randomNumberText(rng);
        } else if (r < 50) {
            a.op = Op::Click;
            a.target = button(rng);
        } else if (r < 64) {
            a.op = Op::Step;
            a.target = sign(rng) ? 1 : -1;
        } else if (r < 68) {
            a.op = Op::Page;
            a.target = sign(rng) ? 1 : -1;
        } else if (r < 76) {
            a.op = Op::Drag;
            a.target = position(rng) % (sign(rng) ? 120 : 40000);
        } else if (r < 80) {
            a.op = Op::SetMaximum;
            a.target = maximum(rng);
        } else if (r < 86) {
            a.op = Op::Tick;
            a.text = randomDateText(rng);
        } else {
            a.op = Op::Move;
            a.x = x(rng);
            a.y = y(rng);
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

using commands::PanelKind;

// The formula the upper panel must show, from the formula builders.
struct UpperModel {
    PanelKind kind = PanelKind::None;
    std::string sum, coefficient, denominator;
    long long factors = 0;
};

// Checks the frame that every drawing leaves: white outer ring, black ring, white margin.
std::optional<std::string> frameFault(const QImage& panel, const char* name) {
    const int w = panel.width(), h = panel.height();
    auto ring = [&](int r, QRgb expected) -> bool {
        for (int x = r; x < w - r; ++x) {
            if ((panel.pixel(x, r) & 0xFFFFFF) != expected ||
                (panel.pixel(x, h - 1 - r) & 0xFFFFFF) != expected) {
                return false;
            }
        }
        for (int y = r; y < h - r; ++y) {
            if ((panel.pixel(r, y) & 0xFFFFFF) != expected ||
                (panel.pixel(w - 1 - r, y) & 0xFFFFFF) != expected) {
                return false;
            }
        }
        return true;
    };
    if (w != 457 || h != 65) {
        return std::string(name) + " is not 457 x 65";
    }
    if (!ring(0, 0xFFFFFF) || !ring(1, 0x000000) || !ring(2, 0xFFFFFF) || !ring(3, 0xFFFFFF)) {
        return std::string(name) + "'s frame is broken";
    }
    return std::nullopt;
}

class Soak {
public:
    Soak() {
        form = createForm1();
        auto clock = std::make_unique<FixedClock>("31.12.2009");
        clock_ = clock.get();
        form->setClock(std::move(clock));
        form->show();
        form->setDrawingObserver([this](const PanelDrawing& d) { drawings_.push_back(d); });
    }

    // What a run went through, so that a soak that exercises nothing cannot pass.
    struct Coverage {
        int products = 0, quotients = 0, powers = 0, scrollRedraws = 0;
        bool revealed = false, bannerShown = false;
    };
    const Coverage& coverage() const { return coverage_; }

    // Runs the actions; returns the index of the first one after which an invariant fails.
    std::optional<std::size_t> run(const std::vector<Action>& actions, std::string& fault) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (auto f = perform(actions[i])) {
                fault = *f;
                return i;
            }
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> perform(const Action& a) {
        drawings_.clear();
        const QString edit1Before = form->Edit1->text();
        const QString edit4Before = form->Edit4->text();
        const int stateBefore = form->Button4->Tag;
        UpperModel expected = upper_;
        bool scrolled = false;
        std::optional<std::string> power;
        std::string powerCoefficient;

        switch (a.op) {
            case Op::Type:
            case Op::Paste: {
                QLineEdit* edit = a.target == 1 ? form->Edit1 : form->Edit4;
                edit->setFocus();
                edit->selectAll();
                const QString text = QString::fromUtf8(a.text);
                if (a.op == Op::Paste) {
                    edit->insert(text);
                } else {
                    QTest::keyClick(edit, Qt::Key_Backspace);
                    for (const QChar c : text) {
                        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                            Qt::NoModifier);
                    }
                }
                break;
            }
            case Op::Click: {
                TaggedButton* buttons[] = {form->Button1, form->Button2, form->Button3,
                                           form->Button4, form->Button5, form->Button6};
                const long long n1 = engine::readIntegerText(edit1Before.toStdString());
                const long long n4 = engine::readIntegerText(edit4Before.toStdString());
                const engine::Kind kind = a.target % 2 ? engine::Kind::Sin : engine::Kind::Cos;
                if (a.target <= 2 && n1 >= 1) {
                    const commands::Formula f =
                        commands::productFormula(kind, static_cast<int>(n1));
                    expected = {PanelKind::Product, f.sum, f.coefficient, {}, n1};
                } else if (a.target <= 4 && n1 >= 1) {
                    const bool th = a.target == 3;
                    const long long n = n1 > 2 ? 2 : n1;
                    const commands::Formula f = commands::quotientFormula(
                        th ? engine::QuotientKind::Th : engine::QuotientKind::Cth, n);
                    expected = {th ? PanelKind::Th : PanelKind::Cth, f.sum, {}, f.denominator, n};
                } else if (a.target >= 5 && n4 >= 1) {
                    const commands::Formula f = commands::powerFormula(kind, static_cast<int>(n4));
                    power = f.sum;
                    powerCoefficient = f.coefficient;
                }
                buttons[a.target - 1]->click();
                break;
            }
            case Op::Step:
            case Op::Page:
                scrolled = true;
                form->ScrollBar1->triggerAction(a.target > 0
                                                    ? QAbstractSlider::SliderSingleStepAdd
                                                    : QAbstractSlider::SliderSingleStepSub);
                break;
            case Op::Drag:
                scrolled = true;
                form->ScrollBar1->setSliderPosition(a.target);
                break;
            case Op::SetMaximum:
                scrolled = true;
                form->ScrollBar1->setMaximum(a.target);
                break;
            case Op::Tick:
                clock_->set(a.text);
                form->Timer1Timer(form->Timer1);
                break;
            case Op::Move:
                QTest::mouseMove(form.get(), QPoint(a.x, a.y));
                break;
        }

        if (form->Button5->Tag != 0) {
            return "power mode left on";
        }
        if (form->Button1->Tag != commands::tagOf(expected.kind)) {
            return "panel kind " + std::to_string(form->Button1->Tag) + ", expected " +
                   std::to_string(commands::tagOf(expected.kind));
        }
        const int state = form->Button4->Tag;
        if (state != 0 && state != 8 && state != 9) {
            return "promotion state " + std::to_string(state);
        }
        if (state < stateBefore) {
            return "promotion state went back from " + std::to_string(stateBefore) + " to " +
                   std::to_string(state);
        }
        auto inRange = [](const QLineEdit* edit, long long highest) {
            const QString t = edit->text();
            const long long v = engine::readIntegerText(t.toStdString());
            return t.isEmpty() || (v >= 1 && v <= highest);
        };
        if (!inRange(form->Edit1, 11)) {
            return "Edit1 holds \"" + form->Edit1->text().toStdString() + "\"";
        }
        if (!inRange(form->Edit4, 12)) {
            return "Edit4 holds \"" + form->Edit4->text().toStdString() + "\"";
        }
        if (auto f = frameFault(form->Image1->picture(), "Image1")) {
            return f;
        }
        if (auto f = frameFault(form->Image2->picture(), "Image2")) {
            return f;
        }

        int powers = 0;
        for (const PanelDrawing& d : drawings_) {
            switch (d.routine) {
                case PanelDrawing::Routine::Product:
                    if (expected.kind != PanelKind::Product || d.text != expected.sum ||
                        d.coefficient != expected.coefficient) {
                        return "the upper panel drew the product \"" + d.text.substr(0, 60) +
                               "\" over " + d.coefficient + ", expected \"" +
                               expected.sum.substr(0, 60) + "\" over " + expected.coefficient;
                    }
                    break;
                case PanelDrawing::Routine::Quotient:
                    if (expected.kind !=
                            (d.kind == engine::QuotientKind::Th ? PanelKind::Th : PanelKind::Cth) ||
                        d.text != expected.sum || d.denominator != expected.denominator ||
                        d.factors != expected.factors) {
                        return "the upper panel drew the quotient \"" + d.text + "\" / \"" +
                               d.denominator + "\" with n " + std::to_string(d.factors);
                    }
                    break;
                case PanelDrawing::Routine::Power:
                    ++powers;
                    if (!power || d.text != *power || d.coefficient != powerCoefficient) {
                        return "the lower panel drew \"" + d.text + "\" over " + d.coefficient;
                    }
                    break;
            }
        }
        if (power && powers != 1) {
            return "the power command drew " + std::to_string(powers) + " times";
        }
        if (scrolled && expected.kind == PanelKind::None && !drawings_.empty()) {
            return "a scroll drew with nothing on the upper panel";
        }
        for (const PanelDrawing& d : drawings_) {
            coverage_.products += d.routine == PanelDrawing::Routine::Product;
            coverage_.quotients += d.routine == PanelDrawing::Routine::Quotient;
            coverage_.powers += d.routine == PanelDrawing::Routine::Power;
            coverage_.scrollRedraws += scrolled;
        }
        coverage_.revealed = coverage_.revealed || state == 9;
        coverage_.bannerShown = coverage_.bannerShown || !form->Image4->isHidden();
        upper_ = expected;
        return std::nullopt;
    }

    std::unique_ptr<TForm1> form;
    FixedClock* clock_ = nullptr;  // owned by the window
    std::vector<PanelDrawing> drawings_;
    UpperModel upper_;
    Coverage coverage_;
};

// The shortest failing sequence found by removing ever smaller chunks of actions.
std::vector<Action> shrink(std::vector<Action> actions) {
    const auto fails = [](const std::vector<Action>& list) {
        std::string fault;
        return Soak().run(list, fault).has_value();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            if (std::chrono::steady_clock::now() > deadline) {
                return actions;
            }
            std::vector<Action> candidate(actions.begin(), actions.begin() + start);
            candidate.insert(candidate.end(), actions.begin() + start + chunk, actions.end());
            if (fails(candidate)) {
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

TEST(Soak, RandomUserActionsKeepEveryInvariant) {
    const unsigned seed = soakSeed();
    const std::vector<Action> actions = randomActions(seed, soakActions());
    std::string fault;
    Soak soak;
    const auto failed = soak.run(actions, fault);
    if (!failed) {
        const auto& seen = soak.coverage();
        EXPECT_GT(seen.products, 0);
        EXPECT_GT(seen.quotients, 0);
        EXPECT_GT(seen.powers, 0);
        EXPECT_GT(seen.scrollRedraws, 0);
        EXPECT_TRUE(seen.revealed);
        EXPECT_TRUE(seen.bannerShown);
        return;
    }
    std::vector<Action> prefix(actions.begin(), actions.begin() + *failed + 1);
    const std::vector<Action> shortest = shrink(prefix);
    std::ostringstream report;
    report << "seed " << seed << ": " << fault << " after action " << *failed
           << "\nshortest sequence (" << shortest.size() << " actions):\n";
    for (const Action& a : shortest) {
        report << "  " << a.describe() << "\n";
    }
    ADD_FAILURE() << report.str();
}

}  // namespace
