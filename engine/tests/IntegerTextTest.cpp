/*
 * Pins how engine::readIntegerText turns a text into a number and how engine::coefficientText
 * writes powers of two. The reading cases are a table of text and value that runs through one
 * parameterised test; overlong inputs and the powers have tests of their own. A text that cannot
 * be read to its end still gives a value, not an error, so the table fixes that value too.
 */
#include "engine/IntegerText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/CoefficientText.h"

namespace {

struct IntegerCase {
    std::string text;
    // Expected values go up to 0xFFFFFFFF, more than a signed 32-bit integer holds.
    long long value;

    // Without it the test names would print the object's raw bytes.
    friend void PrintTo(const IntegerCase& c, std::ostream* out) {
        *out << '"' << c.text << "\" -> " << c.value;
    }
};

class IntegerTextReading : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextReading, ReadsAsTheNumberFieldsDo) {
    EXPECT_EQ(engine::readIntegerText(GetParam().text), GetParam().value) << GetParam().text;
}

// The cut-off looks at the value before the next digit is taken: 214748364 equals 0xCCCCCCC and
// does not exceed it, so "2147483649" gets its tenth digit, while 999999999 exceeds it and takes
// no more.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTextReading,
    ::testing::Values(
        // plain numbers, signs and leading spaces
        IntegerCase{"", 0}, IntegerCase{"0", 0}, IntegerCase{"7", 7}, IntegerCase{"11", 11},
        IntegerCase{"-3", -3}, IntegerCase{"+12", 12}, IntegerCase{"   5", 5},
        IntegerCase{" -5", -5}, IntegerCase{"-", 0}, IntegerCase{"+", 0}, IntegerCase{" ", 0},
        IntegerCase{"007", 7},
        // reading stops early: the digits so far, without the sign
        IntegerCase{"7x", 7}, IntegerCase{"-5x", 5}, IntegerCase{"5 ", 5}, IntegerCase{"-5 ", 5},
        IntegerCase{"abc", 0}, IntegerCase{"- 5", 0}, IntegerCase{"1.5", 1}, IntegerCase{"--5", 0},
        IntegerCase{"\xD0\x96", 0},
        // hexadecimal prefixes
        IntegerCase{"$C", 12}, IntegerCase{"$D", 13}, IntegerCase{"$c", 12}, IntegerCase{"x1F", 31},
        IntegerCase{"X10", 16}, IntegerCase{"0x10", 16}, IntegerCase{"0XfF", 255},
        IntegerCase{"-$A", -10}, IntegerCase{"-$Ag", 10}, IntegerCase{"$", 0}, IntegerCase{"0x", 0},
        IntegerCase{"$G", 0}, IntegerCase{"$-5", 0}, IntegerCase{" +0x7", 7},
        // decimal cut-off: no further digit once the value exceeds 0xCCCCCCC
        IntegerCase{"214748364", 214748364}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"2147483649", 2147483649LL}, IntegerCase{"-2147483649", -2147483649LL},
        IntegerCase{"999999999", 999999999}, IntegerCase{"9999999999", 999999999},
        IntegerCase{"-9999999999", 999999999}, IntegerCase{"2147483649123", 2147483649LL},
        // hexadecimal cut-off: no further digit once the value exceeds 0xFFFFFFF
        IntegerCase{"$FFFFFFF", 0xFFFFFFF}, IntegerCase{"$FFFFFFFF", 0xFFFFFFFFLL},
        IntegerCase{"$FFFFFFFFF", 0xFFFFFFFFLL}, IntegerCase{"-$FFFFFFFFFF", 0xFFFFFFFFLL},
        IntegerCase{"$10000000", 0x10000000}, IntegerCase{"$100000000", 0x10000000}));

TEST(IntegerTextReading, OverlongNumbersReadAsTheirLeadingDigits) {
    const std::string longDigits(100000, '9');
    // Eight nines are below the cut-off and admit a ninth; nine nines are above it, so the
    // remaining digits add nothing.
    EXPECT_EQ(engine::readIntegerText(longDigits), 999999999);
    EXPECT_EQ(engine::readIntegerText("$" + std::string(100000, 'F')), 0xFFFFFFFFLL);
}

TEST(CoefficientText, IsTwoToTheNMinusOneByDoubling) {
    // Indexed by n; 0 and 1 both give 1, and the doubling shows from n = 2 on.
    const char* expected[] = {"1",  "1",   "2",   "4",   "8",    "16",  "32",
                              "64", "128", "256", "512", "1024", "2048"};
    for (int n = 0; n <= 12; ++n) {
        EXPECT_EQ(engine::coefficientText(n), expected[n]) << n;
    }
    EXPECT_EQ(engine::coefficientText(-7), "1");
    EXPECT_EQ(engine::coefficientText(65), "18446744073709551616");  // past 64 bits, still exact
}

}  // namespace
