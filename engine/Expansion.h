#pragma once

#include <string>

namespace engine {

enum class Kind { Sin, Cos };

// The largest number of factors anything in the system expands.
inline constexpr int kMaxFactors = 12;

// The product of n factors of the kind, sin(x1)...sin(xn) or cos(x1)...cos(xn), expanded
// into a flat sum in internal names. n outside 1..kMaxFactors gives the empty text.
std::string expandProduct(Kind kind, int n);

}  // namespace engine
