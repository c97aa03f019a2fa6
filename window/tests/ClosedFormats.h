#pragma once

#include <string>

// The copies' expected texts, written from the closed forms' plain text by the rules of
// each format alone (no writer of the program is used).
namespace closed {

// The th (th = true) or cth quotient of n (1 or 2) terms: "(th(x1)+th(x2))/(cth(x1)+cth(x2))".
std::string quotientText(bool th, int n);

// A product or a power as plain text: the sum alone for coefficient 1, else "1/C " and the
// sum (which is in parentheses).
std::string plainText(const std::string& coefficient, const std::string& sum);

// A plain text in LaTeX: \frac for the coefficient and for a quotient, \left( \right) round
// a sum under a coefficient, \operatorname for sh, ch, th, cth, x_{k} for xk.
std::string latexOf(const std::string& plain);

// What a reader of a plain text's MathML meets, token by token: the text without the
// coefficient's "/" and the space, a quotient without its parentheses and its "/".
std::string mathmlTokensOf(const std::string& plain);

}  // namespace closed
