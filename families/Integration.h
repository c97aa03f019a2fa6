#pragma once

#include <vector>

#include "families/Identity.h"

namespace families {

// An antiderivative in the variable of an expression whose arguments are linear in it, from
// the expression's reduction (Reduction.h): each reduced term integrated by its closed form,
// the other variables constants and every slope taken as non-zero:
//   ∫ sh(au+b) du = ch(au+b)/a        ∫ sin(au+b) du = -cos(au+b)/a
//   ∫ h(au+b) g(cu+d) du = (a h'(au+b) g(cu+d) - c h(au+b) g'(cu+d)) / (a² + c²)
// for h one of sh, ch and g one of sin, cos (h'' = h and g'' = -g make it so), a power u^k
// before them by parts, ∫ u^k P = u^k ∫P - k ∫ u^(k-1) ∫P, and a constant c as c·u. A slope
// that is a rational or a product of variables divides the coefficient (1/ω as ω^-1);
// another divides it as its polynomial over. The identity's left side is the expression,
// written as the integral in the variable.
Built integralIdentity(const std::vector<Term>& expression, const Variable& variable);

}  // namespace families
