#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formulas/Formula.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

// One factor of an identity's left side: sh(x1), ch^4(x), th(x2).
struct LeftFactor {
    std::string name;   // the display name: sh, ch, th, cth
    std::string index;  // the variable's; empty for plain x
    long long power = 1;
};

// The factors of the formula's left side in order: a product's, a power's one, a quotient's
// one or two. A new kind of identity adds its left side here; a formula of the families
// writes its description's (writeLeftSide, latexLeftSide).
std::vector<LeftFactor> leftSideFactors(const Formula& f);

// How a format writes a left side: names, parentheses and variables through its SumStyle,
// so that a new name comes out as its sums write it; the rest its own.
struct LeftSideStyle {
    const SumStyle* sum;
    std::string_view between;  // between two factors
    // The name with its power above 1; the SumStyle's name with powerOpen, the digits and
    // powerClose when null.
    void (*poweredName)(Sink&, std::string_view name, long long power);
    std::string_view powerOpen, powerClose;
    std::string_view equals;  // after the left side
};

void writeLeftFactor(const LeftFactor& factor, const LeftSideStyle& style, Sink& s);
// Every factor, then the equals sign.
void writeLeftSide(const Formula& f, const LeftSideStyle& style, Sink& s);

// The left side in LaTeX as pieces that may stand on separate lines; a product of three or
// more factors of one kind as \prod_{k=1}^{n}.
std::vector<std::string> latexLeftSide(const Formula& f);

}  // namespace formulas
