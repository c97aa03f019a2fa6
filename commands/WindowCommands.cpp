#include "commands/WindowCommands.h"

#include <algorithm>
#include <limits>

#include "engine/IntegerText.h"
#include "limits/Limits.h"

namespace commands {

namespace {

int lengthOf(std::string_view text) {
    return static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
}

// A quotient moves left by 5 pixels per character of its longer text over the whole
// scroll range.
int quotientOffset(const PanelFormula& f, int position) {
    const long long longer = static_cast<long long>(std::max(f.sum.size(), f.denominator.size()));
    return static_cast<int>(longer * position * limits::kQuotientPixelsPerCharacter /
                            limits::kQuotientScrollRange);
}

}  // namespace

long long WindowCommands::fieldValue(NumberField field) const {
    return engine::readIntegerText(controls_.fieldText(field));
}

// Writing the field raises its change event again from inside the write, and that run
// finds nothing to do.
void WindowCommands::clamp(NumberField field, long long highest) {
    const std::string text = controls_.fieldText(field);
    const long long value = engine::readIntegerText(text);
    if (value > highest) {
        controls_.setFieldText(field, std::to_string(highest));
    }
    if (value <= 0 && !text.empty()) {
        controls_.setFieldText(field, "1");
    }
}

void WindowCommands::factorsChanged() {
    clamp(NumberField::Factors, limits::kMaxProductFactors);
}

void WindowCommands::exponentChanged() {
    clamp(NumberField::Exponent, limits::kMaxPowerExponent);
}

void WindowCommands::product(engine::HyperbolicFunction function) {
    const long long n = fieldValue(NumberField::Factors);
    if (n == 0) {
        return;  // an empty field: nothing changes, the panel kind included
    }
    // The panel kind and the formula are in place before the maximum moves: a maximum below
    // the position redraws from them inside the assignment.
    state_.panelKind = PanelKind::Product;
    upper_ = productPanelFormula(function, static_cast<int>(n));
    ++upperRevision_;
    controls_.setScrollMaximum(lengthOf(upper_->sum));
    controls_.drawProduct(controls_.scrollPosition(), upper_->coefficient, upper_->sum);
}

void WindowCommands::quotient(engine::QuotientKind kind) {
    long long n = fieldValue(NumberField::Factors);
    if (n == 0) {
        return;  // an empty field: nothing changes, the panel kind included
    }
    state_.panelKind = kind == engine::QuotientKind::Th ? PanelKind::Th : PanelKind::Cth;
    if (n > limits::kMaxQuotientFactors) {
        n = limits::kMaxQuotientFactors;
        controls_.setFieldText(NumberField::Factors, std::to_string(limits::kMaxQuotientFactors));
    }
    upper_ = quotientPanelFormula(kind, n);
    ++upperRevision_;
    controls_.setScrollMaximum(limits::kQuotientScrollRange);
    const int position = controls_.scrollPosition();
    controls_.drawQuotient(quotientOffset(*upper_, position), upper_->sum, upper_->denominator,
                           upper_->factors, upper_->quotientKind);
}

void WindowCommands::scrolled() {
    const PanelKind kind = state_.panelKind;
    if (!upper_ || kind == PanelKind::None) {
        return;
    }
    const PanelFormula& f = *upper_;
    if (kind == PanelKind::Product) {
        controls_.setScrollMaximum(lengthOf(f.sum));
        controls_.drawProduct(controls_.scrollPosition(), f.coefficient, f.sum);
    } else {
        controls_.setScrollMaximum(limits::kQuotientScrollRange);
        controls_.drawQuotient(quotientOffset(f, controls_.scrollPosition()), f.sum, f.denominator,
                               f.factors, f.quotientKind);
    }
}

void WindowCommands::expandForPower(engine::HyperbolicFunction function) {
    const long long n = fieldValue(NumberField::Exponent);
    if (n != 0) {
        powerExpansion_ = engine::expandProduct(function, static_cast<int>(n));
    }
}

// The power reduces the expanded product of its n factors, read from the exponent field
// once for the expansion and once more for the power; the upper panel, its formula, the
// scroll bar and the panel kind stay as they were.
void WindowCommands::power(engine::HyperbolicFunction function) {
    state_.powerMode = PowerMode::On;
    expandForPower(function);
    const long long n = fieldValue(NumberField::Exponent);
    if (n == 0) {
        state_.powerMode = PowerMode::Off;  // an empty field: nothing was expanded, nothing shown
        return;
    }
    lower_ = powerPanelFormula(function, powerExpansion_, n);
    ++lowerRevision_;
    state_.powerMode = PowerMode::Off;
    controls_.drawPower(lower_->coefficient, lower_->sum);
}

// The banner is never hidden again once shown.
void WindowCommands::timerTick(const pictures::Clock& clock) {
    const pictures::TimerTick tick = pictures::timerTick(clock, state_.promotion);
    state_.promotion = tick.state;
    if (tick.showBanner) {
        controls_.setVisible(Control::Banner, true);
    }
}

// The portrait and the administrator's name replace the start-up picture for good.
void WindowCommands::pointerMoved() {
    if (!pictures::revealsOnMove(state_.promotion)) {
        return;
    }
    controls_.paintPortrait();
    state_.promotion = PromotionState::Revealed;
    for (const Control label : {Control::AdminCaption, Control::AdminSurname,
                                Control::AdminGivenName, Control::AdminPatronymic}) {
        controls_.setVisible(label, true);
    }
    controls_.setVisible(Control::StartupPicture, false);
    controls_.setVisible(Control::Portrait, true);
}

}  // namespace commands
