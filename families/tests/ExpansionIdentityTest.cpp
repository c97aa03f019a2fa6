/*
 * Checks the expansions of sh, ch, sin and cos of x1+...+xn into sums of products. Small ones are
 * compared as text, all sizes up to the limit by exact integer arithmetic, the order of the terms
 * by sorting, and sixteen arguments numerically through MPFR. Two of the tests describe a term by
 * its sine set, a mask whose bit j-1 is set where the factor in xj is a sine and clear where it is
 * a cosine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <complex>
#include <map>
#include <string>
#include <vector>

#include "families/AdditionSum.h"
#include "families/Builders.h"
#include "families/tests/PlainText.h"
#include "families/tests/PreciseEvaluation.h"

namespace families {
namespace {

constexpr Function Sh = Function::Sh, Ch = Function::Ch, Sin = Function::Sin, Cos = Function::Cos;

Identity expansion(Function f, int n) {
    Built built = expansionIdentity(f, n);
    EXPECT_TRUE(built.identity) << built.refusal;
    return *built.identity;
}

struct HandbookExpansion {
    Function function;
    int n;
    const char* rightSide;
};

TEST(ExpansionIdentityTest, SmallExpansionsAreTheAdditionTheorems) {
    // Each pair of sines turns the sign in the circular rows, as i² = -1, so both cos(x1+x2) and
    // the three-sine term of sin(x1+x2+x3) have a minus; the hyperbolic rows have none.
    const HandbookExpansion table[] = {
        {Sin, 1, "sin(x1)"},
        {Sin, 2, "sin(x1)cos(x2)+cos(x1)sin(x2)"},
        {Cos, 2, "cos(x1)cos(x2)-sin(x1)sin(x2)"},
        {Sh, 2, "sh(x1)ch(x2)+ch(x1)sh(x2)"},
        {Ch, 2, "ch(x1)ch(x2)+sh(x1)sh(x2)"},
        {Sin, 3,
         "sin(x1)cos(x2)cos(x3)+cos(x1)sin(x2)cos(x3)+cos(x1)cos(x2)sin(x3)-sin(x1)sin(x2)sin(x3)"},
        {Cos, 3,
         "cos(x1)cos(x2)cos(x3)-sin(x1)sin(x2)cos(x3)-sin(x1)cos(x2)sin(x3)-cos(x1)sin(x2)sin(x3)"},
    };
    for (const HandbookExpansion& row : table) {
        const Identity identity = expansion(row.function, row.n);
        EXPECT_EQ(testing::plainRightSide(identity), row.rightSide);
    }
    EXPECT_EQ(testing::plainLeftSide(expansion(Cos, 4)), "cos(x1+x2+x3+x4)");
}

// e^(i(x1+…+xn)) = Π (cos xj + i·sin xj), multiplied out monomial by monomial with Gaussian
// integers: cos of the sum is its real part, sin its imaginary part; with e^(Σx) = Π(ch + sh),
// ch and sh are its even and odd parts.
TEST(ExpansionIdentityTest, EveryExpansionIsTheProductOfExponentials) {
    // Place 0 stays empty, so that the index is the j of xj.
    std::vector<std::vector<Monomial>> variableAlone(limits::kMaxAdditionArguments +
                                                     1);  // x_j: 1·x_j
    for (int j = 1; j <= limits::kMaxAdditionArguments; ++j) {
        variableAlone[static_cast<std::size_t>(j)] = {
            {1, {{Variable("x" + std::to_string(j)), 1}}}};
    }
    for (const Function f : {Sh, Ch, Sin, Cos}) {
        const bool circular = familyOf(f) == Family::Circular;
        // Starts as the empty product 1 and is carried from one n to the next, each round
        // multiplying in one more factor (cosine + unit·sine).
        std::map<std::uint32_t, std::complex<long long>> monomials{{0, 1}};  // sine set -> coeff
        for (int n = 1; n <= limits::kMaxAdditionArguments; ++n) {
            std::map<std::uint32_t, std::complex<long long>> next;
            const std::complex<long long> unit = circular ? std::complex<long long>(0, 1) : 1;
            for (const auto& [set, c] : monomials) {
                next[set] += c;
                // Bit n-1 is new in this round, so no two products fall on the same set. For sin
                // at n = 2 the map holds 0: 1, 1: i, 2: i, 3: -1, of which sin takes sets 1 and 2
                // and cos takes 0 and 3.
                next[set | (1u << (n - 1))] += c * unit;
            }
            monomials = std::move(next);
            std::map<std::uint32_t, int> expected;  // the part f takes, as signs
            for (const auto& [set, c] : monomials) {
                const bool odd = std::popcount(set) % 2 == 1;
                if (odd == isSine(f)) {
                    // A set of k sines has the coefficient i^k in the circular family, purely
                    // imaginary for odd k and real for even k, so the part read here is the one
                    // that is not zero. In the hyperbolic family the unit is 1 and every
                    // coefficient is real.
                    const long long part = circular && odd ? c.imag() : c.real();
                    expected[set] = static_cast<int>(part);
                }
            }
            const Identity identity = expansion(f, n);
            // Just half of the 2^n sets have the parity that f takes.
            ASSERT_EQ(identity.sum->count(), std::uint64_t{1} << (n - 1));
            std::map<std::uint32_t, int> found;
            Term term;
            for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
                identity.sum->term(t, term);
                ASSERT_TRUE(term.coefficient.variables.empty() && !term.coefficient.over);
                // With the number known to be 1 or -1 and nothing else in the coefficient, the
                // sign read below is all of it.
                ASSERT_EQ(term.coefficient.number.abs(), Rational(1));
                ASSERT_EQ(term.factors.size(), static_cast<std::size_t>(n));
                std::uint32_t set = 0;
                for (int j = 1; j <= n; ++j) {
                    // The factors must stand in the order x1 to xn whether sine or cosine, so the
                    // place alone tells which bit a sine sets.
                    const Factor& factor = term.factors[static_cast<std::size_t>(j - 1)];
                    ASSERT_EQ(factor.argument.monomials(),
                              variableAlone[static_cast<std::size_t>(j)])
                        << j;
                    ASSERT_EQ(familyOf(factor.function), familyOf(f));
                    if (isSine(factor.function)) {
                        set |= 1u << (j - 1);
                    }
                }
                // A set that came twice would overwrite its entry and leave found with fewer sets
                // than expected, so together with the count above the comparison also rules out
                // duplicates.
                found[set] = term.minus() ? -1 : 1;
            }
            ASSERT_EQ(found, expected) << functionName(f) << " " << n;
        }
    }
}

// By the number of sines, then the sine sets in lexicographic order of their members.
TEST(ExpansionIdentityTest, TermsComeAsTheHandbookOrdersThem) {
    // One function with even sine sets and one with odd ones.
    for (const Function f : {Ch, Sin}) {
        for (const int n : {4, 7, 16}) {
            std::vector<std::vector<int>> sets;
            for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
                if ((std::popcount(mask) % 2 == 1) == isSine(f)) {
                    std::vector<int> members;
                    for (int j = 1; j <= n; ++j) {
                        if ((mask >> (j - 1)) & 1) {
                            members.push_back(j);
                        }
                    }
                    sets.push_back(members);
                }
            }
            // For ch with n = 4 this gives {}, {1,2}, {1,3}, {1,4}, {2,3}, {2,4}, {3,4},
            // {1,2,3,4}. The order of the masks as numbers would differ: {2,3} is 6 and would come
            // before {1,4}, which is 9.
            std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) {
                return a.size() != b.size() ? a.size() < b.size() : a < b;
            });
            const AdditionSum sum(f, n);
            ASSERT_EQ(sum.count(), sets.size());
            for (std::uint64_t t = 0; t < sum.count(); ++t) {
                std::vector<int> members;
                for (int j = 1; j <= n; ++j) {
                    if ((sum.sineFactors(t) >> (j - 1)) & 1) {
                        members.push_back(j);
                    }
                }
                ASSERT_EQ(members, sets[t]) << t;
            }
        }
    }
}

TEST(ExpansionIdentityTest, SixteenArgumentsAgreeWithMpfrAtRandomPoints) {
    for (const Function f : {Sh, Ch, Sin, Cos}) {
        const double error = testing::largestDifference(
            expansion(f, 16),
            [&](const std::vector<double>& point, mpfr_ptr out) {
                // The left side is worked out afresh, adding the arguments at the precision of the
                // result and then applying f to the sum. The coordinates are read from index 1,
                // matching x1.
                testing::PreciseNumber sum(mpfr_get_prec(out));
                testing::PreciseNumber x(mpfr_get_prec(out));
                mpfr_set_zero(sum.get(), 1);
                for (int j = 1; j <= 16; ++j) {
                    mpfr_set_d(x.get(), point[static_cast<std::size_t>(j)], MPFR_RNDN);
                    mpfr_add(sum.get(), sum.get(), x.get(), MPFR_RNDN);
                }
                testing::preciseFunction(f, out, sum.get());
            },
            4, 256);
        // Far below the rounding of double, about 1e-16, so the bound holds only if both sides
        // really are computed in high precision.
        EXPECT_LT(error, 1e-40) << functionName(f);
    }
}

TEST(ExpansionIdentityTest, OtherFunctionsAndSizesAreRefused) {
    EXPECT_EQ(expansionIdentity(Function::Th, 2).refusal,
              "an expansion takes sh, ch, sin or cos, not th");
    // One more than the largest size, which the tests above expand.
    EXPECT_EQ(expansionIdentity(Sin, 17).refusal, "N must be a whole number from 1 to 16, not 17");
}

}  // namespace
}  // namespace families
