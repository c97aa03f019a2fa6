#pragma once

#include <string>
#include <string_view>

#include "engine/Quotient.h"

namespace commands {

// The number fields: the number of factors of a product or quotient, and the exponent of a
// power.
enum class NumberField { Factors, Exponent };

// The controls the promotion shows and hides: the administrator's caption and name, the
// start-up picture, the banner and the portrait.
enum class Control {
    AdminCaption,
    AdminSurname,
    AdminGivenName,
    AdminPatronymic,
    StartupPicture,
    Banner,
    Portrait,
};

// What the commands see of the window. Events it raises come back into the commands
// before the call that raised them returns, as the window's own controls do.
class WindowControls {
public:
    virtual ~WindowControls() = default;

    virtual std::string fieldText(NumberField field) const = 0;
    // A text that differs from the field's raises the field's change event.
    virtual void setFieldText(NumberField field, std::string_view text) = 0;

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
    // Paints the portrait into its picture control.
    virtual void paintPortrait() = 0;
};

}  // namespace commands
