/*
 * Tests the formulas printed when the letter n stands in place of a number. Two tables compare
 * complete output, one for accepted requests and one for refusals. The other tests collect the
 * formulas of four commands and four functions through everyFormula and check them by structure:
 * the LaTeX by running pdflatex on a generated document, the MathML by matching its tags, and the
 * Unicode form by searching for hyphens. The LaTeX test needs pdflatex on the path and a writable
 * temporary directory.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

// Quotient is left out because it refuses n, as a test below shows. A change to either list also
// changes the line count expected in the MathML test.
const char* const kCommands[] = {"product", "power", "expand", "multiple"};
const char* const kFunctions[] = {"sh", "ch", "sin", "cos"};

// The general formulas as a handbook prints them, typed from the handbook's forms.
TEST(GeneralFormulaCommand, WritesTheHandbookForms) {
    // Small n confirms a form. For ch^n with n = 2 the even line gives 1/2 ch(2x) + C(2,1)/4 = 1/2
    // ch(2x) + 1/2. For cos(nx) with n = 2, k = 0 gives 2cos^2(x) and k = 1 gives -1.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"power", "ch", "n", "--identity"},
         "ch^n(x) = 1/2^(n-1) sum(k=0..(n-1)/2) C(n,k) ch((n-2k)x)   (n odd)\n"
         "ch^n(x) = 1/2^(n-1) sum(k=0..n/2-1) C(n,k) ch((n-2k)x) + C(n,n/2)/2^n   (n even)\n"},
        {{"product", "ch", "n"}, "1/2^(n-1) sum(e2,...,en=+-1) ch(x1+e2 x2+...+en xn)\n"},
        {{"expand", "sh", "n", "--format=unicode", "--identity"},
         "sh(x₁+⋯+xₙ) = ∑[S⊆{1,…,n}, |S| odd] ∏[i∈S] sh(xᵢ) ∏[i∉S] ch(xᵢ)\n"},
        {{"multiple", "cos", "n", "--latex", "--identity"},
         "\\operatorname{cos}(nx) = \\sum_{k=0}^{\\left\\lfloor \\frac{n}{2}\\right\\rfloor } "
         "{(-1)}^{k} \\frac{n}{n-k} \\binom{n-k}{k} 2^{n-2k-1} \\operatorname{cos}^{n-2k}(x)\n"},
    };
    for (const auto& c : cases) {
        const FormulaRun run = runFormulaCommand(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[0];
        EXPECT_EQ(run.err, "");
    }
}

// n where no general formula is written: one line each, status 2.
TEST(GeneralFormulaCommand, RefusesWhatHasNoGeneralForm) {
    // Only a lone lower-case n asks for the general formula. With a further argument, or as a
    // capital N, it is refused as a bad number.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"quotient", "th", "n"},
         "a quotient has no general formula: it is written for N = 1 and 2 only"},
        {{"power", "sh", "n", "--format=c"},
         "the general formula for n is written as text, unicode, latex or mathml, not c; give a "
         "number for N"},
        {{"power", "sh", "n", "--format=latex-display"},
         "the general formula for n is written as text, unicode, latex or mathml, not "
         "latex-display; give a number for N"},
        {{"power", "sh", "n", "--check"},
         "--check evaluates a formula at a whole N; give a number for N instead of n"},
        {{"power", "sh", "n", "3"}, "N must be a whole number from 1 to 64, not 'n'"},
        {{"power", "sh", "N"}, "N must be a whole number from 1 to 64, not 'N'"},
    };
    for (const auto& c : cases) {
        const FormulaRun run = runFormulaCommand(c.args);
        EXPECT_EQ(run.status, 2) << c.args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("vestrel-formula: ") + c.err + "\n");
    }
}

// Joins the output of all 16 command and function pairs, each line keeping its newline. A formula
// with separate odd and even cases adds two lines, so callers count lines and not formulas. A
// failed run is reported here but does not stop the collection.
std::string everyFormula(const char* format) {
    std::string all;
    for (const char* command : kCommands) {
        for (const char* function : kFunctions) {
            const FormulaRun run =
                runFormulaCommand({command, function, "n", "--identity", "--format", format});
            EXPECT_EQ(run.status, 0) << run.err;
            all += run.out;
        }
    }
    return all;
}

// Every general formula's LaTeX, a display a line, typesets in pdflatex with amsmath.
TEST(GeneralFormulaCommand, LatexTypesets) {
    // Without pdflatex the test fails instead of being skipped, so a missing installation cannot
    // pass unnoticed.
    ASSERT_EQ(std::system("command -v pdflatex >/dev/null 2>&1"), 0)
        << "pdflatex is not installed (Debian: texlive-latex-base)";
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // and is copied to dir only after the call.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vestrel-general-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::string dir = pattern;
    std::string body;
    std::istringstream lines(everyFormula("latex"));
    for (std::string line; std::getline(lines, line);) {
        body += "\\[" + line + "\\]\n";
    }
    // The temporary stream closes at the end of this statement, so the document is complete on
    // disk before pdflatex opens it.
    std::ofstream(dir + "/general.tex") << "\\documentclass{article}\n\\usepackage{amsmath}\n"
                                        << "\\begin{document}\n"
                                        << body << "\\end{document}\n";
    const int status = std::system(("cd " + dir +
                                    " && pdflatex -interaction=nonstopmode -halt-on-error "
                                    "general.tex >/dev/null 2>&1")
                                       .c_str());
    // The log has to be read before the directory is removed, since the checks below quote it.
    std::ifstream logFile(dir + "/general.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log.substr(0, 2000);
    // TeX starts an error line with an exclamation mark. The substr runs only when the check
    // fails, so it never receives npos, which would throw.
    EXPECT_EQ(log.find("\n!"), std::string::npos) << log.substr(log.find("\n!"), 300);
}

// Every MathML line is one <math> element whose tags nest, and the Unicode form writes
// its minus signs as minus signs.
TEST(GeneralFormulaCommand, MathmlNestsAndUnicodeHasRealMinusSigns) {
    std::istringstream lines(everyFormula("mathml"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_EQ(line.rfind("<math ", 0), 0u);
        // Stack of element names not yet closed. For "<mi>x</mi>", mi is pushed, then "/mi" must
        // match the top and pops it.
        std::vector<std::string> open;
        for (std::size_t at = line.find('<'); at != std::string::npos;
             at = line.find('<', at + 1)) {
            const std::size_t end = line.find('>', at);
            ASSERT_NE(end, std::string::npos);
            std::string tag = line.substr(at + 1, end - at - 1);
            // A self-closing tag has no partner, so it stays off the stack.
            if (tag.back() == '/') {
                continue;
            }
            if (tag[0] == '/') {
                ASSERT_FALSE(open.empty()) << line;
                EXPECT_EQ(open.back(), tag.substr(1)) << line;
                open.pop_back();
            } else {
                // Attributes are cut at the first space, so that "math xmlns=..." is stored as
                // math and matches its closing tag.
                open.push_back(tag.substr(0, tag.find(' ')));
            }
        }
        EXPECT_TRUE(open.empty()) << line;
    }
    // The six extra lines are four powers and two products: 22 in all.
    EXPECT_EQ(count, 16 + 6);  // every power, and the products of sh and sin, has two cases
    // A single ASCII hyphen anywhere in the 16 formulas fails this.
    EXPECT_EQ(everyFormula("unicode").find('-'), std::string::npos);
}

}  // namespace
