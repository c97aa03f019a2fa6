/*
 * Turns identities and their parts into one line of text, so that a test can compare them with a
 * string written by hand. The work goes downwards: a side of an identity is put together from sums
 * and factors, a factor writes its argument as a polynomial, and numbers and powers are written by
 * two small helpers. Signs are written apart from magnitudes, so a magnitude never carries a
 * minus.
 */
#include "families/tests/PlainText.h"

#include <gtest/gtest.h>

namespace families::testing {

namespace {

// The magnitude as digits, or p/q.
std::string plainMagnitude(const Rational& number) {
    const Rational magnitude = number.abs();
    std::string text = magnitude.numerator().decimalText();
    // A whole number has denominator 1 and is written without it: 3/1 gives 3, while -5/6 gives
    // 5/6 here and its minus from the caller.
    if (!magnitude.denominator().isOne()) {
        text += "/" + magnitude.denominator().decimalText();
    }
    return text;
}

std::string plainPowers(const std::vector<Power>& powers) {
    std::string text;
    for (const Power& power : powers) {
        text += power.variable.name();
        if (power.exponent != 1) {
            text += "^" + std::to_string(power.exponent);
        }
    }
    return text;
}

// The sign before a term or monomial: a minus always, a plus after the first.
std::string plainSign(bool minus, bool first) {
    return minus ? "-" : first ? "" : "+";
}

}  // namespace

std::string plainPolynomial(const Polynomial& polynomial) {
    std::string text;
    for (const Monomial& monomial : polynomial.monomials()) {
        // Empty text marks the first monomial, which takes no plus.
        text += plainSign(monomial.coefficient.sign() < 0, text.empty());
        const bool one = monomial.coefficient.abs() == Rational(1);
        // A coefficient of 1 or -1 is left out only where variables follow: -x is a minus and x,
        // but the constant -1 still needs its digit.
        if (!one || monomial.powers.empty()) {
            text += plainMagnitude(monomial.coefficient);
        }
        text += plainPowers(monomial.powers);
    }
    // The zero polynomial has no monomials, so nothing was written.
    return text.empty() ? "0" : text;
}

std::string plainFactor(const Factor& factor, Names names) {
    std::string name(functionName(factor.function));
    if (names == Names::EngineNames) {
        name = factor.function == Function::Sh   ? "sin"
               : factor.function == Function::Ch ? "cos"
                                                 : name;
    }
    // The power stands between name and argument, as in cos^2(x).
    if (factor.exponent != 1) {
        name += "^" + std::to_string(factor.exponent);
    }
    return name + "(" + plainPolynomial(factor.argument) + ")";
}

std::string plainSum(const Sum& sum, Names names) {
    std::string text;
    Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        const Coefficient& c = term.coefficient;
        // The index, not the text, tells which term is first. A sum without terms gives an empty
        // string, unlike a polynomial.
        text += plainSign(c.number.sign() < 0, t == 0);
        const bool one = c.number.abs() == Rational(1);
        // The 1 is needed when neither a function nor a variable follows, as in ch(2x)+1.
        if (!one || (term.factors.empty() && c.variables.empty())) {
            text += plainMagnitude(c.number);
        }
        text += plainPowers(c.variables);
        if (c.over) {
            text += "/(" + plainPolynomial(*c.over) + ")";
        }
        for (const Factor& factor : term.factors) {
            text += plainFactor(factor, names);
        }
    }
    return text;
}

std::string plainRightSide(const Identity& identity) {
    if (identity.over) {
        return "(" + plainSum(*identity.sum) + ")/(" + plainSum(*identity.over) + ")";
    }
    std::string text;
    if (identity.denominator != 1) {
        text += "1/" + identity.denominator.decimalText() + " ";
    }
    if (identity.commonFactor) {
        text += plainFactor(*identity.commonFactor) + " ";
    }
    // Parentheses are only for a sum with something in front: sin(x) alone, but 1/2 (ch(2x)-1).
    if (text.empty()) {
        return plainSum(*identity.sum);
    }
    return text + "(" + plainSum(*identity.sum) + ")";
}

std::string plainLeftSide(const Identity& identity) {
    std::string text;
    for (const Factor& factor : identity.left) {
        text += text.empty() ? "" : " ";
        text += plainFactor(factor);
    }
    return text;
}

__int128 integerValue(const Coefficient& coefficient) {
    EXPECT_TRUE(coefficient.variables.empty() && !coefficient.over);
    EXPECT_TRUE(coefficient.number.denominator().isOne());
    const std::string digits = coefficient.number.numerator().decimalText();
    const bool negative = !digits.empty() && digits[0] == '-';
    // A minus sign is allowed one character beyond the 38 digits.
    EXPECT_LE(digits.size(), 38u + negative);  // below 10^38, inside 127 bits
    __int128 value = 0;
    for (std::size_t k = negative ? 1 : 0; k < digits.size(); ++k) {
        EXPECT_TRUE(digits[k] >= '0' && digits[k] <= '9') << digits;
        // For -120 the loop starts after the minus, goes through 1, 12 and 120, and the sign is
        // put back at the end.
        value = value * 10 + (digits[k] - '0');
    }
    return negative ? -value : value;
}

}  // namespace families::testing
