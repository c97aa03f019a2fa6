#pragma once

#include <compare>
#include <vector>

#include "families/Identity.h"

namespace families {

// The arithmetic of terms that an expression's reading and its reduction share: the orders
// that find like terms and like factors, and the product of two terms. A term in this form
// has its coefficient's variables in variable order and its factors in factorPlaceOrder,
// each place (function and argument) once.

// Monomial by monomial, a larger coefficient first: sh(3x) before sh(2x) before sh(x).
std::strong_ordering argumentOrder(const Polynomial& a, const Polynomial& b);
// By function, then by argument; the exponent apart: sh(x) and sh²(x) share a place.
std::strong_ordering factorPlaceOrder(const Factor& a, const Factor& b);
// By variable, then by exponent.
std::strong_ordering powersOrder(const std::vector<Power>& a, const std::vector<Power>& b);
// Terms are like when they differ in their number alone: by factors (places and
// exponents), then by the coefficient's variables.
std::strong_ordering likenessOrder(const Term& a, const Term& b);

// What stops a product of terms: an exponent beyond kMaxExpressionExponent or a
// coefficient beyond kMaxCoefficientBits.
enum class ProductLimit { None, Exponent, Coefficient };

// a·b into out, like factors merged into powers; the limit it stops at, if any.
ProductLimit multiplyTerms(const Term& a, const Term& b, Term& out);
// Whether a coefficient's number is within kMaxCoefficientBits.
bool coefficientWithinBits(const Rational& number);
// Whether a power's exponent is within the expressions' largest, either way.
bool exponentWithin(int exponent);

}  // namespace families
