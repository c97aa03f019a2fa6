#pragma once

#include <string>
#include <string_view>

#include "engine/Quotient.h"

namespace commands {

// The number fields: Edit1 (number of factors) and Edit4 (exponent).
enum class NumberField { Factors, Exponent };

// The buttons whose tags keep the window state: Button1 the panel kind, Button5 the power
// mode, Button4 the promotion.
enum class StateTag { PanelKind, PowerMode, Promotion };

// The controls the promotion shows and hides, by their names on the form.
enum class Control { Label7, Label8, Label9, Label10, Image3, Image4, Image5 };

// What the commands see of the window. Events it raises come back into the commands
// before the call that raised them returns, as the window's own controls do.
class WindowControls {
public:
    virtual ~WindowControls() = default;

    virtual std::string fieldText(NumberField field) const = 0;
    // A text that differs from the field's raises the field's change event.
    virtual void setFieldText(NumberField field, std::string_view text) = 0;

    virtual int tag(StateTag button) const = 0;
    virtual void setTag(StateTag button, int value) = 0;

    virtual int scrollPosition() const = 0;
    // A maximum below the position pulls the position down to it, which raises the scroll
    // bar's change event.
    virtual void setScrollMaximum(int maximum) = 0;

    // The upper panel: a product at a scroll position, or a quotient at a pixel offset.
    virtual void drawProduct(int position, std::string_view coefficient, std::string_view sum) = 0;
    virtual void drawQuotient(int offset, std::string_view numerator, std::string_view denominator,
                              long long factors, engine::QuotientKind kind) = 0;
    // The lower panel.
    virtual void drawPower(std::string_view coefficient, std::string_view sum) = 0;

    virtual void setVisible(Control control, bool visible) = 0;
    // Paints the portrait into Image5.
    virtual void paintPortrait() = 0;
};

}  // namespace commands
