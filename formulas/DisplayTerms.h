#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "families/Identity.h"
#include "formulas/LatexWidth.h"
#include "formulas/Sink.h"

namespace formulas {

// The parts of the latex-display that the sum decides: the width of an addition theorem's
// terms and the lines of a sum other than a product's.

// Every term of an addition theorem as wide as the widest, its factors each the wider of the
// sine and the cosine, and the widest factor; 0 for any other identity.
double additionTermWidth(const families::Identity& identity, TextWidth width, double& widestFactor);

// Where the sum's lines go: the room of a line, the width used on the first, the indent of
// the others, the closing parenthesis's width and whether the last term has one, the breaks
// before a term, inside one and into a further display, and how many terms a display holds.
struct DisplayLines {
    double budget;
    double used;
    double indent;
    double closingParenthesis;
    bool closing;
    std::string_view lineBreak;
    std::string_view factorBreak;
    std::string_view displayBreak;
    std::uint64_t termsPerDisplay;
    TextWidth width;
};

// The terms of the sum, each with its sign, broken where the next would not fit; a term wider
// than a line (an addition theorem's of many factors) breaks between its factors, its
// continuation indented deeper.
void writeDisplayTerms(const families::Identity& identity, const DisplayLines& lines, Sink& s);

}  // namespace formulas
