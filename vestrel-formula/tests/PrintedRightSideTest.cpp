#include "vestrel-formula/tests/PrintedRightSide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/Builders.h"
#include "families/Sum.h"
#include "formulas/Format.h"
#include "vestrel-formula/CommandWords.h"
#include "vestrel-formula/IdentityCheck.h"

// The printed text forms read back into descriptions: what vestrel-formula prints holds as
// the identity it was built from, checked by the same evaluation as --check.

namespace {

using families::Function;
using tools::testing::PrintedRightSide;
using tools::testing::withPrintedRightSide;

families::Identity family(families::Built built) {
    EXPECT_TRUE(built.identity) << built.refusal;
    return built.identity ? *built.identity : families::Identity{};
}

// The check of the identity with the right side read from text; problem set where the text
// cannot be read.
CheckResult checkText(const families::Identity& identity, const std::string& text,
                      std::string& problem) {
    const std::optional<families::Identity> read = withPrintedRightSide(identity, text, problem);
    return read ? checkIdentity(*read, 1) : CheckResult{};
}

TEST(PrintedRightSide, AnUnreadableRightSideIsRefusedWithItsPlace) {
    for (const std::string right :
         {"1/2 (ch(2x)-1", "1/2 (tan(2x)-1)", "", "1/2 (ch(2x)-)", "x99", "1/2 (ch(2x+)-1)",
          "1/2 (ch(x65)-1)", "1/2 (ch(2x", "ch(--x)", "sh(99999999999999999999999x)+", "sh(ch(x))",
          "1/0 ch(x)", "(sh(x)/ch(x))+1",
          "((((((((((((((((((((((("
          "(((((((((((((((((((((((("
          "(((((((((((((((((((((x"}) {
        std::string problem;
        EXPECT_FALSE(PrintedRightSide::read(right, problem)) << right;
        EXPECT_NE(problem.find(" at character "), std::string::npos) << right << ": " << problem;
    }
}

// The right side written another way than printed: a space or a product sign in an argument,
// parentheses around it, a variable repeated; the verdict is the same.
TEST(PrintedRightSide, EveryWayOfWritingTheRightSideGivesTheSameVerdict) {
    const families::Identity sh3 = family(families::powerIdentity(Function::Sh, 3));
    const families::Identity chsh =
        family(families::productIdentity(std::vector<Function>{Function::Ch, Function::Sh}));
    const struct {
        const families::Identity& formula;
        std::string right;
        bool holds;
    } cases[] = {
        {sh3, "1/4 (sh(3x)-3sh(x))", true},
        {sh3, "1/4 (sh(3 x)-3sh(x))", true},
        {sh3, "1/4 (sh((3x))-3*sh(+x))", true},
        {sh3, "1/4 (sh(x+x+x)-3sh(x))", true},
        {sh3, "1/4 (sh(3 x)-3sh(x)+sh(x-x))", true},
        {sh3, "1/4 (sh(3 x)-2sh(x))", false},
        {sh3, "1/4 (sh((3x))-3sh(-x))", false},
        // x2-x1 is below 1/2 at some of the points.
        {chsh, "1/2 (sh(x1+x2)-sh(x1-x2))", true},
        {chsh, "1/2 (sh(x2+x1)+sh(x2-x1))", true},
        {chsh, "1/2 (sh(x2+x1)+sh((x2-x1)))", true},
        {chsh, "1/2 (sh(x2+x1)+sh(x1-x2))", false},
    };
    for (const auto& c : cases) {
        std::string problem;
        const CheckResult result = checkText(c.formula, c.right, problem);
        EXPECT_TRUE(problem.empty()) << c.right << ": " << problem;
        EXPECT_EQ(result.passed, c.holds) << c.right << ": " << result.largestRelativeError;
        if (c.holds) {
            EXPECT_LT(result.largestRelativeError, 1e-38) << c.right;
        }
    }
}

TEST(PrintedRightSide, AnExponentMustBeAWholeNumber) {
    const families::Identity cosine2 = family(families::multipleAngleIdentity(Function::Cos, 2));
    for (const std::string right : {"2cos^2(x)-1", "2cos(x)cos(x)-1"}) {
        std::string problem;
        EXPECT_TRUE(checkText(cosine2, right, problem).passed) << right << ": " << problem;
    }
    for (const std::string right : {"2cos^(x)-1", "2cos^0(x)-1", "2cos^256(x)-1", "2cos^-2(x)-1",
                                    "2cos^99999999999999999999(x)-1", "2cos^2x-1"}) {
        std::string problem;
        EXPECT_FALSE(PrintedRightSide::read(right, problem)) << right;
        EXPECT_FALSE(problem.empty()) << right;
    }
}

// Every command's text form at its largest N and at small ones reads back into as many terms
// as the description has (the frame multiplied into them) and holds as its identity.
TEST(PrintedRightSide, EveryCommandsTextFormHoldsAsItsIdentity) {
    const std::vector<std::vector<std::string>> commands = {
        {"product", "sh", "16"},
        {"product", "ch", "16"},
        {"product", "sin", "16"},
        {"product", "cos", "16"},
        {"product", "ch", "sh", "sh", "ch", "sh", "ch", "ch", "sh", "sh", "sh", "ch", "sh", "ch",
         "sh", "ch", "ch"},
        {"product", "sin", "cos", "cos"},
        {"power", "sh", "64"},
        {"power", "ch", "63"},
        {"power", "sin", "64"},
        {"power", "cos", "5"},
        {"quotient", "th", "2"},
        {"quotient", "cth", "1"},
        {"quotient", "tg", "2"},
        {"quotient", "ctg", "2"},
        {"expand", "sh", "16"},
        {"expand", "cos", "16"},
        {"expand", "sin", "3"},
        {"multiple", "sin", "64"},
        {"multiple", "cos", "64"},
        {"multiple", "sh", "7"},
        {"multiple", "ch", "2"},
    };
    for (const std::vector<std::string>& command : commands) {
        std::string name;
        for (const std::string& word : command) {
            name += " " + word;
        }
        SCOPED_TRACE(name);
        CommandWords words;
        ASSERT_FALSE(words.read(command));
        families::Identity identity;
        ASSERT_FALSE(words.build(identity));
        const std::string text = formulas::formatIdentity(identity, formulas::Format::Text);
        std::string problem;
        const std::optional<families::Identity> read =
            withPrintedRightSide(identity, text, problem);
        ASSERT_TRUE(read) << problem;
        EXPECT_EQ(read->sum->count(), identity.sum->count());
        EXPECT_EQ(static_cast<bool>(read->over), static_cast<bool>(identity.over));
        const CheckResult result = checkIdentity(*read, 1);
        EXPECT_TRUE(result.passed) << result.largestRelativeError;
    }
}

}  // namespace
