/*
 * Checks integralIdentity by value rather than by form: results are evaluated in long double at a
 * few fixed points and compared with handbook antiderivatives, or differentiated numerically and
 * compared with the integrand. An antiderivative may therefore be written in another way and still
 * pass, provided its values agree. The last test covers refusals and compares their wording
 * exactly. Integrands and expectations are both read from text by readTerms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "families/Evaluation.h"
#include "families/ExpressionReader.h"
#include "families/Integration.h"
#include "families/Sum.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::readTerms;

// The result holds an identity or a refusal, so callers check identity before they dereference it.
Built integrated(const std::string& text, const std::string& variable) {
    return integralIdentity(readTerms(text), Variable(variable));
}

// An empty list of terms gives 0.
long double sumValue(const std::vector<Term>& terms, const Point& point) {
    long double value = 0;
    for (const Term& t : terms) {
        value += termValue(t, point);
    }
    return value;
}

// The antiderivative's value, its denominator applied.
long double rightValue(const Identity& identity, const Point& point) {
    return evaluateSides(identity, point).right;
}

// Points with every variable the cases name at values away from 0, drawn apart.
std::vector<Point> points() {
    std::vector<Point> all;
    // No value is 0, because some cases divide by a variable or by a^2+b^2. The mixed signs and
    // sizes make it unlikely that a wrong antiderivative agrees by chance at all three points.
    const long double draws[][6] = {{0.37L, -1.21L, 0.83L, 1.7L, -0.45L, 2.1L},
                                    {-0.92L, 0.58L, -1.33L, 0.71L, 1.44L, -0.66L},
                                    {1.13L, 1.9L, 0.49L, -0.88L, 0.62L, 1.05L}};
    for (const auto& d : draws) {
        Point p;
        // The order matches the columns of draws: a takes the first number of a row and the last
        // name the sixth. A case with a new variable needs a name here, a number in each row and a
        // larger loop bound.
        const char* names[] = {"a", "b", "t", "x", "y", "\u03c9"};
        for (int k = 0; k < 6; ++k) {
            p.values.emplace_back(Variable(names[k]), d[k]);
        }
        all.push_back(p);
    }
    return all;
}

// One row of a test. The derivative test leaves antiderivative empty and does not read over, as it
// needs no handbook result.
struct HandbookIntegral {
    const char* integrand;
    const char* variable;
    const char* antiderivative;  // from the tables of integrals, written out by hand
    const char* over = "1";      // what the antiderivative is divided by, a sum the reader
                                 // does not divide by
};

// The handbook's antiderivatives, without a constant, so the values agree exactly.
TEST(Integration, HandbookIntegralsOfPowersAndProducts) {
    // A result that differs by a constant fails here even though its derivative is right:
    // sin(x)^2/2 and -cos(2x)/4 both integrate sin(x)cos(x), yet they differ by 1/4. Expectations
    // must therefore be written with the same constant as the builder's result.
    const HandbookIntegral cases[] = {
        {"sh(x)", "x", "ch(x)"},
        {"ch(x)", "x", "sh(x)"},
        {"sh(x)^2", "x", "sh(2x)/4 - x/2"},
        {"ch(x)^2", "x", "sh(2x)/4 + x/2"},
        {"sh(x)^3", "x", "ch(3x)/12 - 3ch(x)/4"},
        {"ch(x)^3", "x", "sh(3x)/12 + 3sh(x)/4"},
        {"sh(x)^4", "x", "3x/8 - sh(2x)/4 + sh(4x)/32"},
        {"ch(x)^4", "x", "3x/8 + sh(2x)/4 + sh(4x)/32"},
        {"sin(x)^2", "x", "x/2 - sin(2x)/4"},
        {"cos(x)^3", "x", "sin(x) - sin(x)^3/3"},
        {"t*sin(\u03c9*t)", "t", "sin(\u03c9*t)/\u03c9^2 - t*cos(\u03c9*t)/\u03c9"},
        {"t*ch(t)", "t", "t*sh(t) - ch(t)"},
        {"t^2*cos(t)", "t", "t^2*sin(t) + 2t*cos(t) - 2sin(t)"},
        {"sh(x)*sin(x)", "x", "(ch(x)sin(x) - sh(x)cos(x))/2"},
        {"ch(2x)*cos(x)", "x", "(2sh(2x)cos(x) + ch(2x)sin(x))/5"},
        {"sh(a*x)*sin(b*x)", "x", "a ch(a x)sin(b x) - b sh(a x)cos(b x)", "a^2+b^2"},
        {"sh(a*x+b)", "x", "ch(a*x+b)/a"},
        {"sh(\u03c9*t)*y", "t", "y*ch(\u03c9*t)/\u03c9"},
        {"3*sh(y)", "x", "3x*sh(y)"},
        {"5", "x", "5x"},
        {"x^3", "x", "x^4/4"},
    };
    for (const HandbookIntegral& c : cases) {
        const Built built = integrated(c.integrand, c.variable);
        // Fatal, because the identity is dereferenced below.
        ASSERT_TRUE(built.identity) << c.integrand << ": " << built.refusal;
        const std::vector<Term> expected = readTerms(c.antiderivative);
        const std::vector<Term> over = readTerms(c.over);
        for (const Point& p : points()) {
            // In rows without a divisor over is "1", so the division changes nothing there.
            const long double want = sumValue(expected, p) / sumValue(over, p);
            // The allowance is absolute near zero and relative for large values: 2e-15 where the
            // expected value is 1, about 1e-12 where it is 1000.
            EXPECT_NEAR(static_cast<double>(rightValue(*built.identity, p)),
                        static_cast<double>(want),
                        1e-15 * (1 + std::fabs(static_cast<double>(want))))
                << c.integrand;
        }
    }
}

// The derivative of every antiderivative, a symmetric difference quotient in the variable,
// equals the integrand as read.
TEST(Integration, DerivativeOfEveryResultIsTheIntegrand) {
    const HandbookIntegral cases[] = {
        {"sh(x)^4*ch(2x+y)", "x", ""},
        {"t^3*sh(2t)*sin(\u03c9*t+1)", "t", ""},
        {"x^2*ch(x)^2*cos(3x)^2 - 7/3*x", "x", ""},
        {"sh(a*x+b*y)*cos(b*x)*x", "x", ""},
        {"sh((a+b)*x)", "x", ""},
        {"ch((a+b)*x)*sin(x)", "x", ""},
        {"a*b/\u03c9*sin(\u03c9*t)^3*t^2", "t", ""},
        {"sh(y)*cos(t)^2 + sh(t)", "t", ""},
    };
    // The symmetric quotient's own error is about h^2/6 times the third derivative, near 2e-11 for
    // moderate values and well under the 1e-7 allowed below. A much smaller step would lose digits
    // in the difference of two nearly equal values.
    const long double h = 1e-5L;
    for (const HandbookIntegral& c : cases) {
        const Built built = integrated(c.integrand, c.variable);
        ASSERT_TRUE(built.identity) << c.integrand << ": " << built.refusal;
        const std::vector<Term> integrand = readTerms(c.integrand);
        for (const Point& p : points()) {
            Point above = p;
            Point below = p;
            // Only the variable of integration moves, and the others keep their values, so the
            // quotient is the partial derivative in that variable. Above and below must shift by
            // the same h, as the slope divides by 2h.
            for (auto& [variable, value] : above.values) {
                value += variable.name() == c.variable ? h : 0;
            }
            for (auto& [variable, value] : below.values) {
                value -= variable.name() == c.variable ? h : 0;
            }
            const long double slope =
                (rightValue(*built.identity, above) - rightValue(*built.identity, below)) / (2 * h);
            const long double want = sumValue(integrand, p);
            EXPECT_NEAR(static_cast<double>(slope), static_cast<double>(want),
                        1e-7 * (1 + std::fabs(static_cast<double>(want))))
                << c.integrand;
        }
    }
}

TEST(Integration, RefusesWhatHasNoSuchAntiderivative) {
    // Every integrand here is taken in x. In the second, cos(x*y) is linear in x and acceptable,
    // so the refusal must name sh and its x^-1.
    const struct {
        const char* integrand;
        const char* refusal;
    } cases[] = {
        {"sh(x^2)", "integrate takes arguments linear in x, and sh's has x^2"},
        {"cos(x*y)*sh(1/x)", "integrate takes arguments linear in x, and sh's has x^-1"},
        {"th(x)",
         "integrate takes sh, ch, sin and cos, not th: a tangent or cotangent is a "
         "quotient, which reduce does not take"},
        {"sh(x)/x^2",
         "integrate takes whole powers of x that multiply, not x^-2, whose "
         "integrals are no sums of these functions"},
        // 65 levels by parts, the j-th 4(j+1) terms over (a²+b²)^j of j+1 monomials:
        // 4·(2² + … + 66²) = 4·(66·67·133/6 - 1) = 392080.
        {"x^64*sh(a*x)*sin(b*x)",
         "integrate would make about 392080 monomials by parts; it "
         "makes at most 262144"},
    };
    for (const auto& c : cases) {
        const Built built = integrated(c.integrand, "x");
        EXPECT_FALSE(built.identity) << c.integrand;
        // The whole message is compared, so changing its wording in the builder means changing it
        // here.
        EXPECT_EQ(built.refusal, c.refusal);
    }
}

}  // namespace
}  // namespace families
