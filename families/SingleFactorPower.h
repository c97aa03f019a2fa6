#pragma once

#include <optional>
#include <vector>

#include "families/Identity.h"
#include "families/ProductCounter.h"

namespace families {

// base^n where base's terms are numbers times one factor each, of distinct places (at most
// one term a plain number), as (sh(x)+ch(y)+sh(z)+ch(w))^12: the terms, in their order,
// that multiplying base into it n - 1 times term by term and collecting gives, each
// product a row of the exponents of base's terms rather than a term; counter counts and
// refuses as that multiplication does. nullopt where base is no such sum.
std::optional<std::vector<Term>> powerOfSingleFactors(const std::vector<Term>& base, int n,
                                                      ProductCounter& counter);

}  // namespace families
