/*
 * Checks the text that expandProduct writes for a product of n equal functions, first against sums
 * spelled out by hand, then for n from 1 to 12 against the closed form and the reference
 * implementation. The comparisons are of whole strings, so the order of terms counts as much as
 * their signs. Counts outside that range must give the empty text.
 */
#include "engine/ProductExpansion.h"
#include "engine/reference/ReferenceExpansion.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/ClosedForms.h"

namespace {

using engine::HyperbolicFunction;

TEST(ExpandProduct, SmallProductsGiveTheirKnownSums) {
    // The order is part of the expectation: Sh begins with all signs plus, Ch with all signs
    // minus, and in both the last sign changes fastest.
    const struct {
        HyperbolicFunction kind;
        int n;
        const char* expected;
    } cases[] = {
        {HyperbolicFunction::Sh, 1, "sin(x1)"},
        {HyperbolicFunction::Ch, 1, "cos(x1)"},
        {HyperbolicFunction::Sh, 2, "cos(x1+x2)-cos(x1-x2)"},
        {HyperbolicFunction::Sh, 3, "sin(x1+x2+x3)-sin(x1+x2-x3)-sin(x1-x2+x3)+sin(x1-x2-x3)"},
        {HyperbolicFunction::Sh, 4,
         "cos(x1+x2+x3+x4)-cos(x1+x2+x3-x4)-cos(x1+x2-x3+x4)+cos(x1+x2-x3-x4)-cos(x1-x2+x3+x4)"
         "+cos(x1-x2+x3-x4)+cos(x1-x2-x3+x4)-cos(x1-x2-x3-x4)"},
        {HyperbolicFunction::Ch, 2, "cos(x1-x2)+cos(x1+x2)"},
        {HyperbolicFunction::Ch, 3, "cos(x1-x2-x3)+cos(x1-x2+x3)+cos(x1+x2-x3)+cos(x1+x2+x3)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::expandProduct(c.kind, c.n), c.expected) << c.n;
    }
}

TEST(ExpandProduct, EveryProductMatchesTheClosedFormAndItsLength) {
    // A text has 2^(n-1) terms with a sign between neighbours, and sin and cos are equally long,
    // so one table serves both kinds. For n = 10 a term takes 35 characters: 512*35 + 511 = 18431.
    const std::size_t lengths[] = {7, 21, 55, 135, 319, 735, 1663, 3711, 8191, 18431, 40959, 90111};
    for (HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= 12; ++n) {
            const std::string text = engine::expandProduct(kind, n);
            EXPECT_EQ(text.size(), lengths[n - 1]) << n;
            EXPECT_EQ(text, closed::productTerms(kind == HyperbolicFunction::Ch, n,
                                                 closed::Names::Engine))
                << "kind " << int(kind) << ", n " << n;
        }
    }
}

TEST(ExpandProduct, TheDirectWriterGivesTheRewritingsTextByteForByte) {
    for (HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(engine::expandProduct(kind, n), engine::reference::expandProduct(kind, n))
                << "kind " << int(kind) << ", n " << n;
        }
    }
    for (int n : {0, 13}) {
        EXPECT_EQ(engine::reference::expandProduct(HyperbolicFunction::Sh, n), "") << n;
    }
}

TEST(ExpandProduct, ElevenSinesGiveATermOfSinePerSignChoice) {
    const std::string text = engine::expandProduct(HyperbolicFunction::Sh, 11);
    std::size_t terms = 0;
    // The first argument of a term is x1, so this prefix is met once per term; x10 and x11 follow
    // a sign and do not match.
    for (std::size_t at = text.find("sin(x1"); at != std::string::npos;
         at = text.find("sin(x1", at + 1)) {
        ++terms;
    }
    EXPECT_EQ(terms, 1024u);
    EXPECT_EQ(text.find("cos"), std::string::npos);
    EXPECT_EQ(engine::expandProduct(HyperbolicFunction::Sh, 12).find("sin"), std::string::npos);
}

TEST(ExpandProduct, CountsOutsideOneToTwelveGiveTheEmptyText) {
    for (int n : {0, -1, 13, 1000}) {
        EXPECT_EQ(engine::expandProduct(HyperbolicFunction::Sh, n), "") << n;
        EXPECT_EQ(engine::expandProduct(HyperbolicFunction::Ch, n), "") << n;
    }
}

}  // namespace
