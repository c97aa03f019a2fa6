#pragma once

#include <optional>
#include <string>

#include "commands/WindowControls.h"
#include "commands/WindowState.h"
#include "formulas/Formula.h"
#include "pictures/Clock.h"

namespace commands {

// What each event of the window does, worked through its controls. The window forwards
// every event here; the state between events is the formula each panel last drew and the
// three tags.
class FormCommands {
public:
    explicit FormCommands(WindowControls& controls) : controls_(controls) {}

    // Edit1Change and Edit4Change: a field is kept between 1 and its command's largest n;
    // an empty field stays empty.
    void factorsChanged();
    void exponentChanged();

    // Button1Click, Button2Click: the product of n sh or ch on the upper panel. In power
    // mode it only expands the exponent's n factors for the power command.
    void product(engine::Kind function);
    // Button3Click, Button4Click: the th or cth quotient on the upper panel.
    void quotient(engine::QuotientKind kind);
    // ScrollBar1Change: the upper panel's formula again at the new position.
    void scrolled();
    // Button5Click, Button6Click: the n-th power of sh or ch on the lower panel.
    void power(engine::Kind function);

    // Timer1Timer: arms the reveal and shows the banner as the date allows.
    void timerTick(const pictures::Clock& clock);
    // FormMouseMove over a free part of the window: once armed, reveals the portrait.
    void pointerMoved();

    // The whole formula each panel last drew; none before the first drawing.
    const std::optional<formulas::Formula>& upperFormula() const { return upper_; }
    const std::optional<formulas::Formula>& lowerFormula() const { return lower_; }
    // Counts the formulas each panel has been given, so that a caller can tell a new formula
    // from a redraw of the same one without comparing texts.
    unsigned long long upperRevision() const { return upperRevision_; }
    unsigned long long lowerRevision() const { return lowerRevision_; }
    // The expanded product the product command last left for a power command.
    const std::string& powerExpansion() const { return powerExpansion_; }

    PanelKind panelKind() const;
    PowerMode powerMode() const;
    PromotionState promotion() const;

private:
    void clamp(NumberField field, long long highest);
    long long fieldValue(NumberField field) const;
    void setPanelKind(PanelKind kind);
    void setPowerMode(PowerMode mode);
    void setPromotion(PromotionState state);
    void drawUpper();

    WindowControls& controls_;
    std::optional<formulas::Formula> upper_;
    std::optional<formulas::Formula> lower_;
    std::string powerExpansion_;
    unsigned long long upperRevision_ = 0;
    unsigned long long lowerRevision_ = 0;
};

}  // namespace commands
