#pragma once

#include <compare>
#include <vector>

#include "families/Rational.h"
#include "families/Variable.h"

namespace families {

// variable^exponent; a negative exponent divides (1/ω² is ω^-2).
struct Power {
    Variable variable;
    int exponent = 1;
    friend bool operator==(const Power&, const Power&) = default;
};

// A rational times powers of distinct variables in their order: 3/4·t, 2·x·y, ω·t, 5.
struct Monomial {
    Rational coefficient = 1;
    std::vector<Power> powers;
    friend bool operator==(const Monomial&, const Monomial&) = default;
};

// The product of two lists of powers in variable order, exponents added, zeros dropped.
std::vector<Power> multiplyPowers(const std::vector<Power>& a, const std::vector<Power>& b);

// The order of monomials in a polynomial: by their variables in order, a higher power of a
// variable first, the constant last (x1+x2-x3, 2x+y, ωt+φ, x+1).
std::weak_ordering monomialOrder(const std::vector<Power>& a, const std::vector<Power>& b);

}  // namespace families
