#pragma once

#include <string>

// The formulas the window must show, worked out from the identities themselves rather than
// by rewriting text, in the window's own order of terms and with its display names.
namespace closed {

// sh(x1)...sh(xn) (ch = false) or ch(x1)...ch(xn) times 2^(n-1): the sum over the sign
// choices of x2..xn of the product of the signs times sh or ch of the signed sum (sh for
// an odd number of sh factors). Terms come in the order of counting the sign choices in
// binary with x2 the leading digit: sh products with "+" as 0, ch products with "-" as 0.
// In parentheses unless n is 1.
std::string productSum(bool ch, int n);

// sh(x)^n or ch(x)^n times 2^(n-1) as the binomial sum over multiples of x, one term per
// multiple, in the order in which the multiples first occur among the product's terms
// (each term of the product has the multiple 1 + the sum of its signs). In parentheses
// unless n is 1.
std::string powerSum(bool ch, int n);

// 2^(n-1) in decimal.
std::string coefficient(int n);

}  // namespace closed
