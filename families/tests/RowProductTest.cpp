#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "families/ExpansionTerms.h"
#include "families/ExpressionReader.h"
#include "families/RowProduct.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::expectSameTerms;
using testing::readTerms;

// a·b^e by the rows and by e products term by term: the same terms in the same order.
void expectSamePower(const std::string& a, const std::string& b, int e, bool normal) {
    const std::vector<Term> x = readTerms(a);
    const std::vector<Term> y = readTerms(b);
    ExpansionWork work;
    const std::optional<std::vector<Term>> rows = poweredOverRows(x, y, e, normal, work);
    ASSERT_TRUE(rows) << a << " · (" << b << ")^" << e;
    std::vector<Term> reference = x;
    for (int k = 0; k < e; ++k) {
        reference = multipliedTermByTerm(reference, y, normal, work);
    }
    expectSameTerms(*rows, reference,
                    a + " · (" + b + ")^" + std::to_string(e) + (normal ? " normal" : ""));
}

TEST(RowProduct, GivesTheTermByTermProductsOfChosenSums) {
    struct Case {
        const char* a;
        const char* b;
        int exponent;
    };
    const Case cases[] = {
        {"ch(x)ch(y)+sh(x)sh(y)", "ch(x)ch(y)+sh(x)sh(y)", 3},   // sh² on the way
        {"sin(x)cos(y)+cos(x)sin(y)", "sin(x)", 2},              // sin² = 1 - cos²
        {"V*I*cos(\u03c9t)", "cos(\u03c9t)+sin(\u03c9t)/2", 3},  // variables in front
        {"th(x)+th(y)", "1+th(x)th(y)", 2},                      // no sine to normalise
        {"3/4*sh(2x+1)^3", "ch(2x+1)-x*sh(y)", 2},
        {"sh(x)-sh(x)+1", "sh(x)", 1},  // a sum as the reader leaves it
        {"2", "sh(x)ch(y)", 4},
    };
    for (const Case& c : cases) {
        expectSamePower(c.a, c.b, c.exponent, true);
        expectSamePower(c.a, c.b, c.exponent, false);
    }
}

// A sum that holds a term of zero, as no reading leaves one: its products are left out, as
// LikeTerms leaves them, so that a like product after them takes its own place.
TEST(RowProduct, LeavesOutTheProductsOfATermOfZero) {
    const Factor shX{Function::Sh, Polynomial::variable(Variable::x()), 1};
    const Factor chX{Function::Ch, Polynomial::variable(Variable::x()), 1};
    const std::vector<Term> a{Term{0, {shX}}, Term{2, {chX}}, Term{-1, {shX}}};
    const std::vector<Term> b{Term{1, {shX}}, Term{3, {chX}}};
    for (const bool normal : {true, false}) {
        ExpansionWork work;
        const std::optional<std::vector<Term>> rows = poweredOverRows(a, b, 1, normal, work);
        ASSERT_TRUE(rows);
        expectSameTerms(*rows, multipliedTermByTerm(a, b, normal, work),
                        normal ? "normal" : "as they are");
    }
}

std::string randomSum(std::mt19937& random) {
    const char* functions[] = {"sh", "ch", "sin", "cos", "th"};
    const char* bases[] = {"x", "y", "2x", "x+y", "\u03c9t"};
    const char* coefficients[] = {"1", "-2", "3/5", "x", "y^2"};
    std::string text;
    const int terms = 1 + static_cast<int>(random() % 4);
    for (int t = 0; t < terms; ++t) {
        text += std::string(t > 0 ? "+" : "") + coefficients[random() % 5];
        const int factors = static_cast<int>(random() % 4);
        for (int f = 0; f < factors; ++f) {
            text += std::string("*") + functions[random() % 5] + "(" + bases[random() % 5] + ")^" +
                    std::to_string(1 + random() % 3);
        }
    }
    return text;
}

TEST(RowProduct, GivesTheTermByTermProductsOfRandomSums) {
    std::mt19937 random(20270102);
    for (int k = 0; k < 200; ++k) {
        const std::string a = randomSum(random);
        const std::string b = randomSum(random);
        expectSamePower(a, b, 1 + static_cast<int>(random() % 3), k % 2 == 0);
    }
}

// What stops a product stops it alike in both ways, in the same sentence.
TEST(RowProduct, RefusesWhatTheTermByTermWayRefuses) {
    const std::vector<Term> high = readTerms("sh(x)^40+ch(y)");
    const std::vector<Term> higher = readTerms("sh(x)^30*ch(x)");
    const std::vector<Term> cosine = readTerms("ch(x)^40");
    const std::vector<Term> cosineHigher = readTerms("ch(x)^30+1");
    const std::vector<Term> huge{Term{Rational(Integer(1) << 40000u), {}}};
    const std::vector<Term> hugeSine{
        Term{Rational(Integer(1) << 40000u),
             {Factor{Function::Sh, Polynomial::variable(Variable::x()), 1}}}};
    const std::pair<const std::vector<Term>*, const std::vector<Term>*> cases[] = {
        {&high, &higher},          // sh^70, written through ch^71
        {&cosine, &cosineHigher},  // ch^70
        {&huge, &hugeSine},        // 80,000 bits
    };
    for (const auto& [a, b] : cases) {
        std::string byRows;
        std::string byTerms;
        try {
            ExpansionWork work;
            poweredOverRows(*a, *b, 1, true, work);
        } catch (const ExpansionRefusal& refusal) {
            byRows = refusal.reason;
        }
        try {
            ExpansionWork work;
            multipliedTermByTerm(*a, *b, true, work);
        } catch (const ExpansionRefusal& refusal) {
            byTerms = refusal.reason;
        }
        EXPECT_FALSE(byRows.empty());
        EXPECT_EQ(byRows, byTerms);
    }
}

}  // namespace
}  // namespace families
