/*
 * Checks Integer against fixed CPython results, against values whose answer is known by
 * construction, and against a live run of python3. Table operands travel as decimal text: fromText
 * reads them, apply carries out the named operation, and the result is compared both as an Integer
 * and as text. The first comparison depends on a value within 64 bits having a single form, since
 * equality tells the two forms apart. The random tests start from fixed seeds, so a failure comes
 * back on the next run.
 */
#include "families/Integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "families/tests/AllocationCount.h"
#include "families/tests/PythonOracle.h"
#include "families/tests/RandomIntegers.h"

namespace families {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Integer's own
// namespace. Moved into the unnamed namespace below, it would no longer be found, and failures
// would not show decimals.
void PrintTo(const Integer& value, std::ostream* out) {
    *out << value.decimalText();
}

namespace {

// A refused text is recorded as a failure that does not stop the test, and a default Integer takes
// its place, so the remaining rows of a table still run.
Integer fromText(std::string_view text) {
    const std::optional<Integer> value = Integer::fromDecimal(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Integer());
}

// Maps the operation column of the table to Integer's operators and static functions. What matches
// no name reaches the shift at the end, so a new operation needs its own branch.
Integer apply(const Integer& a, std::string_view operation, const Integer& b) {
    if (operation == "+") {
        return a + b;
    }
    if (operation == "-") {
        return a - b;
    }
    if (operation == "*") {
        return a * b;
    }
    if (operation == "/") {
        return a / b;
    }
    if (operation == "%") {
        return a % b;
    }
    // Floor and truncation differ only when the signs differ and the division leaves a remainder:
    // -7 by 2 truncates to -3 and floors to -4, while -8 by 2 is -4 either way.
    if (operation == "floor") {
        return Integer::divideFloor(a, b);
    }
    if (operation == "gcd") {
        return Integer::gcd(a, b);
    }
    // The count passes through int64 to unsigned, so the right operand of a shift row must be
    // small and not negative. The largest in the table is 1000.
    return a << static_cast<unsigned>(b.toInt64());
}

// The views point at string literals, which outlive the table. The expected text is also compared
// with decimalText's output, so it must be written just as that prints: no leading zeros, no plus,
// no "-0".
struct OperationCase {
    std::string_view a;
    std::string_view operation;
    std::string_view b;
    std::string_view expected;
};

// The expectations are CPython's (the truncating division as abs(a) // abs(b) with the sign).
// Comparing with the value read from the expected text also checks that a result within
// 64 bits went back into the object: the two forms of one value are not equal.
TEST(IntegerTest, OperationsAcrossTheSixtyFourBitEdgeAndTheLimbs) {
    // Many operands sit next to 2^63, 2^64 or 2^96, where a carry, a borrow or a change of form
    // takes place. For example, 2^96 - 1 plus 1 carries through 96 bits. The row dividing 2^192 +
    // 1 by 2^96 + 1 gives 2^96 - 1 with remainder 2, because (2^96 + 1)(2^96 - 1) = 2^192 - 1. The
    // lowest int64 appears with -1 because its negation, 2^63, no longer fits in 64 bits.
    const OperationCase cases[] = {
        {"9223372036854775807", "+", "1", "9223372036854775808"},
        {"-9223372036854775808", "-", "1", "-9223372036854775809"},
        {"-9223372036854775808", "*", "-1", "9223372036854775808"},
        {"-9223372036854775808", "/", "-1", "9223372036854775808"},
        {"-9223372036854775808", "%", "-1", "0"},
        {"9223372036854775808", "+", "-1", "9223372036854775807"},
        {"-9223372036854775809", "+", "1", "-9223372036854775808"},
        {"18446744073709551615", "*", "18446744073709551615",
         "340282366920938463426481119284349108225"},
        {"79228162514264337593543950335", "+", "1", "79228162514264337593543950336"},
        {"79228162514264337593543950336", "-", "1", "79228162514264337593543950335"},
        {"79228162514264337593543950335", "*", "79228162514264337593543950335",
         "6277101735386680763835789423049210091073826769276946612225"},
        {"-340282366920938463463374607431768211456", "+", "340282366920938463463374607431768211456",
         "0"},
        {"-7", "/", "2", "-3"},
        {"-7", "%", "2", "-1"},
        {"7", "/", "-2", "-3"},
        {"7", "%", "-2", "1"},
        {"-7", "floor", "2", "-4"},
        {"7", "floor", "-2", "-4"},
        {"-8", "floor", "2", "-4"},
        {"7", "floor", "2", "3"},
        {"1267650600228229401496703205376", "/", "-3", "-422550200076076467165567735125"},
        {"1267650600228229401496703205376", "%", "-3", "1"},
        {"-1267650600228229401496703205376", "%", "3", "-1"},
        {"-1267650600228229401496703205376", "floor", "3", "-422550200076076467165567735126"},
        {"1267650600228229401496703205376", "floor", "-18446744073709551616", "-68719476736"},
        {"6277101735386680763835789423207666416102355444464034512897", "/",
         "79228162514264337593543950337", "79228162514264337593543950335"},
        {"6277101735386680763835789423207666416102355444464034512897", "%",
         "79228162514264337593543950337", "2"},
        // Long division whose last quotient digit is first estimated one too large.
        {"340282366841710300967557013909786329088", "/", "79228162514264337600603900863",
         "4294967294"},
        {"340282366841710300967557013909786329088", "%", "79228162514264337600603900863",
         "79228162502388825054382954366"},
        {"-730750819005733825943552717307251779668338016256", "/", "118842243771396506396758376448",
         "-6148914694099828734"},
        {"-730750819005733825943552717307251779668338016256", "%", "118842243771396506396758376448",
         "-118842243752949762331638759424"},
        {"-9223372036854775808", "/", "9223372036854775808", "-1"},
        {"-9223372036854775808", "/", "18446744073709551616", "0"},
        {"0", "gcd", "0", "0"},
        {"0", "gcd", "-5", "5"},
        {"-12", "gcd", "18", "6"},
        {"-9223372036854775808", "gcd", "0", "9223372036854775808"},
        {"-9223372036854775808", "gcd", "-9223372036854775808", "9223372036854775808"},
        {"1267650600228229401496703205376", "gcd", "55340232221128654848", "18446744073709551616"},
        {"-1606938044258990275541962092341162602522202993782792835301376", "gcd", "0",
         "1606938044258990275541962092341162602522202993782792835301376"},
        {"147808829414345923316083210206383297601", "gcd",
         "847544348798892439652940749688313000363032576", "717897987691852588770249"},
        {"1", "<<", "63", "9223372036854775808"},
        {"-1", "<<", "63", "-9223372036854775808"},
        {"-1", "<<", "64", "-18446744073709551616"},
        {"3", "<<", "100", "3802951800684688204490109616128"},
        {"0", "<<", "1000", "0"},
        {"-4611686018427387904", "<<", "1", "-9223372036854775808"},
    };
    for (const OperationCase& c : cases) {
        const Integer result = apply(fromText(c.a), c.operation, fromText(c.b));
        EXPECT_EQ(result, fromText(c.expected)) << c.a << ' ' << c.operation << ' ' << c.b;
        // Compared as text too, since the check above reads the expectation through fromDecimal,
        // and a reading error shared by both sides could hide there.
        EXPECT_EQ(result.decimalText(), c.expected) << c.a << ' ' << c.operation << ' ' << c.b;
    }
}

TEST(IntegerTest, ConstructionFromEachIntegerType) {
    // Unsigned, because 2^127 is one more than the largest signed __int128.
    constexpr unsigned __int128 kTwoTo127 = static_cast<unsigned __int128>(1) << 127;
    EXPECT_EQ(Integer(std::numeric_limits<long long>::min()).decimalText(), "-9223372036854775808");
    EXPECT_EQ(Integer(std::numeric_limits<unsigned long long>::max()).decimalText(),
              "18446744073709551615");
    EXPECT_EQ(Integer(kTwoTo127).decimalText(), "170141183460469231731687303715884105728");
    // Equality tells the two forms apart, so a small value given in 128 bits must end in the same
    // form as one given as an int.
    EXPECT_EQ(Integer(static_cast<unsigned __int128>(5)), Integer(5));
    // 2^63 has the bit pattern of the lowest int64. Were it taken as signed, it would compare
    // below 2^63 - 1 instead of above it.
    EXPECT_TRUE(Integer(std::uint64_t{1} << 63) > Integer(std::numeric_limits<long long>::max()));
}

TEST(IntegerTest, DecimalTextRefusesAllButDigitsAndOneLeadingMinus) {
    // The minus counts only once and in front, and a digit must follow it. The last text is two
    // bytes outside ASCII, so the reader must not take anything but '0' to '9' for a digit.
    for (std::string_view text :
         {"", "-", "+1", " 1", "1 ", "1-", "--1", "0x10", "1e5", "\xd9\xa1"}) {
        EXPECT_FALSE(Integer::fromDecimal(text).has_value()) << text;
    }
    // Zero has no sign, so "-0" must equal plain 0. Leading zeros make a text long without making
    // the value large, and the result must still take the 64-bit form to equal 42.
    EXPECT_EQ(fromText("-0"), Integer(0));
    EXPECT_EQ(fromText("000000000000000000000000000042"), Integer(42));
    // The limit counts digits and leaves out the sign: the longest run of nines passes with a
    // minus in front, and one more nine is refused.
    const std::string longest(Integer::kMaxDecimalDigits, '9');
    EXPECT_TRUE(Integer::fromDecimal(longest).has_value());
    EXPECT_TRUE(Integer::fromDecimal("-" + longest).has_value());
    EXPECT_FALSE(Integer::fromDecimal(longest + "9").has_value());
}

TEST(IntegerTest, LargeValuesSurviveTheDecimalRoundTrip) {
    // 10^k - 1, 10^k and -10^k, up to 60 digits across every place within a chunk of nine,
    // and beyond that a sample up to 3000 digits.
    Integer power = 1;
    for (int digits = 1; digits <= 3000; ++digits) {
        // Multiplied before the skip below, so that power stays 10^digits even in rounds that
        // check nothing. At digits = 3 it is 1000, and power - 1 is 999.
        power *= 10;
        // Past 60, the multiples of 101 remain: 101, 202 and so on up to 2929. As 101 leaves 2
        // when divided by 9, successive samples still land on different places within a chunk of
        // nine.
        if (digits > 60 && digits % 101 != 0) {
            continue;
        }
        for (const Integer& value : {power - 1, power, -power}) {
            const std::string text = value.decimalText();
            // Compares an optional with a value. An empty optional equals no value, so a refusal
            // fails here as well.
            EXPECT_EQ(Integer::fromDecimal(text), value) << text;
        }
        const std::string text = power.decimalText();
        // Checked against a text built without Integer, because errors in writing and reading that
        // cancel each other would pass the round trip.
        EXPECT_EQ(text, "1" + std::string(static_cast<std::size_t>(digits), '0'));
    }
}

TEST(IntegerTest, QueriesOfSizeSignAndValue) {
    struct QueryCase {
        std::string_view value;
        int sign;
        std::uint64_t bitLength;
        bool fitsInt64;
        double estimate;
    };
    // The bit length is the magnitude's, so it does not decide fitsInt64 by itself: -2^63 and 2^63
    // both have 64 bits, and only the negative one fits. The estimates can be compared exactly:
    // 2^63 - 1 rounds up to 2^63 as a double, and the other values are doubles already.
    const QueryCase cases[] = {
        {"0", 0, 0, true, 0.0},
        {"-1", -1, 1, true, -1.0},
        {"9223372036854775807", 1, 63, true, 9223372036854775807.0},
        {"-9223372036854775808", -1, 64, true, -9223372036854775808.0},
        {"9223372036854775808", 1, 64, false, 9223372036854775808.0},
        {"-18446744073709551616", -1, 65, false, -18446744073709551616.0},
        {"1267650600228229401496703205376", 1, 101, false, 0x1p100},
    };
    for (const QueryCase& c : cases) {
        const Integer value = fromText(c.value);
        EXPECT_EQ(value.sign(), c.sign) << c.value;
        EXPECT_EQ(value.bitLength(), c.bitLength) << c.value;
        EXPECT_EQ(value.fitsInt64(), c.fitsInt64) << c.value;
        EXPECT_EQ(value.toDouble(), c.estimate) << c.value;
        // Squaring the sign gives 1 for a nonzero value and 0 for zero, which is the sign of the
        // absolute value.
        EXPECT_EQ(value.abs().sign(), c.sign * c.sign) << c.value;
        EXPECT_EQ(value.isZero(), c.sign == 0) << c.value;
    }
    EXPECT_TRUE(Integer(1).isOne());
    EXPECT_FALSE(Integer(-1).isOne());
    EXPECT_EQ(Integer(-42).toInt64(), -42);
    // 2^1024 is the first power of two beyond the range of a double, so the conversion must give
    // infinity.
    EXPECT_EQ((Integer(1) << 1024).toDouble(), std::numeric_limits<double>::infinity());
}

TEST(IntegerTest, ValuesWithinSixtyFourBitsNeverAllocate) {
    // A third of the int64 range leaves room for the sum and the doubling below, and b * b is
    // about 1.5e12, so the results up to the second count stay within 64 bits.
    const Integer a = std::numeric_limits<std::int64_t>::max() / 3;
    const Integer b = -1234567;
    const std::size_t before = testing::allocationCount();
    Integer sum = a + b;
    const Integer copy = sum;
    // Takes twice the value from itself, which leaves its negation; the expectation on sum below
    // relies on this.
    sum -= copy * Integer(2);
    const Integer product = b * b;
    const Integer::Division division = Integer::divideTruncating(a, b);
    // The product is 1234567 squared and the other operand 3 · 1234567. As 3 does not divide
    // 1234567, the common divisor is 1234567.
    const Integer common = Integer::gcd(product, Integer(1234567 * 3));
    const Integer shifted = b << 20;
    const bool ordered = product < a && -a < b;
    // Read before any expectation runs, so that allocations made by the test framework cannot
    // enter the count.
    const std::size_t during = testing::allocationCount() - before;
    // The control: a * a is near 9.5e36 and needs more than 64 bits. A counter that never moved
    // would satisfy the zero above but not this.
    const Integer large = a * a;
    const std::size_t afterLarge = testing::allocationCount() - before;

    EXPECT_EQ(during, 0u);
    EXPECT_GT(afterLarge, during) << "the count sees a value beyond 64 bits";
    EXPECT_EQ(sum, -copy);
    EXPECT_EQ(common, Integer(1234567));
    EXPECT_EQ(division.quotient * b + division.remainder, a);
    EXPECT_EQ(shifted, Integer(-1234567LL * 1048576));
    EXPECT_TRUE(ordered);
    EXPECT_FALSE(large.fitsInt64());
}

// Each operation on random operands of up to 2000 bits against CPython's integers, all in one
// run of python3.
// Long operands whose greatest common divisor is known without computing one: g·y and
// g·(y+1) share g alone, as y and y+1 share nothing; neighbouring Fibonacci numbers share
// nothing and take Euclid the most steps for their size, each quotient 1.
TEST(IntegerTest, GreatestCommonDivisorsOfLongOperandsWithKnownFactors) {
    std::mt19937_64 random(20270315);
    const int sizes[][2] = {{70, 3000}, {2000, 2000}, {5000, 80}, {64, 64}, {12000, 9000}};
    for (const auto& [factorBits, restBits] : sizes) {
        // The absolute value plus 1 makes g and y at least 1. A zero would make the products zero,
        // and a negative g could never equal the divisor, which is not negative.
        const Integer g = testing::randomInteger(random, factorBits).value().abs() + 1;
        const Integer y = testing::randomInteger(random, restBits).value().abs() + 1;
        EXPECT_EQ(Integer::gcd(g * y, g * (y + 1)), g) << factorBits << " " << restBits;
        // The same pair swapped, with one operand negative: neither order nor sign may change the
        // divisor.
        EXPECT_EQ(Integer::gcd(-(g * (y + 1)), g * y), g) << factorBits << " " << restBits;
    }
    Integer previous = 1;
    Integer current = 1;
    for (int k = 2; k <= 20000; ++k) {
        // The sum is computed before current is overwritten, and previous receives the old
        // current: (1, 1) becomes (1, 2), then (2, 3). At k = 20000 the numbers have nearly 14000
        // bits.
        previous = std::exchange(current, current + previous);
        if (k == 100 || k == 1000 || k == 20000) {
            EXPECT_EQ(Integer::gcd(current, previous), Integer(1)) << k;
            const Integer g = fromText(std::string(300, '7'));
            // Multiplying neighbours by g leaves g as their whole common divisor, and the
            // quotients in Euclid's steps stay the same, so the long run of steps is repeated on
            // longer operands.
            EXPECT_EQ(Integer::gcd(g * previous, g * current), g) << k;
        }
    }
}

TEST(IntegerTest, AgreesWithCPythonOnRandomOperands) {
    std::mt19937_64 random(20240611);
    std::vector<testing::RandomInteger> operands;
    std::vector<unsigned> shifts;
    std::vector<std::string> questions;
    constexpr int kCases = 800;
    for (int i = 0; i < 2 * kCases; ++i) {
        // Case i uses operands 2i and 2i + 1, hence twice as many operands as cases.
        operands.push_back(testing::randomInteger(random, 2000));
    }
    for (int i = 0; i < kCases; ++i) {
        // Shifts run from 0 to 199. They come from the same generator after the operands, so
        // changing kCases changes the shifts too.
        shifts.push_back(static_cast<unsigned>(random() % 200));
        questions.push_back(operands[2 * i].hexText() + ' ' + operands[2 * i + 1].hexText() + ' ' +
                            std::to_string(shifts.back()));
    }
    const std::vector<std::string> answers = testing::askPython(VESTREL_INTEGER_ORACLE, questions);
    // Fatal, because the loop below indexes the answers by case number.
    ASSERT_EQ(answers.size(), questions.size());
    for (int i = 0; i < kCases; ++i) {
        const Integer a = operands[2 * i].value();
        const Integer b = operands[2 * i + 1].value();
        const std::vector<std::string> expected = testing::splitWords(answers[i]);
        // Twelve words are compared as text and the thirteenth is the double. The order in which
        // actual is filled must follow the order of the words in the answer.
        ASSERT_EQ(expected.size(), 13u) << answers[i];
        std::vector<std::string> actual = {a.decimalText(), b.decimalText(), (a + b).decimalText(),
                                           (a - b).decimalText(), (a * b).decimalText()};
        if (b.isZero()) {
            // A zero divisor has no quotient, remainder or floor. Three dashes hold their places,
            // so the fields after them keep their positions.
            actual.insert(actual.end(), {"-", "-", "-"});
        } else {
            const Integer::Division division = Integer::divideTruncating(a, b);
            actual.insert(actual.end(),
                          {division.quotient.decimalText(), division.remainder.decimalText(),
                           Integer::divideFloor(a, b).decimalText()});
        }
        actual.push_back(Integer::gcd(a, b).decimalText());
        actual.push_back((a << shifts[i]).decimalText());
        actual.push_back(std::to_string(a.bitLength()));
        // Gives -1, 0 or 1 for less, equal or greater.
        actual.push_back(std::to_string((a > b) - (a < b)));
        for (std::size_t field = 0; field + 1 < expected.size(); ++field) {
            EXPECT_EQ(actual[field], expected[field])
                << "field " << field << " of " << questions[i];
        }
        // A dash in the last word means there is no double to compare with. Operands of up to 2000
        // bits can lie far beyond a double's range, which ends at 2^1024.
        if (expected.back() != "-") {
            // Faithful rounding: within one unit in the last place of the nearest double.
            const double nearest = std::strtod(expected.back().c_str(), nullptr);
            // The allowance is between one and two units in the last place. At 1.5 it is one and a
            // half, so the neighbouring double passes and the next one does not. At zero the match
            // must be exact.
            EXPECT_LE(std::abs(a.toDouble() - nearest), std::abs(nearest) * 0x1p-52)
                << questions[i];
        }
        // Reads Python's decimal text rather than our own, so fromDecimal is checked without
        // leaning on decimalText.
        EXPECT_EQ(Integer::fromDecimal(expected[0]), a) << questions[i];
    }
}

}  // namespace
}  // namespace families
