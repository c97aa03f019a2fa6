#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/ExpressionReader.h"
#include "families/ListedSum.h"
#include "families/tests/PlainText.h"

namespace families {
namespace {

// The terms as the tests' own writer sets them, in the order they first come: coefficient,
// its variables in variable order (Latin before Greek), then the factors by function (sh ch
// th cth sin cos tg ctg) and by argument, a larger multiple first.
std::string readTerms(const std::string& text) {
    const ReadExpression read = ExpressionReader().read(text);
    if (!read.terms) {
        return "refused: " + read.problem;
    }
    return testing::plainSum(ListedSum(*read.terms));
}

struct ReadCase {
    const char* text;
    const char* terms;  // worked out by hand
};

TEST(ExpressionReader, ReadsWhatEngineersType) {
    const ReadCase cases[] = {
        {"2x+y", "2x+y"},
        {"sh(x)^3", "sh^3(x)"},
        {"sh(x)**3", "sh^3(x)"},
        {"sh^3(x)", "sh^3(x)"},
        {"sh\u00b3(x)", "sh^3(x)"},
        {"sh\u00b9\u00b2(x)", "sh^12(x)"},
        {"sh^2(x)^3", "sh^6(x)"},
        {"sinh(x)*cosh(y)+tanh(z)-coth(t)", "sh(x)ch(y)+th(z)-cth(t)"},
        {"tan(x) + cot(y) + tg(z) + ctg(t)", "tg(x)+ctg(y)+tg(z)+ctg(t)"},
        {"3 sh(x) ch(y)", "3sh(x)ch(y)"},
        {"3\u00b7sh(x)\u00d7ch(y)", "3sh(x)ch(y)"},
        {"ch(y)*sh(x)", "sh(x)ch(y)"},
        {"sh(x)*sh(x)*sh(x)", "sh^3(x)"},
        {"sh(x)sh(2x)", "sh(2x)sh(x)"},
        {"(sh(x)+ch(y))^2", "sh^2(x)+2sh(x)ch(y)+ch^2(y)"},
        {"(sh(x)-1)(sh(x)+1)", "sh^2(x)-1"},
        {"V*I*cos(\u03c9t+\u03c6)", "IVcos(t\u03c9+\u03c6)"},
        {"omega*t + phi", "t\u03c9+\u03c6"},
        {"chi + theta + eta", "\u03c7+\u03b8+\u03b7"},
        {"xy", "xy"},
        {"\u03c9t", "t\u03c9"},
        {"x1 x2 - x_2 + t_0 + t_max", "x1x2-x_2+t_0+t_max"},
        {"\u03c91 + \u03c6_0", "\u03c91+\u03c6_0"},
        {"V/R", "R^-1V"},
        {"x/2", "1/2x"},
        {"3/4*t", "3/4t"},
        {"x/2y", "1/2xy"},
        {"x^-2 + 2^10 + 2^-3", "x^-2+8193/8"},
        {"1.5x - 0.25", "3/2x-1/4"},
        {"-(x-y)", "-x+y"},
        {"x - -y", "x+y"},
        {"2*-x", "-2x"},
        {"x \u2212 y", "x-y"},
        {"sh(x/2+y)", "sh(1/2x+y)"},
        {"sh((x+y)^2)", "sh(x^2+2xy+y^2)"},
        {"sh(x)^0 + x^0", "2"},
        {"sh(x) - sh(x)", ""},
        {"sh(-x)", "sh(-x)"},
        {"x\u207b\u00b9", "x^-1"},
        {"\t sh(x)\n", "sh(x)"},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(readTerms(c.text), c.terms) << c.text;
    }
}

TEST(ExpressionReader, SaysWhereAndWhatIsWrong) {
    const std::string deep = std::string(65, '(') + "x" + std::string(65, ')');
    const ReadCase cases[] = {
        {"sh(2x+y", "expected \")\" after \"sh(2x+y\" at column 8"},
        {"sh(sh(x))",
         "function \"sh\" inside an argument after \"sh(\" at column 4: an argument is a "
         "polynomial in the variables"},
        {"x/sh(x)",
         "function \"sh\" in a denominator after \"x/\" at column 3: only numbers and "
         "variables divide"},
        {"x/(x+y)",
         "sum in a denominator after \"x/\" at column 3: only numbers and variables divide"},
        {"sec(x)",
         "unknown function \"sec\" at column 1; the functions are sh, ch, th, cth, sin, cos, "
         "tg, ctg (and sinh, cosh, tanh, coth, tan, cot)"},
        {"2*arcsin(x)",
         "unknown function \"arcsin\" after \"2*\" at column 3; the functions are sh, ch, th, "
         "cth, sin, cos, tg, ctg (and sinh, cosh, tanh, coth, tan, cot)"},
        {"sh x", "expected \"(\" after \"sh \" at column 4"},
        {"sinx", "expected \"(\" after \"sin\" at column 4"},
        {"sh(x))", "unexpected \")\" after \"sh(x)\" at column 6"},
        {"sh(x)+", "expected a term after \"sh(x)+\" at column 7"},
        {"*x", "unexpected \"*\" at column 1"},
        {"x/0", "division by zero after \"x/\" at column 3"},
        {"x/(y-y)", "division by zero after \"x/\" at column 3"},
        {"sh(x)^65", "exponent 65 after \"sh(x)^\" at column 7; exponents go up to 64"},
        // The line break after the exponent stays out of the one-line message.
        {"sh(x)^80\ncos(1)", "exponent 80 after \"sh(x)^\" at column 7; exponents go up to 64"},
        {"x\u2076\u2075", "exponent \u2076\u2075 after \"x\" at column 2; exponents go up to 64"},
        {"sh(x)^-1",
         "negative exponent after \"sh(x)^-\" at column 8: only numbers and variables divide"},
        {"(x+y)^-1",
         "negative exponent after \"(x+y)^-\" at column 8: only numbers and variables divide"},
        {"x^y", "expected a whole exponent after \"x^\" at column 3"},
        {"sh(x)^64*sh(x)",
         "power beyond the 64th after \"sh(x)^64\" at column 9; exponents go up to 64"},
        {"\u03c9$", "unexpected character \"$\" after \"\u03c9\" at column 2"},
        {"x\xff", "invalid UTF-8 byte \\xff after \"x\" at column 2"},
        {"x\u2603", "unexpected character U+2603 after \"x\" at column 2"},
        {"x\x01", "unexpected character \\x01 after \"x\" at column 2"},
        {"2 3", "unexpected number \"3\" after \"2 \" at column 3; write \"*\" between numbers"},
        {"1.", "expected a digit after \"1.\" at column 3"},
        {"", "the expression is empty"},
        {"  ", "the expression is empty"},
        {"(a+b+c+d+e+f+g+h)^64",
         "power of about 1329890705 terms after \"(a+b+c+d+e+f+g+h)\" at column 18; an "
         "expansion makes at most 262144"},
        {deep.c_str(),
         "parentheses nested deeper than 64 after \"\u2026((((((((((((((((((((((((\" at "
         "column 65"},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(readTerms(c.text), std::string("refused: ") + c.terms) << c.text;
    }
}

TEST(ExpressionReader, RefusesTooLongAndTooLargeInputs) {
    EXPECT_EQ(readTerms(std::string(4097, 'x')),
              "refused: the expression is 4097 bytes long; at most 4096 are read");
    EXPECT_EQ(readTerms(std::string(65, '9')),
              "refused: number of 65 digits at column 1; a number has at most 64");
    // Each power alone is small; their products are not.
    EXPECT_EQ(readTerms("(a+b+c+d+e)^9*(a+b+c+d+e)^9"),
              "refused: product of about 511225 terms after \"(a+b+c+d+e)^9\" at column "
              "14; an expansion makes at most 262144");
    // A coefficient of 13600 bits to the 64th power, found before it is made.
    EXPECT_EQ(readTerms("(" + std::string(64, '9') + "^64)^64"),
              "refused: coefficient of more than 65536 bits after \"\u2026" + std::string(20, '9') +
                  "^64)\" at column 70");
    // Sums are held to the bound as products are: denominators of 13568, 13491, 13523 and
    // 13475 bits (2^13568, 3^8512, 5^5824, 7^4800) make 54057 bits, one of 11^3904 (13505
    // bits) more.
    const std::string fourPowers =
        "((2^-53)^4)^64*x+((3^-19)^7)^64*x+((5^-13)^7)^64*x+((7^-15)^5)^64*x";
    EXPECT_EQ(readTerms(fourPowers).find("refused"), std::string::npos);
    EXPECT_EQ(readTerms(fourPowers + "+((11^-61))^64*x"),
              "refused: coefficient of more than 65536 bits after \"\u2026" +
                  fourPowers.substr(fourPowers.size() - 24) + "\" at column 68");
    // Products of 44100 products of terms each, within the bound one by one, add up to more
    // than the whole expression may take.
    const std::string square = "(a+b+c+d+e+f+g)^4*(a+b+c+d+e+f+g)^4";
    std::string squares = square;
    for (int k = 0; k < 12; ++k) {
        squares += "+" + square + "*x" + std::to_string(k);
    }
    EXPECT_EQ(readTerms(squares).substr(0, 59),
              "refused: expansion of more than 262144 products of terms af");
}

// Each sum of like terms with denominators of 16252 bits takes greatest common divisors of
// numbers that long: ten of them are read, forty are too long to collect. Names of 102 bytes
// weigh the products of a power of their sum, whose 31824 terms of single letters are read.
TEST(ExpressionReader, LongNumbersAndNamesWeighTheirWork) {
    std::string sum;
    for (int k = 0; k < 40; ++k) {
        sum += (k > 0 ? "+" : "") + ("((" + std::to_string(50001 + k) + "/60013)^64)^16*x");
        if (k == 9) {
            EXPECT_EQ(readTerms(sum).find("refused"), std::string::npos);
        }
    }
    const std::string refusal = readTerms(sum);
    const std::string said =
        "refused: arithmetic on long coefficients of more than 4194304 products of 64-bit words "
        "after \"";
    EXPECT_EQ(refusal.substr(0, said.size()), said);
    EXPECT_EQ(refusal.substr(refusal.size() - 37), "; the numbers are too long to collect");
    std::string letters;
    std::string names;
    for (char c = 'a'; c <= 'l'; ++c) {
        letters += std::string(c == 'a' ? "" : "+") + c;
        names += std::string(c == 'a' ? "" : "+") + c + "_" + std::string(100, c);
    }
    const ReadExpression read = ExpressionReader().read("(" + letters + ")^7");
    ASSERT_TRUE(read.terms) << read.problem;
    EXPECT_EQ(read.terms->size(), 31824u);  // C(12 + 7 - 1, 7)
    const std::string power = "(" + names + ")^7";
    EXPECT_EQ(readTerms(power),
              "refused: expansion of more than 262144 products of terms after "
              "\"\u2026" +
                  power.substr(power.size() - 26, 24) + "\" at column " +
                  std::to_string(power.size() - 1) + "; the expression is too large to expand");
}

}  // namespace
}  // namespace families
