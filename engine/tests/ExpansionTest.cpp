/*
 * Checks engine::expandProduct against several sources: literal sums, a closed form, known lengths
 * and the rewriting in engine::reference. Agreement is required byte for byte, so the order of the
 * terms counts as well as their signs. Counts outside 1 to 12 must give the empty text.
 */
#include "engine/Expansion.h"
#include "engine/reference/ReferenceExpansion.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/ClosedForms.h"

namespace {

using engine::Kind;

TEST(ExpandProduct, SmallProductsGiveTheirKnownSums) {
    const struct {
        Kind kind;
        int n;
        const char* expected;
    } cases[] = {
        {Kind::Sin, 1, "sin(x1)"},
        {Kind::Cos, 1, "cos(x1)"},
        {Kind::Sin, 2, "cos(x1+x2)-cos(x1-x2)"},
        {Kind::Sin, 3, "sin(x1+x2+x3)-sin(x1+x2-x3)-sin(x1-x2+x3)+sin(x1-x2-x3)"},
        {Kind::Sin, 4,
         "cos(x1+x2+x3+x4)-cos(x1+x2+x3-x4)-cos(x1+x2-x3+x4)+cos(x1+x2-x3-x4)-cos(x1-x2+x3+x4)"
         "+cos(x1-x2+x3-x4)+cos(x1-x2-x3+x4)-cos(x1-x2-x3-x4)"},
        {Kind::Cos, 2, "cos(x1-x2)+cos(x1+x2)"},
        {Kind::Cos, 3, "cos(x1-x2-x3)+cos(x1-x2+x3)+cos(x1+x2-x3)+cos(x1+x2+x3)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::expandProduct(c.kind, c.n), c.expected) << c.n;
    }
}

TEST(ExpandProduct, EveryProductMatchesTheClosedFormAndItsLength) {
    // Up to n = 9 a term with its sign takes 3n+5 characters and the first term has no sign:
    // 4*14-1 = 55 for n = 3. Two-digit indexes add one each, so n = 12 gives 2048*44-1 = 90111.
    const std::size_t lengths[] = {7, 21, 55, 135, 319, 735, 1663, 3711, 8191, 18431, 40959, 90111};
    for (Kind kind : {Kind::Sin, Kind::Cos}) {
        for (int n = 1; n <= 12; ++n) {
            const std::string text = engine::expandProduct(kind, n);
            EXPECT_EQ(text.size(), lengths[n - 1]) << n;
            EXPECT_EQ(text, closed::productTerms(kind == Kind::Cos, n, closed::Names::Engine))
                << "kind " << int(kind) << ", n " << n;
        }
    }
}

TEST(ExpandProduct, TheDirectWriterGivesTheRewritingsTextByteForByte) {
    for (Kind kind : {Kind::Sin, Kind::Cos}) {
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(engine::expandProduct(kind, n), engine::reference::expandProduct(kind, n))
                << "kind " << int(kind) << ", n " << n;
        }
    }
    for (int n : {0, 13}) {
        EXPECT_EQ(engine::reference::expandProduct(Kind::Sin, n), "") << n;
    }
}

TEST(ExpandProduct, ElevenSinesGiveATermOfSinePerSignChoice) {
    const std::string text = engine::expandProduct(Kind::Sin, 11);
    std::size_t terms = 0;
    // Each argument list opens with x1, so this finds one hit per term, 2^10 = 1024 for eleven
    // factors.
    for (std::size_t at = text.find("sin(x1"); at != std::string::npos;
         at = text.find("sin(x1", at + 1)) {
        ++terms;
    }
    EXPECT_EQ(terms, 1024u);
    EXPECT_EQ(text.find("cos"), std::string::npos);
    // Combining with a further sine turns sin into cos and cos into sin, so an even count ends in
    // cos alone.
    EXPECT_EQ(engine::expandProduct(Kind::Sin, 12).find("sin"), std::string::npos);
}

TEST(ExpandProduct, CountsOutsideOneToTwelveGiveTheEmptyText) {
    for (int n : {0, -1, 13, 1000}) {
        EXPECT_EQ(engine::expandProduct(Kind::Sin, n), "") << n;
        EXPECT_EQ(engine::expandProduct(Kind::Cos, n), "") << n;
    }
}

}  // namespace
