/*
 * Estimates a text's set width in one pass, adding fixed points for each character and for the
 * spaces TeX sets between some of them; an empty text gives 0.
 */
#include "formulas/LatexWidth.h"

#include <cstddef>

namespace formulas {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

double latexWidth(std::string_view text) {
    constexpr double kBinary = 7.78 + 2 * 2.22;  // + or - with medium spaces
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' || c == '-') {
            width += kBinary;
        } else if (isDigit(c)) {
            width += 5.0;
            // No space before x: sh(2x1) adds 3.94 + 5.56 + 3.89 + 5.0 + 5.72 + 0.5 + 4.0 + 3.89 =
            // 32.5.
            if (i + 1 < text.size() && isLetter(text[i + 1]) && text[i + 1] != 'x') {
                width += 1.67;  // thin space before an operator name
            }
        } else if (c == 'x') {
            width += 5.72;
            if (i + 1 < text.size() && isDigit(text[i + 1])) {
                width += 0.5;  // script space
                // Steps over the subscript's digits, which the outer loop would otherwise count
                // again at full size.
                while (i + 1 < text.size() && isDigit(text[i + 1])) {
                    width += 4.0;
                    ++i;
                }
            }
        } else if (c == '(' || c == ')') {
            width += 3.89;
        } else {
            width += c == 's' ? 3.94 : c == 'h' ? 5.56 : c == 'c' ? 4.44 : c == 't' ? 3.89 : 5.0;
        }
    }
    return width;
}

}  // namespace formulas
