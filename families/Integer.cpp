/*
 * Carries out the integer arithmetic that the header's inline operators hand over when an operand
 * lives in limbs or a 64-bit result overflows, along with division, gcd, shifts and decimal text.
 * The slow paths split values into sign and magnitude, let the limbs functions work on the
 * magnitudes, and pass the outcome to fromSignAndMagnitude. That function picks the one form a
 * value may have, on which equality relies, so a new path should end there too.
 */
#include "families/Integer.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>

namespace families {

namespace {

constexpr std::int64_t kSmallMin = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t kSmallMinMagnitude = std::uint64_t{1} << 63;
// Decimal text goes in chunks of nine digits, the most a 32-bit limb holds.
constexpr std::uint32_t kDecimalChunk = 1000000000;
constexpr int kDecimalChunkDigits = 9;

// Negates in unsigned arithmetic, which wraps, because -value would overflow for kSmallMin; that
// value gives 2^63.
std::uint64_t smallMagnitude(std::int64_t value) {
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

// Binary gcd by shifts and subtraction: for 12 and 18 the common factor 2 is set aside, 3 and 9
// become 3 and 6, then 3 and 0, and 3 << 1 is 6.
std::uint64_t gcdOfMagnitudes(std::uint64_t a, std::uint64_t b) {
    if (a == 0 || b == 0) {
        // With one operand zero the other is the gcd. Zero must leave here, as its 64 trailing
        // zeros would be too long a shift below.
        return a | b;
    }
    const int common = std::countr_zero(a | b);
    a >>= std::countr_zero(a);
    while (b != 0) {
        b >>= std::countr_zero(b);
        if (a > b) {
            std::swap(a, b);
        }
        // Both are odd here, so a nonzero difference is even and the next round halves it at least
        // once.
        b -= a;
    }
    return a << common;
}

std::uint64_t lowSixtyFourBits(const limbs::Limbs& value) {
    std::uint64_t result = 0;
    // Limbs lie lowest first. Those past the second are dropped, so the caller must know the value
    // is that short.
    for (std::size_t i = std::min<std::size_t>(value.size(), 2); i-- > 0;) {
        result = (result << 32) | value[i];
    }
    return result;
}

}  // namespace

Integer::Integer(unsigned __int128 value) {
    if (value <= static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max())) {
        small_ = static_cast<std::int64_t>(value);
    } else {
        assignLarge(false, value);
    }
}

// Callers must pass a magnitude too big for small_; a smaller one would give the value a second
// form and break equality.
void Integer::assignLarge(bool negative, unsigned __int128 magnitude) {
    small_ = negative ? -1 : 1;
    limbs_ = limbs::fromUnsigned(magnitude);
}

limbs::Limbs Integer::magnitude() const {
    return isSmall() ? limbs::fromUnsigned(smallMagnitude(small_)) : limbs_;
}

Integer Integer::fromSignAndMagnitude(bool negative, limbs::Limbs magnitude) {
    // Leading zero limbs must go first, or a small value could look too long for the size test.
    limbs::trim(magnitude);
    Integer result;
    if (magnitude.size() <= 2) {
        const std::uint64_t low = lowSixtyFourBits(magnitude);
        if (low < kSmallMinMagnitude) {
            // Zero loses its sign here, so callers may pass a negative zero, as a product with a
            // zero factor can.
            result.small_ =
                negative ? -static_cast<std::int64_t>(low) : static_cast<std::int64_t>(low);
            return result;
        }
        // -2^63 fits 64 bits although 2^63 does not, so it cannot be made by negating and has its
        // own case.
        if (negative && low == kSmallMinMagnitude) {
            result.small_ = kSmallMin;
            return result;
        }
    }
    result.small_ = negative ? -1 : 1;
    result.limbs_ = std::move(magnitude);
    return result;
}

std::int64_t Integer::toInt64() const {
    assert(isSmall());
    return small_;
}

double Integer::toDouble() const {
    if (isSmall()) {
        return static_cast<double>(small_);
    }
    // The top three limbs hold at least 65 bits, more than a double's 53, so dropping the
    // rest moves the value by less than one unit in its last place.
    const std::size_t size = limbs_.size();
    const std::size_t kept = std::min<std::size_t>(size, 3);
    unsigned __int128 top = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        top = (top << 32) | limbs_[size - 1 - i];
    }
    // Scaled by 2^32 a limb at a time rather than with ldexp, which would link the maths
    // library into every program for this one call; beyond a double's range it is infinite.
    double magnitude = static_cast<double>(top);
    // With five limbs two were dropped, which makes two factors of 2^32. Infinity ends the loop
    // early, as more factors would not change it.
    for (std::size_t i = kept; i < size && magnitude != HUGE_VAL; ++i) {
        magnitude *= 4294967296.0;
    }
    return isNegative() ? -magnitude : magnitude;
}

std::uint64_t Integer::bitLength() const {
    if (isSmall()) {
        return 64 - static_cast<std::uint64_t>(std::countl_zero(smallMagnitude(small_)));
    }
    return limbs::bitLength(limbs_);
}

Integer Integer::negateSlow() const {
    // Negating can change the form: kSmallMin moves to limbs, and 2^63 comes back from them.
    return fromSignAndMagnitude(!isNegative(), magnitude());
}

Integer Integer::addSlow(const Integer& a, const Integer& b, bool subtractB) {
    const bool negativeA = a.isNegative();
    const bool negativeB = b.isNegative() != subtractB && !b.isZero();
    const limbs::Limbs magnitudeA = a.magnitude();
    const limbs::Limbs magnitudeB = b.magnitude();
    if (negativeA == negativeB) {
        return fromSignAndMagnitude(negativeA, limbs::add(magnitudeA, magnitudeB));
    }
    // With opposite signs the smaller magnitude is taken from the larger, whose sign wins: -2^64 +
    // 3 gives -(2^64 - 3).
    if (limbs::compare(magnitudeA, magnitudeB) >= 0) {
        return fromSignAndMagnitude(negativeA, limbs::subtract(magnitudeA, magnitudeB));
    }
    return fromSignAndMagnitude(negativeB, limbs::subtract(magnitudeB, magnitudeA));
}

Integer Integer::multiplySlow(const Integer& a, const Integer& b) {
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isSmall() && b.isSmall()) {
        // Two 64-bit magnitudes multiply exactly within 128 bits.
        const unsigned __int128 product =
            static_cast<unsigned __int128>(smallMagnitude(a.small_)) * smallMagnitude(b.small_);
        return fromSignAndMagnitude(negative, limbs::fromUnsigned(product));
    }
    return fromSignAndMagnitude(negative, limbs::multiply(a.magnitude(), b.magnitude()));
}

std::strong_ordering Integer::compareSlow(const Integer& a, const Integer& b) {
    if (a.sign() != b.sign()) {
        return a.sign() <=> b.sign();
    }
    // Every value in limbs is further from zero than every value in the object itself.
    int byMagnitude = 0;
    if (a.isSmall() != b.isSmall()) {
        byMagnitude = a.isSmall() ? -1 : 1;
    } else {
        // Both are in limbs here, since operator<=> settles two small values itself.
        byMagnitude = limbs::compare(a.limbs_, b.limbs_);
    }
    return (a.isNegative() ? -byMagnitude : byMagnitude) <=> 0;
}

Integer::Division Integer::divideTruncating(const Integer& dividend, const Integer& divisor) {
    assert(!divisor.isZero());
    // kSmallMin / -1 is 2^63, which overflows the built-in division, so that pair takes the limbs
    // path.
    if (dividend.isSmall() && divisor.isSmall() &&
        !(dividend.small_ == kSmallMin && divisor.small_ == -1)) {
        return {Integer(dividend.small_ / divisor.small_),
                Integer(dividend.small_ % divisor.small_)};
    }
    limbs::Limbs quotient;
    limbs::Limbs remainder;
    limbs::divide(dividend.magnitude(), divisor.magnitude(), &quotient, &remainder);
    return {
        fromSignAndMagnitude(dividend.isNegative() != divisor.isNegative(), std::move(quotient)),
        fromSignAndMagnitude(dividend.isNegative(), std::move(remainder))};
}

Integer Integer::divideFloor(const Integer& dividend, const Integer& divisor) {
    Division division = divideTruncating(dividend, divisor);
    // The truncated quotient is one too high when the remainder's sign is against the divisor's:
    // -7 by 2 gives -3 and remainder -1, so the floor is -4, while 7 by 2 stays 3.
    if (!division.remainder.isZero() && division.remainder.sign() != divisor.sign()) {
        division.quotient -= 1;
    }
    return division.quotient;
}

Integer Integer::divideExactly(const Integer& dividend, const Integer& divisor) {
    Division division = divideTruncating(dividend, divisor);
    assert(division.remainder.isZero());
    return division.quotient;
}

// Works out the remainder too, so code that needs both does better to call divideTruncating once.
Integer operator/(const Integer& a, const Integer& b) {
    return Integer::divideTruncating(a, b).quotient;
}

Integer operator%(const Integer& a, const Integer& b) {
    return Integer::divideTruncating(a, b).remainder;
}

Integer Integer::gcd(const Integer& a, const Integer& b) {
    if (a.isSmall() && b.isSmall()) {
        // The result stays unsigned because it can be 2^63, as for gcd(kSmallMin, 0), which the
        // constructor puts in limbs.
        return Integer(gcdOfMagnitudes(smallMagnitude(a.small_), smallMagnitude(b.small_)));
    }
    limbs::Limbs larger = a.magnitude();
    limbs::Limbs smaller = b.magnitude();
    if (limbs::compare(larger, smaller) < 0) {
        std::swap(larger, smaller);
    }
    limbs::reduceGcdOperands(larger, smaller);
    if (smaller.empty()) {
        return fromSignAndMagnitude(false, std::move(larger));
    }
    // Once the smaller fits 64 bits, one more division brings the larger there too.
    limbs::Limbs remainder;
    limbs::divide(larger, smaller, nullptr, &remainder);
    return Integer(gcdOfMagnitudes(lowSixtyFourBits(smaller), lowSixtyFourBits(remainder)));
}

Integer operator<<(const Integer& value, unsigned bits) {
    if (value.isSmall() && bits < 63) {
        // The largest magnitude that shifts without overflow, 2^60 - 1 for 3 bits. -2^60 would fit
        // too, as -2^63; it takes the slow path and still comes back small.
        const std::int64_t limit = std::numeric_limits<std::int64_t>::max() >> bits;
        if (value.small_ >= -limit && value.small_ <= limit) {
            return Integer(value.small_ * (std::int64_t{1} << bits));
        }
    }
    return Integer::fromSignAndMagnitude(value.isNegative(),
                                         limbs::shiftLeft(value.magnitude(), bits));
}

std::optional<Integer> Integer::fromDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Empty text, a lone '-' and a leading '+' are refused, and the sign does not count towards
    // the limit.
    if (digits.empty() || digits.size() > kMaxDecimalDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Eighteen digits stay below 10^18 and so under 2^63: from_chars cannot overflow, and its
    // result needs no check.
    if (digits.size() <= 18) {
        std::int64_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return Integer(negative ? -value : value);
    }
    limbs::Limbs magnitude;
    // The first chunk takes the odd digits so that every later one is a whole nine.
    std::size_t at = 0;
    // Twenty digits go as 2, 9 and 9.
    std::size_t chunk = digits.size() % kDecimalChunkDigits;
    if (chunk == 0) {
        chunk = kDecimalChunkDigits;
    }
    while (at < digits.size()) {
        std::uint32_t value = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = at; i < at + chunk; ++i) {
            value = value * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        // Moves what was read so far up by the chunk's digits and adds the chunk; scale is at most
        // 10^9, which fits 32 bits.
        limbs::multiplyAddInPlace(magnitude, scale, value);
        at += chunk;
        chunk = kDecimalChunkDigits;
    }
    return fromSignAndMagnitude(negative, std::move(magnitude));
}

std::string Integer::decimalText() const {
    if (isSmall()) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, small_).ptr;
        return std::string(buffer, end);
    }
    limbs::Limbs rest = limbs_;
    std::string reversed;
    while (!rest.empty()) {
        std::uint32_t chunk = limbs::divideInPlace(rest, kDecimalChunk);
        // A lower chunk must give all nine digits, zeros included, while the highest stops at its
        // leading digit: 10^19 comes out as chunks 0, 0 and 10.
        for (int i = 0; i < kDecimalChunkDigits && (chunk != 0 || !rest.empty()); ++i) {
            reversed.push_back(static_cast<char>('0' + chunk % 10));
            chunk /= 10;
        }
    }
    if (isNegative()) {
        reversed.push_back('-');
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace families
