#pragma once

#include <span>

#include "families/Identity.h"
#include "limits/Limits.h"

namespace families {

// The builders of every identity of the family. Each refuses, with the reason, a function the
// command does not take and an N outside its range; nothing else about the input is assumed.

// f1(x1)·…·fn(xn), 1 to kMaxWideProductFactors factors of sh and ch or of sin and cos: the
// sum of 2^(n-1) functions of signed sums of the arguments over 2^(n-1) (see ProductSum). A
// product that mixes the families is refused.
Built productIdentity(std::span<const Function> factors);
Built productIdentity(Function function, int n);

// sh^n, ch^n, sin^n or cos^n of x, n from 1 to kMaxWidePower, reduced to multiples of x over
// 2^(n-1) with binomial coefficients.
Built powerIdentity(Function function, int n);

// th, cth, tg or ctg of x1 (n = 1), or of x1 times of x2 (n = 2) as the sum of the two over
// the sum of their reciprocals.
Built quotientIdentity(Function function, int n);

// sh, ch, sin or cos of x1 + … + xn, n from 1 to kMaxAdditionArguments, as the sum of
// 2^(n-1) products of the functions of x1, …, xn (see AdditionSum).
Built expansionIdentity(Function function, int n);

// sh, ch, sin or cos of n·x, n from 1 to kMaxMultiple, as a polynomial in the cosine of its
// family of x: ch(nx) = T_n(ch x), cos(nx) = T_n(cos x), sh(nx) = sh x · U_(n-1)(ch x),
// sin(nx) = sin x · U_(n-1)(cos x), the Chebyshev polynomials, highest power first.
Built multipleAngleIdentity(Function function, int n);

}  // namespace families
