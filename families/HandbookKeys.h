#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "families/Identity.h"

namespace families {

// The permutation that puts the terms in handbook order (sortInHandbookOrder), found by
// comparing a row of bytes per term instead of the terms: the places (function and argument)
// and the sines' arguments ranked once, so that a factor is two bytes, its place's rank and
// its exponent. nullopt for a sum that mixes terms with and without tangents, whose sines do
// not all lead their terms to the first power, or whose places or exponents pass a byte;
// those go by the terms themselves.
std::optional<std::vector<std::size_t>> handbookPermutation(const std::vector<Term>& terms);

}  // namespace families
