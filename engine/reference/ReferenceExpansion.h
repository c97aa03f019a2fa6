#pragma once

#include <string>

#include "engine/ProductExpansion.h"

namespace engine::reference {

// The expansion as the rewriting defines it: the leading product of two functions becomes
// its two-term sum, a group followed by factors has them multiplied into each term, and
// finished terms move to the result one pair at a time. The reference that the direct
// writer engine::expandProduct is checked against.
std::string expandProduct(HyperbolicFunction function, int n);

}  // namespace engine::reference
