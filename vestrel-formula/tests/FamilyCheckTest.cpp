#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/Builders.h"
#include "families/ListedSum.h"
#include "families/Sum.h"
#include "formulas/Format.h"
#include "testsupport/FormulaProgram.h"
#include "vestrel-formula/FormulaCommand.h"
#include "vestrel-formula/IdentityCheck.h"

namespace {

using families::Function;

families::Identity family(families::Built built) {
    EXPECT_TRUE(built.identity) << built.refusal;
    return built.identity ? *built.identity : families::Identity{};
}

// The identity with its sum's terms changed by alter.
template <class Alter>
families::Identity withTerms(families::Identity identity, const Alter& alter) {
    std::vector<families::Term> terms(identity.sum->count());
    for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
        identity.sum->term(t, terms[t]);
    }
    alter(terms);
    identity.sum = std::make_shared<families::ListedSum>(std::move(terms));
    return identity;
}

// Every factor of every term as its function's twin in the other family.
void turnFamily(std::vector<families::Term>& terms) {
    for (families::Term& t : terms) {
        for (families::Factor& f : t.factors) {
            f.function = families::twinOf(f.function);
        }
    }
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
    const CheckResult sine = checkIdentity(family(families::powerIdentity(Function::Sin, 64)), 1);
    EXPECT_TRUE(sine.passed);
    EXPECT_GT(sine.precision, 160 + 200);
    EXPECT_LT(sine.largestRelativeError, 1e-38);
}

// Wrong right sides of the new shapes fail, each a hand-altered description: the hyperbolic
// signs on a circular product, a lost minus of an addition theorem, an exponent or a
// coefficient off by one, one unit in the 24th digit of cos(64x)'s largest coefficient (which
// an evaluation in double would lose).
TEST(FamilyCheck, AWrongCircularIdentityFails) {
    const families::Identity sin2 = family(families::productIdentity(Function::Sin, 2));
    // sin·sin with the sum of sh·sh = 1/2 (ch(x1+x2) - ch(x1-x2)) in circular names.
    families::Identity hyperbolicSigns =
        withTerms(family(families::productIdentity(Function::Sh, 2)), turnFamily);
    hyperbolicSigns.left = sin2.left;
    hyperbolicSigns.family = sin2.family;
    families::Identity sinSquaredAsCosSquared = family(families::powerIdentity(Function::Sin, 2));
    sinSquaredAsCosSquared.sum = family(families::powerIdentity(Function::Cos, 2)).sum;
    families::Identity tgOverTg = family(families::quotientIdentity(Function::Tg, 2));
    tgOverTg.over = tgOverTg.sum;
    const families::Integer largest = *families::Integer::fromDecimal("260324519118652707962880");
    const struct {
        const char* name;
        families::Identity formula;
        double least;  // the error at least
    } cases[] = {
        {"the hyperbolic signs", hyperbolicSigns, 1e-3},
        {"sh for sin", withTerms(sin2, turnFamily), 1e-3},
        {"a minus lost",
         withTerms(family(families::expansionIdentity(Function::Cos, 2)),
                   [](std::vector<families::Term>& terms) {
                       for (families::Term& t : terms) {
                           t.coefficient.number = t.coefficient.number.abs();
                       }
                   }),
         1e-3},
        {"an exponent off by one",
         withTerms(family(families::multipleAngleIdentity(Function::Sin, 3)),
                   [](std::vector<families::Term>& terms) {
                       int raised = 0;
                       for (families::Term& t : terms) {
                           for (families::Factor& f : t.factors) {
                               raised += f.exponent == 2 ? 1 : 0;
                               f.exponent += f.exponent == 2 ? 1 : 0;
                           }
                       }
                       EXPECT_EQ(raised, 1);  // 4cos^2(x) - 1 becomes 4cos^3(x) - 1
                   }),
         1e-3},
        {"sin^2 as cos^2", sinSquaredAsCosSquared, 1e-3},
        {"tg over tg", tgOverTg, 1e-3},
        {"one in 2.6e23",
         withTerms(family(families::multipleAngleIdentity(Function::Cos, 64)),
                   [&](std::vector<families::Term>& terms) {
                       int changed = 0;
                       for (families::Term& t : terms) {
                           if (t.coefficient.number.abs() == families::Rational(largest) &&
                               t.factors.size() == 1 && t.factors[0].exponent == 46) {
                               t.coefficient.number += t.coefficient.isNegative() ? -1 : 1;
                               ++changed;
                           }
                       }
                       EXPECT_EQ(changed, 1);
                   }),
         1e-26},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkIdentity(c.formula, 1);
        EXPECT_FALSE(result.passed) << c.name;
        EXPECT_GT(result.largestRelativeError, c.least) << c.name;
    }
}

}  // namespace
