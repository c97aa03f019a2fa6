#pragma once

#include <string>

#include "display/Canvas.h"

namespace display {

// A formula panel: 457 x 65 pixels drawn through a canvas. Every drawing is the clearing
// step, the formula, and the framing step; layout comes from character counts only.
class FormulaPanel {
public:
    static constexpr int Width = 457;
    static constexpr int Height = 65;

    // Panel kinds of the upper panel that draw a quotient.
    static constexpr int KindTh = 2;
    static constexpr int KindCth = 3;

    explicit FormulaPanel(Canvas& canvas) : canvas_(canvas) {}

    // White field with a one-pixel black frame.
    void clear();
    // Restores the black ring and the white margins around it.
    void frame();

    // Product on the upper panel: P the scroll position, C the coefficient text, S the sum
    // text; on return S holds the visible text.
    void risovanie1(const int& P, const std::string& C, std::string& S);

    // th/cth quotient on the upper panel: O the pixel offset, N over D, n the number of
    // factors and kind the panel kind (2 th, 3 cth).
    void risovanie2(const int& O, const std::string& N, const std::string& D, long long n,
                    int kind);

    // Power on the lower panel: coefficient C, sum S.
    void risovanie3(const std::string& C, const std::string& S);

private:
    void coefficientFraction(const std::string& C, const std::string& S);

    Canvas& canvas_;
};

}  // namespace display
