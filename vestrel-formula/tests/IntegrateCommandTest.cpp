#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

struct Case {
    std::vector<std::string> args;
    std::string out;  // the line, without its newline
};

// ∫sh⁴x dx = 3x/8 − sh(2x)/4 + sh(4x)/32 and ∫t sin(ωt) dt = sin(ωt)/ω² − t cos(ωt)/ω as
// each format writes the integral and its antiderivative.
TEST(IntegrateCommand, WritesTheIntegralInEveryFormat) {
    const std::vector<Case> cases = {
        {{"integrate", "sh(x)^4", "x"}, "1/32 (sh(4x)-8sh(2x)+12x)"},
        {{"integrate", "sh(x)^4", "x", "--identity"},
         "\u222b(sh^4(x)) dx = 1/32 (sh(4x)-8sh(2x)+12x)"},
        {{"integrate", "t*sin(\u03c9*t)", "t", "--identity", "--format", "unicode"},
         "\u222b(t\u00b7sin(t\u03c9)) dt = \u03c9\u207b\u00b2\u00b7sin(t\u03c9) \u2212 "
         "t\u03c9\u207b\u00b9\u00b7cos(t\u03c9)"},
        {{"integrate", "sh(x)", "x", "--identity", "--latex"},
         "\\int\\left(\\operatorname{sh}(x)\\right)\\,dx = \\operatorname{ch}(x)"},
        {{"integrate", "sh(x)", "x", "--identity", "--format", "mathml"},
         "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>"
         "<mo>&#x222B;</mo><mrow><mo>(</mo><mi>sh</mi><mo>&#x2061;</mo><mo>(</mo><mi>x</mi>"
         "<mo>)</mo><mo>)</mo></mrow><mo>&#x2062;</mo><mi>d</mi><mi>x</mi><mo>=</mo><mrow>"
         "<mi>ch</mi><mo>&#x2061;</mo><mo>(</mo><mi>x</mi><mo>)</mo></mrow></mrow></math>"},
        {{"integrate", "sh(a*x)*sin(b*x)", "x", "--format", "c"},
         "-b/(pow(a,2)+pow(b,2))*sinh(a*x)*cos(b*x) + a/(pow(a,2)+pow(b,2))*cosh(a*x)*sin(b*x)"},
        {{"integrate", "5", "x"}, "5x"},
        // The display writes one term after the integral sign as the handbooks do, a sum in
        // parentheses that may open and close on different lines:
        // ∫(3 sh x + x cos x) dx = 3 ch x + x sin x + cos x.
        {{"integrate", "sh(x)^4", "x", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n"
         "\\int \\operatorname{sh}^{4}(x)\\,dx &= \\frac{1}{32}\\bigl(\\operatorname{sh}(4x)\n"
         "-8\\operatorname{sh}(2x)\n+12x\\bigr)\n\\end{align*}}"},
        {{"integrate", "3*sh(x)+x*cos(x)", "x", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n"
         "\\int\\bigl(3\\operatorname{sh}(x)\n+x\\cos(x)\\bigr)\\,dx &= "
         "3\\operatorname{ch}(x)\n+x\\sin(x)\n+\\cos(x)\n\\end{align*}}"},
    };
    for (const Case& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 0) << c.args[1] << o.err;
        EXPECT_EQ(o.out, c.out + "\n") << c.args[1];
        EXPECT_EQ(o.err, "") << c.args[1];
    }
}

TEST(IntegrateCommand, RefusalsAreOneLineWithStatusTwo) {
    const std::vector<Case> cases = {
        {{"integrate", "sh(x)"},
         "integrate needs an expression and its variable, such as 'sh(x)^2' x"},
        {{"integrate", "sh(x)", "2x"},
         "integrate's last word is the variable, such as x or t, not '2x'"},
        {{"integrate", "sh(x^2)", "x"}, "integrate takes arguments linear in x, and sh's has x^2"},
        {{"integrate", "x*(sh(x)+ch(y)+sin(z)+cos(w))^20", "x"},
         "integrate reduces the expression first, and reduce would make about 310024 terms "
         "before collecting them; it makes at most 262144"},
    };
    for (const Case& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 2) << c.args[1];
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "vestrel-formula: " + c.out + "\n");
    }
}

}  // namespace
