#pragma once

#include "engine/Expansion.h"

namespace commands {

// The largest n each command takes; the number fields are kept within them.
inline constexpr int kMaxProductFactors = 11;
inline constexpr int kMaxPowerExponent = 12;
inline constexpr int kMaxQuotientFactors = 2;
// The window's commands expand their products with the engine.
static_assert(kMaxProductFactors <= engine::kMaxFactors &&
              kMaxPowerExponent <= engine::kMaxFactors);

// The ranges beyond the window's that vestrel-formula's builders serve.
inline constexpr int kMaxWideProductFactors = 16;
// Every binomial coefficient of row 64 and the common factor 2^63 fit an unsigned 64-bit
// integer.
inline constexpr int kMaxWidePower = 64;

// A quotient's scroll bar runs over 0..100 whatever the texts; at its end both texts have
// moved left by 5 pixels per character of the longer one.
inline constexpr int kQuotientScrollRange = 100;
inline constexpr long long kQuotientPixelsPerCharacter = 5;

}  // namespace commands
