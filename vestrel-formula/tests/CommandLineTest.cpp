/*
 * Runs whole formula commands through runFormulaCommand and compares exit status, standard output
 * and standard error with literal text or with a second run. A rejected command line ends with
 * status 2, a check that cannot load its library with status 1, a success with 0. Larger tests
 * keep a table of cases and put each row through the same expectations, so a new case is usually
 * one more row. Where two spellings should mean the same, one run's output is the expected value
 * of the other. Formulas and messages are matched as text, so a change of wording or of the order
 * of terms has to be made here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

// Every rejection has the same shape: status 2, nothing on standard output, so a pipe never
// receives half a result, and a single line on standard error.
TEST(CommandLine, RejectsWhatIsNoCommandWithOneLine) {
    // Each message is only a part of the expected line, so the same arguments can appear twice to
    // pin its beginning and its end, as the bare --format does. Many rows sit one step past a
    // limit: 65 for a power up to 64, 17 for a product up to 16, and 18446744073709551616, which
    // is 2^64, for a seed that must stay below it. The quoted argument is expected as typed,
    // leading zeros included. In the long product row the first 16 factors are accepted and the
    // 17th, ch, is the one named.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"power", "sh", "3", "--format"}, "--format needs a format: text, internal, latex"},
        {{"power", "sh", "3", "--format", "tex"}, "unknown format 'tex'; the formats are text"},
        {{"power", "sh", "3", "--format"},
         "latex-display, mathml, unicode, c, c-function or python"},
        {{"power", "sh", "3", "--format", "tex"}, "unicode, c, c-function and python"},
        {{"power", "sh", "3", "--identity", "--format", "c"},
         "--identity cannot be given with --format c: the C form is an expression, with no "
         "equals sign; leave --identity out for the formula alone"},
        {{"power", "sh", "3", "--format=python", "--identity"}, "the Python form is an expression"},
        {{"power", "sh", "3", "--identity", "--internal"},
         "--identity cannot be given with --format internal: the engine's own text is a sum"},
        {{"power", "sh", "3", "-x"}, "unknown option '-x'; the options are --format"},
        {{"power", "sh", "3", "--format=C"}, "unknown format 'C'"},
        {{"power", "sh", "3", "--format=c", "--latex"},
         "--format=c and '--latex' cannot be combined"},
        {{"power", "sh", "3", "--format", "text", "--format", "latex"},
         "--format text and '--format latex' cannot be combined"},
        {{"power", "sh", "3", "--seed"}, "--seed needs a whole number"},
        {{"power", "sh", "3", "--check", "--seed", "-1"}, "not '-1'"},
        {{"power", "sh", "3", "--check", "--seed=18446744073709551616"}, "not '1844674407"},
        {{"power", "sh", "3", "--check", "--seed=000018446744073709551616"}, "not '0000184467"},
        {{"power", "sh", "3", "--check", "--seed", "0x1"}, "not '0x1'"},
        {{"power", "sh", "65"}, "from 1 to 64, not '65'"},
        {{"power", "sh", "sh", "sh"}, "from 1 to 64, not 'sh'"},
        {{"product", "sh", "17"}, "from 1 to 16, not '17'"},
        {{"product", "sh", "ch", "3"}, "takes sh, ch, sin or cos for each, not '3'"},
        {{"product", "sh", "ch", "th"}, "takes sh, ch, sin or cos for each, not 'th'"},
        {{"product", "sh", "sh", "sh", "sh", "sh", "sh", "sh", "sh", "sh", "sh", "sh", "sh", "sh",
          "sh", "sh", "sh", "ch"},
         "at most 16 factors; 'ch' is one more"},
        {{"quotient", "th", "th"}, "from 1 to 2, not 'th'"},
        {{"--version", "foo"}, "--version takes no other argument, not 'foo'"},
        {{"power", "sh", "3", "--version"}, "--version takes no other argument, not 'power'"},
    };
    for (const auto& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // The first newline is also the last character, so the message is one complete line. An
        // empty string would satisfy this as well, since both sides are then npos; the search for
        // the message just before is what rules that out.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

TEST(CommandLine, TheSameFormatTwiceAndTheShortFormsAgree) {
    // Giving a format twice is accepted when both name the same one, in contrast to the text and
    // latex pair among the rejected cases.
    EXPECT_EQ(runFormulaCommand({"power", "ch", "5", "--latex", "--format", "latex"}).out,
              runFormulaCommand({"power", "ch", "5", "--latex"}).out);
    // The short option may also stand before the command's words, so this covers position as well
    // as spelling.
    EXPECT_EQ(runFormulaCommand({"power", "ch", "5", "--format=internal"}).out,
              runFormulaCommand({"--internal", "power", "ch", "5"}).out);
}

// A seed takes leading zeros as N does; its value, below 2^64, chooses the points.
TEST(CommandLine, TheSeedTakesLeadingZeros) {
    // The last row is the largest seed, 2^64 - 1, behind a zero: 21 characters whose value still
    // fits, so a limit on length in place of value would fail here. The row 00 keeps zero itself
    // valid when there is nothing but zeros to strip.
    const struct {
        std::string given, value;
    } cases[] = {
        {"000000000000000000001", "1"},
        {"0000000000000000000000000000000000000007", "7"},
        {"00", "0"},
        {"018446744073709551615", "18446744073709551615"},
    };
    for (const auto& c : cases) {
        // One run takes the seed as a separate argument and the other after an equals sign, so
        // both spellings go through the same comparison.
        const FormulaRun zeros =
            runFormulaCommand({"power", "sh", "3", "--check", "--seed", c.given});
        const FormulaRun plain =
            runFormulaCommand({"power", "sh", "3", "--check", "--seed=" + c.value});
        EXPECT_EQ(zeros.status, 0) << c.given << ": " << zeros.err;
        // The report shows the seed's value and not the text given: 00 must appear as (seed 0).
        EXPECT_NE(zeros.out.find("(seed " + c.value + ")"), std::string::npos) << zeros.out;
        // Equal output means more than an equal seed: the whole report of the check has to match.
        EXPECT_EQ(zeros.out, plain.out) << c.given;
    }
}

// Without MPFR (here a library file that does not exist) the check says so in one line and
// fails; everything else works as ever.
TEST(CommandLine, WithoutMpfrOnlyTheCheckFails) {
    // The second argument replaces the library's file name for this run, so the test does not
    // depend on whether MPFR is installed.
    const auto runWithout = [](const std::vector<std::string>& args) {
        return runFormulaCommand(args, "libmpfr-missing.so.0");
    };
    const FormulaRun check = runWithout({"power", "sh", "3", "--check"});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    // What the loader adds after these words is left open.
    EXPECT_EQ(check.err.rfind("vestrel-formula: --check needs the MPFR library (Debian package "
                              "libmpfr6): libmpfr-missing.so.0: cannot open shared object file",
                              0),
              0u)
        << check.err;
    EXPECT_EQ(check.err.find('\n'), check.err.size() - 1) << check.err;
    // One command each for a power, a product, a quotient and the version, in differing formats.
    // Each must print exactly what it prints with the usual library name and leave standard error
    // empty, so not even a warning about the library is allowed.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"power", "sh", "3"},
                                                 {"product", "ch", "sh", "--latex"},
                                                 {"quotient", "th", "2", "--format", "mathml"},
                                                 {"--version"}}) {
        const FormulaRun printed = runWithout(args);
        EXPECT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(printed.out, runFormulaCommand(args).out);
        EXPECT_EQ(printed.err, "");
    }
}

// The whole identity, left side = right side, where a format has an equals sign; the
// display has both sides either way.
TEST(CommandLine, IdentityWritesBothSides) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"product", "sh", "3", "--identity"},
         "sh(x1) sh(x2) sh(x3) = 1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))\n"},
        {{"power", "ch", "4", "--identity"}, "ch^4(x) = 1/8 (4ch(2x)+3+ch(4x))\n"},
        {{"quotient", "th", "2", "--identity"},
         "th(x1) th(x2) = (th(x1)+th(x2))/(cth(x1)+cth(x2))\n"},
        {{"power", "sh", "1", "--identity"}, "sh(x) = sh(x)\n"},
        {{"product", "ch", "sh", "--identity", "--format", "unicode"},
         "ch(x\u2081) sh(x\u2082) = 1\u20442 (sh(x\u2081+x\u2082) \u2212 "
         "sh(x\u2081\u2212x\u2082))\n"},
        {{"power", "sh", "12", "--identity", "--format=unicode"},
         "sh\u00b9\u00b2(x) = 1\u20442048 (ch(12x) \u2212 12\u00b7ch(10x) + 66\u00b7ch(8x) "
         "\u2212 220\u00b7ch(6x) + 495\u00b7ch(4x) \u2212 792\u00b7ch(2x) + 462)\n"},
        {{"product", "sh", "2", "--identity", "--latex"},
         "\\operatorname{sh}(x_{1})\\operatorname{sh}(x_{2}) = \\frac{1}{2}\\left("
         "\\operatorname{ch}(x_{1}+x_{2})-\\operatorname{ch}(x_{1}-x_{2})\\right)\n"},
        {{"product", "ch", "3", "--identity", "--latex"},
         "\\prod_{k=1}^{3}\\operatorname{ch}(x_{k}) = \\frac{1}{4}\\left("
         "\\operatorname{ch}(x_{1}-x_{2}-x_{3})+\\operatorname{ch}(x_{1}-x_{2}+x_{3})+"
         "\\operatorname{ch}(x_{1}+x_{2}-x_{3})+\\operatorname{ch}(x_{1}+x_{2}+x_{3})\\right)\n"},
        {{"power", "sh", "2", "--identity", "--format", "mathml"},
         "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow><msup>"
         "<mi>sh</mi><mn>2</mn></msup><mo>&#x2061;</mo><mo>(</mo><mi>x</mi><mo>)</mo><mo>=</mo>"
         "<mfrac><mn>1</mn><mn>2</mn></mfrac><mo>&#x2062;</mo><mrow><mo>(</mo><mi>ch</mi>"
         "<mo>&#x2061;</mo><mo>(</mo><mn>2</mn><mo>&#x2062;</mo><mi>x</mi><mo>)</mo>"
         "<mo>&#x2212;</mo><mn>1</mn><mo>)</mo></mrow></mrow></math>\n"},
    };
    for (const auto& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, c.out);
    }
    // For latex-display the option is accepted and changes nothing.
    EXPECT_EQ(
        runFormulaCommand({"product", "sh", "5", "--identity", "--format", "latex-display"}).out,
        runFormulaCommand({"product", "sh", "5", "--format", "latex-display"}).out);
    // One <math> element holding both sides, the left side's factors multiplied.
    const FormulaRun mathml =
        runFormulaCommand({"product", "sh", "ch", "--identity", "--format", "mathml"});
    EXPECT_EQ(mathml.out.find("<math"), mathml.out.rfind("<math"));
    EXPECT_NE(mathml.out.find("<msub><mi>x</mi><mn>1</mn></msub><mo>)</mo><mo>&#x2062;</mo>"
                              "<mi>ch</mi>"),
              std::string::npos);
}

TEST(CommandLine, ShortHelpAndCheckWithAFormat) {
    EXPECT_EQ(runFormulaCommand({"-h"}).out, runFormulaCommand({"--help"}).out);
    EXPECT_EQ(runFormulaCommand({"-h"}).status, 0);
    // The formula as asked, then the check's line.
    const FormulaRun checked =
        runFormulaCommand({"power", "sh", "3", "--check", "--format", "latex"});
    EXPECT_EQ(checked.status, 0) << checked.err;
    // The formula is taken from a run without the check and used as the expected prefix. Its size
    // includes the final newline, so what follows it begins exactly at the check's own line.
    const std::string formula = runFormulaCommand({"power", "sh", "3", "--format", "latex"}).out;
    EXPECT_EQ(checked.out.rfind(formula, 0), 0u) << checked.out;
    EXPECT_TRUE(checked.out.substr(formula.size()).starts_with("check power sh 3: 16 points"));
    EXPECT_TRUE(checked.out.ends_with("passed\n"));
    // With both options the identity takes the formula's place and the check's line still follows
    // on a line of its own.
    const FormulaRun identity = runFormulaCommand({"product", "ch", "2", "--identity", "--check"});
    EXPECT_TRUE(identity.out.starts_with("ch(x1) ch(x2) = 1/2 (")) << identity.out;
    EXPECT_NE(identity.out.find("\ncheck product ch 2: "), std::string::npos);
    // Without a format the check's line stands alone, as it always has.
    EXPECT_TRUE(
        runFormulaCommand({"power", "sh", "3", "--check"}).out.starts_with("check power sh 3"));
}

// Products of 16 factors, the widest there are: one line, 2^15 terms.
TEST(CommandLine, TheLargestProductsAreOneLineOfEveryTerm) {
    // Of the 2^16 choices of sign, those that differ by turning every sign give the same ch, so x1
    // can keep its plus and the other 15 signs remain free: 2^15 = 32768 terms, the same number as
    // the divisor in front.
    const FormulaRun text = runFormulaCommand({"product", "sh", "16"});
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out.find('\n'), text.out.size() - 1);
    EXPECT_EQ(text.out.rfind("1/32768 (ch(x1+x2+x3+x4+x5+x6+x7+x8+x9+x10+x11+x12+x13+x14+x15+x16)-"
                             "ch(x1+x2+x3+x4+x5+x6+x7+x8+x9+x10+x11+x12+x13+x14+x15-x16)-",
                             0),
              0u);
    std::size_t terms = 0;
    // Each search starts one character after the previous match; without that step it would find
    // the same term for ever.
    for (std::size_t at = 0; (at = text.out.find("ch(", at)) != std::string::npos; ++at) {
        ++terms;
    }
    EXPECT_EQ(terms, 32768u);
    const FormulaRun mathml =
        runFormulaCommand({"product", "ch", "sh", "ch", "sh", "ch", "sh", "ch", "sh", "ch", "sh",
                           "ch", "sh", "ch", "sh", "ch", "sh", "--format", "mathml"});
    ASSERT_EQ(mathml.status, 0);
    // The closing tags at the very end show that the long output was not cut short.
    EXPECT_TRUE(mathml.out.ends_with("<mo>)</mo><mo>)</mo></mrow></math>\n"));
}

}  // namespace
