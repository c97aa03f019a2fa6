#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/Builders.h"
#include "formulas/Format.h"
#include "testsupport/FormulaProgram.h"
#include "tools/IdentityCheck.h"

namespace {

using families::Function;

families::Identity family(families::Built built) {
    EXPECT_TRUE(built.identity) << built.refusal;
    return built.identity ? *built.identity : families::Identity{};
}

// The heaviest case of each family through the command, as a user runs it: the products of
// 16 factors and the addition theorems of 16 arguments (32768 terms), the powers and
// multiples of 64, whose cancellation (sin^64 near x^64, cos(64x) against terms of 10^23)
// the precision outgrows.
TEST(FamilyCheck, TheHeaviestCaseOfEachFamilyPasses) {
    const std::vector<std::vector<std::string>> commands = {
        {"product", "sin", "16"},
        {"product", "cos", "16"},
        {"product", "cos", "sin", "sin", "cos", "sin", "cos", "sin", "sin", "cos", "sin", "cos",
         "cos", "sin", "sin", "cos", "sin"},
        {"power", "sin", "64"},
        {"power", "cos", "64"},
        {"quotient", "tg", "2"},
        {"quotient", "ctg", "2"},
        {"expand", "sin", "16"},
        {"expand", "cos", "16"},
        {"expand", "sh", "16"},
        {"expand", "ch", "16"},
        {"multiple", "sin", "64"},
        {"multiple", "cos", "64"},
        {"multiple", "sh", "64"},
        {"multiple", "ch", "64"},
    };
    for (std::vector<std::string> args : commands) {
        args.push_back("--check");
        const FormulaRun run = runFormulaCommand(args);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(", passed\n"), std::string::npos) << run.out;
    }
}

// sin^64 at x near 1/64 is near 2^-384 beside terms near 1: the precision grows by as much.
TEST(FamilyCheck, PrecisionGrowsWithTheCircularCancellation) {
    const CheckResult sine =
        checkIdentity(family(families::powerIdentity(Function::Sin, 64)),
                      formulas::formatIdentity(family(families::powerIdentity(Function::Sin, 64)),
                                               formulas::Format::Text),
                      1);
    EXPECT_TRUE(sine.passed);
    EXPECT_GT(sine.precision, 160 + 200);
    EXPECT_LT(sine.largestRelativeError, 1e-38);
}

// Wrong right sides of the new shapes fail: the hyperbolic signs on a circular product, a
// lost minus of an addition theorem, an exponent or a coefficient off by one, one unit in
// the 24th digit of cos(64x)'s largest coefficient (which a reading in double would lose).
TEST(FamilyCheck, AWrongCircularIdentityFails) {
    const families::Identity cosine64 = family(families::multipleAngleIdentity(Function::Cos, 64));
    std::string offByOne = formulas::formatIdentity(cosine64, formulas::Format::Text);
    const std::size_t at = offByOne.find("260324519118652707962880cos^46");
    ASSERT_NE(at, std::string::npos);
    offByOne[at + 23] = '1';
    const struct {
        const char* name;
        families::Identity formula;
        std::string right;
        double least;  // the error at least
    } cases[] = {
        {"the hyperbolic signs", family(families::productIdentity(Function::Sin, 2)),
         "1/2 (cos(x1+x2)-cos(x1-x2))", 1e-3},
        {"sh for sin", family(families::productIdentity(Function::Sin, 2)),
         "1/2 (ch(x1-x2)-ch(x1+x2))", 1e-3},
        {"a minus lost", family(families::expansionIdentity(Function::Cos, 2)),
         "cos(x1)cos(x2)+sin(x1)sin(x2)", 1e-3},
        {"an exponent off by one", family(families::multipleAngleIdentity(Function::Sin, 3)),
         "sin(x) (4cos^3(x)-1)", 1e-3},
        {"sin^2 as cos^2", family(families::powerIdentity(Function::Sin, 2)), "1/2 (cos(2x)+1)",
         1e-3},
        {"tg over tg", family(families::quotientIdentity(Function::Tg, 2)),
         "(tg(x1)+tg(x2))/(tg(x1)+tg(x2))", 1e-3},
        {"one in 2.6e23", cosine64, offByOne, 1e-26},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkIdentity(c.formula, c.right, 1);
        EXPECT_TRUE(result.problem.empty()) << c.name << ": " << result.problem;
        EXPECT_FALSE(result.passed) << c.name;
        EXPECT_GT(result.largestRelativeError, c.least) << c.name;
    }
}

TEST(FamilyCheck, AnExponentMustBeAWholeNumber) {
    const families::Identity cosine2 = family(families::multipleAngleIdentity(Function::Cos, 2));
    EXPECT_TRUE(checkIdentity(cosine2, "2cos^2(x)-1", 1).passed);
    EXPECT_TRUE(checkIdentity(cosine2, "2cos(x)cos(x)-1", 1).passed);
    for (const std::string right : {"2cos^(x)-1", "2cos^0(x)-1", "2cos^256(x)-1", "2cos^-2(x)-1",
                                    "2cos^99999999999999999999(x)-1", "2cos^2x-1"}) {
        const CheckResult result = checkIdentity(cosine2, right, 1);
        EXPECT_FALSE(result.passed) << right;
        EXPECT_FALSE(result.problem.empty()) << right;
    }
}

}  // namespace
