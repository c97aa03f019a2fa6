#pragma once

#include <utility>
#include <vector>

#include "families/Identity.h"

namespace families {

// The description evaluated in long double, without any text: both sides and the magnitude of
// the terms. Only the families' tests use it (EvaluationTest, and the points of
// tests/PreciseEvaluation); vestrel-formula's --check evaluates with MPFR
// (vestrel-formula/DescriptionEvaluator), its first pass included, and links no maths library.

// The values of the variables at a point, in variable order; a variable not given is 0.
struct Point {
    std::vector<std::pair<Variable, long double>> values;
    long double valueOf(const Variable& variable) const;
};

long double polynomialValue(const Polynomial& polynomial, const Point& point);
long double functionValue(Function function, long double argument);
long double factorValue(const Factor& factor, const Point& point);
// The term with its sign and coefficient.
long double termValue(const Term& term, const Point& point);

// Both sides at a point, and the sum of the magnitudes the right side adds up (of its
// numerator for a quotient): their ratio to the value is the cancellation a precise
// evaluation has to make room for.
struct SideValues {
    long double left = 0;
    long double right = 0;
    long double magnitude = 0;
};
SideValues evaluateSides(const Identity& identity, const Point& point);

}  // namespace families
