#pragma once

#include <vector>

#include "families/Identity.h"
#include "families/RowReduction.h"

namespace families {

// An expression's terms with every product and power of one family's functions made a sum
// of single functions of summed arguments, by the product-to-sum rules
//   sh a·sh b = (ch(a+b) - ch(a-b))/2     sin a·sin b = (cos(a-b) - cos(a+b))/2
//   ch a·ch b = (ch(a+b) + ch(a-b))/2     cos a·cos b = (cos(a+b) + cos(a-b))/2
//   sh a·ch b = (sh(a+b) + sh(a-b))/2     sin a·cos b = (sin(a+b) + sin(a-b))/2
// and a power by its binomial closed form; like terms collected, each argument with its
// first monomial positive (sh(-u) = -sh u, ch(-u) = ch u), sh(0) dropped and ch(0) = 1. A
// term keeps one hyperbolic and one circular factor where it has both. The right side is
// over the least common denominator of the coefficients; a sum that cancels is 0.
// th, cth, tg and ctg are refused, as is a reduction estimated beyond
// limits::kMaxExpressionTerms terms before its like terms are collected.
Built reductionIdentity(const std::vector<Term>& expression);

// The reduced sum with every argument a polynomial of named variables, term by term: the way
// for what reduceOverRows does not take, and the reference it is tested against.
ReducedSum reduceTermByTerm(const std::vector<Term>& expression);

}  // namespace families
