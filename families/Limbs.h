#pragma once

#include <cstdint>
#include <vector>

// Arithmetic on magnitudes held as 32-bit limbs, for Integer's values beyond 64 bits. 32-bit
// limbs keep every partial product in a plain 64-bit integer, which WebAssembly has natively.
namespace families::limbs {

// Least significant limb first, no zero limb at the top; zero is the empty vector.
using Limbs = std::vector<std::uint32_t>;

Limbs fromUnsigned(unsigned __int128 value);
// Drops zero limbs at the top.
void trim(Limbs& value);
// -1, 0 or 1 as a is less than, equal to or greater than b.
int compare(const Limbs& a, const Limbs& b);
Limbs add(const Limbs& a, const Limbs& b);
// Needs larger >= smaller.
Limbs subtract(const Limbs& larger, const Limbs& smaller);
Limbs multiply(const Limbs& a, const Limbs& b);
// Needs a nonzero divisor; either output may be null when it is not wanted.
void divide(const Limbs& dividend, const Limbs& divisor, Limbs* quotient, Limbs* remainder);
// value = value / divisor in place; returns the remainder. Needs a nonzero divisor.
std::uint32_t divideInPlace(Limbs& value, std::uint32_t divisor);
// value = value * factor + addend in place.
void multiplyAddInPlace(Limbs& value, std::uint32_t factor, std::uint32_t addend);
Limbs shiftLeft(const Limbs& value, std::uint64_t bits);
// Euclid's steps on larger >= smaller, several at a time from their leading bits (Lehmer's
// way, TAOCP 4.5.2, algorithm L), until smaller fits 64 bits; the pair keeps its greatest
// common divisor and its order.
void reduceGcdOperands(Limbs& larger, Limbs& smaller);
std::uint64_t bitLength(const Limbs& value);

}  // namespace families::limbs
