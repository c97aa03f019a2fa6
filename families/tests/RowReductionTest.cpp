#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "families/ExpressionReader.h"
#include "families/Reduction.h"
#include "families/RowReduction.h"
#include "families/Sum.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::readTerms;

// The rows' reduction holds every term of the term-by-term way, in its order, with the same
// number, variables and factors, over the same denominator.
void expectSameReduction(const std::string& text) {
    const std::vector<Term> terms = readTerms(text);
    const std::optional<ReducedSum> rows = reduceOverRows(terms, 1);
    ASSERT_TRUE(rows) << text;
    const ReducedSum reference = reduceTermByTerm(terms);
    EXPECT_EQ(rows->denominator, reference.denominator) << text;
    ASSERT_EQ(rows->sum->count(), reference.sum->count()) << text;
    Term a;
    Term b;
    for (std::uint64_t t = 0; t < reference.sum->count(); ++t) {
        rows->sum->term(t, a);
        reference.sum->term(t, b);
        EXPECT_EQ(a.coefficient.number, b.coefficient.number) << text << " term " << t;
        EXPECT_EQ(a.coefficient.variables, b.coefficient.variables) << text << " term " << t;
        EXPECT_FALSE(a.coefficient.over) << text;
        EXPECT_EQ(a.factors, b.factors) << text << " term " << t;
    }
}

TEST(RowReduction, GivesTheTermByTermReductionOfChosenExpressions) {
    const char* expressions[] = {
        "sh(x)^8*ch(y)^8",
        "sh(2x+y)^5*sin(3t)^4",
        "sh(x)^3*ch(2x+y)^4*sh(x-y)^5",
        "(sh(x)+ch(y)+sh(z))^5",
        "sh(a)*sh(b)+ch(a)*ch(b)",  // collects to one term
        "sh(x)-sh(x)",              // cancels to nothing
        "sh(x)*ch(x)-sh(2x)/2+ch(0)",
        "V*cos(\u03c9t+\u03c6)*I*cos(\u03c9t+\u03c6-\u03c8)",  // monomials of two variables
        "sh(x/2+y/3)^3*sin(2x/5)^2*x*y+3/7*ch(x/2)^2*y",       // per-monomial denominators
        "V/R*sh(x)^2+V/R*ch(x)^2-2V/R*ch(2x)",                 // a variable dividing
        "sh(x+1)^3*cos(2-y)^2",                                // constants in arguments
        "sin(x)^7*sin(y)^6*cos(x-y)^3",
        "sh(x1+x2)*ch(x2-x3)*sh(x3+x4)*ch(x4-x5)*sh(x5+x6)*ch(x6+x1)",
        "5",
        "x*y-2",
        // keys of more than 128 bits: four columns of 41 bits
        "sh(1000000000007x1+1000000000037x2+1000000000091x3+1000000000121x4)*"
        "ch(999999999959x1-999999999961x2+999999999989x3-999999999937x4)*sh(x1+x2-x3+x4)",
    };
    for (const char* text : expressions) {
        expectSameReduction(text);
    }
}

// Sums of products of powers of both families' sines and cosines of random arguments in
// three variables and a constant.
std::string randomExpression(std::mt19937& random) {
    const char* functions[] = {"sh", "ch", "sin", "cos"};
    const char* variables[] = {"x", "y", "t", ""};
    std::uniform_int_distribution<int> small(-3, 3);
    std::string text;
    const int terms = 1 + static_cast<int>(random() % 3);
    for (int t = 0; t < terms; ++t) {
        text += (t > 0 ? "+" : "") + std::to_string(small(random)) + "/" +
                std::to_string(1 + random() % 4);
        const int factors = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < factors; ++f) {
            text += std::string("*") + functions[random() % 4] + "(";
            for (const char* variable : variables) {
                text += "+" + std::to_string(small(random)) + "/" +
                        std::to_string(1 + random() % 3) + (*variable ? "*" : "") + variable;
            }
            text += ")^" + std::to_string(1 + random() % 4);
        }
    }
    return text;
}

TEST(RowReduction, GivesTheTermByTermReductionOfRandomExpressions) {
    std::mt19937 random(20270102);
    for (int k = 0; k < 300; ++k) {
        expectSameReduction(randomExpression(random));
    }
}

// Products of sines and cosines whose keys take several words: arguments whose numbers take
// some 40 bits, of both signs, in five variables; and small numbers in forty variables, where
// columns of a few bits cross the words' ends.
TEST(RowReduction, GivesTheTermByTermReductionWhereTheKeysTakeSeveralWords) {
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<long long> large(-(1LL << 40), 1LL << 40);
    std::uniform_int_distribution<long long> small(-2, 2);
    const char* functions[] = {"sh", "ch", "sin", "cos"};
    for (int k = 0; k < 80; ++k) {
        const bool wide = k % 2 == 1;
        std::string text = "1";
        for (int f = 0; f < (wide ? 6 : 4); ++f) {
            text += std::string("*") + functions[random() % (wide ? 2 : 4)] + "(";
            for (int v = 1; v <= (wide ? 40 : 5); ++v) {
                const long long number =
                    wide ? small(random) : (random() % 3 == 0 ? large(random) : 1);
                text += "+" + std::to_string(number) + "x" + std::to_string(v);
            }
            text += ")";
        }
        expectSameReduction(text);
    }
}

// Two groups of terms, each alike in its many x columns, the y columns after them telling
// its terms apart: as the x columns grow, a word's end crosses each y column in turn.
TEST(RowReduction, OrdersTermsWhoseFirstDifferenceCrossesAKeysWord) {
    for (int variables = 8; variables <= 48; ++variables) {
        std::string first = "sh(";
        std::string second = "ch(";
        for (int v = 1; v <= variables; ++v) {
            first += "+" + std::to_string(v % 3 + 1) + "x" + std::to_string(v);
            second += (v % 2 == 1 ? "+x" : "-2x") + std::to_string(v);
        }
        expectSameReduction(first + ")*" + second +
                            ")*sh(y1+y2)*ch(y2-y3)*sh(y3+y1)*ch(y1-y2+y3)*sh(y4-y1)");
    }
}

// Products of first powers of one family, whose terms are all distinct where the arguments
// are independent: independent ones, and ones where an argument is a sum, a multiple or
// the negation of others (their terms collect and cancel), with numbers up to 2^40 that
// take the rows past 8, 16 and 32 bits.
TEST(RowReduction, GivesTheTermByTermReductionOfProductsOfFirstPowers) {
    std::mt19937_64 random(20270104);
    const char* functions[] = {"sh", "ch", "sin", "cos"};
    const long long reaches[] = {3, 200, 40000, 1LL << 40};
    for (int k = 0; k < 120; ++k) {
        const int variables = 2 + static_cast<int>(random() % 5);
        const int factors = 2 + static_cast<int>(random() % 7);
        const long long reach = reaches[random() % 4];
        std::uniform_int_distribution<long long> number(-reach, reach);
        std::vector<std::vector<long long>> arguments;
        for (int f = 0; f < factors; ++f) {
            std::vector<long long> a(static_cast<std::size_t>(variables));
            const std::size_t kind = f >= 2 ? random() % 4 : 0;
            for (std::size_t v = 0; v < a.size(); ++v) {
                const long long x = arguments.empty() ? 0 : arguments[0][v];
                const long long y = arguments.size() < 2 ? 0 : arguments[1][v];
                a[v] = kind == 1 ? x + y : kind == 2 ? -2 * y : kind == 3 ? -x : number(random);
            }
            arguments.push_back(a);
        }
        const std::size_t family = 2 * (random() % 2);
        std::string text = std::to_string(1 + random() % 5);
        for (const std::vector<long long>& a : arguments) {
            text += std::string("*") + functions[family + random() % 2] + "(0";
            for (std::size_t v = 0; v < a.size(); ++v) {
                text += "+" + std::to_string(a[v]) + "x" + std::to_string(v + 1);
            }
            text += ")";
        }
        expectSameReduction(text);
    }
}

TEST(RowReduction, LeavesToTheTermByTermWayWhatLeaves64Bits) {
    const char* expressions[] = {
        "sh(36893488147419103232x)*ch(y)",     // 2^65: an argument's number
        "sh(x/36893488147419103232)*ch(x/3)",  // its denominator
        "sh(4611686018427387904x)^2",          // 2^62 doubled on the way
        "sh(x)^64*sh(y)^64",                   // the singles' numbers multiplied
        "sh(x)^63*sh(y)^63",                   // the same without a constant among them
    };
    for (const char* text : expressions) {
        const std::vector<Term> terms = readTerms(text);
        EXPECT_FALSE(reduceOverRows(terms, 1)) << text;
        const Built built = reductionIdentity(terms);
        ASSERT_TRUE(built.identity) << text;
        EXPECT_EQ(built.identity->sum->count(), reduceTermByTerm(terms).sum->count()) << text;
    }
    // sh^64(x)·sh^64(y): ch(ax ± by) for the 32 even a and b from 2 to 64, ch(ax), ch(by)
    // and the constant.
    EXPECT_EQ(reduceTermByTerm(readTerms("sh(x)^64*sh(y)^64")).sum->count(),
              32u * 32u * 2u + 32u + 32u + 1u);
}

TEST(RowReduction, LeavesRowsThatWouldOutgrowTheSparseTermsToTheTermByTermWay) {
    const std::vector<Term> terms = readTerms("sh(x1+x2+x3+x4)*ch(x5)");
    EXPECT_TRUE(reduceOverRows(terms, 1000));
    EXPECT_FALSE(reduceOverRows(terms, 1e7));
}

}  // namespace
}  // namespace families
