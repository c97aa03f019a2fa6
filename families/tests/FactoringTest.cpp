/*
 * Typed sums go through readTerms into factoredIdentity, which yields either an identity or a
 * refusal, and the tests pin down both outcomes. An accepted sum is checked as exact text and by
 * value, since matching text alone would not show that the product equals the sum. The values come
 * from a second product, typed by hand and read separately, so an error shared by both sides of
 * the identity still shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "families/Evaluation.h"
#include "families/ExpressionReader.h"
#include "families/Factoring.h"
#include "families/tests/PlainText.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::readTerms;

struct HandbookCase {
    const char* sum;
    const char* product;  // the handbook's sum-to-product rule, written out by hand
    const char* written;  // the product as the text form writes it
};

// Each rule's product equals its sum at points (the hand's product read back and the sum as
// typed, both evaluated), and is written with the halves of the arguments.
TEST(Factoring, HandbookSumsToProducts) {
    // The last two rows have a negative half difference, whose sign moves to the front. For
    // 3V*cos(2x)-3V*cos(4x) the halves are 3x and -x, so -2*3V*sin(3x)sin(-x) becomes
    // 6V*sin(3x)sin(x).
    const HandbookCase cases[] = {
        {"sh(x)+sh(y)", "2sh((x+y)/2)ch((x-y)/2)", "2sh(1/2x+1/2y)ch(1/2x-1/2y)"},
        {"sh(x)-sh(y)", "2ch((x+y)/2)sh((x-y)/2)", "2ch(1/2x+1/2y)sh(1/2x-1/2y)"},
        {"ch(x)+ch(y)", "2ch((x+y)/2)ch((x-y)/2)", "2ch(1/2x+1/2y)ch(1/2x-1/2y)"},
        {"ch(x)-ch(y)", "2sh((x+y)/2)sh((x-y)/2)", "2sh(1/2x+1/2y)sh(1/2x-1/2y)"},
        {"sin(x)+sin(y)", "2sin((x+y)/2)cos((x-y)/2)", "2sin(1/2x+1/2y)cos(1/2x-1/2y)"},
        {"sin(x)-sin(y)", "2cos((x+y)/2)sin((x-y)/2)", "2cos(1/2x+1/2y)sin(1/2x-1/2y)"},
        {"cos(x)+cos(y)", "2cos((x+y)/2)cos((x-y)/2)", "2cos(1/2x+1/2y)cos(1/2x-1/2y)"},
        {"cos(x)-cos(y)", "-2sin((x+y)/2)sin((x-y)/2)", "-2sin(1/2x+1/2y)sin(1/2x-1/2y)"},
        {"-sh(x)-sh(y)", "-2sh((x+y)/2)ch((x-y)/2)", "-2sh(1/2x+1/2y)ch(1/2x-1/2y)"},
        {"3V*cos(2x)-3V*cos(4x)", "6V sin(3x)sin(x)", "6Vsin(3x)sin(x)"},
        {"sin(x)-sin(3x)", "-2cos(2x)sin(x)", "-2cos(2x)sin(x)"},
    };
    for (const HandbookCase& c : cases) {
        const Built built = factoredIdentity(readTerms(c.sum));
        // A refusal must end the test here, because the identity is dereferenced below.
        ASSERT_TRUE(built.identity) << c.sum << ": " << built.refusal;
        EXPECT_EQ(testing::plainRightSide(*built.identity), c.written) << c.sum;
        const std::vector<Term> product = readTerms(c.product);
        // No pair makes x+y or x-y zero. There a sh or sin of the half argument would vanish, and
        // a wrong coefficient would go unseen.
        for (const long double x : {0.37L, -1.3L, 2.2L}) {
            for (const long double y : {0.81L, -0.4L}) {
                Point p;
                // V is bound for the one row that uses it, so the same point serves the whole
                // table.
                p.values = {{Variable("V"), 1.7L}, {Variable("x"), x}, {Variable("y"), y}};
                const SideValues sides = evaluateSides(*built.identity, p);
                long double want = 0;
                for (const Term& t : product) {
                    want += termValue(t, p);
                }
                // The bound is absolute. Near sh(2.2)+sh(0.81), about 5.36, neighbouring doubles
                // lie about 8.9e-16 apart, which leaves room for one step; larger values would
                // need a wider bound.
                EXPECT_NEAR(static_cast<double>(sides.right), static_cast<double>(want), 1e-15)
                    << c.sum;
                EXPECT_NEAR(static_cast<double>(sides.left), static_cast<double>(want), 1e-15)
                    << c.sum;
            }
        }
    }
}

TEST(Factoring, RefusesWhatIsNoSumOfTwoLikeFunctions) {
    const struct {
        const char* sum;
        const char* refusal;
    } cases[] = {
        {"sh(x)",
         "factor takes a sum or difference of two like functions, such as sh(x)+sh(y), "
         "and this has one term after collecting like ones"},
        {"sh(x)+sh(y)+sh(z)",
         "factor takes a sum or difference of two like functions, such as "
         "sh(x)+sh(y), and this has 3 terms after collecting like ones"},
        {"sh(x)+ch(y)", "factor takes two like functions, not sh and ch"},
        {"sh(x)^2+sh(y)",
         "factor takes two terms each of a single sh, ch, sin or cos, without a "
         "power"},
        {"th(x)+th(y)",
         "factor takes two terms each of a single sh, ch, sin or cos, without a "
         "power"},
        {"sh(x)+2sh(y)",
         "factor takes two terms whose coefficients are the same up to their "
         "signs"},
    };
    // Texts are compared whole, so rewording a refusal means changing its row too.
    for (const auto& c : cases) {
        const Built built = factoredIdentity(readTerms(c.sum));
        EXPECT_FALSE(built.identity) << c.sum;
        EXPECT_EQ(built.refusal, c.refusal);
    }
}

}  // namespace
}  // namespace families
