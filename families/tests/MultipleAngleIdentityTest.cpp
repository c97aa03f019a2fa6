/*
 * Checks multipleAngleIdentity for multiples from 1 to 64 in four ways: against handbook text,
 * coefficient by coefficient against Chebyshev's recurrence, by the sum of the coefficients, and
 * numerically against MPFR. For the exact checks, builtPolynomial turns an identity into decimal
 * coefficients indexed by power. The recurrence runs in GMP's integers and meets the builder's
 * numbers only as text, so an error in the library's own arithmetic cannot appear on both sides.
 */
#include <gmp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "families/Builders.h"
#include "families/Sum.h"
#include "families/tests/PlainText.h"
#include "families/tests/PreciseEvaluation.h"

namespace families {
namespace {

constexpr Function Sh = Function::Sh, Ch = Function::Ch, Sin = Function::Sin, Cos = Function::Cos;

// Dereferences the identity even after a failed expectation, so it must be called only with a
// function and a multiple the builder accepts. The test of refusals calls the builder directly for
// that reason.
Identity multiple(Function f, int n) {
    Built built = multipleAngleIdentity(f, n);
    EXPECT_TRUE(built.identity) << built.refusal;
    return *built.identity;
}

struct HandbookMultiple {
    Function function;
    int n;
    const char* rightSide;
};

TEST(MultipleAngleIdentityTest, SmallMultiplesAreTheHandbookIdentities) {
    const HandbookMultiple table[] = {
        {Cos, 1, "cos(x)"},
        {Cos, 2, "2cos^2(x)-1"},
        {Cos, 3, "4cos^3(x)-3cos(x)"},
        {Cos, 4, "8cos^4(x)-8cos^2(x)+1"},
        {Sin, 1, "sin(x)"},
        {Sin, 2, "2sin(x)cos(x)"},
        {Sin, 3, "sin(x) (4cos^2(x)-1)"},
        {Sin, 4, "sin(x) (8cos^3(x)-4cos(x))"},
        {Ch, 2, "2ch^2(x)-1"},
        {Sh, 3, "sh(x) (4ch^2(x)-1)"},
        {Sh, 5, "sh(x) (16ch^4(x)-12ch^2(x)+1)"},
    };
    for (const HandbookMultiple& row : table) {
        // Compares the printed text, so the order of the terms and the sine taken out in front are
        // checked along with the coefficients.
        EXPECT_EQ(testing::plainRightSide(multiple(row.function, row.n)), row.rightSide);
    }
    EXPECT_EQ(testing::plainLeftSide(multiple(Sin, 64)), "sin(64x)");
}

// A polynomial in c with GMP's integers, index = power.
class GmpPolynomial {
public:
    // Each number is initialised in its place in the vector. Value has no destructor, so when the
    // vector grows, the plain structs move over and nothing is cleared before the polynomial's own
    // destructor runs.
    explicit GmpPolynomial(std::vector<long> coefficients) {
        for (const long c : coefficients) {
            mpz_init_set_si(terms_.emplace_back().value, c);
        }
    }
    ~GmpPolynomial() {
        for (Value& v : terms_) {
            mpz_clear(v.value);
        }
    }
    // A copy would share GMP's storage and clear it twice. Declaring these also leaves the class
    // without a move, which is why polynomials are handed around by unique_ptr.
    GmpPolynomial(const GmpPolynomial&) = delete;
    GmpPolynomial& operator=(const GmpPolynomial&) = delete;

    // 2c·p - q
    static std::unique_ptr<GmpPolynomial> nextChebyshev(const GmpPolynomial& p,
                                                        const GmpPolynomial& q) {
        auto next = std::make_unique<GmpPolynomial>(std::vector<long>(p.terms_.size() + 1, 0));
        for (std::size_t k = 0; k < p.terms_.size(); ++k) {
            mpz_mul_2exp(next->terms_[k + 1].value, p.terms_[k].value, 1);
        }
        for (std::size_t k = 0; k < q.terms_.size(); ++k) {
            mpz_sub(next->terms_[k].value, next->terms_[k].value, q.terms_[k].value);
        }
        return next;
    }

    std::size_t size() const { return terms_.size(); }
    // The signed decimal of the coefficient of c^k.
    std::string coefficient(std::size_t k) const {
        // Given a null buffer, mpz_get_str allocates the text with GMP's allocator, which is
        // malloc by default, so free is its counterpart.
        std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, terms_[k].value),
                                                    free);
        return text.get();
    }

private:
    // mpz_t is an array type, which a vector cannot hold directly, hence the struct around it.
    struct Value {
        mpz_t value;
    };
    std::vector<Value> terms_;
};

// The builder's polynomial as power -> signed decimal, the sine in front left out.
std::vector<std::string> builtPolynomial(const Identity& identity, std::size_t size) {
    std::vector<std::string> coefficients(size, "0");
    Term term;
    for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
        identity.sum->term(t, term);
        int power = 0;
        for (const Factor& factor : term.factors) {
            // A term with no cosine factor keeps power 0 and so gives the constant coefficient.
            if (!isSine(factor.function)) {
                power = factor.exponent;
                // The argument must be x itself: one monomial with coefficient 1 and x to the
                // first power.
                const std::vector<Monomial> x{{1, {{Variable("x"), 1}}}};
                EXPECT_EQ(factor.argument.monomials(), x);
            }
        }
        EXPECT_TRUE(term.coefficient.variables.empty() && !term.coefficient.over);
        EXPECT_TRUE(term.coefficient.number.isInteger());
        // The numerator's digits carry the term's sign.
        coefficients[static_cast<std::size_t>(power)] =
            term.coefficient.number.numerator().decimalText();
    }
    return coefficients;
}

// T_(n+1) = 2c·T_n - T_(n-1) from T_0 = 1, T_1 = c, and U likewise from U_0 = 1, U_1 = 2c:
// every coefficient of every multiple up to 64, in GMP's integers.
TEST(MultipleAngleIdentityTest, EveryMultipleIsChebyshevsRecurrenceExactly) {
    for (const bool sine : {false, true}) {
        std::unique_ptr<GmpPolynomial> previous =
            std::make_unique<GmpPolynomial>(std::vector<long>{1});  // T_0, U_0
        std::unique_ptr<GmpPolynomial> current = std::make_unique<GmpPolynomial>(
            sine ? std::vector<long>{0, 2} : std::vector<long>{0, 1});  // T_1, U_1
        for (int n = 1; n <= limits::kMaxMultiple; ++n) {
            // cos(nx) = T_n, sin(nx) = sin x · U_(n-1).
            const GmpPolynomial& expected = sine ? (n == 1 ? *previous : *current) : *current;
            std::vector<std::string> digits;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                digits.push_back(expected.coefficient(k));
            }
            // The hyperbolic and the circular function have the same coefficients, so one
            // polynomial serves for both.
            for (const Function f : sine ? std::vector{Sh, Sin} : std::vector{Ch, Cos}) {
                const Identity identity = multiple(f, n);
                ASSERT_EQ(builtPolynomial(identity, expected.size()), digits)
                    << functionName(f) << " " << n;
                // From n = 3 on the sine's polynomial has several terms and sin(x) is taken out in
                // front. At n = 1 and 2 there is a single term, so nothing is taken out.
                ASSERT_EQ(identity.commonFactor.has_value(), sine && n >= 3);
            }
            // The sine waits at n = 1 because current already holds U_1, which n = 2 needs. From
            // there both families advance once for each n.
            if (!sine || n >= 2) {
                auto next = GmpPolynomial::nextChebyshev(*current, *previous);
                // next is computed first, because this assignment frees the older polynomial it
                // was made from.
                previous = std::move(current);
                current = std::move(next);
            }
        }
    }
}

// CPython's exact integers give the largest: in cos(64x) 2^63 leads, and -260324519118652707962880
// at cos^46(x) is the largest of all, 78 bits; in sin(64x) -187108248116531633848320 at
// cos^45(x).
TEST(MultipleAngleIdentityTest, TheSixtyFourthMultiplesHaveTheirLargestCoefficientsExactly) {
    // cos(64x) has powers 0 to 64, hence 65 coefficients; sin(64x) has powers 0 to 63 once the
    // sine is left out, hence 64.
    const std::vector<std::string> cosine = builtPolynomial(multiple(Cos, 64), 65);
    EXPECT_EQ(cosine[64], "9223372036854775808");
    EXPECT_EQ(cosine[46], "-260324519118652707962880");
    // The constant term is the value at cos(x) = 0, where x = π/2 and cos(32π) = 1.
    EXPECT_EQ(cosine[0], "1");
    const std::vector<std::string> sine = builtPolynomial(multiple(Sin, 64), 64);
    EXPECT_EQ(sine[63], "9223372036854775808");
    EXPECT_EQ(sine[45], "-187108248116531633848320");
    for (const auto* polynomial : {&cosine, &sine}) {
        for (const std::string& c : *polynomial) {
            // Compares lengths in characters, with the minus counted.
            EXPECT_LE(c.size(), std::string("-260324519118652707962880").size());
        }
    }
}

// T_n(1) = 1 and U_(n-1)(1) = n: the signed coefficients add up to them.
TEST(MultipleAngleIdentityTest, TheCoefficientsAddUpToTheValuesAtZero) {
    for (const Function f : {Cos, Sin}) {
        for (int n = 1; n <= limits::kMaxMultiple; ++n) {
            const Identity identity = multiple(f, n);
            // Coefficients of up to 78 bits do not fit in 64, and adding at most 33 of them stays
            // far below the limit of __int128. For n = 3 the totals are 4 - 3 = 1 for the cosine
            // and 4 - 1 = 3 for the sine.
            __int128 total = 0;
            Term term;
            for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
                identity.sum->term(t, term);
                total += testing::integerValue(term.coefficient);
            }
            // The comparison is made before the macro sees it, as the standard streams have no
            // output operator for __int128.
            EXPECT_TRUE(total == (f == Cos ? 1 : n)) << functionName(f) << " " << n;
        }
    }
}

TEST(MultipleAngleIdentityTest, TheLargestMultiplesAgreeWithMpfrDespiteTheirCancellation) {
    for (const Function f : {Sh, Ch, Sin, Cos}) {
        for (const int n : {63, 64}) {
            const double error = testing::largestDifference(
                multiple(f, n),
                [&](const std::vector<double>& point, mpfr_ptr out) {
                    testing::PreciseNumber x(mpfr_get_prec(out));
                    mpfr_set_d(x.get(), point[0], MPFR_RNDN);
                    mpfr_mul_ui(x.get(), x.get(), static_cast<unsigned long>(n), MPFR_RNDN);
                    testing::preciseFunction(f, out, x.get());
                },
                16, 512);
            EXPECT_LT(error, 1e-60) << functionName(f) << " " << n;
        }
    }
}

TEST(MultipleAngleIdentityTest, OtherFunctionsAndSizesAreRefused) {
    EXPECT_EQ(multipleAngleIdentity(Function::Ctg, 2).refusal,
              "a multiple angle takes sh, ch, sin or cos, not ctg");
    // 65 is the first multiple past the limit.
    EXPECT_EQ(multipleAngleIdentity(Cos, 65).refusal,
              "N must be a whole number from 1 to 64, not 65");
}

}  // namespace
}  // namespace families
