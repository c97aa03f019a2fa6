#pragma once

#include <string>

#include "engine/HyperbolicFunction.h"

namespace engine {

// The largest number of factors anything in the system expands.
inline constexpr int kMaxFactors = 12;

// The product of n factors of the function, sh(x1)...sh(xn) or ch(x1)...ch(xn), expanded
// into a flat sum in internal names (sin and cos). n outside 1..kMaxFactors gives the empty
// text.
std::string expandProduct(HyperbolicFunction function, int n);

}  // namespace engine
