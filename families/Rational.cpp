/*
 * Does exact fraction arithmetic that keeps each value in lowest terms with a positive
 * denominator. The public two-number constructor establishes that form with a gcd. Sums, products
 * and quotients preserve it by taking common factors out along the way, and then store through
 * assignReduced, which checks nothing. Subtraction shares addScaled with addition, and division
 * multiplies by the reciprocal. The ordering depends on the positive denominators.
 */
#include "families/Rational.h"

#include <cassert>

namespace families {

Rational::Rational(Integer numerator, Integer denominator) {
    assert(!denominator.isZero());
    if (denominator.sign() < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // 6/-4 has become -6/4 by now, and the gcd 2 leaves -3/2. For a zero numerator the gcd is the
    // denominator itself, so zero is stored as 0/1.
    const Integer common = Integer::gcd(numerator, denominator);
    if (common.isOne()) {
        assignReduced(std::move(numerator), std::move(denominator));
    } else {
        assignReduced(Integer::divideExactly(numerator, common),
                      Integer::divideExactly(denominator, common));
    }
}

void Rational::assignReduced(Integer numerator, Integer denominator) {
    numerator_ = std::move(numerator);
    denominator_ = std::move(denominator);
}

std::string Rational::text() const {
    if (isInteger()) {
        return numerator_.decimalText();
    }
    return numerator_.decimalText() + "/" + denominator_.decimalText();
}

Rational Rational::operator-() const {
    Rational result = *this;
    result.negate();
    return result;
}

// a/b + c/d with g = gcd(b, d): the sum's numerator a(d/g) + c(b/g) can share a factor only
// with g, so one gcd of the small g reduces it (Knuth, TAOCP 4.5.1).
void Rational::addScaled(const Rational& other, bool subtract) {
    const Integer otherNumerator = subtract ? -other.numerator_ : other.numerator_;
    if (isInteger() && other.isInteger()) {
        numerator_ += otherNumerator;
        return;
    }
    const Integer common = Integer::gcd(denominator_, other.denominator_);
    // Coprime denominators leave nothing to cancel: 1/2 + 1/3 is 5/6 as it stands. The numerator
    // is set first because it needs the old denominator.
    if (common.isOne()) {
        numerator_ = numerator_ * other.denominator_ + otherNumerator * denominator_;
        denominator_ *= other.denominator_;
        return;
    }
    const Integer otherCofactor = Integer::divideExactly(other.denominator_, common);
    const Integer cofactor = Integer::divideExactly(denominator_, common);
    const Integer sum = numerator_ * otherCofactor + otherNumerator * cofactor;
    // For 1/6 + 1/10, common is 2, the cofactors are 3 and 5 and the sum is 5 + 3 = 8. The
    // reduction 2 then gives 4 over 3 · 5, which is 4/15.
    const Integer reduction = Integer::gcd(sum, common);
    if (reduction.isOne()) {
        assignReduced(sum, cofactor * other.denominator_);
    } else {
        assignReduced(Integer::divideExactly(sum, reduction),
                      cofactor * Integer::divideExactly(other.denominator_, reduction));
    }
}

Rational& Rational::operator+=(const Rational& other) {
    addScaled(other, false);
    return *this;
}

Rational& Rational::operator-=(const Rational& other) {
    addScaled(other, true);
    return *this;
}

// (a/b)(c/d) with the cross factors gcd(a, d) and gcd(c, b) taken out first leaves a product
// already in lowest terms.
Rational& Rational::operator*=(const Rational& other) {
    if (denominator_.isOne() && other.denominator_.isOne()) {
        numerator_ *= other.numerator_;  // whole numbers, the common case, need no gcd
        return *this;
    }
    // For 3/4 · 2/9 the cross factors are 3 and 2, which leaves 1/2 · 1/3 = 1/6. Both products are
    // made in locals before a member changes, so other may be this same object.
    const Integer crossA = Integer::gcd(numerator_, other.denominator_);
    const Integer crossB = Integer::gcd(other.numerator_, denominator_);
    Integer numerator = Integer::divideExactly(numerator_, crossA) *
                        Integer::divideExactly(other.numerator_, crossB);
    Integer denominator = Integer::divideExactly(denominator_, crossB) *
                          Integer::divideExactly(other.denominator_, crossA);
    assignReduced(std::move(numerator), std::move(denominator));
    return *this;
}

Rational& Rational::operator/=(const Rational& other) {
    assert(!other.isZero());
    Rational reciprocal;
    // Swapping the members keeps lowest terms, but a negative divisor would put its sign in the
    // denominator; dividing by -2/3 therefore multiplies by -3/2.
    if (other.sign() < 0) {
        reciprocal.assignReduced(-other.denominator_, -other.numerator_);
    } else {
        reciprocal.assignReduced(other.denominator_, other.numerator_);
    }
    return *this *= reciprocal;
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    if (a.sign() != b.sign()) {
        return a.sign() <=> b.sign();
    }
    if (a.denominator_ == b.denominator_) {
        return a.numerator_ <=> b.numerator_;
    }
    // Multiplying across keeps the direction because both denominators are positive: 2/3 and 3/4
    // compare as 8 and 9.
    return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

}  // namespace families
