#include "tools/IdentityCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "formulas/Format.h"
#include "formulas/Formula.h"
#include "tools/FormulaCommand.h"

namespace {

using engine::HyperbolicFunction;

CheckResult checkPrinted(const formulas::Formula& f, std::uint64_t seed = 1) {
    return checkIdentity(f, formulas::formatFormula(f, formulas::Format::Text), seed);
}

TEST(IdentityCheck, TheIdentitiesHoldToFarBelowTheBound) {
    const struct {
        const char* name;
        formulas::Formula formula;
    } cases[] = {
        {"sh^64", formulas::powerFormula(HyperbolicFunction::Sh, 64)},
        {"ch^33", formulas::powerFormula(HyperbolicFunction::Ch, 33)},
        {"sh^2", formulas::powerFormula(HyperbolicFunction::Sh, 2)},
        {"ch(x1)sh(x2)sh(x3)ch(x4)sh(x5)",
         formulas::productFormula({HyperbolicFunction::Ch, HyperbolicFunction::Sh,
                                   HyperbolicFunction::Sh, HyperbolicFunction::Ch,
                                   HyperbolicFunction::Sh})},
        {"ch^7 product", formulas::productFormula(HyperbolicFunction::Ch, 7)},
        {"th(x1)th(x2)", formulas::quotientFormula(engine::QuotientKind::Th, 2)},
        {"cth(x1)", formulas::quotientFormula(engine::QuotientKind::Cth, 1)},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkPrinted(c.formula);
        EXPECT_TRUE(result.passed) << c.name << ": " << result.largestRelativeError;
        EXPECT_EQ(result.points, kCheckPoints) << c.name;
        EXPECT_LT(result.largestRelativeError, 1e-38) << c.name;  // 128 correct bits
        EXPECT_TRUE(result.problem.empty()) << c.name;
    }
}

// sh^64 cancels the most: its terms reach 2^63 ch(64x) against a value near x^64.
TEST(IdentityCheck, PrecisionGrowsWithTheCancellation) {
    const CheckResult shallow = checkPrinted(formulas::powerFormula(HyperbolicFunction::Sh, 1));
    const CheckResult deep = checkPrinted(formulas::powerFormula(HyperbolicFunction::Sh, 64));
    EXPECT_EQ(shallow.precision, 160);
    EXPECT_GT(deep.precision, shallow.precision + 40);
}

TEST(IdentityCheck, AWrongIdentityFails) {
    const formulas::Formula sh4 = formulas::powerFormula(HyperbolicFunction::Sh, 4);
    const formulas::Formula sh3 = formulas::productFormula(HyperbolicFunction::Sh, 3);
    const struct {
        const char* name;
        const formulas::Formula& formula;
        std::string right;
    } cases[] = {
        {"a constant off by one", sh4, "1/8 (ch(4x)-4ch(2x)+4)"},
        {"a coefficient off by one", sh4, "1/8 (ch(4x)-3ch(2x)+3)"},
        {"the common factor halved", sh4, "1/16 (ch(4x)-4ch(2x)+3)"},
        {"the other kind's identity", formulas::powerFormula(HyperbolicFunction::Ch, 4),
         "1/8 (ch(4x)-4ch(2x)+3)"},
        {"one sign of one argument", sh3,
         "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1+x2-x3))"},
        {"a term dropped", sh3, "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3))"},
        {"the numerator and denominator swapped",
         formulas::quotientFormula(engine::QuotientKind::Th, 2),
         "(cth(x1)+cth(x2))/(th(x1)+th(x2))"},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkIdentity(c.formula, c.right, 1);
        EXPECT_FALSE(result.passed) << c.name;
        EXPECT_GT(result.largestRelativeError, 1e-3) << c.name;
    }
}

TEST(IdentityCheck, AnUnreadableRightSideIsAFailureWithItsPlace) {
    const formulas::Formula sh2 = formulas::powerFormula(HyperbolicFunction::Sh, 2);
    for (const std::string right :
         {"1/2 (ch(2x)-1", "1/2 (tan(2x)-1)", "", "1/2 (ch(2x)-)", "x99", "1/2 (ch(2x+)-1)",
          "1/2 (ch(x65)-1)", "1/2 (ch(2x", "ch(--x)", "sh(99999999999999999999999x)+",
          "((((((((((((((((((((((("
          "(((((((((((((((((((((((("
          "(((((((((((((((((((((x"}) {
        const CheckResult result = checkIdentity(sh2, right, 1);
        EXPECT_FALSE(result.passed) << right;
        EXPECT_FALSE(result.problem.empty()) << right;
    }
}

// The right side read another way than printed: a space or a product sign in an argument,
// or parentheses around it, make it a tree evaluated by the functions themselves instead of
// the exponentials; the verdict is the same.
TEST(IdentityCheck, EveryWayOfWritingTheRightSideGivesTheSameVerdict) {
    const formulas::Formula sh3 = formulas::powerFormula(HyperbolicFunction::Sh, 3);
    const formulas::Formula chsh =
        formulas::productFormula({HyperbolicFunction::Ch, HyperbolicFunction::Sh});
    const struct {
        const formulas::Formula& formula;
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
        // x2-x1 is below 1/2 at some of the points: sh of it is taken from x2-x1 itself.
        {chsh, "1/2 (sh(x1+x2)-sh(x1-x2))", true},
        {chsh, "1/2 (sh(x2+x1)+sh(x2-x1))", true},
        {chsh, "1/2 (sh(x2+x1)+sh((x2-x1)))", true},
        {chsh, "1/2 (sh(x2+x1)+sh(x1-x2))", false},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkIdentity(c.formula, c.right, 1);
        EXPECT_EQ(result.passed, c.holds) << c.right << ": " << result.largestRelativeError;
        EXPECT_TRUE(result.problem.empty()) << c.right;
        if (c.holds) {
            EXPECT_LT(result.largestRelativeError, 1e-38) << c.right;
        }
    }
}

TEST(IdentityCheck, WithoutMpfrNothingIsChecked) {
    const formulas::Formula sh2 = formulas::powerFormula(HyperbolicFunction::Sh, 2);
    const CheckResult result =
        checkIdentity(sh2, "1/2 (ch(2x)-1)", 1, kCheckPoints, "libmpfr-missing.so.0");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.points, 0);
    EXPECT_NE(result.unavailable.find("libmpfr-missing.so.0"), std::string::npos)
        << result.unavailable;
}

TEST(IdentityCheck, TheSeedChoosesThePoints) {
    const formulas::Formula f = formulas::powerFormula(HyperbolicFunction::Ch, 12);
    const CheckResult once = checkPrinted(f, 5);
    const CheckResult again = checkPrinted(f, 5);
    const CheckResult other = checkPrinted(f, 6);
    EXPECT_EQ(once.largestRelativeError, again.largestRelativeError);
    EXPECT_EQ(once.precision, again.precision);
    EXPECT_NE(once.largestRelativeError, other.largestRelativeError);
}

}  // namespace
namespace {

// ch^64 with its constant one too large: 1 against 2^63 ch(x)^64 at least, a relative error
// near 1e-19 at the smallest points. It lies between the bound and an obvious error, so
// that a bound looser than 1e-19 lets it pass.
std::string ch64WithTheConstantOneLarger(const formulas::Formula& f) {
    std::string text = formulas::formatFormula(f, formulas::Format::Text);
    // C(64, 32) / 2, the constant of ch^64 times 2^63.
    const std::string constant = "+916312070471295267+";
    const std::size_t at = text.find(constant);
    if (at == std::string::npos) {
        return "the constant of ch^64 is not in its text";
    }
    return text.replace(at, constant.size(), "+916312070471295268+");
}

// sh(x1)sh(x2)sh(x3) with the last term's last sign turned.
std::string sh3WithOneSignTurned(const formulas::Formula& f) {
    std::string text = formulas::formatFormula(f, formulas::Format::Text);
    const std::size_t at = text.rfind("-x3");
    if (at == std::string::npos) {
        return "no -x3 in the text of sh^3";
    }
    return text.replace(at, 3, "+x3");
}

}  // namespace

TEST(IdentityCheck, AnErrorJustAboveTheBoundFails) {
    const formulas::Formula ch64 = formulas::powerFormula(HyperbolicFunction::Ch, 64);
    const CheckResult result = checkIdentity(ch64, ch64WithTheConstantOneLarger(ch64), 1);
    EXPECT_TRUE(result.problem.empty()) << result.problem;
    EXPECT_FALSE(result.passed) << result.largestRelativeError;
    EXPECT_GT(result.largestRelativeError, kCheckBound);
    // Near zero, where ch^64 is smallest, the error is largest: 5.8e-20 at seed 1's point
    // nearest zero (|x| about 0.14), under 5e-23 if no point came below 1/2.
    EXPECT_GT(result.largestRelativeError, 1e-21);
    EXPECT_LT(result.largestRelativeError, 1e-17);
    // The bound stands between this error and the correct identity's.
    EXPECT_LT(checkPrinted(ch64).largestRelativeError, kCheckBound);
}

// The command's verdict as a user meets it: the report line and the exit status, with a
// wrong right side put in the place of the formula's text.
TEST(CheckVerdict, AFailedCheckEndsTheCommandWithStatusOne) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        FormulaCommand::RightSide rightSide;
        int status;
        const char* verdict;  // the end of the report line, or nothing for a message
    } cases[] = {
        {"ch^64 as printed",
         {"power", "ch", "64", "--check"},
         FormulaCommand::textForm,
         0,
         "passed\n"},
        {"ch^64, constant one larger",
         {"power", "ch", "64", "--check"},
         ch64WithTheConstantOneLarger,
         1,
         "FAILED\n"},
        {"sh^3 product, one sign turned",
         {"product", "sh", "3", "--check", "--seed", "7"},
         sh3WithOneSignTurned,
         1,
         "FAILED\n"},
        {"an unreadable right side",
         {"quotient", "th", "2", "--check"},
         [](const formulas::Formula&) { return std::string("(th(x1)+th(x2))/("); },
         1,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        const int status = FormulaCommand(MpfrLibrary::kName, c.rightSide).run(c.args, out, err);
        EXPECT_EQ(status, c.status);
        if (c.verdict != nullptr) {
            EXPECT_EQ(err.str(), "");
            const std::string line = out.str();
            EXPECT_EQ(line.rfind("check ", 0), 0u) << line;
            ASSERT_GE(line.size(), std::string(c.verdict).size());
            EXPECT_EQ(line.substr(line.size() - std::string(c.verdict).size()), c.verdict);
        } else {
            EXPECT_EQ(out.str(), "");
            EXPECT_NE(err.str().find("the check cannot read the formula"), std::string::npos)
                << err.str();
        }
    }
}
