#pragma once

#include "engine/Quotient.h"

namespace families {

// The largest N each builder takes. A product's or an expansion's variables are bits of a
// 32-bit mask and its 2^(N-1) terms the index of a 64-bit one; the coefficients at the
// largest powers and multiples fit Coefficient, and every binomial coefficient of row 64 and
// the common factor 2^63 an unsigned 64-bit integer. The quotients are the engine's.
inline constexpr int kMaxWideProductFactors = 16;
inline constexpr int kMaxWidePower = 64;
using engine::kMaxQuotientFactors;
inline constexpr int kMaxAdditionArguments = 16;
inline constexpr int kMaxMultiple = 64;

}  // namespace families
