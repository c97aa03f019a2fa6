/*
 * Checks the powers that poweredByMultipleAngles makes of a function of a sum against two other
 * routes: identities written by hand, and the first power's expansion multiplied by itself term by
 * term. A power is read from text into a single Factor, expanded into a list of terms and compared
 * as a sum without regard to order. The last test covers the two ways a power is turned down, by
 * an exception and by an empty result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "families/Expansion.h"
#include "families/ExpansionPower.h"
#include "families/ExpansionTerms.h"
#include "families/ListedSum.h"
#include "families/TermAlgebra.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::readTerms;

// The same terms with the same numbers, in whatever order.
void expectSameSum(std::vector<Term> a, std::vector<Term> b, const std::string& what) {
    // Terms alike but for their number compare equal here, so sorting brings partners to the same
    // index. Both lists must have their like terms collected already, since equal ones could land
    // in either order.
    const auto before = [](const Term& x, const Term& y) { return likenessOrder(x, y) < 0; };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    // Must stop here on unequal sizes, because the loop indexes b by the length of a.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_TRUE(likenessOrder(a[k], b[k]) == 0) << what << " term " << k;
        EXPECT_EQ(a[k].coefficient.number, b[k].coefficient.number) << what << " term " << k;
    }
}

Factor factorOf(const std::string& text) {
    const std::vector<Term> terms = readTerms(text);
    EXPECT_EQ(terms.size(), 1u) << text;
    EXPECT_EQ(terms[0].factors.size(), 1u) << text;
    return terms.empty() || terms[0].factors.empty() ? Factor{} : terms[0].factors[0];
}

std::vector<Term> byMultipleAngles(const Factor& factor) {
    ExpansionWork work;
    // An empty result means the method leaves this power to another; these callers expect it to
    // take the power, so that counts as a failure.
    std::optional<std::vector<Term>> power = poweredByMultipleAngles(factor, work);
    EXPECT_TRUE(power);
    return power ? *power : std::vector<Term>{};
}

// The powers written out by hand from the addition theorems, sh² = ch² - 1, sin² = 1 - cos².
TEST(ExpansionPower, HandbookPowersOfSums) {
    // For the first row, (ch x ch y + sh x sh y)² has the square sh²x sh²y = (ch²x - 1)(ch²y - 1),
    // which adds a second ch²x ch²y and the terms -ch²x - ch²y + 1.
    const std::pair<const char*, const char*> cases[] = {
        {"ch(x+y)^2", "2ch(x)^2ch(y)^2 - ch(x)^2 - ch(y)^2 + 1 + 2sh(x)sh(y)ch(x)ch(y)"},
        {"sh(x-y)^2", "2ch(x)^2ch(y)^2 - ch(x)^2 - ch(y)^2 - 2sh(x)sh(y)ch(x)ch(y)"},
        {"sin(a+b)^2", "cos(a)^2 + cos(b)^2 - 2cos(a)^2cos(b)^2 + 2sin(a)sin(b)cos(a)cos(b)"},
        {"cos(a+b)^2", "2cos(a)^2cos(b)^2 - cos(a)^2 - cos(b)^2 + 1 - 2sin(a)sin(b)cos(a)cos(b)"},
        // ch(2x+y) = (2ch²x - 1)ch y + 2 sh x ch x sh y
        {"ch(2x+y)^2",
         "4ch(x)^4ch(y)^2 - 4ch(x)^2ch(y)^2 + ch(y)^2 + 4sh(x)sh(y)ch(x)ch(y)(2ch(x)^2 - 1)"
         " + 4(ch(x)^2 - 1)ch(x)^2(ch(y)^2 - 1)"},
        {"ch(x+1)^2", "2ch(x)^2ch(1)^2 - ch(x)^2 - ch(1)^2 + 1 + 2sh(x)sh(1)ch(x)ch(1)"},
    };
    for (const auto& [power, written] : cases) {
        expectSameSum(byMultipleAngles(factorOf(power)), readTerms(written), power);
    }
}

// The function of the sum expanded by the addition theorem alone (expand of the first power),
// multiplied out term by term, the sine's squares written through the cosine.
std::vector<Term> multipliedOut(const std::string& function, const std::string& argument,
                                int exponent) {
    const Built first = expandedIdentity(readTerms(function + "(" + argument + ")"));
    EXPECT_TRUE(first.identity) << first.refusal;
    if (!first.identity) {
        return {};
    }
    const Identity& f = *first.identity;
    // The cast to a reference throws std::bad_cast if the expansion holds another kind of sum.
    std::vector<Term> base = dynamic_cast<const ListedSum&>(*f.sum).terms();
    for (Term& t : base) {
        // The identity keeps its denominator and common factor outside the sum, so both go back
        // into each term before multiplying. A sum written sh(x) (4ch²(x) - 1) becomes
        // 4sh(x)ch²(x) - sh(x).
        t.coefficient.number /= Rational(f.denominator);
        if (f.commonFactor) {
            t.factors.insert(std::find_if(t.factors.begin(), t.factors.end(),
                                          [&](const Factor& g) {
                                              return factorPlaceOrder(*f.commonFactor, g) < 0;
                                          }),
                             *f.commonFactor);
        }
    }
    ExpansionWork work;
    std::vector<Term> power = base;
    // The base is already the first power, so exponent - 1 products follow.
    for (int k = 1; k < exponent; ++k) {
        power = multipliedTermByTerm(power, base, true, work);
    }
    return power;
}

TEST(ExpansionPower, EqualsTheSumMultipliedOutTermByTerm) {
    struct Case {
        const char* function;
        const char* argument;
        int exponent;
    };
    // These cover negative multiples, a product of variables as a base, a constant in the argument
    // and eight bases at once.
    const Case chosen[] = {
        {"ch", "x+y+z+w", 4}, {"sh", "x+y+z", 5},  {"sin", "a-b+c", 3},
        {"cos", "3a+2b", 4},  {"sh", "-3x+5y", 3}, {"ch", "x*y+z", 3},
        {"sin", "2t+1", 4},   {"cos", "-x-y", 5},  {"sh", "x1+x2+x3+x4+x5+x6+x7+x8", 2},
    };
    for (const Case& c : chosen) {
        expectSameSum(
            byMultipleAngles(factorOf(std::string(c.function) + "(" + c.argument + ")^" +
                                      std::to_string(c.exponent))),
            multipliedOut(c.function, c.argument, c.exponent),
            std::string(c.function) + "(" + c.argument + ")^" + std::to_string(c.exponent));
    }
    // The seed is fixed and the standard defines this generator's output, so each run tries the
    // same 60 powers.
    std::mt19937 random(20270102);
    const char* functions[] = {"sh", "ch", "sin", "cos"};
    const char* bases[] = {"x", "y", "z", "1"};
    for (int k = 0; k < 60; ++k) {
        std::string argument;
        for (const char* base : bases) {
            // From -3 to 3; a base that draws 0 is left out.
            const int multiple = static_cast<int>(random() % 7) - 3;
            if (multiple != 0 && (std::string(base) != "1" || random() % 3 == 0)) {
                argument +=
                    (multiple < 0 ? "-" : "+") + std::to_string(std::abs(multiple)) + "*" + base;
            }
        }
        // A piece such as +3*x takes four characters, so fewer than six means at most one piece,
        // and w joins it to make a sum. If no base was drawn, w stands alone.
        if (argument.size() < 6) {
            argument += "+w";
        }
        // Drops a leading plus only; a leading minus belongs to the first multiple.
        argument.erase(0, argument[0] == '+' ? 1 : 0);
        const std::string f = functions[random() % 4];
        const int exponent = 2 + static_cast<int>(random() % 3);
        const std::string power = f + "(" + argument + ")^" + std::to_string(exponent);
        expectSameSum(byMultipleAngles(factorOf(power)), multipliedOut(f, argument, exponent),
                      power);
    }
}

TEST(ExpansionPower, RefusesAPowerBeyondTheLargestExponentAndLeavesManyPiecesToTheRows) {
    ExpansionWork work;
    try {
        // The degree in x would be 10·7 = 70, so the call has to throw, and the line after it runs
        // only if it did not.
        poweredByMultipleAngles(factorOf("ch(10x+y)^7"), work);
        ADD_FAILURE() << "ch(10x+y)^7 makes ch^70(x)";
    } catch (const ExpansionRefusal& refusal) {
        EXPECT_EQ(refusal.reason, "expand would make a power beyond the 64th");
    }
    EXPECT_TRUE(poweredByMultipleAngles(factorOf("ch(8x+y)^8"), work));  // ch^64(x) is within
    // Nine bases give an empty result rather than an exception, even for a mere square, while
    // eight are expanded in the test above.
    EXPECT_FALSE(poweredByMultipleAngles(factorOf("ch(x1+x2+x3+x4+x5+x6+x7+x8+x9)^2"), work));
}

}  // namespace
}  // namespace families
