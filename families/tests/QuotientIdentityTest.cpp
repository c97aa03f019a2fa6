/*
 * Checks quotientIdentity for tangents and cotangents, circular and hyperbolic, from independent
 * sides: fixed texts, the engine's own quotient, and products computed with MPFR. Each call gives
 * a result from which a test takes either the identity or the refusal. The final test fixes the
 * wording of the refusals, so changing a message means changing it here too.
 */
#include <gtest/gtest.h>

#include "engine/Quotient.h"
#include "families/Builders.h"
#include "families/Sum.h"
#include "families/tests/PlainText.h"
#include "families/tests/PreciseEvaluation.h"

namespace families {
namespace {

struct HandbookQuotient {
    Function function;
    int n;
    const char* leftSide;
    const char* rightSide;
};

TEST(QuotientIdentityTest, EachQuotientStandsOverItsReciprocals) {
    // The denominator sums the reciprocals of the numerator's terms: ctg(x1)+ctg(x2) =
    // (tg(x1)+tg(x2))/(tg(x1)tg(x2)), so dividing the sum of tangents by it leaves the product.
    // With n = 1 the function stands alone.
    const HandbookQuotient table[] = {
        {Function::Tg, 2, "tg(x1) tg(x2)", "(tg(x1)+tg(x2))/(ctg(x1)+ctg(x2))"},
        {Function::Ctg, 2, "ctg(x1) ctg(x2)", "(ctg(x1)+ctg(x2))/(tg(x1)+tg(x2))"},
        {Function::Th, 2, "th(x1) th(x2)", "(th(x1)+th(x2))/(cth(x1)+cth(x2))"},
        {Function::Cth, 2, "cth(x1) cth(x2)", "(cth(x1)+cth(x2))/(th(x1)+th(x2))"},
        {Function::Tg, 1, "tg(x1)", "tg(x1)"},
        {Function::Ctg, 1, "ctg(x1)", "ctg(x1)"},
    };
    for (const HandbookQuotient& row : table) {
        const Identity identity = *quotientIdentity(row.function, row.n).identity;
        EXPECT_EQ(testing::plainLeftSide(identity), row.leftSide);
        EXPECT_EQ(testing::plainRightSide(identity), row.rightSide);
        // Only a quotient of two functions has a second sum below the line; for n = 1 the pointer
        // has to be null.
        EXPECT_EQ(identity.over != nullptr, row.n == 2);
        EXPECT_EQ(identity.family, familyOf(row.function));
    }
}

// The hyperbolic quotients are the window's, numerator and denominator byte for byte.
TEST(QuotientIdentityTest, HyperbolicQuotientsAreTheEngines) {
    for (const Function f : {Function::Th, Function::Cth}) {
        for (const int n : {1, 2}) {
            const Identity identity = *quotientIdentity(f, n).identity;
            const engine::Quotient q = engine::quotient(
                f == Function::Th ? engine::QuotientKind::Th : engine::QuotientKind::Cth, n);
            EXPECT_EQ(testing::plainSum(*identity.sum), q.numerator);
            EXPECT_EQ(identity.over ? testing::plainSum(*identity.over) : "", q.denominator);
        }
    }
}

TEST(QuotientIdentityTest, BothSidesAgreeWithMpfr) {
    for (const Function f : {Function::Tg, Function::Ctg, Function::Th, Function::Cth}) {
        const double error = testing::largestDifference(
            *quotientIdentity(f, 2).identity,
            [&](const std::vector<double>& point, mpfr_ptr out) {
                // Both temporaries take the precision of the output, so the reference product is
                // not rounded more coarsely on the way than in its final place.
                testing::PreciseNumber x(mpfr_get_prec(out));
                testing::PreciseNumber value(mpfr_get_prec(out));
                // Points are indexed by variable number: x1 is point[1] and x2 is point[2], with
                // element 0 not read here.
                mpfr_set_d(x.get(), point[1], MPFR_RNDN);
                testing::preciseFunction(f, out, x.get());
                mpfr_set_d(x.get(), point[2], MPFR_RNDN);
                // The first function value is already in out, so the second needs its own number
                // until the two are multiplied.
                testing::preciseFunction(f, value.get(), x.get());
                mpfr_mul(out, out, value.get(), MPFR_RNDN);
            },
            16, 256);
        // Double arithmetic resolves about 2.2e-16 relative to the value, so a bound of 1e-60 can
        // be met only with higher precision on both sides.
        EXPECT_LT(error, 1e-60) << functionName(f);
    }
}

TEST(QuotientIdentityTest, OtherFunctionsAndSizesAreRefused) {
    // One refusal for the function and one for the size; each message has to repeat the value that
    // was given.
    EXPECT_EQ(quotientIdentity(Function::Sin, 2).refusal,
              "a quotient takes th, cth, tg or ctg, not sin");
    EXPECT_EQ(quotientIdentity(Function::Tg, 3).refusal,
              "N must be a whole number from 1 to 2, not 3");
}

}  // namespace
}  // namespace families
