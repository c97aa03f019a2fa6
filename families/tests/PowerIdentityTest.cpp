#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/PowerReduction.h"
#include "engine/ProductExpansion.h"
#include "families/Binomial.h"
#include "families/Builders.h"
#include "families/Sum.h"
#include "families/tests/PlainText.h"
#include "families/tests/PreciseEvaluation.h"

namespace families {
namespace {

using testing::plainRightSide;

constexpr Function Sh = Function::Sh, Ch = Function::Ch, Sin = Function::Sin, Cos = Function::Cos;

Identity power(Function f, int n) {
    Built built = powerIdentity(f, n);
    EXPECT_TRUE(built.identity) << built.refusal;
    return *built.identity;
}

// m of an argument m·x, an integer m >= 1 read from its digits; 0 for any other argument.
int multipleOfXIn(const Argument& argument) {
    const std::vector<Monomial>& monomials = argument.monomials();
    if (monomials.size() != 1 || monomials[0].powers != std::vector<Power>{{Variable("x"), 1}} ||
        !monomials[0].coefficient.isInteger() || monomials[0].coefficient.sign() <= 0) {
        ADD_FAILURE() << "not a multiple of x: " << testing::plainPolynomial(argument);
        return 0;
    }
    return std::stoi(monomials[0].coefficient.numerator().decimalText());
}

struct HandbookPower {
    Function function;
    int n;
    const char* rightSide;
};

TEST(PowerIdentityTest, SmallPowersAreTheHandbookIdentities) {
    const HandbookPower table[] = {
        {Sin, 1, "sin(x)"},
        {Sin, 2, "1/2 (-cos(2x)+1)"},
        {Sin, 3, "1/4 (-sin(3x)+3sin(x))"},
        {Sin, 4, "1/8 (cos(4x)-4cos(2x)+3)"},
        {Sin, 5, "1/16 (sin(5x)-5sin(3x)+10sin(x))"},
        {Cos, 1, "cos(x)"},
        {Cos, 2, "1/2 (1+cos(2x))"},
        {Cos, 3, "1/4 (3cos(x)+cos(3x))"},
        {Cos, 4, "1/8 (4cos(2x)+3+cos(4x))"},
        {Sh, 4, "1/8 (ch(4x)-4ch(2x)+3)"},
        {Sh, 2, "1/2 (ch(2x)-1)"},
        {Ch, 4, "1/8 (4ch(2x)+3+ch(4x))"},
    };
    for (const HandbookPower& row : table) {
        EXPECT_EQ(plainRightSide(power(row.function, row.n)), row.rightSide);
    }
    EXPECT_EQ(testing::plainLeftSide(power(Sin, 7)), "sin^7(x)");
}

// The hyperbolic powers are the window's: the engine's reduction of its expanded product.
TEST(PowerIdentityTest, HyperbolicPowersAreTheEnginesReduction) {
    for (const Function f : {Sh, Ch}) {
        const engine::HyperbolicFunction kind =
            f == Sh ? engine::HyperbolicFunction::Sh : engine::HyperbolicFunction::Ch;
        for (int n = 1; n <= limits::kMaxExpansionFactors; ++n) {
            EXPECT_EQ(testing::plainSum(*power(f, n).sum, testing::Names::EngineNames),
                      engine::reducePower(engine::expandProduct(kind, n)))
                << functionName(f) << " " << n;
        }
    }
}

// f^n = 2^-(n-1) Σ a[m] g(mx), with g(0x) = 1 the constant, built by multiplying by f(x) one
// factor at a time with the product-to-sum rules:
//   2 sin(mx) sin x = cos((m-1)x) - cos((m+1)x)    2 sh(mx) sh x = ch((m+1)x) - ch((m-1)x)
//   2 cos(mx) sin x = sin((m+1)x) - sin((m-1)x)    2 ch(mx) sh x = sh((m+1)x) - sh((m-1)x)
//   2 sin(mx) cos x = sin((m+1)x) + sin((m-1)x)    2 sh(mx) ch x = sh((m+1)x) + sh((m-1)x)
//   2 cos(mx) cos x = cos((m+1)x) + cos((m-1)x)    2 ch(mx) ch x = ch((m+1)x) + ch((m-1)x)
// with sin(-y) = -sin y and cos(-y) = cos y folding a multiple of -1 back to 1.
struct FourierPower {
    bool sine = false;                     // the terms are sines (else cosines and the constant)
    std::map<int, __int128> coefficients;  // multiple -> signed coefficient
};

FourierPower multiplyByFunction(const FourierPower& p, Function f) {
    const bool circular = familyOf(f) == Family::Circular;
    const bool factorSine = isSine(f);
    FourierPower next;
    next.sine = p.sine != factorSine;
    std::map<int, __int128> signedMultiples;
    for (const auto& [m, a] : p.coefficients) {
        // The coefficients of (m+1)x and (m-1)x in 2·g(mx)·f(x).
        int up = 1, down = 1;
        if (factorSine && p.sine) {
            up = circular ? -1 : 1;
            down = -up;
        } else if (factorSine) {
            down = -1;
        }
        signedMultiples[m + 1] += up * a;
        signedMultiples[m - 1] += down * a;
    }
    for (const auto& [m, a] : signedMultiples) {
        const bool odd = next.sine;
        next.coefficients[m < 0 ? -m : m] += (m < 0 && odd) ? -a : a;
    }
    if (next.sine) {
        next.coefficients.erase(0);  // sin(0x)
    }
    return next;
}

TEST(PowerIdentityTest, EveryPowerIsTheProductRulesAppliedFactorByFactor) {
    for (const Function f : {Sh, Ch, Sin, Cos}) {
        FourierPower p;
        p.sine = isSine(f);
        p.coefficients[1] = 1;
        for (int n = 1; n <= limits::kMaxWidePower; ++n) {
            if (n > 1) {
                p = multiplyByFunction(p, f);
            }
            const Identity identity = power(f, n);
            ASSERT_EQ(identity.denominator, powerOfTwo(n - 1));
            std::map<int, __int128> found;
            Term term;
            for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
                identity.sum->term(t, term);
                int multiple = 0;
                if (!term.factors.empty()) {
                    ASSERT_EQ(term.factors.size(), 1u);
                    const Factor& factor = term.factors[0];
                    ASSERT_EQ(factor.function,
                              p.sine ? sineOf(familyOf(f)) : cosineOf(familyOf(f)));
                    multiple = multipleOfXIn(factor.argument);
                }
                ASSERT_FALSE(found.count(multiple));
                found[multiple] = testing::integerValue(term.coefficient);
            }
            // The constant of an odd power's sines is the sine of 0x: no term.
            std::map<int, __int128> expected;
            for (const auto& [m, a] : p.coefficients) {
                if (a != 0 && !(p.sine && m == 0)) {
                    expected[m] = a;
                }
            }
            ASSERT_TRUE(found == expected) << functionName(f) << " " << n;
        }
    }
}

// Multiples n, n-2, ... for sh and sin; n-2, ..., and n last for ch and cos; the constant
// after the multiples.
TEST(PowerIdentityTest, TermsComeInTheHyperbolicOrder) {
    for (const Function f : {Sh, Ch, Sin, Cos}) {
        for (const int n : {5, 6, 63, 64}) {
            const Identity identity = power(f, n);
            std::vector<int> multiples;
            Term term;
            for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
                identity.sum->term(t, term);
                multiples.push_back(term.factors.empty() ? 0
                                                         : multipleOfXIn(term.factors[0].argument));
            }
            std::vector<int> expected;
            for (int m = isSine(f) ? n : n - 2; m >= 1; m -= 2) {
                expected.push_back(m);
            }
            if (n % 2 == 0) {
                expected.push_back(0);
            }
            if (!isSine(f)) {
                expected.push_back(n);
            }
            EXPECT_EQ(multiples, expected) << functionName(f) << " " << n;
        }
    }
}

// The largest coefficients of sin^64 and cos^64 (CPython's exact integers): C(64,31) at 2x
// and the constant C(64,32)/2, over 2^63.
TEST(PowerIdentityTest, TheSixtyFourthPowersHaveTheirLargestCoefficientsExactly) {
    for (const Function f : {Sin, Cos, Sh}) {
        const Identity identity = power(f, 64);
        EXPECT_EQ(identity.denominator.decimalText(), "9223372036854775808");
        Integer largest = 0;
        Term term;
        for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
            identity.sum->term(t, term);
            ASSERT_TRUE(term.coefficient.number.isInteger());
            if (term.factors.empty()) {
                EXPECT_EQ(term.coefficient.number.numerator().decimalText(), "916312070471295267");
                EXPECT_EQ(term.minus(), false);
            } else if (multipleOfXIn(term.factors[0].argument) == 2) {
                EXPECT_EQ(term.minus(), f != Cos);
            }
            largest = std::max(largest, term.coefficient.number.numerator().abs());
        }
        EXPECT_EQ(largest.decimalText(), "1777090076065542336");
    }
}

TEST(PowerIdentityTest, TheLargestPowersAgreeWithMpfrDespiteTheirCancellation) {
    for (const Function f : {Sh, Ch, Sin, Cos}) {
        for (const int n : {63, 64}) {
            const double error = testing::largestDifference(
                power(f, n),
                [&](const std::vector<double>& point, mpfr_ptr out) {
                    testing::PreciseNumber x(mpfr_get_prec(out));
                    mpfr_set_d(x.get(), point[0], MPFR_RNDN);
                    testing::preciseFunction(f, out, x.get());
                    mpfr_pow_ui(out, out, static_cast<unsigned long>(n), MPFR_RNDN);
                },
                16, 512);
            EXPECT_LT(error, 1e-60) << functionName(f) << " " << n;
        }
    }
}

TEST(PowerIdentityTest, OtherFunctionsAndExponentsAreRefused) {
    EXPECT_EQ(powerIdentity(Function::Tg, 2).refusal, "a power takes sh, ch, sin or cos, not tg");
    EXPECT_EQ(powerIdentity(Sin, 65).refusal, "N must be a whole number from 1 to 64, not 65");
    EXPECT_EQ(powerIdentity(Cos, 0).refusal, "N must be a whole number from 1 to 64, not 0");
}

}  // namespace
}  // namespace families
