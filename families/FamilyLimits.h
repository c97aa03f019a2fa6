#pragma once

namespace families {

// The largest N each builder takes. A product's or an expansion's variables are bits of a
// 32-bit mask and its 2^(N-1) terms the index of a 64-bit one; the coefficients at the
// largest powers and multiples fit Coefficient.
inline constexpr int kMaxWideProductFactors = 16;
inline constexpr int kMaxWidePower = 64;
inline constexpr int kMaxQuotientFactors = 2;
inline constexpr int kMaxAdditionArguments = 16;
inline constexpr int kMaxMultiple = 64;

}  // namespace families
