#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "families/Builders.h"
#include "families/Evaluation.h"
#include "families/Expansion.h"
#include "families/ExpressionReader.h"
#include "families/LikeTerms.h"
#include "families/ListedSum.h"
#include "families/Reduction.h"
#include "families/TermAlgebra.h"
#include "families/tests/PlainText.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::readTerms;

Built expanded(const std::string& text) {
    return expandedIdentity(readTerms(text));
}

std::vector<Term> termsOf(const Sum& sum) {
    std::vector<Term> terms(sum.count());
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, terms[t]);
    }
    return terms;
}

// The right side's terms with the factor in front multiplied back in, in its place.
std::vector<Term> numeratorOf(const Identity& identity) {
    std::vector<Term> terms = termsOf(*identity.sum);
    if (identity.commonFactor) {
        for (Term& t : terms) {
            const auto place = std::find_if(
                t.factors.begin(), t.factors.end(),
                [&](const Factor& f) { return factorPlaceOrder(*identity.commonFactor, f) < 0; });
            t.factors.insert(place, *identity.commonFactor);
        }
    }
    return terms;
}

// The number b is of a, term by term once both are sorted by likeness; none where b is no
// multiple of a.
std::optional<Rational> multipleOf(std::vector<Term> a, std::vector<Term> b) {
    if (a.size() != b.size() || a.empty()) {
        return std::nullopt;
    }
    const auto before = [](const Term& x, const Term& y) { return likenessOrder(x, y) < 0; };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    const Rational ratio = b[0].coefficient.number / a[0].coefficient.number;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (likenessOrder(a[k], b[k]) != 0 ||
            a[k].coefficient.number * ratio != b[k].coefficient.number) {
            return std::nullopt;
        }
    }
    return ratio;
}

struct HandbookCase {
    const char* expression;
    const char* numerator;    // written by hand from the handbook's addition theorems, in
    const char* denominator;  // the form sh² = ch² - 1, sin² = 1 - cos²; "1" for a sum
};

// The right side equals numerator/denominator up to one number: each side read by the
// expression reader, which collects like terms, and compared term by term.
TEST(Expansion, HandbookAdditionTheoremsAndMultipleAngles) {
    const HandbookCase cases[] = {
        {"sh(x+y)", "sh(x)ch(y)+ch(x)sh(y)", "1"},
        {"ch(x-y)", "ch(x)ch(y)-sh(x)sh(y)", "1"},
        {"cos(a+b)", "cos(a)cos(b)-sin(a)sin(b)", "1"},
        {"sin(a-b)", "sin(a)cos(b)-cos(a)sin(b)", "1"},
        {"sh(2x)", "2sh(x)ch(x)", "1"},
        {"ch(2x)", "2ch(x)^2-1", "1"},
        {"cos(2x)", "2cos(x)^2-1", "1"},
        // sh 3x = 4sh³x + 3sh x = sh x (4(ch²x - 1) + 3).
        {"sh(3x)", "sh(x)*(4ch(x)^2-1)", "1"},
        // sin 3x = 3sin x - 4sin³x = sin x (4cos²x - 1).
        {"sin(3x)", "sin(x)*(4cos(x)^2-1)", "1"},
        {"ch(3x)", "4ch(x)^3-3ch(x)", "1"},
        {"cos(4x)", "8cos(x)^4-8cos(x)^2+1", "1"},
        {"sin(a+b+c)",
         "sin(a)cos(b)cos(c)+cos(a)sin(b)cos(c)+cos(a)cos(b)sin(c)-sin(a)sin(b)sin(c)", "1"},
        {"ch(x+1)", "ch(x)ch(1)+sh(x)sh(1)", "1"},
        {"sh(-x)", "-sh(x)", "1"},
        {"sh(x)^2", "ch(x)^2-1", "1"},
        {"sin(x)^3", "sin(x)-sin(x)cos(x)^2", "1"},
        {"2sh(x)ch(x)-sh(2x)", "0", "1"},
        {"th(x+y)", "th(x)+th(y)", "1+th(x)th(y)"},
        {"tg(a-b)", "tg(a)-tg(b)", "1+tg(a)tg(b)"},
        {"tg(2x)", "2tg(x)", "1-tg(x)^2"},
        {"th(2x)", "2th(x)", "1+th(x)^2"},
        {"th(3x)", "3th(x)+th(x)^3", "1+3th(x)^2"},
        {"cth(2x)", "1+th(x)^2", "2th(x)"},
        {"ctg(x+y)", "1-tg(x)tg(y)", "tg(x)+tg(y)"},
        {"tg(a+b+c)", "tg(a)+tg(b)+tg(c)-tg(a)tg(b)tg(c)", "1-tg(a)tg(b)-tg(a)tg(c)-tg(b)tg(c)"},
        {"th(x)+th(y)", "th(x)+th(y)", "1"},
        {"th(x)+cth(x)", "th(x)^2+1", "th(x)"},
    };
    for (const HandbookCase& c : cases) {
        const Built built = expanded(c.expression);
        ASSERT_TRUE(built.identity) << c.expression << ": " << built.refusal;
        const Identity& identity = *built.identity;
        const std::vector<Term> numerator = numeratorOf(identity);
        const std::string denominator = c.denominator;
        EXPECT_EQ(identity.over != nullptr, denominator != "1") << c.expression;
        if (std::string(c.numerator) == "0") {
            EXPECT_EQ(testing::plainRightSide(identity), "0") << c.expression;
            continue;
        }
        const std::optional<Rational> ratio = multipleOf(readTerms(c.numerator), numerator);
        ASSERT_TRUE(ratio) << c.expression << " = " << testing::plainRightSide(identity);
        if (identity.over) {
            // One number scales numerator and denominator alike.
            EXPECT_EQ(multipleOf(readTerms(c.denominator), termsOf(*identity.over)), ratio)
                << c.expression << " = " << testing::plainRightSide(identity);
        } else {
            EXPECT_EQ(*ratio, Rational(identity.denominator)) << c.expression;
        }
    }
}

// Both sides in long double at random points, the left as read, the right as expanded:
// products, powers, constants, named coefficients and quotients.
// The terms in the handbooks' order, written by hand: fewer sines first, the sine on the
// earlier argument first, higher degrees first, numbers last; a sine common to all terms in
// front; tangents by rising degree.
TEST(Expansion, WritesTheTermsInTheHandbooksOrder) {
    const struct {
        const char* expression;
        const char* written;
    } cases[] = {
        {"ch(x-y)", "ch(x)ch(y)-sh(x)sh(y)"},
        {"cos(a+b)", "cos(a)cos(b)-sin(a)sin(b)"},
        {"sin(a-b)", "sin(a)cos(b)-sin(b)cos(a)"},
        {"ch(x+y+z)", "ch(x)ch(y)ch(z)+sh(x)sh(y)ch(z)+sh(x)sh(z)ch(y)+sh(y)sh(z)ch(x)"},
        {"cos(4x)", "8cos^4(x)-8cos^2(x)+1"},
        {"sh(3x)", "sh(x) (4ch^2(x)-1)"},
        {"sh(2x)", "2sh(x)ch(x)"},
        {"sh(x)*sh(y)*ch(2x)", "2sh(x)sh(y)ch^2(x)-sh(x)sh(y)"},
        {"sh(x)^2*ch(2y)", "2ch^2(x)ch^2(y)-ch^2(x)-2ch^2(y)+1"},
        {"tg(a+b+c)", "(tg(a)+tg(b)+tg(c)-tg(a)tg(b)tg(c))/(-tg(a)tg(b)-tg(a)tg(c)-tg(b)tg(c)+1)"},
        {"th(3x)", "(3th(x)+th^3(x))/(3th^2(x)+1)"},
    };
    for (const auto& c : cases) {
        const Built built = expanded(c.expression);
        ASSERT_TRUE(built.identity) << c.expression << ": " << built.refusal;
        EXPECT_EQ(testing::plainRightSide(*built.identity), c.written) << c.expression;
    }
}

// sh nx, ch nx, sin nx and cos nx through the addition theorems come out as the multiple
// angles' own builder writes them from the Chebyshev polynomials, to n = 64.
TEST(Expansion, AMultipleAngleExpandsAsTheMultipleAnglesAreWritten) {
    for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
        for (int n = 2; n <= 64; ++n) {
            const std::string expression =
                std::string(functionName(f)) + "(" + std::to_string(n) + "x)";
            const Built built = expanded(expression);
            const Built multiple = multipleAngleIdentity(f, n);
            ASSERT_TRUE(built.identity && multiple.identity) << expression;
            EXPECT_EQ(testing::plainRightSide(*built.identity),
                      testing::plainRightSide(*multiple.identity))
                << expression;
        }
    }
}

TEST(Expansion, BothSidesAgreeAtRandomPoints) {
    const char* expressions[] = {
        "sh(2x+3y)",
        "ch(3x-2y+z)",
        "sin(a+b+c)",
        "cos(5x)",
        "sh(x+y)^3*ch(x-y)",
        "V*cos(\u03c9t+\u03c6)*I*cos(\u03c9t+\u03c6-\u03c8)",
        "sh(x+1/2)*ch(2x-3)",
        "sh(x)^4-ch(2x)^2+3",
        "sin(2a)^2+cos(a-b)*sin(a+b)",
        "th(x+y)*th(x-y)",
        "th(3x)+cth(2y)",
        "tg(a+b+c)",
        "sh(x)*th(2x)+ch(y)",
        "ctg(2a-b)^2",
        "th(x)^3/4+sh(x)",
    };
    std::mt19937 random(20270102);
    std::uniform_real_distribution<long double> value(-0.6L, 0.6L);
    for (const char* text : expressions) {
        const Built built = expanded(text);
        ASSERT_TRUE(built.identity) << text << ": " << built.refusal;
        for (int point = 0; point < 8; ++point) {
            Point p;
            for (const Variable& v : variablesOf(*built.identity)) {
                p.values.push_back({v, value(random)});
            }
            const SideValues sides = evaluateSides(*built.identity, p);
            const long double scale = std::max({std::fabs(sides.left), sides.magnitude, 1.0L});
            EXPECT_LT(std::fabs(sides.left - sides.right), 1e-14L * scale)
                << text << " = " << testing::plainRightSide(*built.identity) << ": "
                << static_cast<double>(sides.left) << " vs " << static_cast<double>(sides.right);
        }
    }
}

std::vector<Term> overOne(const Identity& identity) {
    std::vector<Term> terms = termsOf(*identity.sum);
    for (Term& t : terms) {
        t.coefficient.number /= Rational(identity.denominator);
    }
    return terms;
}

// Reduction and expansion are each other's inverse up to the normal form: expanding a
// reduced expression gives what expanding the expression gives.
TEST(Expansion, ExpandingAReductionGivesTheExpressionsExpansion) {
    const char* expressions[] = {
        "sh(x)^3*ch(y)^2",         "sin(a)*sin(b)*sin(c)", "cos(x)^6",
        "sh(a)*ch(b)+ch(a)*sh(b)", "sh(2x+y)^2*cos(3z)",   "V*I*cos(\u03c9t+\u03c6)^2",
    };
    for (const char* text : expressions) {
        const Built reduced = reductionIdentity(readTerms(text));
        ASSERT_TRUE(reduced.identity) << text;
        const Built fromReduction = expandedIdentity(overOne(*reduced.identity));
        const Built direct = expanded(text);
        ASSERT_TRUE(fromReduction.identity && direct.identity) << text;
        EXPECT_EQ(multipleOf(overOne(*direct.identity), overOne(*fromReduction.identity)),
                  Rational(1))
            << text << ": " << testing::plainRightSide(*direct.identity) << " vs "
            << testing::plainRightSide(*fromReduction.identity);
    }
}

struct RefusalCase {
    const char* expression;
    const char* refusal;
};

TEST(Expansion, RefusalsSayWhyInOneLine) {
    const RefusalCase cases[] = {
        {"sh(x/2)",
         "expand takes whole multiples of the variables in an argument, not 1/2·x in sh(...): "
         "name the part a variable of its own"},
        {"ch(2x+3/4*y)",
         "expand takes whole multiples of the variables in an argument, not 3/4·y in ch(...): "
         "name the part a variable of its own"},
        {"cth(0)",
         "the expression divides by zero: a cotangent of 0 or a quotient whose denominator "
         "cancels"},
        {"cth(x-x)",
         "the expression divides by zero: a cotangent of 0 or a quotient whose denominator "
         "cancels"},
        {"sh(65x)", "expand takes multiples up to 64, not 65·x in sh(...)"},
        {"ch(-65x)", "expand takes multiples up to 64, not -65·x in ch(...)"},
        {"sh(64x)*ch(x)^2", "expand would make a power beyond the 64th"},
        {"sh(x+y)^40*ch(x)^30", "expand would make a power beyond the 64th"},
        // 65 powers of each cosine, with or without its sine: 65³ terms.
        {"sh(64a+64b+64c)", "expand would make about 274625 terms; it makes at most 262144"},
        // Over one denominator: (1+1)(2+1)...(8+1) = 9! terms.
        {"th(x)+th(2x)+th(3x)+th(4x)+th(5x)+th(6x)+th(7x)+th(8x)",
         "expand would make about 362880 terms; it makes at most 262144"},
    };
    for (const RefusalCase& c : cases) {
        const Built built = expanded(c.expression);
        EXPECT_FALSE(built.identity) << c.expression;
        EXPECT_EQ(built.refusal, c.refusal) << c.expression;
    }
}

}  // namespace
}  // namespace families
