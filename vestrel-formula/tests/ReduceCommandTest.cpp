/*
 * Runs the built program's reduce command and compares its output, error text and exit status with
 * expected ones. The tables pair the arguments with one expected line, which is the formula where
 * the command succeeds and the message where it is refused. A last case reads the whole output of
 * a large product and measures its layout instead of its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

struct Case {
    std::vector<std::string> args;
    std::string out;  // the line, without its newline
};

// The addition theorem ch(a+b) read back from its product form, and a power of a cosine
// with named variables (V·I over R, ωt+φ), in every format as each writes sums.
TEST(ReduceCommand, WritesTheReductionInEveryFormat) {
    const std::string sum = "sh(a)*sh(b)+ch(a)*ch(b)";
    const std::string power = "V/R*cos(\u03c9t+\u03c6)^2";
    // Words given apart, as in sh (a) * sh(b), are read as one expression. A common denominator
    // moves to the front, so 3/4*sh(x/2) becomes 1/4 (3sh(1/2x)). The internal format leaves that
    // front fraction out: sh(x)^2*sin(y) is half of the line expected for it.
    const std::vector<Case> cases = {
        {{"reduce", sum}, "ch(a+b)"},
        {{"reduce", sum, "--identity"}, "sh(a)sh(b)+ch(a)ch(b) = ch(a+b)"},
        {{"reduce", sum, "--identity", "--format", "unicode"},
         "sh(a)\u00b7sh(b) + ch(a)\u00b7ch(b) = ch(a+b)"},
        {{"reduce", sum, "--identity", "--latex"},
         "\\operatorname{sh}(a)\\operatorname{sh}(b)+\\operatorname{ch}(a)\\operatorname{ch}(b) = "
         "\\operatorname{ch}(a+b)"},
        {{"reduce", "sh", "(a)", "*", "sh(b)"}, "1/2 (ch(a+b)-ch(a-b))"},
        {{"reduce", power}, "1/2 (R^-1Vcos(2t\u03c9+2\u03c6)+R^-1V)"},
        {{"reduce", power, "--format", "unicode"},
         "1\u20442 (R\u207b\u00b9V\u00b7cos(2t\u03c9+2\u03c6) + R\u207b\u00b9V)"},
        {{"reduce", power, "--latex"},
         "\\frac{1}{2}\\left(R^{-1}V\\cos(2t{\\omega}+2{\\varphi})+R^{-1}V\\right)"},
        {{"reduce", power, "--format", "c"},
         "(pow(R,-1)*V*cos(2*t*omega+2*phi) + pow(R,-1)*V)/2.0"},
        {{"reduce", power, "--format", "python"},
         "fsum((R**(-1)*V*cos(2*t*omega+2*phi), R**(-1)*V))/2"},
        {{"reduce", "sh(x)^2*sin(y)", "--internal"}, "ch(2x)sin(y)-sin(y)"},
        {{"reduce", "3/4*sh(x/2)"}, "1/4 (3sh(1/2x))"},
        {{"reduce", "sh(x)-sh(x)", "--identity"}, "0 = 0"},
    };
    for (const Case& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 0) << c.args[1] << o.err;
        EXPECT_EQ(o.out, c.out + "\n") << c.args[1];
        EXPECT_EQ(o.err, "") << c.args[1];
    }
}

TEST(ReduceCommand, BadExpressionsAndRefusalsAreOneLineWithStatusTwo) {
    // Here out is what the error stream holds after the program's name. Columns count from 1:
    // sh(2x+y has 7 characters, so the missing parenthesis is at 8. The refused power has C(71,7)
    // = 1329890705 monomials, those of degree 64 in eight variables.
    const std::vector<Case> cases = {
        {{"reduce"}, "reduce needs an expression, such as 'sh(x)*ch(y)'"},
        {{"reduce", "sh(2x+y"}, "expected \")\" after \"sh(2x+y\" at column 8"},
        {{"reduce", "tg(x)*sin(x)"},
         "reduce takes sh, ch, sin and cos, not tg: a tangent or cotangent is a quotient, which "
         "no sum of single functions equals"},
        {{"reduce", "(a+b+c+d+e+f+g+h)^64"},
         "power of about 1329890705 terms after \"(a+b+c+d+e+f+g+h)\" at column 18; an "
         "expansion makes at most 262144"},
    };
    for (const Case& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 2) << c.out;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "vestrel-formula: " + c.out + "\n");
    }
}

// The display of a reduction with arguments of fifteen monomials: every source line within
// 100 characters, the arguments broken between their monomials.
TEST(ReduceCommand, DisplayBreaksLongArguments) {
    const FormulaRun o = runFormulaCommand(
        {"reduce",
         "sh(x1+x2)*ch(x2-x3)*sh(x3+x4)*ch(x4-x5)*sh(x5+x6)*ch(x6-x7)*sh(x7+x8)*ch(x8-x9)*sh(x9+"
         "x10)*ch(x10-x11)*sh(x11+x12)*ch(x12+x1)*sh(x13)*ch(x14)*sh(x15+x1)*ch(x16-x2)",
         "--format", "latex-display"});
    ASSERT_EQ(o.status, 0) << o.err;
    std::size_t longest = 0;
    std::size_t start = 0;
    for (std::size_t end = o.out.find('\n'); end != std::string::npos;
         start = end + 1, end = o.out.find('\n', start)) {
        // end is the position of the newline, so the length leaves the newline out; the loop stops
        // when no newline is left.
        longest = std::max(longest, end - start);
    }
    EXPECT_LE(longest, 100u);
    // 32768 terms in displays of 1024.
    std::size_t displays = 0;
    for (std::size_t at = o.out.find("\\begin{align*}"); at != std::string::npos;
         at = o.out.find("\\begin{align*}", at + 1)) {
        ++displays;
    }
    // A product of 16 functions gives 2^15 = 32768 terms, and 32768/1024 is 32.
    EXPECT_EQ(displays, 32u);
}

}  // namespace
