#pragma once

#include <span>
#include <vector>

#include "families/Identity.h"

namespace families {

// The description evaluated without any text: what the numerical check's first pass needs to
// choose its precision, and a test's independent measure of a printed formula. A point gives
// x at index 0 and x_k at index k. The check's left side is the identity's left factors, each
// f^exponent of its argument's coefficients; the printed right side it reads adds to the
// hyperbolic notation the names sin, cos, tg and ctg, a power f^k(x) of a function, functions
// side by side as a product (sin(x1)cos(x2)), and coefficients beyond 64 bits.

// The argument's integer coefficient of each variable: index 0 for x, k for x_k, up to
// index variables.
std::vector<int> argumentCoefficients(const Argument& argument, int variables);

long double argumentValue(const Argument& argument, std::span<const long double> point);
long double functionValue(Function function, long double argument);
long double factorValue(const Factor& factor, std::span<const long double> point);
// The term with its sign and coefficient.
long double termValue(const Term& term, std::span<const long double> point);

// Both sides at a point, and the sum of the magnitudes the right side adds up (of its
// numerator for a quotient): their ratio to the value is the cancellation a precise
// evaluation has to make room for.
struct SideValues {
    long double left = 0;
    long double right = 0;
    long double magnitude = 0;
};
SideValues evaluateSides(const Identity& identity, std::span<const long double> point);

}  // namespace families
