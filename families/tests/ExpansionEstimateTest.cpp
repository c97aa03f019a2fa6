#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "families/Expansion.h"
#include "families/ExpansionEstimate.h"
#include "families/ExpressionReader.h"
#include "families/Sum.h"
#include "families/tests/ReadTerms.h"
#include "limits/Limits.h"

namespace families {
namespace {

using testing::readTerms;

std::string figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string termsRefusal(double terms) {
    return "expand would make about " + figure(terms) + " terms; it makes at most " +
           std::to_string(limits::kMaxExpressionTerms);
}

std::string workRefusal(double work) {
    return "expand would write about " + figure(work) +
           " symbols into the terms it makes on the way; it writes at most " +
           std::to_string(limits::kMaxExpansionWork);
}

// The sum of the bases, each named by the letters a, b, c, ... and what follows them.
std::string sumOfBases(int n, const std::string& after) {
    std::string sum;
    for (int k = 0; k < n; ++k) {
        sum += (k > 0 ? "+" : "") + std::string(1, static_cast<char>('a' + k)) + after;
    }
    return sum;
}

struct TermsCase {
    std::string expression;
    double terms;  // counted by hand: the powers of each base's cosine, 0 to its degree
};

// The bound is 2^18 = 64^3: three bases of degree 63 come to it, one more degree beyond it.
TEST(ExpansionEstimate, TermsAtAndJustBeyondTheBound) {
    const TermsCase cases[] = {
        {"sh(63a+63b+63c)", 64.0 * 64 * 64},
        {"sh(64a+63b+63c)", 65.0 * 64 * 64},
        // The degrees of a power: 21·3 = 63 in each base, and ch(a) one more in a.
        {"sh(21a+21b+21c)^3", 64.0 * 64 * 64},
        {"sh(21a+21b+21c)^3*ch(a)", 65.0 * 64 * 64},
        // 18 bases of degree 1, then 19.
        {"ch(" + sumOfBases(18, "") + ")", std::pow(2.0, 18)},
        {"ch(" + sumOfBases(19, "") + ")", std::pow(2.0, 19)},
    };
    for (const TermsCase& c : cases) {
        const std::vector<Term> terms = readTerms(c.expression);
        EXPECT_EQ(expansionEstimate(terms).terms, c.terms) << c.expression;
        const Built built = expandedIdentity(terms);
        if (c.terms > static_cast<double>(limits::kMaxExpressionTerms)) {
            EXPECT_EQ(built.refusal, termsRefusal(c.terms)) << c.expression;
        } else {
            EXPECT_EQ(built.refusal.find("terms; it makes at most"), std::string::npos)
                << c.expression << ": " << built.refusal;
        }
    }
}

// The estimate says "at most": no expansion makes more terms, numerator and denominator.
TEST(ExpansionEstimate, NoResultHasMoreTermsThanEstimated) {
    const char* expressions[] = {
        "sh(x+y)",         "cos(5x)",           "sh(x+y)^3*ch(x-y)", "sin(2a)^2+cos(a-b)*sin(a+b)",
        "th(x+y)",         "tg(a+b+c)",         "th(3x)+cth(2y)",    "ctg(2a-b)^2",
        "sh(x+1)*ch(x-2)", "sh(a+b+c+d+e+f)^2",
    };
    for (const char* expression : expressions) {
        const std::vector<Term> terms = readTerms(expression);
        const Built built = expandedIdentity(terms);
        ASSERT_TRUE(built.identity) << expression << ": " << built.refusal;
        const double made =
            static_cast<double>(built.identity->sum->count()) +
            (built.identity->over ? static_cast<double>(built.identity->over->count()) : 0);
        EXPECT_LE(made, expansionEstimate(terms).terms) << expression;
    }
}

// sh(b1 + ... + bn), the bases' multiples 1, by the rules of ExpansionEstimate.h: the k-th base
// multiplied into the sine and cosine of the first k - 1, 2^(k-1) terms, makes 2^k terms of k
// factors, each gathered once more; the term's coefficient times the sine's 2^(n-1) terms, those
// added to the numerator and the numerator scaled, each of the n factors and the coefficient;
// and one for the denominator 1. A factor is 1, its base's variables 1/2 each and a name of
// 128 bytes or more 1 more; a coefficient's number 6 when it takes more than 63 bits (its
// numerator's and denominator's bits with those of the sine's binomials, 1 + 2n), its
// variables 1/2 each.
double sineOfSumWork(int n, double factorSize, double coefficientSize) {
    double work = 1;
    for (int k = 1; k <= n; ++k) {
        work += 2 * std::pow(2.0, k) * (1 + factorSize * k);
    }
    return work + 3 * std::pow(2.0, n - 1) * (1 + factorSize * n + coefficientSize);
}

// sh(b1 + ... + bn)^2: the sine (as above, without its coefficient) times itself, 2^(n-1) by
// 2^(n-1) terms, each product once more for every base where both have the sine (a quarter of
// them: 1.25^n in all); of the 3^n powers in the bases, half, those of an even count of sines,
// are the square's terms, each then multiplied by the coefficient 1, added and scaled; and
// one each for the denominators 1 of the power and the term.
double squareOfSineOfSumWork(int n) {
    const double termSize = 1 + 1.5 * n;
    double work = 2;
    for (int k = 1; k <= n; ++k) {
        work += 2 * std::pow(2.0, k) * (1 + 1.5 * k);
    }
    const double products = std::pow(4.0, n - 1) * std::pow(1.25, n);
    const double square = std::min(products, std::pow(3.0, n) / 2);
    return work + products * termSize + 3 * square * termSize;
}

struct WorkCase {
    std::string expression;
    double work;
};

// Twelve bases come within the bound, thirteen go beyond it; twelve as well where each term
// holds more: bases of two variables, names of 128 bytes. A square splits its products.
TEST(ExpansionEstimate, WorkAtAndJustBeyondTheBoundWeighsEachTermsSize) {
    const std::string longName = "_" + std::string(130, 'n');
    const WorkCase cases[] = {
        {"sh(" + sumOfBases(12, "") + ")", sineOfSumWork(12, 1.5, 0)},
        {"sh(" + sumOfBases(13, "") + ")", sineOfSumWork(13, 1.5, 0)},
        {"V*I*sh(" + sumOfBases(12, "") + ")", sineOfSumWork(12, 1.5, 1)},
        {"18446744073709551616*sh(" + sumOfBases(12, "") + ")", sineOfSumWork(12, 1.5, 6)},
        {"sh(" + sumOfBases(11, "A") + ")", sineOfSumWork(11, 2, 0)},
        {"sh(" + sumOfBases(12, "A") + ")", sineOfSumWork(12, 2, 0)},
        {"sh(" + sumOfBases(11, longName) + ")", sineOfSumWork(11, 2.5, 0)},
        {"sh(" + sumOfBases(12, longName) + ")", sineOfSumWork(12, 2.5, 0)},
        {"sh(" + sumOfBases(7, "") + ")^2", squareOfSineOfSumWork(7)},
        {"sh(" + sumOfBases(8, "") + ")^2", squareOfSineOfSumWork(8)},
    };
    for (const WorkCase& c : cases) {
        const std::vector<Term> terms = readTerms(c.expression);
        EXPECT_DOUBLE_EQ(expansionEstimate(terms).work, c.work) << c.expression.substr(0, 60);
        const Built built = expandedIdentity(terms);
        if (c.work > static_cast<double>(limits::kMaxExpansionWork)) {
            EXPECT_EQ(built.refusal, workRefusal(c.work)) << c.expression.substr(0, 60);
        } else {
            EXPECT_TRUE(built.identity) << c.expression.substr(0, 60) << ": " << built.refusal;
        }
    }
}

// The long numbers of two terms meet where their expansions share a term, and each sum there
// takes greatest common divisors of both: 512 sums of numbers of 27136 and 26983 bits go
// beyond the bound; short numbers, one long one, or two that meet twice, stay within.
TEST(ExpansionEstimate, LongCoefficientsOfDifferentTermsWeighWhereTheyMeet) {
    const std::string first = "sh(a+b+c+d+e+f+g+h+i+j)";
    const std::string second = "sh(a+b+c+d+e+f+g+h+i-j)";
    const std::string x1 = "((2^-53)^8)^64*";
    const std::string x2 = "((3^-19)^14)^64*";
    const std::string said = "expand would write about ";
    const Built meeting = expandedIdentity(readTerms(x1 + first + "+" + x2 + second));
    EXPECT_EQ(meeting.refusal.substr(0, said.size()), said);
    for (const std::string& within :
         {"3*" + first + "+5*" + second, x1 + first, x1 + first + "+" + x2 + "sh(a+b)"}) {
        const Built built = expandedIdentity(readTerms(within));
        EXPECT_TRUE(built.identity) << within << ": " << built.refusal;
    }
}

}  // namespace
}  // namespace families
