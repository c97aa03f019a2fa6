#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "families/Limbs.h"

namespace families {

// A signed integer of any size. A value that fits 64 bits lives in the object itself, so that
// making, copying and the arithmetic of such values never allocate; a result that overflows
// moves to limbs on the heap, and a result that fits 64 bits again moves back.
class Integer {
public:
    // The longest decimal text fromDecimal reads, so that no input allocates without bound.
    static constexpr std::size_t kMaxDecimalDigits = 10000;

    struct Division;

    Integer() = default;
    template <std::signed_integral Value>
    requires(sizeof(Value) <= sizeof(std::int64_t)) Integer(Value value) : small_(value) {}
    template <std::unsigned_integral Value>
    requires(!std::same_as<Value, bool> && sizeof(Value) <= sizeof(std::uint64_t))
        Integer(Value value) {
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            small_ = static_cast<std::int64_t>(value);
        } else {
            assignLarge(false, value);
        }
    }
    Integer(unsigned __int128 value);

    // Digits with an optional leading '-' and nothing else, at most kMaxDecimalDigits of them.
    static std::optional<Integer> fromDecimal(std::string_view text);
    // The digits, with '-' before a negative value; "0" for zero.
    std::string decimalText() const;

    int sign() const { return small_ > 0 ? 1 : (small_ < 0 ? -1 : 0); }
    bool isZero() const { return small_ == 0; }
    bool isOne() const { return small_ == 1 && isSmall(); }
    bool fitsInt64() const { return isSmall(); }
    // Needs fitsInt64().
    std::int64_t toInt64() const;
    // Within one unit in the last place; infinite beyond the doubles.
    double toDouble() const;
    // The bits of the absolute value: 0 for zero, 1 for one and minus one.
    std::uint64_t bitLength() const;
    Integer abs() const { return sign() < 0 ? -*this : *this; }

    // Truncating: the quotient rounds towards zero and the remainder takes the dividend's sign.
    // Every division needs a nonzero divisor.
    static Division divideTruncating(const Integer& dividend, const Integer& divisor);
    // The quotient rounded towards minus infinity.
    static Integer divideFloor(const Integer& dividend, const Integer& divisor);
    // Needs a divisor that divides the dividend.
    static Integer divideExactly(const Integer& dividend, const Integer& divisor);
    // Never negative; gcd(0, 0) is 0.
    static Integer gcd(const Integer& a, const Integer& b);

    Integer operator-() const {
        if (isSmall() && small_ != std::numeric_limits<std::int64_t>::min()) {
            return Integer(-small_);
        }
        return negateSlow();
    }
    Integer& operator+=(const Integer& other) {
        std::int64_t sum;
        if (isSmall() && other.isSmall() && !__builtin_add_overflow(small_, other.small_, &sum)) {
            small_ = sum;
            return *this;
        }
        return *this = addSlow(*this, other, false);
    }
    Integer& operator-=(const Integer& other) {
        std::int64_t difference;
        if (isSmall() && other.isSmall() &&
            !__builtin_sub_overflow(small_, other.small_, &difference)) {
            small_ = difference;
            return *this;
        }
        return *this = addSlow(*this, other, true);
    }
    Integer& operator*=(const Integer& other) {
        std::int64_t product;
        if (isSmall() && other.isSmall() &&
            !__builtin_mul_overflow(small_, other.small_, &product)) {
            small_ = product;
            return *this;
        }
        return *this = multiplySlow(*this, other);
    }
    // Written out rather than through the compound forms, so that the small path makes its
    // result directly instead of copying an operand first.
    friend Integer operator+(const Integer& a, const Integer& b) {
        std::int64_t sum;
        if (a.isSmall() && b.isSmall() && !__builtin_add_overflow(a.small_, b.small_, &sum)) {
            return Integer(sum);
        }
        return addSlow(a, b, false);
    }
    friend Integer operator-(const Integer& a, const Integer& b) {
        std::int64_t difference;
        if (a.isSmall() && b.isSmall() &&
            !__builtin_sub_overflow(a.small_, b.small_, &difference)) {
            return Integer(difference);
        }
        return addSlow(a, b, true);
    }
    friend Integer operator*(const Integer& a, const Integer& b) {
        std::int64_t product;
        if (a.isSmall() && b.isSmall() && !__builtin_mul_overflow(a.small_, b.small_, &product)) {
            return Integer(product);
        }
        return multiplySlow(a, b);
    }
    friend Integer operator/(const Integer& a, const Integer& b);
    friend Integer operator%(const Integer& a, const Integer& b);
    // Multiplies by 2 to the power bits.
    friend Integer operator<<(const Integer& value, unsigned bits);

    friend bool operator==(const Integer& a, const Integer& b) {
        return a.small_ == b.small_ && a.limbs_ == b.limbs_;
    }
    friend std::strong_ordering operator<=>(const Integer& a, const Integer& b) {
        if (a.isSmall() && b.isSmall()) {
            return a.small_ <=> b.small_;
        }
        return compareSlow(a, b);
    }

private:
    bool isSmall() const { return limbs_.empty(); }
    bool isNegative() const { return small_ < 0; }
    limbs::Limbs magnitude() const;
    void assignLarge(bool negative, unsigned __int128 magnitude);
    static Integer fromSignAndMagnitude(bool negative, limbs::Limbs magnitude);
    Integer negateSlow() const;
    static Integer addSlow(const Integer& a, const Integer& b, bool subtractB);
    static Integer multiplySlow(const Integer& a, const Integer& b);
    static std::strong_ordering compareSlow(const Integer& a, const Integer& b);

    // The value itself while limbs_ is empty; otherwise the sign, -1 or 1, of the value whose
    // magnitude limbs_ holds. A value takes limbs exactly when it does not fit 64 bits, so
    // every value has one form and equality compares the members.
    std::int64_t small_ = 0;
    limbs::Limbs limbs_;
};

struct Integer::Division {
    Integer quotient;
    Integer remainder;
};

}  // namespace families
