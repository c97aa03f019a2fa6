/*
 * Plays the window for the command tests: it stores what the commands write, logs drawings, tag
 * changes and visibility calls as text, and calls back into the commands where a real control
 * would raise an event. These callbacks run inside the setter, so a setter can be entered again
 * before it returns. New values are therefore stored before the callback, and tests read the log
 * through take().
 */
#include "commands/tests/FakeWindow.h"

#include <algorithm>
#include <utility>

using commands::NumberField;

void FakeWindow::scrollTo(int to) {
    to = std::clamp(to, 0, maximum);
    // A move that the clamping cancels raises nothing, as when the bar already stands at its end.
    if (to != position) {
        position = to;
        commands.scrolled();
    }
}

std::vector<std::string> FakeWindow::take() {
    return std::exchange(log, {});
}

std::string FakeWindow::fieldText(NumberField field) const {
    return field == NumberField::Factors ? factors : exponent;
}

void FakeWindow::setFieldText(NumberField field, std::string_view text) {
    std::string& held = field == NumberField::Factors ? factors : exponent;
    // Equal text ends the chain when a change command writes the field again from inside its own
    // event.
    if (held == text) {
        return;
    }
    held = text;
    if (field == NumberField::Factors) {
        commands.factorsChanged();
    } else {
        commands.exponentChanged();
    }
}

void FakeWindow::setTag(commands::StateTag button, int value) {
    static const char* const names[] = {"Button1", "Button5", "Button4"};
    // Only a changed value is logged, so a repeated product command leaves no tag line.
    if (tags[static_cast<int>(button)] != value) {
        log.push_back(std::string(names[static_cast<int>(button)]) + ".Tag " +
                      std::to_string(value));
    }
    tags[static_cast<int>(button)] = value;
}

void FakeWindow::setScrollMaximum(int to) {
    maximum = to;
    if (position > to) {
        position = to;
        commands.scrolled();
    }
}

void FakeWindow::drawProduct(int at, std::string_view coefficient, std::string_view sum) {
    log.push_back("product " + std::to_string(at) + " " + std::string(coefficient) + " " +
                  std::string(sum));
}

void FakeWindow::drawQuotient(int offset, std::string_view numerator, std::string_view denominator,
                              long long n, engine::QuotientKind kind) {
    log.push_back(std::string(kind == engine::QuotientKind::Th ? "th " : "cth ") +
                  std::to_string(offset) + " " + std::string(numerator) + " / " +
                  std::string(denominator) + " n=" + std::to_string(n));
}

void FakeWindow::drawPower(std::string_view coefficient, std::string_view sum) {
    log.push_back("power " + std::string(coefficient) + " " + std::string(sum));
}

void FakeWindow::setVisible(commands::Control control, bool shown) {
    static const char* const names[] = {"Label7", "Label8", "Label9", "Label10",
                                        "Image3", "Image4", "Image5"};
    visible[static_cast<int>(control)] = shown;
    // Logged even when the control already has this state, unlike a tag.
    log.push_back(std::string(names[static_cast<int>(control)]) + (shown ? " shown" : " hidden"));
}

void FakeWindow::paintPortrait() {
    ++portraitPaintings;
    log.push_back("portrait painted");
}
