#include "families/tests/ReadTerms.h"

#include <gtest/gtest.h>

#include "families/ExpressionReader.h"

namespace families::testing {

std::vector<Term> readTerms(const std::string& text) {
    const ReadExpression read = ExpressionReader().read(text);
    EXPECT_TRUE(read.terms) << text << ": " << read.problem;
    return read.terms ? *read.terms : std::vector<Term>{};
}

}  // namespace families::testing
