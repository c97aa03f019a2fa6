#pragma once

namespace formulas {

// The ranges beyond the window's that vestrel-formula's builders serve.
inline constexpr int kMaxWideProductFactors = 16;
// Every binomial coefficient of row 64 and the common factor 2^63 fit an unsigned 64-bit
// integer.
inline constexpr int kMaxWidePower = 64;

}  // namespace formulas
