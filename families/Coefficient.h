#pragma once

#include <cstdint>
#include <string>

namespace families {

// An exact coefficient. The largest in the family, 260324519118652707962880 in cos(64x), needs
// 78 bits; 128 leave room without a multiple-precision library at print time.
using Coefficient = unsigned __int128;

// The decimal digits of the value, no sign, no leading zeros ("0" for zero).
std::string decimalText(Coefficient value);

// C(n, k) for 0 <= n <= 64, 0 for k outside 0..n; C(64, 32) is the largest and fits 64 bits.
std::uint64_t binomial(int n, int k);

inline Coefficient powerOfTwo(int exponent) {
    return Coefficient{1} << exponent;
}

}  // namespace families
