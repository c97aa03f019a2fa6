#include "vestrel-formula/IdentityCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "families/Builders.h"
#include "families/ListedSum.h"
#include "families/Sum.h"
#include "formulas/Format.h"
#include "vestrel-formula/FormulaCommand.h"
#include "vestrel-formula/tests/PrintedRightSide.h"

namespace {

using families::Function;

families::Identity family(families::Built built) {
    EXPECT_TRUE(built.identity) << built.refusal;
    return built.identity ? *built.identity : families::Identity{};
}

// The identity with its right side as printed in the text form and read back.
CheckResult checkPrinted(const families::Identity& f, std::uint64_t seed = 1) {
    std::string problem;
    const std::optional<families::Identity> printed = tools::testing::withPrintedRightSide(
        f, formulas::formatIdentity(f, formulas::Format::Text), problem);
    EXPECT_TRUE(printed) << problem;
    return printed ? checkIdentity(*printed, seed) : CheckResult{};
}

std::vector<families::Term> termsOf(const families::Sum& sum) {
    std::vector<families::Term> terms(sum.count());
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, terms[t]);
    }
    return terms;
}

// The identity with its sum's terms changed by alter.
template <class Alter>
families::Identity withTerms(families::Identity identity, const Alter& alter) {
    std::vector<families::Term> terms = termsOf(*identity.sum);
    alter(terms);
    identity.sum = std::make_shared<families::ListedSum>(std::move(terms));
    return identity;
}

// The term without factors, or that of the factor f(m·x).
families::Term& termOf(std::vector<families::Term>& terms, int multiple) {
    for (families::Term& t : terms) {
        if (multiple == 0
                ? t.factors.empty()
                : !t.factors.empty() && t.factors[0].argument == families::multipleOfX(multiple)) {
            return t;
        }
    }
    ADD_FAILURE() << "no term of " << multiple << "x";
    return terms[0];
}

void addOne(families::Term& t) {
    t.coefficient.number += 1;
}

TEST(IdentityCheck, TheIdentitiesHoldToFarBelowTheBound) {
    const struct {
        const char* name;
        families::Identity formula;
    } cases[] = {
        {"sh^64", family(families::powerIdentity(Function::Sh, 64))},
        {"ch^33", family(families::powerIdentity(Function::Ch, 33))},
        {"sh^2", family(families::powerIdentity(Function::Sh, 2))},
        {"ch(x1)sh(x2)sh(x3)ch(x4)sh(x5)",
         family(families::productIdentity(std::vector<Function>{
             Function::Ch, Function::Sh, Function::Sh, Function::Ch, Function::Sh}))},
        {"ch^7 product", family(families::productIdentity(Function::Ch, 7))},
        {"th(x1)th(x2)", family(families::quotientIdentity(Function::Th, 2))},
        {"cth(x1)", family(families::quotientIdentity(Function::Cth, 1))},
    };
    for (const auto& c : cases) {
        // The description itself, and its text form read back.
        for (const CheckResult& result : {checkIdentity(c.formula, 1), checkPrinted(c.formula)}) {
            EXPECT_TRUE(result.passed) << c.name << ": " << result.largestRelativeError;
            EXPECT_EQ(result.points, kCheckPoints) << c.name;
            EXPECT_LT(result.largestRelativeError, 1e-38) << c.name;  // 128 correct bits
        }
    }
}

// sh^64 cancels the most: its terms reach 2^63 ch(64x) against a value near x^64.
TEST(IdentityCheck, PrecisionGrowsWithTheCancellation) {
    const CheckResult shallow = checkIdentity(family(families::powerIdentity(Function::Sh, 1)), 1);
    const CheckResult deep = checkIdentity(family(families::powerIdentity(Function::Sh, 64)), 1);
    EXPECT_EQ(shallow.precision, 160);
    EXPECT_GT(deep.precision, shallow.precision + 40);
}

// Each a hand-altered description: sh^4 = 1/8 (ch(4x) - 4ch(2x) + 3), and
// sh(x1)sh(x2)sh(x3) = 1/4 (sh(x1+x2+x3) - sh(x1+x2-x3) - sh(x1-x2+x3) + sh(x1-x2-x3)).
TEST(IdentityCheck, AWrongIdentityFails) {
    const families::Identity sh4 = family(families::powerIdentity(Function::Sh, 4));
    const families::Identity sh3 = family(families::productIdentity(Function::Sh, 3));
    const families::Identity th2 = family(families::quotientIdentity(Function::Th, 2));
    families::Identity halved = sh4;
    halved.denominator = 16;
    families::Identity otherKind = family(families::powerIdentity(Function::Ch, 4));
    otherKind.sum = sh4.sum;
    families::Identity swapped = th2;
    std::swap(swapped.sum, swapped.over);
    const struct {
        const char* name;
        families::Identity formula;
    } cases[] = {
        {"a constant off by one", withTerms(sh4, [](auto& terms) { addOne(termOf(terms, 0)); })},
        {"a coefficient off by one", withTerms(sh4, [](auto& terms) { addOne(termOf(terms, 2)); })},
        {"the common factor halved", halved},
        {"the other kind's identity", otherKind},
        {"one sign of one argument", withTerms(sh3,
                                               [](auto& terms) {
                                                   families::Argument& a =
                                                       terms.back().factors[0].argument;
                                                   a = a + families::indexedVariable(2).scaled(2);
                                               })},
        {"a term dropped", withTerms(sh3, [](auto& terms) { terms.pop_back(); })},
        {"the numerator and denominator swapped", swapped},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkIdentity(c.formula, 1);
        EXPECT_FALSE(result.passed) << c.name;
        EXPECT_GT(result.largestRelativeError, 1e-3) << c.name;
    }
}

TEST(IdentityCheck, WithoutMpfrNothingIsChecked) {
    const families::Identity sh2 = family(families::powerIdentity(Function::Sh, 2));
    const CheckResult result = checkIdentity(sh2, 1, kCheckPoints, "libmpfr-missing.so.0");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.points, 0);
    EXPECT_NE(result.unavailable.find("libmpfr-missing.so.0"), std::string::npos)
        << result.unavailable;
}

TEST(IdentityCheck, TheSeedChoosesThePoints) {
    const families::Identity f = family(families::powerIdentity(Function::Ch, 12));
    const CheckResult once = checkIdentity(f, 5);
    const CheckResult again = checkIdentity(f, 5);
    const CheckResult other = checkIdentity(f, 6);
    EXPECT_EQ(once.largestRelativeError, again.largestRelativeError);
    EXPECT_EQ(once.precision, again.precision);
    EXPECT_NE(once.largestRelativeError, other.largestRelativeError);
}

}  // namespace
namespace {

// ch^64 with its constant one too large: 1 against 2^63 ch(x)^64 at least, a relative error
// near 1e-19 at the smallest points. It lies between the bound and an obvious error, so
// that a bound looser than 1e-19 lets it pass.
families::Identity ch64WithTheConstantOneLarger(families::Identity f) {
    return withTerms(std::move(f), [](std::vector<families::Term>& terms) {
        families::Term& constant = termOf(terms, 0);
        // C(64, 32) / 2, the constant of ch^64 times 2^63.
        EXPECT_EQ(constant.coefficient.number, families::Rational(916312070471295267LL));
        addOne(constant);
    });
}

// sh(x1)sh(x2)sh(x3) with the last term's last sign turned: sh(x1-x2+x3) for sh(x1-x2-x3).
families::Identity sh3WithOneSignTurned(families::Identity f) {
    return withTerms(std::move(f), [](std::vector<families::Term>& terms) {
        families::Argument& a = terms.back().factors[0].argument;
        EXPECT_EQ(a, families::indexedVariable(1) - families::indexedVariable(2) -
                         families::indexedVariable(3));
        a = a + families::indexedVariable(3).scaled(2);
    });
}

// sh^3 with one term's argument in a variable the left side does not have, which the
// points do not give.
families::Identity sh3WithAStrangeVariable(families::Identity f) {
    return withTerms(std::move(f), [](std::vector<families::Term>& terms) {
        terms.back().factors[0].argument = families::Polynomial::variable(families::Variable("y"));
    });
}

}  // namespace

TEST(IdentityCheck, AnErrorJustAboveTheBoundFails) {
    const families::Identity ch64 = family(families::powerIdentity(Function::Ch, 64));
    const CheckResult result = checkIdentity(ch64WithTheConstantOneLarger(ch64), 1);
    EXPECT_FALSE(result.passed) << result.largestRelativeError;
    EXPECT_GT(result.largestRelativeError, kCheckBound);
    // Near zero, where ch^64 is smallest, the error is largest: 5.8e-20 at seed 1's point
    // nearest zero (|x| about 0.14), under 5e-23 if no point came below 1/2.
    EXPECT_GT(result.largestRelativeError, 1e-21);
    EXPECT_LT(result.largestRelativeError, 1e-17);
    // The bound stands between this error and the correct identity's.
    EXPECT_LT(checkIdentity(ch64, 1).largestRelativeError, kCheckBound);
}

// The command's verdict as a user meets it: the report line and the exit status, with a
// wrong identity put in the place of the one the command built.
TEST(CheckVerdict, AFailedCheckEndsTheCommandWithStatusOne) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        FormulaCommand::IdentityToCheck identityToCheck;
        int status;
        const char* verdict;  // the end of the report line
    } cases[] = {
        {"ch^64 as built",
         {"power", "ch", "64", "--check"},
         FormulaCommand::asBuilt,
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
        {"a variable without a value",
         {"product", "sh", "3", "--check"},
         sh3WithAStrangeVariable,
         1,
         "largest relative error inf, bound 1e-30, FAILED\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        const int status =
            FormulaCommand(MpfrLibrary::kName, c.identityToCheck).run(c.args, out, err);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(err.str(), "");
        const std::string line = out.str();
        EXPECT_EQ(line.rfind("check ", 0), 0u) << line;
        ASSERT_GE(line.size(), std::string(c.verdict).size());
        EXPECT_EQ(line.substr(line.size() - std::string(c.verdict).size()), c.verdict);
    }
}

namespace {

// The expression with its first reduced term taken away: what a reduction that loses a term
// would print.
families::Identity withoutTheFirstTerm(families::Identity identity) {
    return withTerms(std::move(identity), [](auto& terms) { terms.erase(terms.begin()); });
}

// The identity with 7/3 added to its sum: for an antiderivative another antiderivative.
families::Identity withAConstantAdded(families::Identity identity) {
    return withTerms(std::move(identity), [](auto& terms) {
        terms.push_back(families::Term{families::Rational(7, 3), {}});
    });
}

// An engineer's expression is checked against itself as read, its left side a sum that may
// cancel to nothing (sh x ch x - sh 2x / 2 is 0, sh^2 - ch^2 is -1, sh x - sh x reads as 0),
// and a reduction that loses a term or gains one fails.
TEST(CheckVerdict, AnExpressionIsCheckedAgainstItselfAsRead) {
    const struct {
        const char* expression;
        FormulaCommand::IdentityToCheck identityToCheck;
        int status;
    } cases[] = {
        {"sh(x)^3*ch(y)^2", FormulaCommand::asBuilt, 0},
        {"sh(a)*sh(b)+ch(a)*ch(b)", FormulaCommand::asBuilt, 0},
        {"sh(x)^2-ch(x)^2", FormulaCommand::asBuilt, 0},
        {"sh(x)*ch(x)-sh(2x)/2", FormulaCommand::asBuilt, 0},
        {"sh(x)-sh(x)", FormulaCommand::asBuilt, 0},
        {"0*sh(x+y)", FormulaCommand::asBuilt, 0},
        {"sh(x)-sh(x)", withAConstantAdded, 1},
        {"V*cos(ωt+φ)*I*cos(ωt+φ-ψ)", FormulaCommand::asBuilt, 0},
        {"sh(x)^3*ch(y)^2", withoutTheFirstTerm, 1},
        {"V*cos(ωt+φ)*I*cos(ωt+φ-ψ)", withoutTheFirstTerm, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        std::ostringstream out, err;
        const int status = FormulaCommand(MpfrLibrary::kName, c.identityToCheck)
                               .run({"reduce", c.expression, "--check"}, out, err);
        EXPECT_EQ(status, c.status) << err.str();
        EXPECT_NE(out.str().find(c.status == 0 ? "passed\n" : "FAILED\n"), std::string::npos)
            << out.str();
    }
}

// The check's line names the command in one line, however the expression was laid out: the
// fuzzer found an expression over several lines echoed with its line ends.
TEST(CheckVerdict, TheCheckSaysTheCommandInOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"reduce", "sh(x)\n*ch(y)", "--check"}, "check reduce sh(x) *ch(y): "},
        {{"reduce", "\n\n sh(x)\r\n\t", "n", "--check"}, "check reduce sh(x) n: "},
        {{"integrate", "x*sh(x)\t", "x", "--check"}, "check integrate x*sh(x) x (its derivative"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        FormulaCommand(MpfrLibrary::kName).run(c.args, out, err);
        const std::string text = out.str();
        EXPECT_EQ(text.rfind(c.named, 0), 0u) << text << err.str();
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

// An antiderivative is checked through its derivative, which a constant added leaves alone
// and a term lost does not: ∫ sh^4 x dx = 3x/8 - sh 2x/4 + sh 4x/32, by parts
// ∫ t sin ωt dt = sin ωt/ω² - t cos ωt/ω, and a polynomial times a hyperbolic and a circular
// factor, whose terms each carry a power of (a²+1).
TEST(CheckVerdict, AnAntiderivativeIsCheckedThroughItsDerivative) {
    const struct {
        const char* expression;
        const char* variable;
        FormulaCommand::IdentityToCheck identityToCheck;
        int status;
    } cases[] = {
        {"sh(x)^4", "x", FormulaCommand::asBuilt, 0},
        {"sh(x)^4", "x", withAConstantAdded, 0},
        {"sh(x)^4", "x", withoutTheFirstTerm, 1},
        {"t*sin(ω*t)", "t", FormulaCommand::asBuilt, 0},
        {"t*sin(ω*t)", "t", withoutTheFirstTerm, 1},
        {"V*I*cos(ω*t+φ)*cos(ω*t+φ-ψ)", "t", FormulaCommand::asBuilt, 0},
        {"x^3*ch(a*x+b)*sin(x)", "x", FormulaCommand::asBuilt, 0},
        {"x^3*ch(a*x+b)*sin(x)", "x", withoutTheFirstTerm, 1},
        {"sh(y)*ch(x)^2", "x", FormulaCommand::asBuilt, 0},
        // Denominators whose common multiple would run to thousands of digits stay each
        // with its term.
        {"x^16*sh(x)^32*sin(x)^32", "x", FormulaCommand::asBuilt, 0},
        {"x^16*sh(x)^32*sin(x)^32", "x", withoutTheFirstTerm, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        std::ostringstream out, err;
        const int status = FormulaCommand(MpfrLibrary::kName, c.identityToCheck)
                               .run({"integrate", c.expression, c.variable, "--check"}, out, err);
        EXPECT_EQ(status, c.status) << err.str();
        const std::string line = out.str();
        EXPECT_EQ(line.rfind(std::string("check integrate ") + c.expression + " " + c.variable +
                                 " (its derivative in " + c.variable + "): ",
                             0),
                  0u)
            << line;
        EXPECT_NE(line.find(c.status == 0 ? "passed\n" : "FAILED\n"), std::string::npos) << line;
    }
}

}  // namespace
