#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "families/ExpansionPower.h"
#include "families/ExpansionTerms.h"
#include "families/HandbookOrder.h"
#include "families/PackedPowerSum.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::readTerms;

// Powers small enough for expand's estimates. The packed sum holds the power's terms as its held
// terms would stand after the handbook's comparison of terms and the common sine taken out: the
// same numbers and factors, in the same order, with the same sine in front.
void expectHandbookTerms(const std::string& text) {
    const std::vector<Term> read = readTerms(text);
    ASSERT_EQ(read.size(), 1u) << text;
    ASSERT_EQ(read[0].factors.size(), 1u) << text;
    const Factor& factor = read[0].factors[0];
    ExpansionWork work;
    std::optional<PackedPower> power = packedPower(factor, work);
    ASSERT_TRUE(power) << text;
    std::optional<std::vector<Term>> terms = poweredByMultipleAngles(factor, work);
    ASSERT_TRUE(terms) << text;
    sortInHandbookOrderByTerms(*terms);
    const std::optional<Factor> common = takeCommonSine(*terms);
    const PackedPowerSum sum(std::move(*power));
    EXPECT_EQ(sum.commonSine(), common) << text;
    ASSERT_EQ(sum.count(), terms->size()) << text;
    Term term;
    for (std::size_t k = 0; k < terms->size(); ++k) {
        sum.term(k, term);
        EXPECT_EQ(term.coefficient.number, (*terms)[k].coefficient.number) << text << " term " << k;
        EXPECT_EQ(term.factors, (*terms)[k].factors) << text << " term " << k;
        EXPECT_TRUE(term.coefficient.variables.empty() && !term.coefficient.over) << text;
    }
}

TEST(PackedPowerSum, HoldsThePowersTermsInHandbookOrder) {
    const char* powers[] = {
        "ch(x+y+z+w)^8",
        "sh(x+y)^2",
        "sh(3x-2y)^5",
        "cos(a+b+c)^4",
        "sin(2t-u)^7",
        "ch(x+1)^6",
        "sh(x-y+z)^3",
        "cos(5x+y)^2",
        "sin(a+b)^2",
        "ch(-x+2y)^9",
        "sh(x1+x2+x3+x4+x5+x6+x7+x8)^2",
        "sh(y+x)^4",  // the bases out of the argument's order: y is a later variable
    };
    for (const char* text : powers) {
        expectHandbookTerms(text);
    }
}

TEST(PackedPowerSum, HoldsRandomPowersTermsInHandbookOrder) {
    std::mt19937 random(20270104);
    const char* functions[] = {"sh", "ch", "sin", "cos"};
    const char* variables[] = {"x", "y", "z", "t", "u"};
    for (int k = 0; k < 80; ++k) {
        std::string text = std::string(functions[random() % 4]) + "(";
        const int pieces = 2 + static_cast<int>(random() % 3);
        for (int p = 0; p < pieces; ++p) {
            const int multiple = static_cast<int>(random() % 5) - 2;
            text += (multiple < 0 ? "-" : "+") +
                    std::to_string(multiple == 0 ? 1 : std::abs(multiple)) + variables[p];
        }
        text += ")^" + std::to_string(2 + random() % 4);
        expectHandbookTerms(text);
    }
}

}  // namespace
}  // namespace families
