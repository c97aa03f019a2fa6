/*
 * Runs the factor command as a user would and compares its status, output and error text, for sums
 * that become products and for requests it refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

// ch a − ch b = 2 sh((a+b)/2) sh((a−b)/2) through the command line, with --check comparing
// both sides.
TEST(FactorCommand, WritesTheProductAndChecksIt) {
    const FormulaRun text = runFormulaCommand({"factor", "ch(a)-ch(b)", "--identity"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "ch(a)-ch(b) = 2sh(1/2a+1/2b)sh(1/2a-1/2b)\n");
    const FormulaRun latex = runFormulaCommand({"factor", "cos(x)+cos(y)", "--latex"});
    EXPECT_EQ(latex.out,
              "2\\cos(\\tfrac{1}{2}x+\\tfrac{1}{2}y)\\cos(\\tfrac{1}{2}x-\\tfrac{1}{2}y)\n");
    // The arguments x and 3y carry different multiples; of the report only the word "passed" is
    // looked for, and the whole output is shown if it is absent.
    const FormulaRun checked = runFormulaCommand({"factor", "sin(x)-sin(3y)", "--check"});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_NE(checked.out.find("passed"), std::string::npos) << checked.out;
}

TEST(FactorCommand, RefusalsAreOneLineWithStatusTwo) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"factor"},
         "factor needs a sum or difference of two like functions, such as "
         "'sh(x)+sh(y)'"},
        {{"factor", "sin(x)+cos(y)"}, "factor takes two like functions, not sin and cos"},
    };
    for (const auto& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        // The whole error text is compared, so the program's prefix and the single closing newline
        // count too, and a second line would fail.
        EXPECT_EQ(o.err, "vestrel-formula: " + c.err + "\n");
    }
}

}  // namespace
