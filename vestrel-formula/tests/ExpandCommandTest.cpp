#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

struct Case {
    std::vector<std::string> args;
    std::string out;  // the line, without its newline
};

// The addition theorems sh(x+y) = sh x ch y + ch x sh y and tg 2x = 2 tg x/(1 - tg²x) in
// every format as each writes sums and quotients; the family command "expand sh 2" beside
// them keeps its own meaning.
TEST(ExpandCommand, WritesTheExpansionInEveryFormat) {
    const std::vector<Case> cases = {
        {{"expand", "sh(x+y)"}, "sh(x)ch(y)+sh(y)ch(x)"},
        {{"expand", "sh(x+y)", "--identity"}, "sh(x+y) = sh(x)ch(y)+sh(y)ch(x)"},
        {{"expand", "sh(2x)", "--identity", "--format", "unicode"}, "sh(2x) = 2·sh(x)·ch(x)"},
        {{"expand", "ch(2x)", "--internal"}, "2ch^2(x)-1"},
        {{"expand", "sh(x+y)", "--format", "python"}, "sinh(x)*cosh(y) + sinh(y)*cosh(x)"},
        {{"expand", "tg(2x)"}, "(2tg(x))/(-tg^2(x)+1)"},
        {{"expand", "tg(2x)", "--format", "c"}, "(2*tan(x))/(-pow(tan(x),2) + 1)"},
        {{"expand", "th(x+y)", "--latex"},
         "\\frac{\\operatorname{th}(x)+\\operatorname{th}(y)}{\\operatorname{th}(x)"
         "\\operatorname{th}(y)+1}"},
        {{"expand", "th(x+y)", "--internal"}, "(th(x)+th(y))/(th(x)th(y)+1)"},
        {{"expand", "2sh(x)ch(x)-sh(2x)", "--identity"}, "2sh(x)ch(x)-sh(2x) = 0"},
        {{"expand", "sh", "2"}, "sh(x1)ch(x2)+ch(x1)sh(x2)"},
    };
    for (const Case& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 0) << c.args[1] << o.err;
        EXPECT_EQ(o.out, c.out + "\n") << c.args[1];
        EXPECT_EQ(o.err, "") << c.args[1];
    }
}

// --check evaluates the expression as read and its expansion with MPFR at random points.
TEST(ExpandCommand, ChecksBothSidesAtRandomPoints) {
    const char* expressions[] = {"sh(2x+3y)",
                                 "cos(a+b+c)^3*sin(a-2b)",
                                 "th(3x)+cth(2y)",
                                 "tg(a+b+c)",
                                 "V*cos(\u03c9t+\u03c6)*I*cos(\u03c9t+\u03c6-\u03c8)",
                                 "sh(x+1)*ch(x-2)"};
    for (const char* e : expressions) {
        const FormulaRun o = runFormulaCommand({"expand", e, "--check", "--seed", "7"});
        EXPECT_EQ(o.status, 0) << e << o.err;
        EXPECT_NE(o.out.find(", passed\n"), std::string::npos) << e << o.out;
    }
}

TEST(ExpandCommand, RefusalsAreOneLineWithStatusTwo) {
    const std::vector<Case> cases = {
        {{"expand", "sh(x/2)"},
         "expand takes whole multiples of the variables in an argument, not 1/2·x in sh(...): "
         "name the part a variable of its own"},
        {{"expand", "sh(2x+y"}, "expected \")\" after \"sh(2x+y\" at column 8"},
        {{"expand", "cth(x-x)"},
         "the expression divides by zero: a cotangent of 0 or a quotient whose denominator "
         "cancels"},
        {{"expand", "sh(64a+64b+64c)"},
         "expand would make about 274625 terms; it makes at most 262144"},
        // 15 bases: the sum over k = 1..15 of 2^(k+1) (1 + 1.5k), 3·2^14 (1 + 1.5·15) and 1.
        {{"expand", "sh(a+b+c+d+e+f+g+h+i+j+k+l+m+n+o)"},
         "expand would write about 4038659 symbols into the terms it makes on the way; it writes "
         "at most 2097152"},
        {{"expand", "sh(65x)"}, "expand takes multiples up to 64, not 65·x in sh(...)"},
        {{"expand", "sh"}, "expand sh needs N, a whole number from 1 to 16"},
    };
    for (const Case& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 2) << c.out;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "vestrel-formula: " + c.out + "\n");
    }
}

}  // namespace
