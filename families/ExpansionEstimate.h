#pragma once

#include <vector>

#include "families/Identity.h"

namespace families {

// The terms an expansion of the expression makes at most, said before any is made: each
// base of a term (a variable, a product of variables, a constant) of degree D, its multiples
// times the powers, gives D + 1 powers of its cosine, with or without its sine; a sum with
// quotients multiplies each term by the others' denominators. In double, as it may be far
// beyond any integer type.
double expansionEstimate(const std::vector<Term>& expression);

}  // namespace families
