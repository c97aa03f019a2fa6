/*
 * Checks reductionIdentity, which rewrites products and powers of sh, ch, sin and cos as sums. One
 * helper takes an expression's text through the reader and the reduction, and the tests judge its
 * result by exact text, by comparison with productIdentity and powerIdentity, by numeric
 * evaluation of both sides, or by the refusal message. The text tables also fix the order of
 * terms, while the comparison with the other builders ignores it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "families/Builders.h"
#include "families/Evaluation.h"
#include "families/ExpressionReader.h"
#include "families/Reduction.h"
#include "families/Sum.h"
#include "families/tests/PlainText.h"

namespace families {
namespace {

using testing::plainRightSide;

// Text the reader rejects is recorded as a failure with the reader's reason and gives a default
// Built; a refusal by the reduction itself is passed on for the caller to judge.
Built reduced(const std::string& text) {
    const ReadExpression read = ExpressionReader().read(text);
    EXPECT_TRUE(read.terms) << text << ": " << read.problem;
    return read.terms ? reductionIdentity(*read.terms) : Built{};
}

// A refusal comes back as text with a prefix, so a table row that is refused unexpectedly shows
// the reason in its mismatch.
std::string reducedText(const std::string& text) {
    const Built built = reduced(text);
    return built.identity ? plainRightSide(*built.identity) : "refused: " + built.refusal;
}

struct HandbookCase {
    const char* expression;
    const char* reduced;  // from the handbook's rules, worked by hand, in the order of the
                          // reduction: by function, then by argument, larger multiples first
};

TEST(Reduction, HandbookProductsAndPowers) {
    // A product of n functions of one family has 1/2^(n-1) in front and a term for each choice of
    // signs after the first argument: three factors give 1/4 and four terms. Equal arguments make
    // terms coincide. In sh(x)^4 the eight choices collect to ch(4x) once, ch(2x) four times and
    // the constant three times, hence 1/8 (ch(4x)-4ch(2x)+3).
    const HandbookCase cases[] = {
        {"sh(a)*sh(b)", "1/2 (ch(a+b)-ch(a-b))"},
        {"ch(a)*ch(b)", "1/2 (ch(a+b)+ch(a-b))"},
        {"sh(a)*ch(b)", "1/2 (sh(a+b)+sh(a-b))"},
        {"ch(a)*sh(b)", "1/2 (sh(a+b)-sh(a-b))"},
        {"sin(a)*sin(b)", "1/2 (-cos(a+b)+cos(a-b))"},
        {"cos(a)*cos(b)", "1/2 (cos(a+b)+cos(a-b))"},
        {"sin(a)*cos(b)", "1/2 (sin(a+b)+sin(a-b))"},
        {"cos(a)*sin(b)", "1/2 (sin(a+b)-sin(a-b))"},
        {"sh(a)*sh(b)*sh(c)", "1/4 (sh(a+b+c)-sh(a+b-c)-sh(a-b+c)+sh(a-b-c))"},
        {"sin(a)*sin(b)*sin(c)", "1/4 (-sin(a+b+c)+sin(a+b-c)+sin(a-b+c)-sin(a-b-c))"},
        {"cos(a)*cos(b)*cos(c)", "1/4 (cos(a+b+c)+cos(a+b-c)+cos(a-b+c)+cos(a-b-c))"},
        {"sh(a)*ch(b)*ch(c)", "1/4 (sh(a+b+c)+sh(a+b-c)+sh(a-b+c)+sh(a-b-c))"},
        {"sh(x)^2", "1/2 (ch(2x)-1)"},
        {"ch(x)^2", "1/2 (ch(2x)+1)"},
        {"sin(x)^2", "1/2 (-cos(2x)+1)"},
        {"cos(x)^2", "1/2 (cos(2x)+1)"},
        {"sh(x)^3", "1/4 (sh(3x)-3sh(x))"},
        {"sin(x)^3", "1/4 (-sin(3x)+3sin(x))"},
        {"ch(x)^3", "1/4 (ch(3x)+3ch(x))"},
        {"sh(x)^4", "1/8 (ch(4x)-4ch(2x)+3)"},
        {"sin(x)^4", "1/8 (cos(4x)-4cos(2x)+3)"},
        {"cos(x)^4", "1/8 (cos(4x)+4cos(2x)+3)"},
        {"sin(x)^5", "1/16 (sin(5x)-5sin(3x)+10sin(x))"},
        // sh x ch x = sh(2x)/2, so sh^8 ch^8 = sh^8(2x)/256.
        {"sh(x)^8*ch(x)^8", "1/32768 (ch(16x)-8ch(12x)+28ch(8x)-56ch(4x)+35)"},
        {"2sh(x)ch(x)", "sh(2x)"},
        {"sh(x)^2*ch(y)", "1/4 (ch(2x+y)+ch(2x-y)-2ch(y))"},
    };
    for (const HandbookCase& c : cases) {
        EXPECT_EQ(reducedText(c.expression), c.reduced) << c.expression;
    }
}

TEST(Reduction, AdditionTheoremsCollectToOneFunctionAndCancellationToZero) {
    // Arguments are turned so that their first variable is positive, which flips the sign of sh
    // and sin but not of ch and cos: sin(y-x) becomes -sin(x-y). An argument that cancels leaves
    // sh(0) = 0 or ch(0) = 1. Hyperbolic and circular functions are not merged with each other, so
    // sh(x)sin(y) stays a product.
    const HandbookCase cases[] = {
        {"sh(a)*sh(b)+ch(a)*ch(b)", "ch(a+b)"},
        {"ch(a)*ch(b)-sh(a)*sh(b)", "ch(a-b)"},
        {"sh(a)*ch(b)+ch(a)*sh(b)", "sh(a+b)"},
        {"cos(a)*cos(b)-sin(a)*sin(b)", "cos(a+b)"},
        {"sin(a)*cos(b)-cos(a)*sin(b)", "sin(a-b)"},
        {"sin(x)^2+cos(x)^2", "1"},
        {"ch(x)^2-sh(x)^2", "1"},
        {"sh(x)-sh(x)", "0"},
        {"sh(x)^3-(sh(3x)-3sh(x))/4", "0"},
        {"sh(-x)+ch(-x)+sin(y-x)+cos(y-x)", "-sh(x)+ch(x)-sin(x-y)+cos(x-y)"},
        {"sh(x-x)+ch(y-y)", "1"},
        {"sh(x)*sin(y)", "sh(x)sin(y)"},
        {"sh(x)^2*sin(y)^2", "1/4 (ch(2x)-ch(2x)cos(2y)+cos(2y)-1)"},
        {"V*I*cos(\u03c9t+\u03c6)^2", "1/2 (IVcos(2t\u03c9+2\u03c6)+IV)"},
        {"V/R*sh(x/2)^2", "1/2 (R^-1Vch(x)-R^-1V)"},
    };
    for (const HandbookCase& c : cases) {
        EXPECT_EQ(reducedText(c.expression), c.reduced) << c.expression;
    }
}

// Each term as its factors' text with its coefficient: the terms as a set.
std::multiset<std::string> termSet(const Sum& sum) {
    // A multiset ignores the order of terms but still tells one occurrence from two, so terms left
    // uncollected would show.
    std::multiset<std::string> terms;
    Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        // Only the numeric part of the coefficient goes into the text; variables in it are not
        // compared.
        std::string text = term.coefficient.number.text() + " ";
        for (const Factor& factor : term.factors) {
            text += testing::plainFactor(factor);
        }
        terms.insert(text);
    }
    return terms;
}

void expectSameTerms(const std::string& expression, const Identity& family) {
    const Built built = reduced(expression);
    ASSERT_TRUE(built.identity) << built.refusal;
    // The sum holds the terms without the common denominator, so the terms alone would not show a
    // wrong factor in front.
    EXPECT_EQ(built.identity->denominator, family.denominator) << expression;
    EXPECT_EQ(termSet(*built.identity->sum), termSet(*family.sum)) << expression;
}

TEST(Reduction, ProductsAndPowersHoldTheFamiliesTerms) {
    for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
        // Different variables keep all 2^(n-1) terms apart, 2048 for n = 12, and so the products
        // stop far earlier than the powers below.
        for (int n = 1; n <= 12; ++n) {
            std::string product;
            for (int k = 1; k <= n; ++k) {
                // Builds the text factor by factor; for sh and n = 3 it is sh(x1)*sh(x2)*sh(x3).
                product += (k > 1 ? "*" : "") + std::string(functionName(f)) + "(x" +
                           std::to_string(k) + ")";
            }
            expectSameTerms(product, *productIdentity(f, n).identity);
        }
        // Powers collect to about n/2 terms. The 64th has 2^63 sign choices, far above the
        // reduction's bound of 262144, so it passes only if equal factors are not counted as
        // separate ones.
        for (int n = 1; n <= 64; ++n) {
            expectSameTerms(std::string(functionName(f)) + "(x)^" + std::to_string(n),
                            *powerIdentity(f, n).identity);
        }
    }
    // The order here must match the functions in the text below, which also leaves out the
    // multiplication signs.
    const std::vector<Function> mixed = {Function::Ch, Function::Sh, Function::Sh, Function::Ch,
                                         Function::Sh};
    expectSameTerms("ch(x1)sh(x2)sh(x3)ch(x4)sh(x5)", *productIdentity(mixed).identity);
}

// Both sides in long double at points drawn from a seed, each variable at ±[1/4, 3/2]: the
// reduction against the expression as read, term by term.
double largestRelativeError(const Identity& identity, int points) {
    // The state is local and starts from a constant, so each call repeats the same sequence of
    // draws.
    std::uint64_t state = 1;
    const auto draw = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the upper 53 bits of the state and divides by 2^53, giving a value from 0 up to
        // but not including 1.
        return static_cast<long double>(state >> 11) / 9007199254740992.0L;
    };
    double largest = 0;
    for (int p = 0; p < points; ++p) {
        Point point;
        for (const Variable& v : variablesOf(identity)) {
            // Keeping away from zero means that a variable used as a divisor, such as R, has a
            // finite reciprocal. The sign is a separate draw.
            const long double magnitude = 0.25L + 1.25L * draw();
            point.values.emplace_back(v, draw() < 0.5L ? -magnitude : magnitude);
        }
        const SideValues sides = evaluateSides(identity, point);
        // The error is taken relative to the larger of the left side and the magnitude reported
        // with the two sides; the tiny floor avoids dividing by zero when both are zero.
        const long double scale = std::max({std::fabs(sides.left), sides.magnitude, 1e-300L});
        largest =
            std::max(largest, static_cast<double>(std::fabs(sides.left - sides.right) / scale));
    }
    return largest;
}

TEST(Reduction, EveryResultHoldsAtRandomPoints) {
    // Neighbouring string literals join, so the lines starting with a multiplication sign continue
    // the entry above. The longest entry has 16 hyperbolic factors, or 2^15 = 32768 terms before
    // collecting, still within the bound tested below.
    const char* expressions[] = {
        "sh(x)^8*ch(y)^8",
        "(sh(x)+ch(y))^12",
        "sh(2x+y)^5*sin(3t)^4",
        "V*I*cos(\u03c9t+\u03c6)^3*sin(\u03c9t)^2/R",
        "(sh(x/2)-3/4*ch(y))^3*(sin(x)+cos(2y-x))^2",
        "sh(x1+x2)*ch(x2-x3)*sh(x3+x4)*ch(x4-x5)*sh(x5+x6)*ch(x6-x7)*sh(x7+x8)*ch(x8-x9)"
        "*sh(x9+x10)*ch(x10-x11)*sh(x11+x12)*ch(x12+x1)",
        "sh(x1+x2)*ch(x2-x3)*sh(x3+x4)*ch(x4-x5)*sh(x5+x6)*ch(x6-x7)*sh(x7+x8)*ch(x8-x9)"
        "*sh(x9+x10)*ch(x10-x11)*sh(x11+x12)*ch(x12+x1)*sh(x13)*ch(x14)*sh(x15+x1)*ch(x16-x2)",
        "sin(x1)*cos(2x1+x2)*sin(x2-x3)*cos(x3)*sh(x4)*ch(x4+x5)*sh(x5)^2",
    };
    for (const char* expression : expressions) {
        const Built built = reduced(expression);
        // Stops at the first refused expression, since there is no identity to evaluate.
        ASSERT_TRUE(built.identity) << expression << ": " << built.refusal;
        EXPECT_LT(largestRelativeError(*built.identity, 16), 1e-14) << expression;
    }
}

TEST(Reduction, RefusesQuotientsAndReductionsBeyondTheBound) {
    EXPECT_EQ(reducedText("sh(x)+th(x)"),
              "refused: reduce takes sh, ch, sin and cos, not th: a tangent or cotangent is a "
              "quotient, which no sum of single functions equals");
    // The first 47 characters end with the blank after "not"; the function name and the
    // explanation after it are left out of the comparison.
    EXPECT_EQ(reducedText("ctg(x)").substr(0, 47),
              "refused: reduce takes sh, ch, sin and cos, not ");
    // 22 factors of one family: 2^21 terms before collecting.
    std::string product = "sh(x1)";
    // Each factor has its own variable, so no factors coincide and the count stays at the full
    // power of two.
    for (int k = 2; k <= 22; ++k) {
        product += "*sh(x" + std::to_string(k) + ")";
    }
    // The message must give both the estimate, 2^21 = 2097152, and the bound, 2^18 = 262144, which
    // by the same count is reached with 19 factors.
    EXPECT_EQ(reducedText(product),
              "refused: reduce would make about 2097152 terms before collecting them; it makes at "
              "most 262144");
}

}  // namespace
}  // namespace families
