#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/WindowCommands.h"
#include "commands/WindowControls.h"
#include "commands/WindowState.h"

// The window's controls as plain values, with the events the real controls raise: a field
// written with another text runs its change command, and a scroll maximum below the
// position pulls the position down and runs the scroll command, both before the call
// returns. Every drawing and every field the commands write is written down in `log`, and
// so is every change of the commands' state, at the first call into the controls that sees
// it (or at `take`): what a nested event would find.
class FakeWindow : public commands::WindowControls {
public:
    commands::WindowCommands commands{*this};

    std::string factors;
    std::string exponent;
    int position = 0;
    int maximum = 100;
    bool visible[7] = {false, false, false, false, true, false, false};
    int portraitPaintings = 0;
    mutable std::vector<std::string> log;  // reads note the state too

    // The user's actions.
    void type(commands::NumberField field, std::string_view text);
    void scrollTo(int to);

    bool isVisible(commands::Control control) const { return visible[static_cast<int>(control)]; }
    // The log since the last call.
    std::vector<std::string> take();

    std::string fieldText(commands::NumberField field) const override;
    void setFieldText(commands::NumberField field, std::string_view text) override;
    int scrollPosition() const override;
    void setScrollMaximum(int to) override;
    void drawProduct(int at, std::string_view coefficient, std::string_view sum) override;
    void drawQuotient(int offset, std::string_view numerator, std::string_view denominator,
                      long long factors, engine::QuotientKind kind) override;
    void drawPower(std::string_view coefficient, std::string_view sum) override;
    void setVisible(commands::Control control, bool shown) override;
    void paintPortrait() override;

private:
    // Writes down what changed in the commands' state since it last looked.
    void noteState() const;
    void write(commands::NumberField field, std::string_view text);

    mutable commands::WindowState seen_;
    bool typing_ = false;
};
