#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "engine/ProductExpansion.h"
#include "families/Binomial.h"
#include "families/Builders.h"
#include "families/ProductSum.h"
#include "families/tests/PlainText.h"
#include "families/tests/PreciseEvaluation.h"

namespace families {
namespace {

using testing::plainRightSide;

constexpr Function Sh = Function::Sh, Ch = Function::Ch, Sin = Function::Sin, Cos = Function::Cos;

Identity product(std::vector<Function> factors) {
    Built built = productIdentity(factors);
    EXPECT_TRUE(built.identity) << built.refusal;
    return *built.identity;
}

// The factors of pattern's bits, x1 the highest: a sine where a bit is set.
std::vector<Function> factorsOf(Family family, int n, std::uint32_t pattern) {
    std::vector<Function> factors;
    for (int j = 1; j <= n; ++j) {
        factors.push_back((pattern >> (n - j)) & 1 ? sineOf(family) : cosineOf(family));
    }
    return factors;
}

// k of the name x_k, 1 <= k <= n; 0 for any other name.
int indexOfVariable(const std::string& name, int n) {
    if (name.size() < 2 || name[0] != 'x' || name[1] == '0') {
        return 0;
    }
    int k = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || k > n) {
            return 0;
        }
        k = k * 10 + (name[i] - '0');
    }
    return k <= n ? k : 0;
}

// The sign of each of x1 ... xn in a signed sum of them, 0 for one that is missing; the sum
// must be x1 ... xn in their order, each with the coefficient +1 or -1. Called for each of
// 2^15 terms, it fails only where a monomial is wrong.
std::vector<int> signsOfVariables(const Argument& argument, int n) {
    std::vector<int> signs(static_cast<std::size_t>(n) + 1, 0);
    int previous = 0;
    for (const Monomial& m : argument.monomials()) {
        const Integer& c = m.coefficient.numerator();
        const bool unit = m.coefficient.denominator().isOne() && (c == 1 || c == -1);
        const bool single = m.powers.size() == 1 && m.powers[0].exponent == 1;
        const int k = single ? indexOfVariable(m.powers[0].variable.name(), n) : 0;
        if (!unit || k <= previous) {
            ADD_FAILURE() << testing::plainPolynomial(argument) << " is no signed sum of x1 ... x"
                          << n << " in order";
            break;
        }
        signs[static_cast<std::size_t>(k)] = c.sign();
        previous = k;
    }
    return signs;
}

struct HandbookProduct {
    std::vector<Function> factors;
    const char* rightSide;
};

// The product-to-sum identities as a handbook prints them, and the README's hyperbolic ones.
TEST(ProductIdentityTest, SmallProductsAreTheHandbookIdentities) {
    const HandbookProduct table[] = {
        {{Sin}, "sin(x1)"},
        {{Sin, Sin}, "1/2 (cos(x1-x2)-cos(x1+x2))"},
        {{Cos, Sin}, "1/2 (sin(x1+x2)-sin(x1-x2))"},
        {{Sin, Cos}, "1/2 (sin(x1-x2)+sin(x1+x2))"},
        {{Cos, Cos}, "1/2 (cos(x1-x2)+cos(x1+x2))"},
        {{Sin, Sin, Sin}, "1/4 (sin(x1-x2+x3)-sin(x1-x2-x3)-sin(x1+x2+x3)+sin(x1+x2-x3))"},
        {{Cos, Cos, Cos}, "1/4 (cos(x1-x2-x3)+cos(x1-x2+x3)+cos(x1+x2-x3)+cos(x1+x2+x3))"},
        {{Sh, Sh, Sh}, "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))"},
        {{Ch, Sh}, "1/2 (sh(x1+x2)-sh(x1-x2))"},
    };
    for (const HandbookProduct& row : table) {
        const Identity identity = product(row.factors);
        EXPECT_EQ(plainRightSide(identity), row.rightSide);
    }
}

// The hyperbolic products are the window's, byte for byte as the engine's rewriting writes
// them in its internal names.
TEST(ProductIdentityTest, HyperbolicProductsAreTheEnginesExpansion) {
    for (const Function f : {Sh, Ch}) {
        for (int n = 1; n <= limits::kMaxExpansionFactors; ++n) {
            const Identity identity = *productIdentity(f, n).identity;
            EXPECT_EQ(
                testing::plainSum(*identity.sum, testing::Names::EngineNames),
                engine::expandProduct(
                    f == Sh ? engine::HyperbolicFunction::Sh : engine::HyperbolicFunction::Ch, n))
                << functionName(f) << " " << n;
        }
    }
}

// A product as a list of terms, rewritten factor by factor with the rules of the table.
struct RewrittenTerm {
    bool minus = false;
    bool sine = false;
    std::vector<bool> argumentMinus;  // for x2 ... xj
};

// F(A)·f(b) = (±F'(A ± b) ± F'(A ∓ b))/2 in the order written, from the handbook.
struct SplitRule {
    Family family;
    bool termSine, factorSine;
    bool firstArgumentMinus, firstMinus, secondMinus;
};
constexpr SplitRule kSplitRules[] = {
    {Family::Hyperbolic, true, true, false, false, true},    // sh·sh = (ch(+) - ch(-))/2
    {Family::Hyperbolic, false, true, false, false, true},   // ch·sh = (sh(+) - sh(-))/2
    {Family::Hyperbolic, true, false, true, false, false},   // sh·ch = (sh(-) + sh(+))/2
    {Family::Hyperbolic, false, false, true, false, false},  // ch·ch = (ch(-) + ch(+))/2
    {Family::Circular, true, true, true, false, true},       // sin·sin = (cos(-) - cos(+))/2
    {Family::Circular, false, true, false, false, true},     // cos·sin = (sin(+) - sin(-))/2
    {Family::Circular, true, false, true, false, false},     // sin·cos = (sin(-) + sin(+))/2
    {Family::Circular, false, false, true, false, false},    // cos·cos = (cos(-) + cos(+))/2
};

std::vector<RewrittenTerm> rewrite(Family family, const std::vector<Function>& factors) {
    std::vector<RewrittenTerm> terms{{false, isSine(factors[0]), {}}};
    for (std::size_t j = 1; j < factors.size(); ++j) {
        std::vector<RewrittenTerm> next;
        for (const RewrittenTerm& term : terms) {
            for (const SplitRule& rule : kSplitRules) {
                if (rule.family != family || rule.termSine != term.sine ||
                    rule.factorSine != isSine(factors[j])) {
                    continue;
                }
                for (const bool second : {false, true}) {
                    RewrittenTerm child = term;
                    child.sine = term.sine != isSine(factors[j]);
                    child.argumentMinus.push_back(rule.firstArgumentMinus != second);
                    child.minus = term.minus != (second ? rule.secondMinus : rule.firstMinus);
                    next.push_back(child);
                }
            }
        }
        terms = std::move(next);
    }
    return terms;
}

void expectRewriting(Family family, const std::vector<Function>& factors) {
    const Identity identity = product(factors);
    const std::vector<RewrittenTerm> expected = rewrite(family, factors);
    ASSERT_EQ(identity.sum->count(), expected.size());
    Term term;
    for (std::uint64_t t = 0; t < expected.size(); ++t) {
        identity.sum->term(t, term);
        ASSERT_EQ(term.factors.size(), 1u);
        const Factor& f = term.factors[0];
        ASSERT_EQ(term.minus(), expected[t].minus) << t;
        ASSERT_EQ(f.function, expected[t].sine ? sineOf(family) : cosineOf(family)) << t;
        const std::vector<int> signs =
            signsOfVariables(f.argument, static_cast<int>(factors.size()));
        ASSERT_EQ(signs[1], 1) << t;
        for (std::size_t j = 2; j <= factors.size(); ++j) {
            ASSERT_EQ(signs[j], expected[t].argumentMinus[j - 2] ? -1 : 1) << t << " x" << j;
        }
    }
}

// Every product of up to 10 factors of either family, and some of 16, term for term in
// the order the rules written out factor by factor give.
TEST(ProductIdentityTest, TermsComeInTheOrderOfTheRulesAppliedFactorByFactor) {
    for (const Family family : {Family::Hyperbolic, Family::Circular}) {
        for (int n = 1; n <= 10; ++n) {
            for (std::uint32_t pattern = 0; pattern < (1u << n); ++pattern) {
                expectRewriting(family, factorsOf(family, n, pattern));
            }
        }
        for (const std::uint32_t pattern : {0u, 0xffffu, 0xaaaau, 0x5555u, 0x8001u, 0x3c5au}) {
            expectRewriting(family, factorsOf(family, 16, pattern));
        }
    }
}

// From the exponential form: sin x = (e^(ix) - e^(-ix))/(2i), cos x = (e^(ix) + e^(-ix))/2,
// so the product's coefficient of e^(i·Σ ε_j x_j) is 2^-n times the product of -i·ε_j over its
// sines. A term ±cos(A)/2^(n-1) gives e^(iA) the coefficient ±2^-n, a term ±sin(A)/2^(n-1) gives
// it ∓i·2^-n, and e^(-iA) the conjugate. In the hyperbolic form i becomes 1.
void expectExponentialForm(Family family, const std::vector<Function>& factors) {
    const Identity identity = product(factors);
    const int n = static_cast<int>(factors.size());
    ASSERT_EQ(identity.denominator, powerOfTwo(n - 1));
    // What a sine factor gives e^(±i·x_j): -i·ε_j/2, and ε_j/2 for sh.
    const std::complex<int> unit = family == Family::Circular ? std::complex<int>(0, -1) : 1;
    std::vector<bool> seen(std::size_t{1} << (n - 1), false);
    Term term;
    for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
        identity.sum->term(t, term);
        ASSERT_TRUE(term.coefficient.variables.empty() && !term.coefficient.over);
        ASSERT_EQ(term.coefficient.number.abs(), Rational(1));
        const std::vector<int> signs = signsOfVariables(term.factors[0].argument, n);
        ASSERT_EQ(signs[1], 1);
        std::size_t negative = 0;  // bit j-2: x_j with a minus
        for (int j = 2; j <= n; ++j) {
            ASSERT_NE(signs[static_cast<std::size_t>(j)], 0) << "no x" << j;
            negative |= std::size_t{signs[static_cast<std::size_t>(j)] < 0} << (j - 2);
        }
        seen[negative] = true;
        for (const int side : {1, -1}) {
            std::complex<int> expected = 1;
            for (int j = 1; j <= n; ++j) {
                const int epsilon = side * signs[static_cast<std::size_t>(j)];
                if (isSine(factors[static_cast<std::size_t>(j - 1)])) {
                    expected *= unit * epsilon;
                }
            }
            const int sign = term.minus() ? -1 : 1;
            const bool sine = isSine(term.factors[0].function);
            const std::complex<int> found = sine ? unit * (sign * side) : std::complex<int>(sign);
            ASSERT_EQ(found, expected) << "term " << t << " side " << side;
        }
    }
    for (std::size_t k = 0; k < seen.size(); ++k) {
        ASSERT_TRUE(seen[k]) << "no term for the signs " << k;
    }
}

TEST(ProductIdentityTest, EveryProductIsItsExponentialForm) {
    for (const Family family : {Family::Hyperbolic, Family::Circular}) {
        for (int n = 1; n <= 9; ++n) {
            for (std::uint32_t pattern = 0; pattern < (1u << n); ++pattern) {
                expectExponentialForm(family, factorsOf(family, n, pattern));
            }
        }
        for (std::uint32_t pattern = 0; pattern < (1u << 16); pattern += 4093) {
            expectExponentialForm(family, factorsOf(family, 16, pattern));
        }
        expectExponentialForm(family, factorsOf(family, 16, 0xffff));
    }
}

TEST(ProductIdentityTest, SixteenFactorsAgreeWithMpfrAtRandomPoints) {
    for (const Family family : {Family::Hyperbolic, Family::Circular}) {
        for (const std::uint32_t pattern : {0u, 0xffffu, 0x9c3au}) {
            const std::vector<Function> factors = factorsOf(family, 16, pattern);
            const Identity identity = product(factors);
            EXPECT_EQ(identity.sum->count(), 32768u);
            const double error = testing::largestDifference(
                identity,
                [&](const std::vector<double>& point, mpfr_ptr out) {
                    testing::PreciseNumber value(mpfr_get_prec(out));
                    testing::PreciseNumber x(mpfr_get_prec(out));
                    mpfr_set_ui(out, 1, MPFR_RNDN);
                    for (int j = 1; j <= 16; ++j) {
                        mpfr_set_d(x.get(), point[static_cast<std::size_t>(j)], MPFR_RNDN);
                        testing::preciseFunction(factors[static_cast<std::size_t>(j - 1)],
                                                 value.get(), x.get());
                        mpfr_mul(out, out, value.get(), MPFR_RNDN);
                    }
                },
                4, 256);
            EXPECT_LT(error, 1e-40) << pattern;
        }
    }
}

TEST(ProductIdentityTest, TheLeftSideIsTheFactorsOfTheirVariables) {
    const Identity identity = product({Sin, Cos, Cos});
    EXPECT_EQ(testing::plainLeftSide(identity), "sin(x1) cos(x2) cos(x3)");
    EXPECT_EQ(identity.kind, IdentityKind::Product);
    EXPECT_EQ(identity.family, Family::Circular);
    EXPECT_EQ(variablesOf(identity),
              (std::vector<Variable>{Variable("x1"), Variable("x2"), Variable("x3")}));
    EXPECT_FALSE(identity.over);
    EXPECT_FALSE(identity.commonFactor);
}

struct RefusedProduct {
    std::vector<Function> factors;
    const char* refusal;
};

TEST(ProductIdentityTest, MixedFamiliesOtherFunctionsAndSizesAreRefusedWithTheReason) {
    const RefusedProduct table[] = {
        {{Sin, Sh},
         "a product takes sin and cos or sh and ch, not sin with sh: a circular times a "
         "hyperbolic function is no sum of functions of x1 + x2 and x1 - x2"},
        {{Ch, Ch, Cos},
         "a product takes sin and cos or sh and ch, not cos with ch: a circular times a "
         "hyperbolic function is no sum of functions of x1 + x2 and x1 - x2"},
        {{Sin, Function::Tg}, "a product takes sh, ch, sin or cos, not tg"},
        {{}, "the number of factors must be a whole number from 1 to 16, not 0"},
        {std::vector<Function>(17, Cos),
         "the number of factors must be a whole number from 1 to 16, not 17"},
    };
    for (const RefusedProduct& row : table) {
        const Built built = productIdentity(row.factors);
        EXPECT_FALSE(built.identity);
        EXPECT_EQ(built.refusal, row.refusal);
    }
    EXPECT_EQ(productIdentity(Sin, 0).refusal, "N must be a whole number from 1 to 16, not 0");
    EXPECT_EQ(productIdentity(Function::Cth, 2).refusal,
              "a product takes sh, ch, sin or cos, not cth");
}

}  // namespace
}  // namespace families
