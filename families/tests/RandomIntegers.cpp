/*
 * Draws random big integers as a sign and 32-bit limbs, then turns the limbs into an Integer by
 * arithmetic or into hexadecimal text. The size in bits is chosen first, the limbs are filled
 * next, and the top limb is trimmed last to match the size. All randomness comes from the caller's
 * generator, so adding or reordering a draw changes every later number for the same seed.
 */
#include "families/tests/RandomIntegers.h"

#include <array>
#include <cstdio>

namespace families::testing {

namespace {

constexpr std::array<int, 13> kBoundaryBits = {1, 31, 32, 33, 62, 63, 64, 65, 95, 96, 97, 128, 129};

// A quarter of the sizes lie from 0 to 70, a quarter come from the boundary table, and half are
// spread over 1 to maxBits. maxBits must be positive, as it is used as a divisor.
int randomBits(std::mt19937_64& random, int maxBits) {
    switch (random() % 4) {
        case 0:
            return static_cast<int>(random() % 71);
        case 1:
            return kBoundaryBits[random() % kBoundaryBits.size()];
        default:
            return 1 + static_cast<int>(random() % static_cast<std::uint64_t>(maxBits));
    }
}

std::uint32_t randomLimb(std::mt19937_64& random, bool patterned) {
    if (!patterned) {
        return static_cast<std::uint32_t>(random());
    }
    constexpr std::array<std::uint32_t, 4> kPatterns = {0, 0xffffffffu, 0x80000000u, 1};
    // Each pattern has one chance in five; the fifth outcome is an ordinary random limb.
    const std::uint64_t pick = random() % 5;
    return pick < kPatterns.size() ? kPatterns[pick] : static_cast<std::uint32_t>(random());
}

}  // namespace

Integer RandomInteger::value() const {
    Integer result;
    // Starts at the most significant limb; testing before the decrement ends the loop without the
    // unsigned index going below zero.
    for (std::size_t i = limbs.size(); i-- > 0;) {
        result = (result << 32) + Integer(limbs[i]);
    }
    return negative ? -result : result;
}

std::string RandomInteger::hexText() const {
    // The leading 0 keeps the text a number when there are no limbs. Each limb is padded to eight
    // digits so that its place value holds: limbs {1, 2} give 00000000200000001.
    std::string text = negative ? "-0" : "0";
    char buffer[16];
    for (std::size_t i = limbs.size(); i-- > 0;) {
        std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(limbs[i]));
        text += buffer;
    }
    return text;
}

RandomInteger randomInteger(std::mt19937_64& random, int maxBits) {
    RandomInteger result;
    result.negative = random() % 2 == 0;
    const int bits = random() % 16 == 0 ? 0 : randomBits(random, maxBits);
    const bool patterned = random() % 2 == 0;
    result.limbs.resize(static_cast<std::size_t>((bits + 31) / 32));
    for (std::uint32_t& limb : result.limbs) {
        limb = randomLimb(random, patterned);
    }
    if (bits % 32 != 0) {
        // For 33 bits there are two limbs, and the mask keeps one bit of the upper one. A multiple
        // of 32 must skip this, since the mask would then be 0 and clear the whole limb.
        result.limbs.back() &= (std::uint32_t{1} << (bits % 32)) - 1;
    }
    if (!result.limbs.empty()) {
        // The top bit set, so that the size is the one chosen.
        result.limbs.back() |= std::uint32_t{1} << ((bits - 1) % 32);
    }
    return result;
}

}  // namespace families::testing
