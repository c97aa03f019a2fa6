#pragma once

#include <vector>

#include "families/Identity.h"

namespace families {

// Derivatives in one variable u of the functions, arguments and terms the expressions are
// made of, which integration and the check of an antiderivative share.

// The power of u among powers, 0 where there is none.
int powerOf(const std::vector<Power>& powers, const Variable& u);
// The powers without u.
std::vector<Power> withoutVariable(const std::vector<Power>& powers, const Variable& u);
// The coefficient of u in an argument linear in it: a in au+b (a may be ω or a+b).
Polynomial slopeOf(const Polynomial& argument, const Variable& u);
// The term times a polynomial: a term for each of its monomials.
std::vector<Term> timesPolynomial(const Term& term, const Polynomial& p);
// d/dz of sh, ch, sin or cos of z, as a function and a sign: sh' = ch, cos' = -sin.
Function derivativeOf(Function f, bool& negative);

// d/du of an antiderivative's right side, its arguments linear in u: the identity that
// states the integrand (the left side's sum) equal to it, which holds exactly when the
// antiderivative is one. The terms come uncollected, by the product rule.
Identity derivativeIdentity(const Identity& antiderivative);

}  // namespace families
