#pragma once

#include <cstdint>

#include "families/Integer.h"

namespace families {

// C(n, k) for 0 <= n <= 64, 0 for k outside 0..n; C(64, 32) is the largest and fits 64 bits.
std::uint64_t binomial(int n, int k);

inline Integer powerOfTwo(int exponent) {
    return Integer(1) << exponent;
}

}  // namespace families
