#pragma once

#include <string>

namespace engine {

// Every argument list becomes the multiple of x it comes to with all variables equal.
void uproshenie2(std::string& text);

// Every negative multiplier becomes positive: ch(-mx) = ch(mx), sh(-mx) = -sh(mx).
void uproshenie3(std::string& text);

// All terms of one multiplier are gathered into the first of them, with a coefficient.
void uproshenie4(std::string& text);

// The term of multiplier 0 becomes a constant (or vanishes), the leading sign goes, and
// 1x is written as x.
void uproshenie5(std::string& text);

// The whole reduction as the power commands apply it: uproshenie2, a "+" in front, then
// uproshenie3, uproshenie4 and uproshenie5.
std::string reducePower(std::string expanded);

}  // namespace engine
