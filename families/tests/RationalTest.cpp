/*
 * Checks that Rational reduces to lowest terms with a positive denominator and that its arithmetic
 * and order are exact. Two tables cover signs, zero, reduction and small fractions; a random test
 * then sends large operands to Python in one batch and compares the answers field by field.
 * Results are compared mostly as text, so a value that is right but not reduced fails as well.
 */
#include "families/Rational.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "families/tests/PythonOracle.h"
#include "families/tests/RandomIntegers.h"

namespace families {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Rational and outside the unnamed one. Failure messages then show the fraction.
void PrintTo(const Rational& value, std::ostream* out) {
    *out << value.text();
}

namespace {

Integer fromText(std::string_view text) {
    const std::optional<Integer> value = Integer::fromDecimal(text);
    // An ASSERT macro needs a function returning void, so a bad literal is recorded here and the
    // test goes on with a default Integer.
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Integer());
}

Rational fraction(std::string_view numerator, std::string_view denominator) {
    return Rational(fromText(numerator), fromText(denominator));
}

TEST(RationalTest, LowestTermsWithAPositiveDenominator) {
    struct ReductionCase {
        std::string_view numerator;
        std::string_view denominator;
        std::string_view text;
        bool isInteger;
    };
    // The long values sit at machine-word edges. -9223372036854775808 is -2^63, whose negation
    // does not fit a signed 64-bit integer, so dividing it by -1 must give 2^63 without overflow.
    // The next row is 2^128/2^64 = 2^64, and the last divides 2^128-1 by the common factor 3.
    const ReductionCase cases[] = {
        {"6", "8", "3/4", false},
        {"6", "-8", "-3/4", false},
        {"-6", "-8", "3/4", false},
        {"0", "-7", "0", true},
        {"-10", "5", "-2", true},
        {"-9223372036854775808", "-9223372036854775808", "1", true},
        {"9223372036854775808", "-6", "-4611686018427387904/3", false},
        {"-9223372036854775808", "-1", "9223372036854775808", true},
        {"340282366920938463463374607431768211456", "18446744073709551616", "18446744073709551616",
         true},
        {"3", "340282366920938463463374607431768211455",
         "1/113427455640312821154458202477256070485", false},
    };
    for (const ReductionCase& c : cases) {
        const Rational value = fraction(c.numerator, c.denominator);
        EXPECT_EQ(value.text(), c.text) << c.numerator << '/' << c.denominator;
        EXPECT_EQ(value.isInteger(), c.isInteger) << c.numerator << '/' << c.denominator;
        // Checked apart from the text, and for zero too: 0/-7 must also end with a positive
        // denominator.
        EXPECT_EQ(value.denominator().sign(), 1) << c.numerator << '/' << c.denominator;
    }
    // A default Rational is zero, and one made from an Integer alone is written without a
    // denominator.
    EXPECT_EQ(Rational().text(), "0");
    EXPECT_EQ(Rational(Integer(-5)).text(), "-5");
}

TEST(RationalTest, ArithmeticAndOrderOfSmallFractions) {
    struct ArithmeticCase {
        Rational a;
        Rational b;
        std::string_view sum;
        std::string_view difference;
        std::string_view product;
        std::string_view quotient;
        int order;
    };
    // Worked by hand; 1/6 + 1/10 reduces by the denominators' common 2 only after the sum.
    const ArithmeticCase cases[] = {
        {fraction("1", "6"), fraction("1", "10"), "4/15", "1/15", "1/60", "5/3", 1},
        {fraction("1", "2"), fraction("1", "3"), "5/6", "1/6", "1/6", "3/2", 1},
        {fraction("-3", "4"), fraction("3", "4"), "0", "-3/2", "-9/16", "-1", -1},
        {fraction("5", "1"), fraction("-2", "1"), "3", "7", "-10", "-5/2", 1},
        {fraction("2", "3"), fraction("4", "6"), "4/3", "0", "4/9", "1", 0},
        {fraction("-1", "3"), fraction("-1", "2"), "-5/6", "1/6", "1/6", "2/3", 1},
        {fraction("0", "1"), fraction("-7", "9"), "-7/9", "7/9", "0", "0", 1},
    };
    for (const ArithmeticCase& c : cases) {
        const std::string label = c.a.text() + " and " + c.b.text();
        EXPECT_EQ((c.a + c.b).text(), c.sum) << label;
        EXPECT_EQ((c.a - c.b).text(), c.difference) << label;
        EXPECT_EQ((c.a * c.b).text(), c.product) << label;
        EXPECT_EQ((c.a / c.b).text(), c.quotient) << label;
        // The result of <=> can only be compared with zero, so it is turned into -1, 0 or 1 to
        // match the table.
        EXPECT_EQ((c.a <=> c.b) < 0 ? -1 : ((c.a <=> c.b) > 0 ? 1 : 0), c.order) << label;
        // Equality has to agree with the ordering: 2/3 and 4/6 compare as equal in both.
        EXPECT_EQ(c.a == c.b, c.order == 0) << label;
    }
    Rational value = fraction("1", "3");
    // The object is its own right operand here, so each operator must cope with its argument
    // changing while the result is written. The value goes 1/3, 2/3, 4/9, 0.
    value += value;
    value *= value;
    EXPECT_EQ(value.text(), "4/9");
    value -= value;
    EXPECT_TRUE(value.isZero());
    Rational negated = fraction("2", "7");
    // Negating in place must match unary minus and leave the sign in the numerator: 2/7 becomes -2
    // over 7.
    negated.negate();
    EXPECT_EQ(negated, -fraction("2", "7"));
    EXPECT_EQ(negated.sign(), -1);
    EXPECT_EQ(negated.numerator(), Integer(-2));
    EXPECT_EQ(negated.denominator(), Integer(7));
}

// Random fractions of up to 2000 bits, often with a common factor to take out, against
// fractions.Fraction, all in one run of python3.
TEST(RationalTest, AgreesWithPythonFractionsOnRandomOperands) {
    // A fixed seed gives the same operands in each run, so a failing question can be reproduced.
    std::mt19937_64 random(7031);
    constexpr int kCases = 300;
    std::vector<std::vector<testing::RandomInteger>> operands;
    std::vector<std::string> questions;
    for (int i = 0; i < kCases; ++i) {
        // Two groups of three: numerator, denominator and a common factor for x, then the same for
        // y. Numerators are drawn with a limit of 2000 bits, the other numbers with 600.
        std::vector<testing::RandomInteger> six;
        std::string question;
        for (int k = 0; k < 6; ++k) {
            // Denominators and common factors small as often as large, and never zero.
            const bool nonzero = k == 1 || k == 2 || k == 4 || k == 5;
            testing::RandomInteger number =
                testing::randomInteger(random, k == 0 || k == 3 ? 2000 : 600);
            if (nonzero && number.limbs.empty()) {
                // A drawn zero becomes 1 or -1, as the sign drawn with it is kept.
                number.limbs.push_back(1);
            }
            question += (k == 0 ? "" : " ") + number.hexText();
            six.push_back(std::move(number));
        }
        operands.push_back(std::move(six));
        questions.push_back(question);
    }
    const std::vector<std::string> answers = testing::askPython(VESTREL_RATIONAL_ORACLE, questions);
    // Must stop the test here: the oracle returns no answers on failure, and the loop below
    // indexes them by question.
    ASSERT_EQ(answers.size(), questions.size());
    for (int i = 0; i < kCases; ++i) {
        const std::vector<testing::RandomInteger>& six = operands[static_cast<std::size_t>(i)];
        // The common factor is multiplied into both parts, so the constructor has to take it out
        // again. Denominators and factors may be negative, which also exercises the sign rule.
        const Rational x(six[0].value() * six[2].value(), six[1].value() * six[2].value());
        const Rational y(six[3].value() * six[5].value(), six[4].value() * six[5].value());
        const std::vector<std::string> expected = testing::splitWords(answers[i]);
        // A fatal check, because the comparison loop takes its length from the answer and indexes
        // the seven actual fields with it.
        ASSERT_EQ(expected.size(), 7u) << answers[i];
        // The difference of the two comparisons is 1, 0 or -1 for greater, equal or less.
        const std::string order = std::to_string((x > y) - (x < y));
        // The fields stand in the order of the oracle's reply: x, y, sum, difference, product,
        // quotient, order. When y is zero no division is made and a dash stands in the quotient's
        // place.
        const std::vector<std::string> actual = {x.text(),       y.text(),
                                                 (x + y).text(), (x - y).text(),
                                                 (x * y).text(), y.isZero() ? "-" : (x / y).text(),
                                                 order};
        for (std::size_t field = 0; field < expected.size(); ++field) {
            EXPECT_EQ(actual[field], expected[field])
                << "field " << field << " of " << questions[i];
        }
    }
}

}  // namespace
}  // namespace families
