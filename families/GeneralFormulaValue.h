#pragma once

#include <vector>

#include "families/GeneralFormula.h"

namespace families {

// Where a general formula is evaluated: a whole n, x for the powers and multiples, x1 … xn
// for the products and expansions.
struct GeneralPoint {
    int n = 1;
    long double x = 0;
    std::vector<long double> xs;  // xs[0] is x1
};

// The expression's value at the point, its sums summed term by term for that n: the
// formula as written, evaluated without any of the builders' expansions.
long double generalValue(const GeneralExpression& expression, const GeneralPoint& point);

// The case of the formula that holds for n; null when none does.
const GeneralCase* caseFor(const GeneralFormula& formula, int n);

}  // namespace families
