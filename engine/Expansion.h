#pragma once

#include <string>

namespace engine {

enum class Kind { Sin, Cos };

// The largest number of factors anything in the system expands.
inline constexpr int MaxFactors = 12;

// The product of n factors of the kind, sin(x1)...sin(xn) or cos(x1)...cos(xn), expanded
// into a flat sum in internal names. n outside 1..MaxFactors gives the empty text.
std::string expansion1(Kind kind, int n);

}  // namespace engine
