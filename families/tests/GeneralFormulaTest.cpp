/*
 * Compares formulas stated for general n with identities built for a particular n. For a kind and
 * function, the formula is made once, caseFor picks the case that fits n, and both are evaluated
 * at the same random point. The two sides are compared separately, so a failure tells which one is
 * off. A second test checks that odd and even n both find a case, and that unsupported requests
 * are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "families/Builders.h"
#include "families/Evaluation.h"
#include "families/GeneralFormula.h"
#include "families/GeneralFormulaValue.h"

namespace {

using families::Function;
using families::IdentityKind;

// Kinds without a case of their own fall to the multiple angle builder, so a kind added to the
// loops below needs its own case here.
families::Built built(IdentityKind kind, Function f, int n) {
    switch (kind) {
        case IdentityKind::Product:
            return families::productIdentity(f, n);
        case IdentityKind::Power:
            return families::powerIdentity(f, n);
        case IdentityKind::Expansion:
            return families::expansionIdentity(f, n);
        default:
            return families::multipleAngleIdentity(f, n);
    }
}

// The general formula of each family, its sums summed for n, against the identity the
// builders write out for that n (its own sum and its left side), at random points, for
// every n up to 16 and both parities' cases.
TEST(GeneralFormula, EqualsTheWrittenOutIdentitiesUpToSixteen) {
    // The fixed seed makes failures repeatable. One generator runs through the loops, so adding a
    // kind, function or n shifts the points drawn after it.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-1.2, 1.2);
    for (const IdentityKind kind : {IdentityKind::Product, IdentityKind::Power,
                                    IdentityKind::Expansion, IdentityKind::MultipleAngle}) {
        for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
            std::string refusal;
            const auto formula = families::generalFormula(kind, f, refusal);
            ASSERT_TRUE(formula) << refusal;
            for (int n = 1; n <= 16; ++n) {
                const families::Built identity = built(kind, f, n);
                ASSERT_TRUE(identity.identity) << identity.refusal;
                const families::GeneralCase* c = families::caseFor(*formula, n);
                ASSERT_NE(c, nullptr);
                // Three points are tried for n up to 12 and one from 13 to 16.
                for (int point = 0; point < (n < 13 ? 3 : 1); ++point) {
                    families::GeneralPoint general{n, coordinate(random), {}};
                    families::Point values;
                    // Both evaluations must see the same numbers. The variable x takes the value
                    // already drawn into general.x, while the others are drawn here and stored
                    // twice: by name in values and by position alone in xs. The order of
                    // variablesOf therefore decides which argument a value stands for.
                    for (const families::Variable& v : families::variablesOf(*identity.identity)) {
                        const long double value =
                            v == families::Variable::x() ? general.x : coordinate(random);
                        if (!(v == families::Variable::x())) {
                            general.xs.push_back(value);
                        }
                        values.values.emplace_back(v, value);
                    }
                    const families::SideValues sides =
                        families::evaluateSides(*identity.identity, values);
                    // The tolerance grows with the size of the sides but never drops below 1e-13:
                    // a magnitude of 500 allows 5e-11, one of 0.01 still 1e-13.
                    const long double tolerance = 1e-13L * std::max(1.0L, sides.magnitude);
                    const std::string where = "kind " + std::to_string(static_cast<int>(kind)) +
                                              " " + std::string(families::functionName(f)) +
                                              " n = " + std::to_string(n);
                    EXPECT_NEAR(families::generalValue(c->right, general), sides.right, tolerance)
                        << where;
                    EXPECT_NEAR(families::generalValue(c->left, general), sides.left, tolerance)
                        << where;
                }
            }
        }
    }
}

// A formula for every n of its kind: two cases split by parity, or one for all.
TEST(GeneralFormula, CoversEveryN) {
    std::string refusal;
    for (const IdentityKind kind : {IdentityKind::Product, IdentityKind::Power,
                                    IdentityKind::Expansion, IdentityKind::MultipleAngle}) {
        for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
            const auto formula = families::generalFormula(kind, f, refusal);
            ASSERT_TRUE(formula);
            // 7 and 8 stand for the two parities.
            const families::GeneralCase* odd = families::caseFor(*formula, 7);
            const families::GeneralCase* even = families::caseFor(*formula, 8);
            ASSERT_TRUE(odd && even);
            // Testing against the opposite parity, not for the matching one, also lets through a
            // single case that serves both.
            EXPECT_NE(odd->parity, families::Parity::Even);
            EXPECT_NE(even->parity, families::Parity::Odd);
        }
    }
    EXPECT_FALSE(families::generalFormula(IdentityKind::Quotient, Function::Th, refusal));
    EXPECT_EQ(refusal, "a quotient has no general formula: it is written for N = 1 and 2 only");
    EXPECT_FALSE(families::generalFormula(IdentityKind::Power, Function::Tg, refusal));
}

}  // namespace
