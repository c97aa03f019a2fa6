#pragma once

#include <optional>
#include <string>

#include "commands/PanelFormula.h"
#include "commands/WindowControls.h"
#include "commands/WindowState.h"
#include "pictures/Clock.h"

namespace commands {

// What each event of the window does, worked through its controls. The window forwards
// every event here; the state between events is the formula each panel last drew and the
// window state.
class WindowCommands {
public:
    explicit WindowCommands(WindowControls& controls) : controls_(controls) {}

    // A change of the factors or the exponent field: the field is kept between 1 and its
    // command's largest n; an empty field stays empty.
    void factorsChanged();
    void exponentChanged();

    // The sh and ch product buttons: the product of n sh or ch on the upper panel.
    void product(engine::HyperbolicFunction function);
    // The th and cth quotient buttons: the quotient on the upper panel.
    void quotient(engine::QuotientKind kind);
    // The scroll bar moved: the upper panel's formula again at the new position.
    void scrolled();
    // The sh and ch power buttons: the n-th power of sh or ch on the lower panel.
    void power(engine::HyperbolicFunction function);

    // The promotion timer's tick: arms the reveal and shows the banner as the date allows.
    void timerTick(const pictures::Clock& clock);
    // The pointer moved over a free part of the window: once armed, reveals the portrait.
    void pointerMoved();

    // The whole formula each panel last drew; none before the first drawing.
    const std::optional<PanelFormula>& upperFormula() const { return upper_; }
    const std::optional<PanelFormula>& lowerFormula() const { return lower_; }
    // Counts the formulas each panel has been given, so that a caller can tell a new formula
    // from a redraw of the same one without comparing texts.
    unsigned long long upperRevision() const { return upperRevision_; }
    unsigned long long lowerRevision() const { return lowerRevision_; }
    // The expanded product the last power command reduced.
    const std::string& powerExpansion() const { return powerExpansion_; }

    const WindowState& state() const { return state_; }
    PanelKind panelKind() const { return state_.panelKind; }
    PowerMode powerMode() const { return state_.powerMode; }
    PromotionState promotion() const { return state_.promotion; }
    // The next event starts from this state; for a test that begins part-way through a run.
    void resumeFrom(const WindowState& state) { state_ = state; }

private:
    void clamp(NumberField field, long long highest);
    long long fieldValue(NumberField field) const;
    // The exponent's n factors expanded into powerExpansion_; nothing for an empty field.
    void expandForPower(engine::HyperbolicFunction function);

    WindowControls& controls_;
    WindowState state_;
    std::optional<PanelFormula> upper_;
    std::optional<PanelFormula> lower_;
    std::string powerExpansion_;
    unsigned long long upperRevision_ = 0;
    unsigned long long lowerRevision_ = 0;
};

}  // namespace commands
