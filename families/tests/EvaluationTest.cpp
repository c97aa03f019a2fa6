#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "families/Builders.h"
#include "families/Evaluation.h"
#include "families/tests/PreciseEvaluation.h"

namespace families {
namespace {

Point pointOfNames(std::vector<std::pair<const char*, long double>> values) {
    Point point;
    for (const auto& [name, value] : values) {
        point.values.emplace_back(Variable(name), value);
    }
    return point;
}

// Each variable at a power of ten shows its coefficient in the argument's value as a digit.
TEST(EvaluationTest, ArgumentsGiveTheirCoefficientPerVariable) {
    const Point x = pointOfNames({{"x", 1}});
    EXPECT_EQ(polynomialValue(multipleOfX(7), x), 7);
    EXPECT_EQ(polynomialValue(multipleOfX(-3), pointOfNames({{"x", 0.5}})), -1.5);
    const Point tens =
        pointOfNames({{"x", 1e6}, {"x1", 1}, {"x2", 10}, {"x3", 100}, {"x4", 1000}, {"x5", 1e4}});
    const Argument signedSum = indexedVariable(1) - indexedVariable(2) + indexedVariable(3) -
                               indexedVariable(4);  // x2 and x4 with a minus
    EXPECT_EQ(polynomialValue(signedSum, tens), 1 - 10 + 100 - 1000);
    EXPECT_EQ(polynomialValue(sumOfIndexedVariables(4), tens), 1111);
    EXPECT_EQ(polynomialValue(indexedVariable(3), tens), 100);
    // x3 alone: x and the others give nothing; a variable the point does not give is 0.
    EXPECT_EQ(polynomialValue(indexedVariable(3), x), 0);
    EXPECT_EQ(polynomialValue(sumOfIndexedVariables(6), tens), 11111);
    // Rational coefficients and powers: x^2/2 - 3/4 at x = 2.
    const Argument rational =
        Polynomial::variable(Variable::x(), Rational(1, 2)) * Polynomial::variable(Variable::x()) -
        Polynomial::constant(Rational(3, 4));
    EXPECT_EQ(polynomialValue(rational, pointOfNames({{"x", 2}})), 1.25);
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
            const Point point = testing::pointOf(testing::randomPoint(state));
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
