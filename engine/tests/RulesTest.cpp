#include "engine/Rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Rule = void (*)(const std::string&, const std::string&, std::string&);

struct RuleCase {
    const char* name;
    Rule rule;
    std::string P, Q, expected;
};

TEST(ProductToSumRules, WriteTheirNinePiecesInOrder) {
    const RuleCase cases[] = {
        {"sinus1", engine::sinus1, "x1", "x2", "cos(x1+x2)-cos(x1-x2)"},
        {"cosinus1", engine::cosinus1, "x1", "x2", "cos(x1-x2)+cos(x1+x2)"},
        {"sincosinus1", engine::sincosinus1, "x1", "x2", "sin(x1-x2)+sin(x1+x2)"},
        {"cossinus1", engine::cossinus1, "x1+x2", "x3", "sin(x1+x2+x3)-sin(x1+x2-x3)"},
        // a second argument with a sign in it is negated as a whole
        {"sinus1", engine::sinus1, "x1", "x2-x3", "cos(x1+x2-x3)-cos(x1-x2+x3)"},
        {"cosinus1", engine::cosinus1, "x1-x2", "x3+x4", "cos(x1-x2-x3-x4)+cos(x1-x2+x3+x4)"},
    };
    for (const RuleCase& c : cases) {
        std::string P = c.P, Q = c.Q, result = "stale";
        c.rule(P, Q, result);
        EXPECT_EQ(result, c.expected) << c.name << "(" << c.P << ", " << c.Q << ")";
        EXPECT_EQ(P, c.P) << "P is left unchanged";
        EXPECT_EQ(Q, c.Q) << "Q is left unchanged (the rule negates a copy)";
    }
}

TEST(ProductToSumRules, ResultMayBeOneOfTheArguments) {
    std::string P = "x1", Q = "x2-x3";
    engine::sinus1(P, Q, P);
    EXPECT_EQ(P, "cos(x1+x2-x3)-cos(x1-x2+x3)");
    std::string sum = "cos(x1+x2)-cos(x1-x2)";
    engine::uproshenie1(sum, "sin(x3)", sum);
    EXPECT_EQ(sum, "cos(x1+x2)sin(x3)-cos(x1-x2)sin(x3)");
}

TEST(Invert1, SwapsEverySignAndIsItsOwnInverse) {
    std::string text = "x2-x3+x4";
    engine::invert1(text);
    EXPECT_EQ(text, "x2+x3-x4");
    engine::invert1(text);
    EXPECT_EQ(text, "x2-x3+x4");
    std::string bytes;
    for (int c = 0; c < 256; ++c) {
        bytes.push_back(static_cast<char>(c));
    }
    std::string copy = bytes;
    engine::invert1(copy);
    engine::invert1(copy);
    EXPECT_EQ(copy, bytes);
}

TEST(Invert2, SwapsOnlyTheSignInFrontOfEachName) {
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
        engine::invert2(text);
        EXPECT_EQ(text, expected) << input;
    }
}

TEST(Uproshenie1, WritesTheFactorBehindEveryTerm) {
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
        std::string result = "stale";
        engine::uproshenie1(c.sum, c.factor, result);
        EXPECT_EQ(result, c.expected) << c.sum;
    }
}

TEST(Uproshenie6, TurnsInternalNamesIntoDisplayNames) {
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
        engine::uproshenie6(text);
        EXPECT_EQ(text, expected) << input;
    }
}

TEST(Uproshenie6, NeverLengthensAnyText) {
    std::string text;
    for (int round = 0; round < 2000; ++round) {
        text.push_back("iosnx()+-"[(round * 7 + round / 3) % 9]);
        std::string converted = text;
        engine::uproshenie6(converted);
        ASSERT_LE(converted.size(), text.size()) << text;
    }
}

}  // namespace
