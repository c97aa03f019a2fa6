#pragma once

#include <string>

#include "families/Identity.h"
#include "families/Sum.h"

namespace families::testing {

// The tests' own reading of a description as one line of text, so that expectations can be
// written as a handbook writes them: 1/2 (cos(x1-x2)-cos(x1+x2)), sin(x) (4cos^2(x)-1),
// (tg(x1)+tg(x2))/(ctg(x1)+ctg(x2)). EngineNames writes sh and ch as the engine's sin and
// cos, to compare with its rewriting byte for byte.
enum class Names { Display, EngineNames };

// Each monomial with its sign, its coefficient unless 1 (digits, or p/q), and its variables
// by name with ^k for a power other than 1: x1+x2-x3, 4x, x^2-y^2, 1/2x+1.
std::string plainPolynomial(const Polynomial& polynomial);
std::string plainFactor(const Factor& factor, Names names = Names::Display);
std::string plainSum(const Sum& sum, Names names = Names::Display);
std::string plainRightSide(const Identity& identity);
std::string plainLeftSide(const Identity& identity);

// The signed integer a term's coefficient is, read from its digits; a coefficient with
// variables, a denominator or 39 digits fails the test.
__int128 integerValue(const Coefficient& coefficient);

}  // namespace families::testing
