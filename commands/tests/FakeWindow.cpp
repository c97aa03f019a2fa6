/*
 * Turns a test's actions into events for the commands and records what the commands do in return
 * as lines of text. Each override notes state changes before its own work, so a state line comes
 * ahead of the drawing or write that found it. Typed and commanded field texts meet in `write`,
 * which runs the change command while the caller still waits.
 */
#include "commands/tests/FakeWindow.h"

#include <algorithm>
#include <utility>

using commands::NumberField;
using commands::PanelKind;
using commands::PowerMode;
using commands::PromotionState;

namespace {

const char* nameOf(PanelKind kind) {
    static const char* const names[] = {"None", "Product", "Th", "Cth"};
    // The enumerator's value is the index, so the names must keep the enum's order.
    return names[static_cast<int>(kind)];
}

const char* nameOf(PowerMode mode) {
    return mode == PowerMode::On ? "On" : "Off";
}

const char* nameOf(PromotionState state) {
    static const char* const names[] = {"Idle", "Armed", "Revealed"};
    return names[static_cast<int>(state)];
}

const char* nameOf(NumberField field) {
    return field == NumberField::Factors ? "factors" : "exponent";
}

}  // namespace

// Compares with the last state seen, so a value changed and restored between two looks leaves no
// line.
void FakeWindow::noteState() const {
    const commands::WindowState& now = commands.state();
    if (now.panelKind != seen_.panelKind) {
        log.push_back(std::string("panel kind ") + nameOf(now.panelKind));
    }
    if (now.powerMode != seen_.powerMode) {
        log.push_back(std::string("power mode ") + nameOf(now.powerMode));
    }
    if (now.promotion != seen_.promotion) {
        log.push_back(std::string("promotion ") + nameOf(now.promotion));
    }
    seen_ = now;
}

void FakeWindow::type(NumberField field, std::string_view text) {
    typing_ = true;
    write(field, text);
    typing_ = false;
}

void FakeWindow::scrollTo(int to) {
    // `maximum` must not be negative, since std::clamp needs ordered bounds.
    to = std::clamp(to, 0, maximum);
    if (to != position) {
        position = to;
        commands.scrolled();
    }
}

std::vector<std::string> FakeWindow::take() {
    // Catches a change made after the last call into the controls.
    noteState();
    return std::exchange(log, {});
}

std::string FakeWindow::fieldText(NumberField field) const {
    noteState();
    return field == NumberField::Factors ? factors : exponent;
}

void FakeWindow::setFieldText(NumberField field, std::string_view text) {
    noteState();
    write(field, text);
}

void FakeWindow::write(NumberField field, std::string_view text) {
    std::string& held = field == NumberField::Factors ? factors : exponent;
    // Equal text raises no event, which ends the nesting: typing 15 writes 11, and the event for
    // 11 writes nothing.
    if (held == text) {
        return;
    }
    held = text;
    if (!typing_) {
        log.push_back(std::string(nameOf(field)) + " := " + held);
    }
    // Lowered while the command runs, so its corrections are logged though the user's text is not;
    // restored afterwards for the outer call.
    const bool typed = std::exchange(typing_, false);
    if (field == NumberField::Factors) {
        commands.factorsChanged();
    } else {
        commands.exponentChanged();
    }
    typing_ = typed;
}

int FakeWindow::scrollPosition() const {
    noteState();
    return position;
}

void FakeWindow::setScrollMaximum(int to) {
    noteState();
    // The maximum and position are both stored before the event, so the nested scroll reads the
    // new position: 53 under a maximum of 6 redraws at 6.
    maximum = to;
    if (position > to) {
        position = to;
        commands.scrolled();
    }
}

void FakeWindow::drawProduct(int at, std::string_view coefficient, std::string_view sum) {
    noteState();
    log.push_back("product " + std::to_string(at) + " " + std::string(coefficient) + " " +
                  std::string(sum));
}

void FakeWindow::drawQuotient(int offset, std::string_view numerator, std::string_view denominator,
                              long long n, engine::QuotientKind kind) {
    noteState();
    // An empty denominator leaves two spaces before "n=".
    log.push_back(std::string(kind == engine::QuotientKind::Th ? "th " : "cth ") +
                  std::to_string(offset) + " " + std::string(numerator) + " / " +
                  std::string(denominator) + " n=" + std::to_string(n));
}

void FakeWindow::drawPower(std::string_view coefficient, std::string_view sum) {
    noteState();
    log.push_back("power " + std::string(coefficient) + " " + std::string(sum));
}

void FakeWindow::setVisible(commands::Control control, bool shown) {
    noteState();
    static const char* const names[] = {"admin caption",    "admin surname",    "admin given name",
                                        "admin patronymic", "start-up picture", "banner",
                                        "portrait"};
    // Names and flags share the index, in the order of Control.
    visible[static_cast<int>(control)] = shown;
    log.push_back(std::string(names[static_cast<int>(control)]) + (shown ? " shown" : " hidden"));
}

void FakeWindow::paintPortrait() {
    noteState();
    // Kept apart from the log, so the total survives `take`.
    ++portraitPaintings;
    log.push_back("portrait painted");
}
