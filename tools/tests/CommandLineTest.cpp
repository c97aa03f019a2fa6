/*
 * Runs FormulaCommand inside the test process, with string streams in place of stdout and stderr,
 * and pins its exit status and wording. Refused arguments give status 2, an empty stdout and one
 * line on stderr; a check that cannot load its library gives 1. Accepted commands are judged by
 * comparing two runs that must print the same, or by the shape of the largest formulas.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/FormulaCommand.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = FormulaCommand().run(args, out, err);
    return {status, out.str(), err.str()};
}

// Sixteen sh and a ch make 17 factors, one over the limit. 18446744073709551616 is 2^64, one more
// than 64 bits hold, and is refused behind leading zeros too. Each message is only a part of the
// expected line.
TEST(CommandLine, RejectsWhatIsNoCommandWithOneLine) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"power", "sh", "3", "--format"}, "--format needs a format: text, internal, latex"},
        {{"power", "sh", "3", "--format", "tex"}, "unknown format 'tex'; formats are text"},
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
    };
    for (const auto& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // The first newline is also the last character, so the message is a single line. An empty
        // text would meet this too, since size() - 1 wraps round to npos; the search for the
        // message above rules that out.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

// Repeating a format is accepted when both name the same one, while two different ones are
// refused; an option may also stand before the command.
TEST(CommandLine, TheSameFormatTwiceAndTheShortFormsAgree) {
    EXPECT_EQ(run({"power", "ch", "5", "--latex", "--format", "latex"}).out,
              run({"power", "ch", "5", "--latex"}).out);
    EXPECT_EQ(run({"power", "ch", "5", "--format=internal"}).out,
              run({"--internal", "power", "ch", "5"}).out);
}

// A seed takes leading zeros as N does; its value, below 2^64, chooses the points.
TEST(CommandLine, TheSeedTakesLeadingZeros) {
    // The last value is 2^64 - 1, the largest seed, given here with 21 digits: the limit is on the
    // value, not on the number of digits.
    const struct {
        std::string given, value;
    } cases[] = {
        {"000000000000000000001", "1"},
        {"0000000000000000000000000000000000000007", "7"},
        {"00", "0"},
        {"018446744073709551615", "18446744073709551615"},
    };
    for (const auto& c : cases) {
        const Outcome zeros = run({"power", "sh", "3", "--check", "--seed", c.given});
        const Outcome plain = run({"power", "sh", "3", "--check", "--seed=" + c.value});
        EXPECT_EQ(zeros.status, 0) << c.given << ": " << zeros.err;
        // The report shows the seed without its leading zeros, so both runs can print the same
        // text.
        EXPECT_NE(zeros.out.find("(seed " + c.value + ")"), std::string::npos) << zeros.out;
        EXPECT_EQ(zeros.out, plain.out) << c.given;
    }
}

// Without MPFR (here a library file that does not exist) the check says so in one line and
// fails; everything else works as ever.
TEST(CommandLine, WithoutMpfrOnlyTheCheckFails) {
    const auto runWithout = [](const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = FormulaCommand("libmpfr-missing.so.0").run(args, out, err);
        return Outcome{status, out.str(), err.str()};
    };
    const Outcome check = runWithout({"power", "sh", "3", "--check"});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "");
    // rfind from position 0 matches only at the start; what the loader adds after this text is
    // left open.
    EXPECT_EQ(check.err.rfind("vestrel-formula: --check needs the MPFR library (Debian package "
                              "libmpfr6): libmpfr-missing.so.0: cannot open shared object file",
                              0),
              0u)
        << check.err;
    EXPECT_EQ(check.err.find('\n'), check.err.size() - 1) << check.err;
    // The first element is spelled out as a vector to give the braced list its element type; the
    // others convert to it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"power", "sh", "3"},
                                                 {"product", "ch", "sh", "--latex"},
                                                 {"quotient", "th", "2", "--format", "mathml"},
                                                 {"--version"}}) {
        const Outcome printed = runWithout(args);
        EXPECT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(printed.out, run(args).out);
        EXPECT_EQ(printed.err, "");
    }
}

// Products of 16 factors, the widest there are: one line, 2^15 terms.
TEST(CommandLine, TheLargestProductsAreOneLineOfEveryTerm) {
    const Outcome text = run({"product", "sh", "16"});
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out.find('\n'), text.out.size() - 1);
    // 32768 is 2^15: a factor of one half for each sh after the first.
    EXPECT_EQ(text.out.rfind("1/32768 (ch(x1+x2+x3+x4+x5+x6+x7+x8+x9+x10+x11+x12+x13+x14+x15+x16)-"
                             "ch(x1+x2+x3+x4+x5+x6+x7+x8+x9+x10+x11+x12+x13+x14+x15-x16)-",
                             0),
              0u);
    std::size_t terms = 0;
    // Each pass resumes one character after the last match; without that step the same term would
    // be found forever.
    for (std::size_t at = 0; (at = text.out.find("ch(", at)) != std::string::npos; ++at) {
        ++terms;
    }
    EXPECT_EQ(terms, 32768u);
    const Outcome mathml = run({"product", "ch", "sh", "ch", "sh", "ch", "sh", "ch", "sh", "ch",
                                "sh", "ch", "sh", "ch", "sh", "ch", "sh", "--format", "mathml"});
    ASSERT_EQ(mathml.status, 0);
    EXPECT_TRUE(mathml.out.ends_with("<mo>)</mo><mo>)</mo></mrow></math>\n"));
}

}  // namespace
