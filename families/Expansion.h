#pragma once

#include <vector>

#include "families/Identity.h"

namespace families {

// An expression's functions of sums and multiples written through the functions of the
// single variables, the other way from reduction: sh(2x+3y) in sh x, ch x, sh y, ch y by
//   sh(a±b) = sh a ch b ± ch a sh b     sin(a±b) = sin a cos b ± cos a sin b
//   ch(a±b) = ch a ch b ± sh a sh b     cos(a±b) = cos a cos b ∓ sin a sin b
// products and powers multiplied out and like terms collected in the multiple angles' form:
// for each variable a polynomial in its ch (cos) times at most the first power of its sh
// (sin), as sh² = ch² - 1 and sin² = 1 - cos². th, cth, tg and ctg are quotients of
// polynomials in th (tg) of the single variables: sh and ch of the argument expanded, each
// divided by the variables' ch to the argument's degree. A sum with quotients is brought
// over one denominator.
// An argument's monomials are whole multiples of a variable or a product of variables
// (2x, -3ωt); its constant is kept whole as a variable-free argument of its own
// (sh(x+1) = sh x ch 1 + ch x sh 1); a rational multiple (x/2) is refused, as is an expansion
// estimated beyond limits::kMaxExpressionTerms terms or a quotient whose denominator is 0.
Built expandedIdentity(const std::vector<Term>& expression);

}  // namespace families
