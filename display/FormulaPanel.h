#pragma once

#include <string_view>

#include "display/Canvas.h"
#include "engine/Quotient.h"

namespace display {

// A formula panel: 457 x 65 pixels drawn through a canvas. Every drawing is the clearing
// step, the formula, and the framing step; layout comes from character counts only.
class FormulaPanel {
public:
    static constexpr int kWidth = 457;
    static constexpr int kHeight = 65;

    explicit FormulaPanel(Canvas& canvas) : canvas_(canvas) {}

    // White field with a one-pixel black frame.
    void clear();
    // Restores the black ring and the white margins around it.
    void frame();

    // A product on the upper panel at scroll position `position`: the coefficient fraction
    // and the sum at positions 0 and 1, then the sum alone with one more leading character
    // hidden per step.
    void drawProduct(int position, std::string_view coefficient, std::string_view sum);
    // A th or cth quotient on the upper panel, both texts moved left by `offset` pixels;
    // `factors` is the number of factors the bar is reckoned for.
    void drawQuotient(int offset, std::string_view numerator, std::string_view denominator,
                      long long factors, engine::QuotientKind kind);
    // A power on the lower panel.
    void drawPower(std::string_view coefficient, std::string_view sum);

    // The part of a product's sum that shows at the scroll position.
    static std::string_view visibleSum(int position, std::string_view sum);

private:
    void coefficientFraction(std::string_view coefficient, std::string_view sum);

    Canvas& canvas_;
};

}  // namespace display
