#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/FormCommands.h"
#include "commands/WindowControls.h"

// The window's controls as plain values, with the events the real controls raise: a field
// written with another text runs its change command, and a scroll maximum below the
// position pulls the position down and runs the scroll command, both before the call
// returns. Every drawing and every tag change is written down in `log`.
class FakeWindow : public commands::WindowControls {
public:
    commands::FormCommands commands{*this};

    std::string factors;   // Edit1
    std::string exponent;  // Edit4
    int tags[3] = {0, 0, 0};
    int position = 0;
    int maximum = 100;
    bool visible[7] = {false, false, false, false, true, false, false};
    int portraitPaintings = 0;
    std::vector<std::string> log;

    // The user's actions.
    void type(commands::NumberField field, std::string_view text) { setFieldText(field, text); }
    void scrollTo(int to);

    bool isVisible(commands::Control control) const { return visible[static_cast<int>(control)]; }
    // The log since the last call.
    std::vector<std::string> take();

    std::string fieldText(commands::NumberField field) const override;
    void setFieldText(commands::NumberField field, std::string_view text) override;
    int tag(commands::StateTag button) const override { return tags[static_cast<int>(button)]; }
    void setTag(commands::StateTag button, int value) override;
    int scrollPosition() const override { return position; }
    void setScrollMaximum(int to) override;
    void drawProduct(int at, std::string_view coefficient, std::string_view sum) override;
    void drawQuotient(int offset, std::string_view numerator, std::string_view denominator,
                      long long factors, engine::QuotientKind kind) override;
    void drawPower(std::string_view coefficient, std::string_view sum) override;
    void setVisible(commands::Control control, bool shown) override;
    void paintPortrait() override;
};
