#pragma once

#include <cstddef>
#include <vector>

#include "families/Identity.h"
#include "families/Rational.h"

namespace families {

// What the reading of an expression spends beyond the count of its products of terms, so
// that it is bounded before it is spent (limits/Limits.h).

// A product of two coefficients, in products of 64-bit words of their numbers longer than
// one: the greatest common divisors of each numerator and the other denominator, each about
// the product of their lengths, then the numbers made, as long as the two together.
double coefficientProductWork(const Rational& a, const Rational& b);
// A sum of like terms, from the sum it made: the greatest common divisors of the
// denominators and of the sum and theirs.
double coefficientSumWork(const Rational& sum);

// A product of a term of a by a term of b, as many of them as products of two terms of
// single-letter variables: once more for every 64 bytes of the variables' names in the
// longest term of each, which each product copies and compares.
double termProductWeight(const std::vector<Term>& a, const std::vector<Term>& b);
// The same from the names' bytes of the longest term of each.
double termProductWeight(std::size_t longestA, std::size_t longestB);
// The distinct products of n factors drawn from k terms: C(n+k-1, k-1), which bounds the
// terms of a power of a sum of k; in double, as it may be far beyond any integer type.
double multinomialTerms(int n, std::size_t k);
// The bytes of the names in a term: its coefficient's variables and its arguments'.
std::size_t termNameBytes(const Term& term);

}  // namespace families
