#pragma once

#include <optional>
#include <vector>

#include "families/ExpansionTerms.h"
#include "families/Identity.h"

namespace families {

// expand's a·b (multiplied) with each term's exponents held as a row of whole numbers over
// the distinct places (function and argument) of a's and b's factors, like products found
// by a hash of their rows: the same terms in the same order as LikeTerms gathers them, each
// sine's square written through its cosine where normal is set, the same refusals beyond a
// power or a coefficient. nullopt for a coefficient over a polynomial, or places ordered
// alike without being equal; the caller then multiplies term by term.
// a·b^exponent as exponent multiplications from the left, a·b, (a·b)·b, …, the work each
// step's products counted.
std::optional<std::vector<Term>> poweredOverRows(const std::vector<Term>& a,
                                                 const std::vector<Term>& b, int exponent,
                                                 bool normal, ExpansionWork& work);

}  // namespace families
