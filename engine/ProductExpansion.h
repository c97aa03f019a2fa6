#pragma once

#include <string>

#include "engine/HyperbolicFunction.h"
#include "limits/Limits.h"

namespace engine {

// The product of n factors of the function, sh(x1)...sh(xn) or ch(x1)...ch(xn), expanded
// into a flat sum in internal names (sin and cos). n outside 1..limits::kMaxExpansionFactors
// gives the empty text.
std::string expandProduct(HyperbolicFunction function, int n);

}  // namespace engine
