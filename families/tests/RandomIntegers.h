#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "families/Integer.h"

namespace families::testing {

// A random integer as its sign and 32-bit limbs (least significant first), given to the code
// under test as Integer and to Python as hexadecimal text.
struct RandomInteger {
    bool negative = false;
    std::vector<std::uint32_t> limbs;

    // Built from the limbs by shifts and additions, not by reading text.
    Integer value() const;
    std::string hexText() const;
};

// Sizes from 0 to maxBits bits, with many just around the 32-bit limbs' and 64-bit boundaries,
// and limbs that are often all ones, all zeros or one bit, so that carries, borrows and the
// corrections of long division come up often.
RandomInteger randomInteger(std::mt19937_64& random, int maxBits);

}  // namespace families::testing
