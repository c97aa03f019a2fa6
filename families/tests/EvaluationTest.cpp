#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "families/Builders.h"
#include "families/Evaluation.h"
#include "families/tests/PreciseEvaluation.h"

namespace families {
namespace {

TEST(EvaluationTest, ArgumentsGiveTheirCoefficientPerVariable) {
    EXPECT_EQ(argumentCoefficients(Argument::multipleOfX(7), 0), (std::vector<int>{7}));
    Argument a = Argument::sumOfVariables(4);
    a.negative = 0b1010;  // x2 and x4
    EXPECT_EQ(argumentCoefficients(a, 4), (std::vector<int>{0, 1, -1, 1, -1}));
    EXPECT_EQ(argumentCoefficients(Argument::variable(3), 5), (std::vector<int>{0, 0, 0, 1, 0, 0}));
}

// Both sides agree in long double to within rounding times the magnitudes the right side adds
// up (near a zero of the left side only that bound holds); a quotient's relative to its value.
// The bound allows double's rounding, since valgrind runs long double as double; one wrong
// term among the 2^5 is off by about 1/32 of the magnitude.
TEST(EvaluationTest, BothSidesAgreeInLongDoubleAtModerateSizes) {
    std::vector<Built> cases;
    for (const Function f : {Function::Sin, Function::Cos, Function::Sh, Function::Ch}) {
        cases.push_back(productIdentity(f, 6));
        cases.push_back(powerIdentity(f, 7));
        cases.push_back(expansionIdentity(f, 6));
        cases.push_back(multipleAngleIdentity(f, 5));
    }
    for (const Function f : {Function::Tg, Function::Ctg, Function::Th, Function::Cth}) {
        cases.push_back(quotientIdentity(f, 2));
    }
    std::uint64_t state = 7;
    for (const Built& built : cases) {
        ASSERT_TRUE(built.identity);
        for (int p = 0; p < 8; ++p) {
            const std::vector<double> drawn = testing::randomPoint(state);
            const std::vector<long double> point(drawn.begin(), drawn.end());
            const SideValues sides = evaluateSides(*built.identity, point);
            const long double scale =
                built.identity->over ? std::fabs(sides.left) : sides.magnitude;
            EXPECT_LE(static_cast<double>(std::fabs(sides.right - sides.left) / scale), 1e-13);
            if (!built.identity->over) {
                EXPECT_GE(sides.magnitude * (1 + 1e-13L), std::fabs(sides.right));
            }
        }
    }
}

}  // namespace
}  // namespace families
