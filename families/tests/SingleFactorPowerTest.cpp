#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/ExpressionReader.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::expectSameTerms;
using testing::readTerms;

// base written n times as a product, which the reader multiplies in one term at a time.
std::string writtenOut(const std::string& base, int n) {
    std::string product = "(" + base + ")";
    for (int k = 1; k < n; ++k) {
        product += "*(" + base + ")";
    }
    return product;
}

// The reading's line without its place: a power and its product written out are refused
// at different columns.
std::string refusal(const std::string& text) {
    const std::string problem = ExpressionReader().read(text).problem;
    const std::size_t at = problem.find(" after ");
    const std::size_t reason = problem.find(';');
    return problem.substr(0, at) + (reason == std::string::npos ? "" : problem.substr(reason));
}

TEST(SingleFactorPower, APowerOfASumIsItsProductWrittenOutTermByTerm) {
    const struct {
        const char* base;
        int n;
    } cases[] = {
        {"sh(x)+ch(y)+sh(z)+ch(w)", 7},
        {"sh(x)+ch(y)", 12},
        {"sh(x)+1", 5},                     // a plain number among them
        {"2+sh(x)^2+3/4*ch(y)^3", 6},       // powers and rationals
        {"sh(x)-ch(y)-5/7*cos(t)", 5},      // both families, negative numbers
        {"sh(x)+sh(-x)+sh(2x)+ch(2x)", 4},  // one function of several arguments
        {"sh(x)^13+ch(y)", 4},              // exponents up to 52
        {"123456789012345678901*sh(x)+ch(y)/987654321", 9},
        {"sh(x)+sh(x)*ch(y)+ch(y)", 4},  // products merge: the other way
        {"V*sh(x)+ch(y)", 3},            // a variable in front: the other way
        {"sh(x)*ch(y)+sh(z)+ch(w)", 4},  // two factors in a term: the other way
        {"sh(x1)+sh(x2)+sh(x3)+sh(x4)+sh(x5)+sh(x6)+sh(x7)+sh(x8)", 4},
    };
    for (const auto& c : cases) {
        const std::string power = "(" + std::string(c.base) + ")^" + std::to_string(c.n);
        expectSameTerms(readTerms(power), readTerms(writtenOut(c.base, c.n)), power);
    }
}

TEST(SingleFactorPower, RefusesWhatTheProductWrittenOutRefuses) {
    const struct {
        const char* base;
        int n;
    } cases[] = {
        {"sh(x)^40+ch(y)", 2},  // a power beyond the 64th
        {"sh(x)^13+ch(y)", 5},
        {"sh(x)^2+ch(y)^3+sh(z)", 22},
    };
    for (const auto& c : cases) {
        const std::string power = "(" + std::string(c.base) + ")^" + std::to_string(c.n);
        const std::string refused = refusal(power);
        EXPECT_FALSE(refused.empty()) << power;
        EXPECT_EQ(refused, refusal(writtenOut(c.base, c.n))) << power;
    }
}

}  // namespace
}  // namespace families
