/*
 * Checks the written forms of hyperbolic and circular identities in three ways: against lines
 * spelled out by hand, by the structure of the LaTeX display source, and by handing the output to
 * real tools. Results of the builders pass through family(), which unwraps them, to
 * formatIdentity(); other tests give command arguments to formulaLine() instead. The tool tests
 * write a document or a program into a TempDir, run pdflatex, gcc, g++ or python3 through shell(),
 * and read back the log or the printed errors. codeCases() feeds both the generated program and
 * the check of its report.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "families/Builders.h"
#include "formulas/Format.h"
#include "testsupport/FormulaProgram.h"

namespace {

using families::Function;
using formulas::Format;
using formulas::formatIdentity;

// A formula of the families, from its builder.
families::Identity family(families::Built built) {
    // A refused build is reported with its reason, and an empty identity goes back, so the calling
    // loop carries on instead of dereferencing an empty optional.
    EXPECT_TRUE(built.identity) << built.refusal;
    return built.identity ? *built.identity : families::Identity{};
}

std::vector<Function> kindsOf(const std::string& pattern) {  // "css" -> ch sh sh
    std::vector<Function> kinds;
    for (const char c : pattern) {
        // 's' gives Sh and any other letter Ch, so patterns are to hold just 'c' and 's'.
        kinds.push_back(c == 's' ? Function::Sh : Function::Ch);
    }
    return kinds;
}

// The identities written out by hand: ch(a)sh(b) = (sh(a+b)-sh(a-b))/2 and
// sh(u)sh(c) = (ch(u+c)-ch(u-c))/2 give the mixed product, and sh^3 = (sh(3x)-3sh(x))/4.
TEST(Formats, EachFormatWritesTheIdentityItsWay) {
    // A long expected sum can be checked at x = 0, where each cosh is 1: for the 16th power of ch,
    // 16 + 120 + 560 + 1820 + 4368 + 8008 + 11440 + 6435 + 1 make 32768, the divisor, as ch(0)^16
    // = 1 requires. That sum has nine terms, so eight form one chain and cosh(16*x) is added to
    // it.
    const struct {
        // The command line after the program's name; without --format the line comes in the plain
        // text form.
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"product", "ch", "sh", "sh"},
         "1/4 (ch(x1+x2+x3)-ch(x1+x2-x3)-ch(x1-x2+x3)+ch(x1-x2-x3))"},
        {{"product", "sh", "ch"}, "1/2 (sh(x1-x2)+sh(x1+x2))"},
        {{"product", "ch", "sh", "--format", "unicode"},
         "1\u20442 (sh(x\u2081+x\u2082) \u2212 sh(x\u2081\u2212x\u2082))"},
        {{"power", "sh", "3", "--format", "unicode"}, "1\u20444 (sh(3x) \u2212 3\u00b7sh(x))"},
        {{"quotient", "th", "2", "--format=unicode"},
         "(th(x\u2081) + th(x\u2082))/(cth(x\u2081) + cth(x\u2082))"},
        {{"power", "sh", "3", "--format", "c"}, "(sinh(3*x) - 3*sinh(x))/4.0"},
        {{"power", "ch", "2", "--format", "python"}, "fsum((1, cosh(2*x)))/2"},
        {{"power", "ch", "1", "--format", "c"}, "cosh(x)"},
        {{"product", "sh", "2", "--format", "python"}, "fsum((cosh(x1+x2), -cosh(x1-x2)))/2"},
        // Nine terms and more are a balanced tree of chains of eight.
        {{"power", "ch", "16", "--format", "c"},
         "((16*cosh(14*x) + 120*cosh(12*x) + 560*cosh(10*x) + 1820*cosh(8*x) + "
         "4368*cosh(6*x) + 8008*cosh(4*x) + 11440*cosh(2*x) + 6435) + cosh(16*x))/32768.0"},
        {{"quotient", "cth", "2", "--format", "c"},
         "(1/tanh(x1) + 1/tanh(x2))/(tanh(x1) + tanh(x2))"},
        {{"power", "sh", "4", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n\\operatorname{sh}^{4}(x) &= "
         "\\frac{1}{8}\\bigl(\\operatorname{ch}(4x)\n-4\\operatorname{ch}(2x)\n+3\\bigr)\n"
         "\\end{align*}}"},
        {{"quotient", "th", "1", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n\\operatorname{th}(x_{1}) &= "
         "\\operatorname{th}(x_{1})\n\\end{align*}}"},
        {{"power", "ch", "2", "--format", "mathml"},
         "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mfrac><mn>1</mn>"
         "<mn>2</mn></mfrac><mo>&#x2062;</mo><mrow><mo>(</mo><mn>1</mn><mo>+</mo><mi>ch</mi>"
         "<mo>&#x2061;</mo><mo>(</mo><mn>2</mn><mo>&#x2062;</mo><mi>x</mi><mo>)</mo><mo>)</mo>"
         "</mrow></math>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formulaLine(c.args), c.line) << c.args[0] << " " << c.args[1];
    }
}

TEST(Formats, AProductOfOneKindWrittenOutIsTheProductOfN) {
    // Two outputs are compared with each other, not with a fixed text, so a change in a format's
    // style does not break this test; a difference between the two ways of naming the factors
    // does.
    for (const char* format :
         {"text", "internal", "latex", "latex-display", "mathml", "unicode", "c", "python"}) {
        EXPECT_EQ(formulaLine({"product", "sh", "sh", "sh", "--format", format}),
                  formulaLine({"product", "sh", "3", "--format", format}))
            << format;
        // Thirteen factors make 2^12 = 4096 terms, enough for the LaTeX form to run over 4
        // displays of 1024, so the long layout is compared too.
        EXPECT_EQ(formulaLine({"product", "ch", "ch", "ch", "ch", "ch", "ch", "ch", "ch", "ch",
                               "ch", "ch", "ch", "ch", "--format", format}),
                  formulaLine({"product", "ch", "13", "--format", format}))
            << format;
    }
}

// Every identity the display test typesets: the powers to 64, the products to 8 factors of
// one kind and some mixed ones, the quotients.
std::vector<families::Identity> displayedFormulas() {
    std::vector<families::Identity> all;
    // Odd and even powers differ in shape: an even one ends in a constant, as in sh^4 =
    // (ch(4x)-4ch(2x)+3)/8, an odd one does not.
    for (int n = 1; n <= limits::kMaxWidePower; ++n) {
        all.push_back(family(families::powerIdentity(Function::Sh, n)));
        all.push_back(family(families::powerIdentity(Function::Ch, n)));
    }
    for (int n = 1; n <= 8; ++n) {
        all.push_back(family(families::productIdentity(Function::Sh, n)));
        all.push_back(family(families::productIdentity(Function::Ch, n)));
    }
    // The order of the kinds matters, not just their number: ch sh gives sh(x1+x2)-sh(x1-x2),
    // while sh ch gives sh(x1-x2)+sh(x1+x2).
    for (const char* pattern : {"cs", "sc", "css", "scc", "cccs", "scsc", "ccccs", "sssssc",
                                "cscscsc", "scscscsc", "ccssccss", "cccccccs"}) {
        all.push_back(family(families::productIdentity(kindsOf(pattern))));
    }
    for (long long n = 1; n <= 2; ++n) {
        all.push_back(family(families::quotientIdentity(Function::Th, static_cast<int>(n))));
        all.push_back(family(families::quotientIdentity(Function::Cth, static_cast<int>(n))));
    }
    // The families: the circular twins, the addition theorems to 10 arguments, whose terms
    // break between factors from 9 on, and every multiple angle.
    for (int n = 1; n <= limits::kMaxWidePower; ++n) {
        all.push_back(family(families::powerIdentity(Function::Sin, n)));
        all.push_back(family(families::powerIdentity(Function::Cos, n)));
        for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
            all.push_back(family(families::multipleAngleIdentity(f, n)));
            // An addition theorem for n arguments has 2^(n-1) terms of n factors, 512 terms at n =
            // 10; without the bound the document would double with each further n.
            if (n <= 10) {
                all.push_back(family(families::expansionIdentity(f, n)));
            }
        }
    }
    for (int n = 1; n <= 8; ++n) {
        all.push_back(family(families::productIdentity(Function::Sin, n)));
        all.push_back(family(families::productIdentity(Function::Cos, n)));
    }
    const std::vector<Function> mixed = {Function::Cos, Function::Sin, Function::Sin,
                                         Function::Cos, Function::Sin, Function::Cos};
    all.push_back(family(families::productIdentity(mixed)));
    for (int n = 1; n <= 2; ++n) {
        all.push_back(family(families::quotientIdentity(Function::Tg, n)));
        all.push_back(family(families::quotientIdentity(Function::Ctg, n)));
    }
    return all;
}

// The lines TeX sets: the display cut at \\ and between displays, source breaks removed.
std::vector<std::string> texLines(std::string display) {
    // The closing tail comes off first, so that the last line holds terms alone. The opening with
    // \begin{align*} stays in front of the first line.
    const std::string_view end = "\n\\end{align*}}";
    if (display.ends_with(end)) {
        display.erase(display.size() - end.size());
    }
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < display.size();) {
        // The second cut begins with a newline itself, so both cuts are tried before a newline is
        // dropped; otherwise the end of one display would run on into the next as one line. Near
        // the end of the text compare sees fewer characters and finds no match.
        for (const std::string_view cut :
             {std::string_view("\\\\\n"), std::string_view("\n\\end{align*}\n\\begin{align*}\n")}) {
            if (display.compare(i, cut.size(), cut) == 0) {
                lines.push_back(line);
                line.clear();
                i += cut.size();
                break;
            }
        }
        if (i < display.size()) {
            // A newline outside the cuts just splits the source: "\operatorname{ch}(4x)", a
            // newline and "-4\operatorname{ch}(2x)" are one line to TeX.
            if (display[i] != '\n') {
                line += display[i];
            }
            ++i;
        }
    }
    // What follows the last cut is a line too, so a display without cuts comes back as a single
    // line.
    lines.push_back(line);
    return lines;
}

// Lines break between terms only: every line after the first starts a term with its sign,
// and no parenthesis stays open across a break.
TEST(Formats, LatexDisplayBreaksBetweenTermsOnly) {
    std::vector<families::Identity> all = displayedFormulas();
    // 16 factors give 2^15 = 32768 terms and the 14 of the next pattern 8192, so these two run
    // over 32 and 8 displays and bring in the breaks between displays.
    all.push_back(family(families::productIdentity(Function::Sh, 16)));
    all.push_back(family(families::productIdentity(kindsOf("cscscscscscscs"))));
    for (const families::Identity& f : all) {
        // Set once a line with "= " has gone by; the lines before it belong to the left side and
        // are not held to the sign rule.
        bool sumLine = false;
        bool afterFraction = false;
        for (std::string line : texLines(formatIdentity(f, Format::LatexDisplay))) {
            // The first term may start the line under "= \frac{1}{n}\bigl(" unsigned.
            const bool firstTerm = afterFraction;
            // Read here for the next line: after firstTerm has taken the value left by the
            // previous line, and before the fences are erased below. In another order a line would
            // excuse itself, or the flag would stay false.
            afterFraction = line.ends_with("\\bigl(");
            // The big parentheses around the whole sum may open and close on different lines, so
            // they are taken out, six characters each, before the others are counted.
            for (const char* fence : {"\\bigl(", "\\bigr)"}) {
                for (std::size_t at; (at = line.find(fence)) != std::string::npos;) {
                    line.erase(at, 6);
                }
            }
            int depth = 0;
            for (const char c : line) {
                // Checked at each character, since a final count of zero alone would let a line
                // such as "a)+(b" pass.
                depth += c == '(' ? 1 : c == ')' ? -1 : 0;
                ASSERT_GE(depth, 0) << line;
            }
            ASSERT_EQ(depth, 0) << line;
            // A term wider than a line goes on after its factor, indented deeper.
            if (sumLine && !firstTerm && line.find("= ") == std::string::npos && line != "&") {
                // The first four starts open a new term with its sign; the fifth has a backslash
                // after a deeper indent, which is a further factor of the term above. The line
                // holding "= " and a bare "&" are let off by the condition.
                ASSERT_TRUE(line.rfind("&\\qquad{}+", 0) == 0 ||
                            line.rfind("&\\qquad{}-", 0) == 0 || line.rfind("&{}{+}", 0) == 0 ||
                            line.rfind("&{}{-}", 0) == 0 ||
                            line.rfind("&\\qquad\\quad{}\\", 0) == 0)
                    << line;
            }
            sumLine = sumLine || line.find("= ") != std::string::npos;
        }
    }
}

// TeX holds a whole alignment in memory and reads a source line into a buffer of 200000
// characters: a long sum runs over displays of 1024 terms, each but the last left open and
// the next starting with its first term's sign, in source lines of at most 100 characters.
TEST(Formats, LongLatexDisplaysGoOnInFurtherDisplays) {
    const struct {
        std::vector<Function> kinds;
        // A product of n factors has 2^(n-1) terms, 1024 to a display: 16 factors give 32768 /
        // 1024 = 32, 13 give 4096 / 1024 = 4, and 11 give 1024 terms, which just fill one.
        std::size_t displays;
    } cases[] = {
        {std::vector<Function>(16, Function::Sh), 32},
        {kindsOf("cscscscscscscscs"), 32},
        {std::vector<Function>(13, Function::Ch), 4},
        {std::vector<Function>(11, Function::Ch), 1},
    };
    for (const auto& c : cases) {
        const std::string display =
            formatIdentity(family(families::productIdentity(c.kinds)), Format::LatexDisplay);
        std::size_t displays = 0, terms = 0, longest = 0, lineStart = 0;
        for (std::size_t at = 0; (at = display.find("\\begin{align*}", at)) != std::string::npos;
             ++at) {
            ++displays;
            const std::size_t end = display.find("\\end{align*}", at);
            // A view into display from this \begin up to its \end, valid because display does not
            // change while it is scanned.
            const std::string_view body(display.data() + at, end - at);
            std::size_t inBody = 0;
            for (std::size_t t = 0; (t = body.find("\\operatorname{", t)) != std::string::npos;
                 ++t) {
                // The 19 characters compared reach through "(x", so a function name followed by
                // anything else is not counted. Factors of the left side written this way match as
                // well, which is why the bound below adds the number of factors and the final
                // count is tested with >=.
                inBody += body.compare(t, 19, "\\operatorname{sh}(x") == 0 ||
                          body.compare(t, 19, "\\operatorname{ch}(x") == 0;
            }
            EXPECT_LE(inBody, 1024u + c.kinds.size());
            terms += inBody;
            // The closing fence stands in the last display and in no other: the left side says
            // that it is in this body, the right side that no further \begin follows.
            EXPECT_EQ(body.find("\\bigr)") != std::string::npos,
                      display.find("\\begin{align*}", end) == std::string::npos);
            if (displays > 1) {
                EXPECT_TRUE(body.starts_with("\\begin{align*}\n&{}{+}") ||
                            body.starts_with("\\begin{align*}\n&{}{-}") ||
                            body.starts_with("\\begin{align*}\n&\\qquad{}+") ||
                            body.starts_with("\\begin{align*}\n&\\qquad{}-"))
                    << body.substr(0, 40);
            }
        }
        // Goes one step past the last character, so that the final line, which has no newline
        // after it, is measured too.
        for (std::size_t i = 0; i <= display.size(); ++i) {
            if (i == display.size() || display[i] == '\n') {
                longest = std::max(longest, i - lineStart);
                lineStart = i + 1;
            }
        }
        EXPECT_EQ(displays, c.displays) << c.kinds.size();
        EXPECT_LE(longest, 100u) << c.kinds.size();
        // With 16 factors at least 32768, so no term may be lost at the seams between displays.
        EXPECT_GE(terms, std::size_t{1} << (c.kinds.size() - 1));
    }
}

// A fresh directory for one test's files, made on construction and deleted with its contents on
// destruction, which also covers the early return of a failed ASSERT. The path is empty where the
// directory could not be made.
struct TempDir {
    TempDir() {
        // In TMPDIR where it is set, as every temporary file of the tests.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vestrel-formats-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so pattern holds the final name once the
        // call has succeeded.
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        if (!path.empty()) {
            std::filesystem::remove_all(path);
        }
    }
    std::string path;
};

// A file that cannot be opened reads as an empty string, so a failure message can quote a log that
// was not written.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a command line through the shell (which valgrind does not follow into); its status.
int shell(const std::string& command) {
    // system gives a wait status, not an exit code. A shell that did not exit by itself, for
    // instance one ended by a signal, gives -1, which a comparison with 0 rejects.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks the shell's own command -v, whose status is 0 for a program it can find.
bool have(const char* program) {
    return shell(std::string("command -v ") + program + " >/dev/null 2>&1") == 0;
}

// pdflatex typesets the displays at every article size with no overfull box, horizontal (a
// line wider than the page) or vertical (a display that could not break across pages).
void expectFitsAnArticlePage(const std::string& body) {
    // A failed ASSERT leaves this helper, not the test that called it; both callers have it as
    // their last step, so nothing of theirs runs on afterwards. A missing pdflatex is a failure,
    // not a skipped test.
    ASSERT_TRUE(have("pdflatex")) << "pdflatex is not installed (Debian: texlive-latex-base)";
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    // The size changes both the width of the terms and the text block, so fitting at one size does
    // not show that a display fits at another.
    for (const char* size : {"10pt", "11pt", "12pt"}) {
        const std::string name = std::string("displays-") + size;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before pdflatex opens it.
        std::ofstream(dir.path + "/" + name + ".tex")
            << "\\documentclass[" << size << "]{article}\n\\usepackage{amsmath}\n"
            << "\\begin{document}\n"
            << body << "\\end{document}\n";
        // Changing into the directory keeps the .log and .aux files there. With these two options
        // pdflatex ends at an error with a nonzero status instead of waiting for input.
        ASSERT_EQ(shell("cd " + dir.path + " && pdflatex -interaction=nonstopmode -halt-on-error " +
                        name + ".tex >/dev/null 2>&1"),
                  0)
            << slurp(dir.path + "/" + name + ".log");
        const std::string log = slurp(dir.path + "/" + name + ".log");
        // An overfull box is a warning that leaves the exit status at 0, so it has to be looked
        // for in the log. The message is built just when the check has failed, so find gives a
        // real position there and substr is not handed npos.
        EXPECT_EQ(log.find("Overfull"), std::string::npos)
            << size << ": " << log.substr(log.find("Overfull"), 300);
        EXPECT_EQ(log.find("\n!"), std::string::npos)
            << size << ": " << log.substr(log.find("\n!"), 300);
        // Shows that pages came out at all; a run without any could pass the checks above.
        EXPECT_NE(log.find("Output written"), std::string::npos);
    }
}

// One document with every display.
TEST(Formats, LatexDisplaysFitAnArticlePage) {
    std::string body;
    for (const families::Identity& f : displayedFormulas()) {
        body += "Identity:\n" + formatIdentity(f, Format::LatexDisplay) + "\n\n";
    }
    expectFitsAnArticlePage(body);
}

// An expression's displays: terms of many factors and a quotient in source lines of at most
// 100 characters, and a first term that would not fit beside the fraction in front under it.
TEST(Formats, ExpressionDisplaysFitAnArticlePage) {
    const std::vector<std::vector<std::string>> commands = {
        {"expand", "ch(x1+x2+x3+x4)"},
        {"expand", "th(x+y+z)"},
        {"expand", "sh(8x+3y)^2"},
        {"integrate", "x^4*sh(x)^8*cos(x)^4", "x"},
    };
    std::string body;
    // Taken by value, because the format options are appended to the copy while the list is const.
    for (std::vector<std::string> command : commands) {
        command.insert(command.end(), {"--format", "latex-display"});
        const std::string display = formulaLine(command);
        std::istringstream lines(display);
        for (std::string line; std::getline(lines, line);) {
            // These are source lines, as the newlines in the output cut them, not the lines TeX
            // sets.
            EXPECT_LE(line.size(), 100u) << command[1] << ": " << line;
        }
        body += "Identity:\n" + display + "\n\n";
    }
    expectFitsAnArticlePage(body);
}

// The variables x, x1 ... x8 at the points the code is evaluated at.
const double kPoint[] = {0.7, 0.3, -0.45, 0.6, 0.25, -0.8, 0.55, 0.4, -0.35};

// One formula of the generated programs. It is written out in C and Python either way; evaluate
// decides whether its error is printed and counted.
struct CodeCase {
    // Printed in front of the error and read back with >>, so it must hold no whitespace. It also
    // lands in a quoted string and, in C, in printf's format, so quotes, backslashes and percent
    // signs are out as well.
    std::string name;
    families::Identity formula;
    bool evaluate;  // the double evaluation of the highest powers cancels to noise
};

std::vector<CodeCase> codeCases() {
    std::vector<CodeCase> cases;
    for (int n = 1; n <= 10; ++n) {
        cases.push_back(
            {"sh" + std::to_string(n), family(families::powerIdentity(Function::Sh, n)), true});
        cases.push_back(
            {"ch" + std::to_string(n), family(families::powerIdentity(Function::Ch, n)), true});
    }
    // Not evaluated, but the compilers still have to accept the large coefficients: the factor of
    // ch(2x) in the 64th power is C(64,31), about 1.8e18, as C(16,7) = 11440 is in the 16th.
    cases.push_back({"sh64", family(families::powerIdentity(Function::Sh, 64)), false});
    cases.push_back({"ch63", family(families::powerIdentity(Function::Ch, 63)), false});
    for (const char* pattern : {"s", "ss", "ccc", "css", "scscs", "ssssssss"}) {
        cases.push_back({std::string("p") + pattern,
                         family(families::productIdentity(kindsOf(pattern))), true});
    }
    for (long long n = 1; n <= 2; ++n) {
        cases.push_back({"th" + std::to_string(n),
                         family(families::quotientIdentity(Function::Th, static_cast<int>(n))),
                         true});
        cases.push_back({"cth" + std::to_string(n),
                         family(families::quotientIdentity(Function::Cth, static_cast<int>(n))),
                         true});
    }
    // The families, with their largest coefficients: in cos(64x) beyond 64 bits.
    const Function functions[] = {Function::Sh, Function::Ch, Function::Sin, Function::Cos};
    for (const Function f : functions) {
        const std::string name(families::functionName(f));
        for (int n : {1, 2, 3, 7, 12}) {
            cases.push_back({name + "(" + std::to_string(n) + "x)",
                             family(families::multipleAngleIdentity(f, n)), true});
        }
        cases.push_back({name + "(64x)", family(families::multipleAngleIdentity(f, 64)), false});
        // The first 1, 2, 5 and 8 of the points x1 ... x8 add up to 0.3, -0.15, -0.1 and 0.5. None
        // is 0, so neither are sinh and sin of the sums, by which the relative error is divided. A
        // change to kPoint or to these counts has to keep that.
        for (int n : {1, 2, 5, 8}) {
            cases.push_back({name + "(x1+...+x" + std::to_string(n) + ")",
                             family(families::expansionIdentity(f, n)), true});
        }
    }
    for (const Function f : {Function::Sin, Function::Cos}) {
        const std::string name(families::functionName(f));
        for (int n : {1, 2, 3, 6, 10}) {
            cases.push_back(
                {name + "^" + std::to_string(n), family(families::powerIdentity(f, n)), true});
        }
        cases.push_back({name + "^64", family(families::powerIdentity(f, 64)), false});
        cases.push_back({name + "-product-8", family(families::productIdentity(f, 8)), true});
    }
    const std::vector<Function> mixed = {Function::Sin, Function::Cos, Function::Sin, Function::Sin,
                                         Function::Cos};
    cases.push_back({"sin-cos-product", family(families::productIdentity(mixed)), true});
    // The reciprocals of tan and tanh need arguments other than 0, which the points provide.
    for (int n = 1; n <= 2; ++n) {
        cases.push_back(
            {"tg" + std::to_string(n), family(families::quotientIdentity(Function::Tg, n)), true});
        cases.push_back({"ctg" + std::to_string(n),
                         family(families::quotientIdentity(Function::Ctg, n)), true});
    }
    return cases;
}

// The left side of a formula of the families in C and Python: each factor multiplied
// exponent times.
std::string describedLeftSide(const families::Identity& identity) {
    // Starting from 1 lets each factor be appended with a leading "*": the cube of sh becomes
    // 1*sinh(+1*x)*sinh(+1*x)*sinh(+1*x). An exponent of 0 adds nothing.
    std::string product = "1";
    for (const families::Factor& factor : identity.left) {
        // Indexed by the number of the Function value, so the order has to be that of the
        // enumeration. The reciprocals need no parentheses: p*1/tanh(a) is read from the left as
        // (p*1)/tanh(a).
        const char* names[] = {"sinh", "cosh", "tanh", "1/tanh", "sin", "cos", "tan", "1/tan"};
        std::string argument;
        // Writes the numerator and the first variable of each monomial, which is enough for sums
        // of whole multiples of single variables. The sign goes ahead of the absolute value, so -2
        // times x1 becomes "-2*x1".
        for (const families::Monomial& m : factor.argument.monomials()) {
            argument += m.coefficient.sign() < 0 ? "-" : "+";
            argument += m.coefficient.abs().numerator().decimalText() + "*";
            argument += m.powers[0].variable.name();
        }
        for (int e = 0; e < factor.exponent; ++e) {
            product +=
                std::string("*") + names[static_cast<int>(factor.function)] + "(" + argument + ")";
        }
    }
    return product;
}

// The left side in the language's own terms.
std::string leftSide(const families::Identity& f) {
    return describedLeftSide(f);
}

// The program prints, for each formula evaluated, its relative error against the left side.
std::string codeProgram(bool python) {
    std::string program;
    if (python) {
        program += "from math import *\n";
        // Position 0 is x and position k is xk. to_string writes six decimals, more than the
        // values of kPoint have.
        for (std::size_t k = 0; k < std::size(kPoint); ++k) {
            program +=
                (k == 0 ? "x" : "x" + std::to_string(k)) + " = " + std::to_string(kPoint[k]) + "\n";
        }
    } else {
        program += "#include <math.h>\n#include <stdio.h>\nint main(void) {\n";
        for (std::size_t k = 0; k < std::size(kPoint); ++k) {
            program += "    const double " + (k == 0 ? std::string("x") : "x" + std::to_string(k)) +
                       " = " + std::to_string(kPoint[k]) + ";\n";
        }
        // The C build turns warnings into errors, so each variable is marked as used whether or
        // not a formula contains it.
        for (std::size_t k = 0; k < std::size(kPoint); ++k) {
            program += "    (void)" + (k == 0 ? std::string("x") : "x" + std::to_string(k)) + ";\n";
        }
    }
    for (const CodeCase& c : codeCases()) {
        const std::string right = formatIdentity(c.formula, python ? Format::Python : Format::C);
        if (python) {
            // Both assignments run even for a case that is not printed, so Python has to accept
            // those formulas too.
            program += "right = " + right + "\nleft = " + leftSide(c.formula) + "\n";
            if (c.evaluate) {
                program += "print('" + c.name + "', abs(right - left) / abs(left))\n";
            }
        } else {
            // A block of its own for each case lets right and left be declared anew within the one
            // main.
            program += "    {\n        const double right = " + right +
                       ";\n        const double left = " + leftSide(c.formula) + ";\n";
            // Without the casts to void, the two constants of an unprinted case would be unused
            // and stop the build.
            program += c.evaluate ? "        printf(\"" + c.name +
                                        " %g\\n\", fabs(right - left) / fabs(left));\n"
                                  : "        (void)right;\n        (void)left;\n";
            program += "    }\n";
        }
    }
    return program + (python ? "" : "    return 0;\n}\n");
}

// Each printed line "name error" has an error near double rounding.
void expectSmallErrors(const std::string& report) {
    std::istringstream lines(report);
    std::string name;
    double error = 1;
    int count = 0;
    // Stops at the first pair that does not read as a word and a number; count then falls short of
    // the evaluated cases and the last check fails.
    while (lines >> name >> error) {
        EXPECT_LT(error, 1e-9) << name;
        ++count;
    }
    int evaluated = 0;
    // The list is built a second time here; it agrees with the one the program was written from
    // because codeCases takes no input.
    for (const CodeCase& c : codeCases()) {
        evaluated += c.evaluate ? 1 : 0;
    }
    EXPECT_EQ(count, evaluated) << report;
}

TEST(Formats, TheCFormCompilesAsCAndCxxAndEvaluatesToTheLeftSide) {
    ASSERT_TRUE(have("gcc") && have("g++")) << "gcc and g++ are needed (Debian: build-essential)";
    TempDir dir;
    // One source serves both compilers: -x c++ makes g++ read the .c file as C++.
    std::ofstream(dir.path + "/forms.c") << codeProgram(false);
    for (const std::string compile :
         {"gcc -std=c99 -pedantic -Wall -Wextra -Werror forms.c -lm -o forms-c",
          "g++ -std=c++17 -pedantic -Wall -Wextra -Werror -x c++ forms.c -o forms-cxx"}) {
        ASSERT_EQ(shell("cd " + dir.path + " && " + compile + " 2>errors.txt"), 0)
            << compile << "\n"
            << slurp(dir.path + "/errors.txt");
    }
    for (const char* program : {"forms-c", "forms-cxx"}) {
        ASSERT_EQ(shell("cd " + dir.path + " && ./" + program + " >" + program + ".txt"), 0);
        expectSmallErrors(slurp(dir.path + "/" + program + ".txt"));
    }
}

TEST(Formats, ThePythonFormRunsWithMathImported) {
    ASSERT_TRUE(have("python3")) << "python3 is not installed";
    TempDir dir;
    // The Python form names its functions bare, as in fsum and cosh, so it depends on the star
    // import that codeProgram puts on the first line.
    std::ofstream(dir.path + "/forms.py") << codeProgram(true);
    ASSERT_EQ(shell("cd " + dir.path + " && python3 forms.py >out.txt 2>errors.txt"), 0)
        << slurp(dir.path + "/errors.txt");
    expectSmallErrors(slurp(dir.path + "/out.txt"));
}

// An expression's code forms in their tools, with the names their variables take: x among
// several (the C function's array is not named x), λ (lambda_, as Python keeps lambda), and a
// quotient of 4096 terms a side, which CPython compiles only as fsum's items.
TEST(Formats, TheExpressionsCodeFormsRunWithTheirVariablesNames) {
    ASSERT_TRUE(have("gcc") && have("python3")) << "gcc and python3 are needed";
    std::string thirteen;
    std::vector<std::pair<std::string, double>> indexed;
    for (int k = 1; k <= 13; ++k) {
        thirteen += (k > 1 ? "+x" : "x") + std::to_string(k);
        // From -0.25 for x1 to 0.35 for x13 in steps of 0.05. They add up to 0.65, where tanh is
        // about 0.57 and far from its limit of 1.
        indexed.emplace_back("x" + std::to_string(k), 0.05 * k - 0.3);
    }
    const struct {
        std::vector<std::string> command;
        // Names are spelled as the code forms spell them. The values enter the C function's array
        // by position, so a wrong order would evaluate it at another point than the left side.
        std::vector<std::pair<std::string, double>> variables;  // in the C function's order
        std::string left;                                       // in C and in Python alike
        bool c;                                                 // the C forms too
    } cases[] = {
        {{"expand", "sh(x+y+z)"}, {{"x", 0.7}, {"y", -0.3}, {"z", 0.45}}, "sinh(x+y+z)", true},
        {{"reduce", "sh(\u03bb+x)*ch(y)"},
         {{"x", 0.7}, {"y", -0.3}, {"lambda_", 0.45}},
         "sinh(lambda_+x)*cosh(y)",
         true},
        {{"expand", "th(" + thirteen + ")"}, indexed, "tanh(" + thirteen + ")", false},
    };
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    for (const auto& c : cases) {
        // Three spellings of one point: assignments for Python, locals for the C expression and
        // the left side, and the list for the C function's array. They share to_string's decimals,
        // so rounding the values cannot set the sides apart.
        std::string python = "from math import *\n", cLocals, point;
        for (const auto& [name, value] : c.variables) {
            python += name + " = " + std::to_string(value) + "\n";
            cLocals += "    const double " + name + " = " + std::to_string(value) + ";\n";
            point += (point.empty() ? "" : ", ") + std::to_string(value);
        }
        std::vector<std::string> format = c.command;
        // The format's name has to come last, because format.back() swaps it for the C forms
        // further down.
        format.insert(format.end(), {"--format", "python"});
        python += "print(abs((" + formulaLine(format) + ") - (" + c.left + ")))\n";
        std::ofstream(dir.path + "/form.py") << python;
        ASSERT_EQ(shell("cd " + dir.path + " && python3 form.py >py.txt 2>errors.txt"), 0)
            << c.command[1] << "\n"
            << slurp(dir.path + "/errors.txt");
        // This error is absolute, not relative as in codeProgram; the three left sides lie between
        // 0.5 and 1.5, so the two differ little.
        EXPECT_LT(std::stod(slurp(dir.path + "/py.txt")), 1e-12) << c.command[1];
        if (!c.c) {
            continue;
        }
        // The function is written out before the format's name changes again. Its file is compiled
        // apart from main.c, so it has to include what it uses, and it links only under the name
        // formula that main.c declares.
        format.back() = "c-function";
        std::ofstream(dir.path + "/function.c") << formulaLine(format) << "\n";
        format.back() = "c";
        const std::string n = std::to_string(c.variables.size());
        // Prints two errors against the same left side: first of the function called with the
        // array, then of the bare expression over the locals. They are read back in that order.
        std::ofstream(dir.path + "/main.c")
            << "#include <math.h>\n#include <stdio.h>\ndouble formula(const double point[" << n
            << "]);\nint main(void) {\n"
            << cLocals << "    const double point[" << n << "] = {" << point << "};\n"
            << "    printf(\"%g %g\\n\", fabs(formula(point) - (" << c.left << ")), fabs("
            << formulaLine(format) << " - (" << c.left << ")));\n    return 0;\n}\n";
        // The && keeps ./form from running after a failed build, so the one status covers both
        // steps.
        ASSERT_EQ(shell("cd " + dir.path +
                        " && gcc -std=c99 -pedantic -Wall -Wextra -Werror function.c main.c -lm "
                        "-o form 2>errors.txt && ./form >c.txt"),
                  0)
            << c.command[1] << "\n"
            << slurp(dir.path + "/errors.txt");
        std::istringstream errors(slurp(dir.path + "/c.txt"));
        double function = 1, expression = 1;
        errors >> function >> expression;
        EXPECT_LT(function, 1e-12) << c.command[1];
        EXPECT_LT(expression, 1e-12) << c.command[1];
    }
}

}  // namespace
