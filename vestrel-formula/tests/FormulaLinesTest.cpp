/*
 * Runs the command on fixed and generated argument lists and compares exit status, stdout and
 * stderr with what is expected. One table pins exact lines for accepted input and another pins the
 * messages for refused input. Between them, a sweep takes products and powers of sh and ch through
 * each size up to the limits that the refusal messages quote. The tables read all three results
 * from runFormulaCommand, while the sweep compares only the string from formulaLine with one
 * assembled from the closed helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/ClosedForms.h"
#include "testsupport/FormulaProgram.h"

// What vestrel-formula prints for its arguments, through the command itself.

namespace {

// The line is stored without its final newline, which the loop adds. A case needs at least one
// argument, because a failed status check prints args[0].
struct GoodCase {
    std::vector<std::string> args;
    std::string line;
};

TEST(FormulaLines, PrintOneFormulaLine) {
    // A quick check for a new power of ch is x = 0, where ch is 1: 1/8 (4+3+1) = 1 for ch^4. In an
    // even power of sh the constant has half the middle binomial coefficient, C(12,6)/2 = 462 for
    // N = 12 and C(16,8)/2 = 6435 for N = 16. The rows also fix that leading zeros are accepted,
    // that an option may come before the command, and that a product may name a function for each
    // factor.
    const GoodCase cases[] = {
        {{"product", "sh", "3"}, "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))"},
        {{"product", "sh", "1"}, "sh(x1)"},
        {{"product", "ch", "2"}, "1/2 (ch(x1-x2)+ch(x1+x2))"},
        {{"power", "ch", "1"}, "ch(x)"},
        {{"power", "sh", "3"}, "1/4 (sh(3x)-3sh(x))"},
        {{"power", "ch", "4"}, "1/8 (4ch(2x)+3+ch(4x))"},
        {{"power", "sh", "0012"},
         "1/2048 (ch(12x)-12ch(10x)+66ch(8x)-220ch(6x)+495ch(4x)-792ch(2x)+462)"},
        {{"quotient", "th", "2"}, "(th(x1)+th(x2))/(cth(x1)+cth(x2))"},
        {{"quotient", "cth", "2"}, "(cth(x1)+cth(x2))/(th(x1)+th(x2))"},
        {{"quotient", "cth", "1"}, "cth(x1)"},
        {{"quotient", "th", "1", "--internal"}, "th(x1)"},
        {{"--internal", "product", "sh", "2"}, "cos(x1+x2)-cos(x1-x2)"},
        {{"power", "ch", "4", "--internal"}, "4cos(2x)+3+cos(4x)"},
        {{"power", "sh", "1", "--internal"}, "sin(x)"},
        {{"product", "sh", "2", "--latex"},
         "\\frac{1}{2}\\left(\\operatorname{ch}(x_{1}+x_{2})-\\operatorname{ch}(x_{1}-x_{2})"
         "\\right)"},
        {{"power", "sh", "3", "--latex"},
         "\\frac{1}{4}\\left(\\operatorname{sh}(3x)-3\\operatorname{sh}(x)\\right)"},
        {{"power", "ch", "1", "--latex"}, "\\operatorname{ch}(x)"},
        {{"product", "ch", "sh", "sh"},
         "1/4 (ch(x1+x2+x3)-ch(x1+x2-x3)-ch(x1-x2+x3)+ch(x1-x2-x3))"},
        {{"power", "sh", "2", "--format", "c"}, "(cosh(2*x) - 1)/2.0"},
        {{"power", "ch", "2", "--format=unicode"}, "1\u20442 (1 + ch(2x))"},
        {{"power", "sh", "16", "--internal"},
         "cos(16x)-16cos(14x)+120cos(12x)-560cos(10x)+1820cos(8x)-4368cos(6x)+8008cos(4x)-"
         "11440cos(2x)+6435"},
        {{"quotient", "th", "2", "--latex"},
         "\\frac{\\operatorname{th}(x_{1})+\\operatorname{th}(x_{2})}{\\operatorname{cth}(x_{1})+"
         "\\operatorname{cth}(x_{2})}"},
    };
    for (const GoodCase& c : cases) {
        const FormulaRun run = runFormulaCommand(c.args);
        EXPECT_EQ(run.status, 0) << c.args[0];
        // Equality with the newline included also rejects a second line or a missing line end.
        EXPECT_EQ(run.out, c.line + "\n");
        EXPECT_EQ(run.err, "");
    }
}

// Every product and power of sh and ch the command offers, against the closed forms:
// 2^(n-1) times the product or the power is the closed form's sum, so the text form is
// "1/2^(n-1) (sum)", or the sum alone for one factor, and the internal form is the sum.
TEST(FormulaLines, EveryProductAndPowerIsItsClosedForm) {
    // These must follow the command's own limits, which the refusal table below quotes as 1 to 16
    // and 1 to 64. Each added factor doubles a product's terms, so 16 factors already give 2^15 =
    // 32768 of them.
    constexpr int kLargestProduct = 16;
    constexpr int kLargestPower = 64;
    // Adds no parentheses, so for n > 1 the sum must bring its own: n = 3 gives "1/4 " followed by
    // "(sh(x1+x2+x3)-...)". One factor is split off because it would otherwise print as "1/1
    // sh(x1)".
    const auto textForm = [](const std::string& sum, int n) {
        return n == 1 ? sum : "1/" + closed::coefficient(n) + " " + sum;
    };
    for (const bool ch : {false, true}) {
        const std::string name = ch ? "ch" : "sh";
        for (int n = 1; n <= kLargestProduct; ++n) {
            const std::string factors = std::to_string(n);
            EXPECT_EQ(formulaLine({"product", name, factors}),
                      textForm(closed::productSum(ch, n), n))
                << name << " " << n;
            // The internal form has no fraction in front, so the terms are compared without
            // textForm.
            EXPECT_EQ(formulaLine({"product", name, factors, "--internal"}),
                      closed::productTerms(ch, n, closed::Names::Engine))
                << name << " " << n;
        }
        // At n = 64 the divisor is 2^63, one more than a signed 64-bit integer holds, so the top
        // of this range also exercises large coefficients.
        for (int n = 1; n <= kLargestPower; ++n) {
            const std::string power = std::to_string(n);
            EXPECT_EQ(formulaLine({"power", name, power}), textForm(closed::powerSum(ch, n), n))
                << name << " " << n;
            EXPECT_EQ(formulaLine({"power", name, power, "--internal"}),
                      closed::powerTerms(ch, n, closed::Names::Engine))
                << name << " " << n;
        }
    }
}

// Here args may be empty, as in the first case, so failures are labelled with the message instead
// of args[0].
struct BadCase {
    std::vector<std::string> args;
    std::string message;  // what stderr must contain
};

TEST(FormulaLines, BadInputIsOneLineOnStderrAndStatusTwo) {
    // Leading zeros do not widen the range: 00017 is refused as 17, yet quoted as typed. An
    // overlong argument is quoted by its first 40 characters and an ellipsis. The literal with
    // \x9b is split because a hex escape takes every hex digit that follows, so the 2 of "2J"
    // would become part of it.
    const BadCase cases[] = {
        {{},
         "give a command: product, power, quotient, expand, multiple, reduce, integrate or factor "
         "(see "
         "--help)"},
        {{"sum", "sh", "3"}, "unknown command 'sum'"},
        {{"sum\nproduct"}, "unknown command 'sum\\x0aproduct'"},  // stays on one line
        {{"product", "th", "2"}, "product takes sh, ch, sin or cos"},
        {{"quotient", "sh", "1"}, "quotient takes th, cth, tg or ctg"},
        {{"power"}, "power needs sh, ch, sin or cos"},
        {{"quotient"}, "quotient needs th, cth, tg or ctg"},
        {{"power", "sh"}, "power sh needs N, a whole number from 1 to 64"},
        {{"product", "ch"}, "product ch needs N, a whole number from 1 to 16"},
        {{"power", "sh", "65"}, "N must be a whole number from 1 to 64"},
        {{"product", "ch", "17"}, "N must be a whole number from 1 to 16"},
        {{"quotient", "th", "3"}, "N must be a whole number from 1 to 2"},
        {{"product", "sh", "0"}, "from 1 to 16"},
        {{"product", "sh", "-1"}, "from 1 to 16"},
        {{"product", "sh", "+3"}, "from 1 to 16"},
        {{"product", "sh", "3x"}, "from 1 to 16"},
        {{"product", "sh", "$3"}, "from 1 to 16"},
        {{"product", "sh", " 3"}, "from 1 to 16"},
        {{"product", "sh", "99999999999999999999"}, "from 1 to 16"},
        {{"product", "sh", "3", "4"},
         "unexpected argument '4'; product takes sh, ch, sin or cos and N"},
        {{"product", "sh", "00017"}, "from 1 to 16, not '00017'"},
        {{"product", "sh", "3", "--verbose"}, "unknown option '--verbose'"},
        {{"product", "sh", "3", "--internal", "--latex"}, "cannot be combined"},
        {{"sum\xc2\x85"
          "product"},
         "unknown command 'sum\\u0085product'"},  // C1 as UTF-8
        {{"sum\x9b"
          "2J"},
         "unknown command 'sum\\x9b2J'"},  // a stray C1 byte
        {{"product", std::string(5000, 'x')}, "not '" + std::string(40, 'x') + "\u2026'"},
        {{"power", "sh", "64", "--seed", "3"}, "give --check too"},
    };
    for (const BadCase& c : cases) {
        const FormulaRun run = runFormulaCommand(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        // A substring is enough, since several rows give only the part of the message that
        // matters, such as "from 1 to 16".
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The first line end must be the last character. An empty err would pass as well, because
        // npos equals 0 - 1 in size_t, so the search above is what rules that out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

}  // namespace
