/*
 * Pins down the text rules on small strings: the four product-to-sum rules, the two sign swaps,
 * the appending of a factor and the change to display names. The expected strings also settle edge
 * cases such as empty text or a lone sign. Display names are further compared with the reference
 * implementation, over long expansions and over random short texts.
 */
#include "engine/Rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/PowerReduction.h"
#include "engine/ProductExpansion.h"
#include "engine/reference/ReferenceNames.h"

namespace {

using Rule = std::string (*)(std::string_view, std::string_view);

struct RuleCase {
    const char* name;
    Rule rule;
    std::string P, Q, expected;
};

TEST(ProductToSumRules, WriteTheirNinePiecesInOrder) {
    // The nine pieces of the first case are "cos(", P, "+", Q, ")-cos(", P, "-", Q and ")". Rules
    // with a minus between their terms write the sum of the arguments first, those with a plus the
    // difference.
    const RuleCase cases[] = {
        {"sinTimesSin", engine::sinTimesSin, "x1", "x2", "cos(x1+x2)-cos(x1-x2)"},
        {"cosTimesCos", engine::cosTimesCos, "x1", "x2", "cos(x1-x2)+cos(x1+x2)"},
        {"sinTimesCos", engine::sinTimesCos, "x1", "x2", "sin(x1-x2)+sin(x1+x2)"},
        {"cosTimesSin", engine::cosTimesSin, "x1+x2", "x3", "sin(x1+x2+x3)-sin(x1+x2-x3)"},
        // a second argument with a sign in it is negated as a whole
        {"sinTimesSin", engine::sinTimesSin, "x1", "x2-x3", "cos(x1+x2-x3)-cos(x1-x2+x3)"},
        {"cosTimesCos", engine::cosTimesCos, "x1-x2", "x3+x4", "cos(x1-x2-x3-x4)+cos(x1-x2+x3+x4)"},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(c.rule(c.P, c.Q), c.expected) << c.name << "(" << c.P << ", " << c.Q << ")";
    }
}

TEST(SwapSigns, SwapsEverySignAndIsItsOwnInverse) {
    std::string text = "x2-x3+x4";
    text = engine::swapSigns(text);
    EXPECT_EQ(text, "x2+x3-x4");
    text = engine::swapSigns(text);
    EXPECT_EQ(text, "x2-x3+x4");
    std::string bytes;
    // The counter is an int because an 8-bit char could not reach 256 and end the loop.
    for (int c = 0; c < 256; ++c) {
        bytes.push_back(static_cast<char>(c));
    }
    std::string copy = bytes;
    copy = engine::swapSigns(copy);
    copy = engine::swapSigns(copy);
    EXPECT_EQ(copy, bytes);
}

TEST(SwapSignsBeforeNames, SwapsOnlyTheSignInFrontOfEachName) {
    // In these cases the letter after a sign decides: before s or c the sign turns over, before x
    // inside an argument it stays. A sign with nothing after it stays as well.
    const std::pair<std::string, std::string> cases[] = {
        {"(sin(x1-x2+x3)-sin(x1-x2-x3))", "(sin(x1-x2+x3)+sin(x1-x2-x3))"},
        {"(cos(x1+x2)-cos(x1-x2))", "(cos(x1+x2)+cos(x1-x2))"},
        {"-cos(x1)+sin(x2)", "+cos(x1)-sin(x2)"},  // a sign at position 1 turns over too
        {"", ""},
        {"s", "s"},
        {"-", "-"},
        {"-s", "+s"},
    };
    for (const auto& [input, expected] : cases) {
        std::string text = input;
        text = engine::swapSignsBeforeNames(text);
        EXPECT_EQ(text, expected) << input;
    }
}

TEST(MultiplyTerms, WritesTheFactorBehindEveryTerm) {
    // The factor goes in front of each sign that follows a closing bracket, and once more at the
    // end of the text; hence an empty sum gives the factor alone.
    const struct {
        std::string sum, factor, expected;
    } cases[] = {
        {"cos(x1+x2)-cos(x1-x2)", "sin(x3)", "cos(x1+x2)sin(x3)-cos(x1-x2)sin(x3)"},
        {"cos(x1)", "sin(x3)sin(x4)", "cos(x1)sin(x3)sin(x4)"},
        // signs after a digit lie inside an argument list
        {"sin(x1-x2)+sin(x1+x2)", "cos(x3)", "sin(x1-x2)cos(x3)+sin(x1+x2)cos(x3)"},
        // a sign at position 1 has no ")" before it
        {"-x", "F", "-xF"},
        {"", "F", "F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::multiplyTerms(c.sum, c.factor), c.expected) << c.sum;
    }
}

TEST(ToDisplayNames, TurnsInternalNamesIntoDisplayNames) {
    // An i or o becomes h and takes the character after it along: in sin the n goes, in cos the s.
    // In io the o is swallowed, so one h is left, and iox gives hx.
    const std::pair<std::string, std::string> cases[] = {
        {"sin(x1+x2)-cos(x1-x2)", "sh(x1+x2)-ch(x1-x2)"},
        {"(sin(3x)-3sin(x))", "(sh(3x)-3sh(x))"},
        {"4cos(2x)+3+cos(4x)", "4ch(2x)+3+ch(4x)"},
        {"(sh(x1))", "(sh(x1))"},
        {"th(x1)+th(x2)", "th(x1)+th(x2)"},
        {"", ""},
        // an "i" or "o" too close to the end: the position past the end holds nothing
        {"i", "h"},
        {"sin(x1)i", "sh(x1)h"},
        {"abi", "abh"},
        {"io", "h"},
        {"xio", "xh"},
        {"iox", "hx"},
    };
    for (const auto& [input, expected] : cases) {
        std::string text = input;
        text = engine::toDisplayNames(text);
        EXPECT_EQ(text, expected) << input;
    }
}

TEST(ToDisplayNames, TheSweepGivesTheReferenceRulesTextByteForByte) {
    std::vector<std::string> texts;
    for (engine::HyperbolicFunction kind :
         {engine::HyperbolicFunction::Sh, engine::HyperbolicFunction::Ch}) {
        for (int n = 1; n <= 12; ++n) {
            texts.push_back(engine::expandProduct(kind, n));
            // The argument is worked out before push_back can move the vector's elements, so
            // texts.back() is still the product stored just above.
            texts.push_back(engine::reducePower(texts.back()));
        }
    }
    // Short texts of the letters that matter, so that every ending is met: an "i" or "o"
    // in each of the last three places, and runs of them.
    std::mt19937 rng(14);
    std::uniform_int_distribution<std::size_t> length(0, 12), letter(0, 6);
    for (int k = 0; k < 5000; ++k) {
        std::string text;
        for (std::size_t n = length(rng); n > 0; --n) {
            // The index 0 to 6 picks one of seven characters, the last a zero byte, so texts with
            // a zero inside them are tried too.
            text.push_back("iosnh(\0"[letter(rng)]);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(engine::toDisplayNames(text), engine::reference::toDisplayNames(text)) << text;
    }
}

TEST(ToDisplayNames, NeverLengthensAnyText) {
    std::string text;
    for (int round = 0; round < 2000; ++round) {
        // Adding round / 3 shifts the pattern, so that it does not simply repeat after nine
        // characters.
        text.push_back("iosnx()+-"[(round * 7 + round / 3) % 9]);
        std::string converted = text;
        converted = engine::toDisplayNames(converted);
        ASSERT_LE(converted.size(), text.size()) << text;
    }
}

}  // namespace
