#pragma once

#include <compare>
#include <concepts>
#include <string>

#include "families/Integer.h"

namespace families {

// An exact fraction, always in lowest terms with a positive denominator, so that equal values
// have equal members. Dividing by zero is a precondition the caller keeps (checked by assert),
// as it is for Integer: every fraction the family makes has a nonzero denominator by its
// construction, and a check at every step would cost the inner loops.
class Rational {
public:
    Rational() = default;
    Rational(Integer value) : numerator_(std::move(value)) {}
    // Whole numbers convert as Integer does: 1 and -3 stand for themselves.
    template <std::integral Value>
    requires(!std::same_as<Value, bool>) Rational(Value value) : numerator_(value) {}
    // Needs a nonzero denominator; the sign and common factors are taken out.
    Rational(Integer numerator, Integer denominator);

    const Integer& numerator() const { return numerator_; }
    // Always positive.
    const Integer& denominator() const { return denominator_; }
    int sign() const { return numerator_.sign(); }
    bool isZero() const { return numerator_.isZero(); }
    bool isInteger() const { return denominator_.isOne(); }
    bool isOne() const { return numerator_.isOne() && denominator_.isOne(); }
    Rational abs() const { return Rational(numerator_.abs(), denominator_, Reduced{}); }
    void negate() { numerator_ = -numerator_; }
    // "3/4", "-3/4", or the integer's digits alone when the denominator is one.
    std::string text() const;

    Rational operator-() const;
    Rational& operator+=(const Rational& other);
    Rational& operator-=(const Rational& other);
    Rational& operator*=(const Rational& other);
    // Needs a nonzero divisor.
    Rational& operator/=(const Rational& other);
    friend Rational operator+(Rational a, const Rational& b) { return a += b; }
    friend Rational operator-(Rational a, const Rational& b) { return a -= b; }
    friend Rational operator*(Rational a, const Rational& b) { return a *= b; }
    friend Rational operator/(Rational a, const Rational& b) { return a /= b; }

    friend bool operator==(const Rational& a, const Rational& b) = default;
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

private:
    struct Reduced {};  // the members are known in lowest terms
    Rational(Integer numerator, Integer denominator, Reduced)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}
    // Sets the value numerator / denominator for a denominator known positive and coprime.
    void assignReduced(Integer numerator, Integer denominator);
    void addScaled(const Rational& other, bool subtract);

    Integer numerator_;
    Integer denominator_ = 1;
};

}  // namespace families
