#pragma once

#include <cstdint>
#include <string>

// The sums that products and powers of sh and ch reduce to, worked out from the identities
// themselves rather than by rewriting text, in the engine's order of terms. Nothing of the
// engine, the formulas or the families is used, so that their tests can hold them to these.
namespace closed {

// The function names of a sum: the engine's own text (sin, cos) or the names a user reads
// (sh, ch).
enum class Names { Engine, Display };

// C(n, k) for 0 <= k <= n <= 64 as the product n/1 * (n-1)/2 * ... (not by Pascal's
// triangle, as the code under test builds it); 0 for k outside 0..n.
std::uint64_t binomial(int n, int k);

// sh(x1)...sh(xn) (ch = false) or ch(x1)...ch(xn) times 2^(n-1): the sum over the sign
// choices of x2..xn of the product of the signs times sh or ch of the signed sum (sh for
// an odd number of sh factors). Terms come in the order of counting the sign choices in
// binary with x2 the leading digit: sh products with "+" as 0, ch products with "-" as 0.
std::string productTerms(bool ch, int n, Names names);

// sh(x)^n or ch(x)^n times 2^(n-1), n up to 64, as the binomial sum over multiples of x,
// one term per multiple, in the order in which the multiples first occur among the
// product's terms (each term of the product has the multiple 1 + the sum of its signs).
std::string powerTerms(bool ch, int n, Names names);

// The product's and the power's sums as the window shows them: display names, in
// parentheses unless n is 1.
std::string productSum(bool ch, int n);
std::string powerSum(bool ch, int n);

// 2^(n-1) in decimal, n up to 64.
std::string coefficient(int n);

}  // namespace closed
