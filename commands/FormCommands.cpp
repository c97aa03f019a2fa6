#include "commands/FormCommands.h"

#include <algorithm>
#include <limits>

#include "commands/Limits.h"
#include "engine/IntegerText.h"

namespace commands {

namespace {

int lengthOf(std::string_view text) {
    return static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
}

// A quotient moves left by 5 pixels per character of its longer text over the whole
// scroll range.
int quotientOffset(const formulas::Formula& f, int position) {
    const long long longer = static_cast<long long>(std::max(f.sum.size(), f.denominator.size()));
    return static_cast<int>(longer * position * kQuotientPixelsPerCharacter / kQuotientScrollRange);
}

}  // namespace

PanelKind FormCommands::panelKind() const {
    return panelKindFromTag(controls_.tag(StateTag::PanelKind));
}

PowerMode FormCommands::powerMode() const {
    return powerModeFromTag(controls_.tag(StateTag::PowerMode));
}

PromotionState FormCommands::promotion() const {
    return promotionFromTag(controls_.tag(StateTag::Promotion));
}

void FormCommands::setPanelKind(PanelKind kind) {
    controls_.setTag(StateTag::PanelKind, tagOf(kind));
}

void FormCommands::setPowerMode(PowerMode mode) {
    controls_.setTag(StateTag::PowerMode, tagOf(mode));
}

void FormCommands::setPromotion(PromotionState state) {
    controls_.setTag(StateTag::Promotion, tagOf(state));
}

long long FormCommands::fieldValue(NumberField field) const {
    return engine::readIntegerText(controls_.fieldText(field));
}

// Writing the field raises its change event again from inside the write, and that run
// finds nothing to do.
void FormCommands::clamp(NumberField field, long long highest) {
    const std::string text = controls_.fieldText(field);
    const long long value = engine::readIntegerText(text);
    if (value > highest) {
        controls_.setFieldText(field, std::to_string(highest));
    }
    if (value <= 0 && !text.empty()) {
        controls_.setFieldText(field, "1");
    }
}

void FormCommands::factorsChanged() {
    clamp(NumberField::Factors, kMaxProductFactors);
}

void FormCommands::exponentChanged() {
    clamp(NumberField::Exponent, kMaxPowerExponent);
}

void FormCommands::product(engine::Kind function) {
    const bool forPower = powerMode() == PowerMode::On;
    const long long n = fieldValue(forPower ? NumberField::Exponent : NumberField::Factors);
    if (n == 0) {
        return;  // an empty field: nothing changes, the panel kind included
    }
    if (forPower) {
        powerExpansion_ = engine::expandProduct(function, static_cast<int>(n));
        return;
    }
    // The panel kind and the formula are in place before the maximum moves: a maximum below
    // the position redraws from them inside the assignment.
    setPanelKind(PanelKind::Product);
    upper_ = formulas::productFormula(function, static_cast<int>(n));
    ++upperRevision_;
    controls_.setScrollMaximum(lengthOf(upper_->sum));
    controls_.drawProduct(controls_.scrollPosition(), upper_->coefficient, upper_->sum);
}

void FormCommands::quotient(engine::QuotientKind kind) {
    long long n = fieldValue(NumberField::Factors);
    if (n == 0) {
        return;  // an empty Edit1: nothing changes, the panel kind included
    }
    setPanelKind(kind == engine::QuotientKind::Th ? PanelKind::Th : PanelKind::Cth);
    if (n > kMaxQuotientFactors) {
        n = kMaxQuotientFactors;
        controls_.setFieldText(NumberField::Factors, std::to_string(kMaxQuotientFactors));
    }
    upper_ = formulas::quotientFormula(kind, n);
    ++upperRevision_;
    controls_.setScrollMaximum(kQuotientScrollRange);
    const int position = controls_.scrollPosition();
    controls_.drawQuotient(quotientOffset(*upper_, position), upper_->sum, upper_->denominator,
                           upper_->factors, upper_->quotientKind);
}

void FormCommands::scrolled() {
    const PanelKind kind = panelKind();
    if (!upper_ || kind == PanelKind::None) {
        return;
    }
    const formulas::Formula& f = *upper_;
    if (kind == PanelKind::Product) {
        controls_.setScrollMaximum(lengthOf(f.sum));
        controls_.drawProduct(controls_.scrollPosition(), f.coefficient, f.sum);
    } else {
        controls_.setScrollMaximum(kQuotientScrollRange);
        controls_.drawQuotient(quotientOffset(f, controls_.scrollPosition()), f.sum, f.denominator,
                               f.factors, f.quotientKind);
    }
}

// The power runs the product command for the expanded product of its n factors; the upper
// panel, its formula and the panel kind stay as they were.
void FormCommands::power(engine::Kind function) {
    setPowerMode(PowerMode::On);
    product(function);
    const long long n = fieldValue(NumberField::Exponent);
    if (n == 0) {
        setPowerMode(PowerMode::Off);  // an empty Edit4: nothing was expanded, nothing shown
        return;
    }
    lower_ = formulas::powerFromExpansion(function, powerExpansion_, n);
    ++lowerRevision_;
    setPowerMode(PowerMode::Off);
    controls_.drawPower(lower_->coefficient, lower_->sum);
}

// The banner is never hidden again once shown.
void FormCommands::timerTick(const pictures::Clock& clock) {
    const pictures::TimerTick tick = pictures::timerTick(clock, promotion());
    setPromotion(tick.state);
    if (tick.showBanner) {
        controls_.setVisible(Control::Image4, true);
    }
}

// The portrait and the administrator's name replace the start-up picture for good.
void FormCommands::pointerMoved() {
    if (!pictures::revealsOnMove(promotion())) {
        return;
    }
    controls_.paintPortrait();
    setPromotion(PromotionState::Revealed);
    for (const Control label :
         {Control::Label7, Control::Label8, Control::Label9, Control::Label10}) {
        controls_.setVisible(label, true);
    }
    controls_.setVisible(Control::Image3, false);
    controls_.setVisible(Control::Image5, true);
}

}  // namespace commands
