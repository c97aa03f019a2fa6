#pragma once

#include "engine/ProductExpansion.h"
#include "engine/Quotient.h"

namespace commands {

// The largest n each command takes; the number fields are kept within them.
inline constexpr int kMaxProductFactors = 11;
inline constexpr int kMaxPowerExponent = 12;
using engine::kMaxQuotientFactors;  // the engine writes quotients of no more factors
// The window's commands expand their products with the engine.
static_assert(kMaxProductFactors <= engine::kMaxFactors &&
              kMaxPowerExponent <= engine::kMaxFactors);

// A quotient's scroll bar runs over 0..100 whatever the texts; at its end both texts have
// moved left by 5 pixels per character of the longer one.
inline constexpr int kQuotientScrollRange = 100;
inline constexpr long long kQuotientPixelsPerCharacter = 5;

}  // namespace commands
