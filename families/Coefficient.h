#pragma once

#include <memory>
#include <vector>

#include "families/Monomial.h"
#include "families/Polynomial.h"
#include "families/Rational.h"

namespace families {

// A term's exact coefficient: a rational with its sign, times powers of named variables
// (V·I, 1/ω² as ω^-2), over a polynomial in them where an integral needs one (1/(a²+b²)).
// The families' coefficients are integers; the largest, 260324519118652707962880 in
// cos(64x), takes 78 bits.
struct Coefficient {
    Rational number = 1;
    std::vector<Power> variables;
    std::shared_ptr<const Polynomial> over;  // null: none

    Coefficient() = default;
    Coefficient(Rational value) : number(std::move(value)) {}  // NOLINT: numbers convert
    Coefficient(long long value) : number(value) {}
    Coefficient(int value) : number(value) {}
    Coefficient(const Integer& value) : number(value) {}

    bool isNegative() const { return number.sign() < 0; }
    // A plain number, without variables or a denominator polynomial.
    bool isNumber() const { return variables.empty() && !over; }
    // The coefficient that is not written before a factor: +1 or -1.
    bool isUnit() const { return isNumber() && number.abs().isOne(); }
};

}  // namespace families
