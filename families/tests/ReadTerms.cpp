/*
 * Reads an expression into terms for a test and compares two term lists position by position, so a
 * different order counts as a difference.
 */
#include "families/tests/ReadTerms.h"

#include <gtest/gtest.h>

#include "families/ExpressionReader.h"

namespace families::testing {

std::vector<Term> readTerms(const std::string& text) {
    const ReadExpression read = ExpressionReader().read(text);
    EXPECT_TRUE(read.terms) << text << ": " << read.problem;
    return read.terms ? *read.terms : std::vector<Term>{};
}

void expectSameTerms(const std::vector<Term>& a, const std::vector<Term>& b,
                     const std::string& what) {
    // Fatal, since the loop indexes both lists by the size of the first; it leaves only this
    // function, and the calling test goes on.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].coefficient.number, b[k].coefficient.number) << what << " term " << k;
        EXPECT_EQ(a[k].coefficient.variables, b[k].coefficient.variables) << what << " term " << k;
        EXPECT_EQ(a[k].factors, b[k].factors) << what << " term " << k;
    }
}

}  // namespace families::testing
