/*
 * Tests the line about double precision that the command adds to a check, by measuring the same
 * loss independently. For each case the command prints a form and reports its relative error and
 * the digits kept. The form is then evaluated by a C program built with gcc, or by Python, and
 * compared with the left side computed in long double by that C program. Both measurements have to
 * use the same points, and they are compared as powers of ten. The test needs gcc and python3 on
 * the path and works in a temporary directory that is removed after each case.
 */
#include "vestrel-formula/DoublePrecision.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vestrel-formula/CommandWords.h"
#include "vestrel-formula/FormulaCommand.h"
#include "vestrel-formula/IdentityCheck.h"

namespace {

// A directory that lives as long as the object. mkdtemp writes the unique name over the X's in the
// string's own buffer, so pattern holds the final path afterwards; if it fails, path stays empty
// and the destructor removes nothing.
struct TempDir {
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vestrel-double-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        if (!path.empty()) {
            std::filesystem::remove_all(path);
        }
    }
    std::string path;
};

// The command's exit status, or -1 when it did not exit normally, for instance when a signal ended
// it, so comparing with 0 covers both kinds of failure.
int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives no lines and no error, so callers have to compare the count
// with what they expect.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Hexadecimal notation carries the double exactly, and both a C99 literal and Python's
// float.fromhex read it back without rounding: 0.5 becomes 0x1p-1.
std::string hex(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// The words are the command without options, because they are also read by CommandWords to obtain
// the points; runCommand adds --check and the format.
struct Case {
    std::vector<std::string> words;
    const char* format;
    // The left side in long double, of x or of x[0] … x[n-1]: the reference of the error.
    const char* left;
};

struct CommandRun {
    std::string printed;       // the form, as the command printed it
    std::string line;          // the line of double precision
    double reportedError = 0;  // the relative error that line gives
    double reportedDigits = 0;
};

// Splits the output into the form, which is everything before the line starting with check, and
// the last line. An output without these parts is recorded as a failure and leaves printed empty,
// which the caller tests for.
CommandRun runCommand(const Case& c) {
    std::vector<std::string> args = c.words;
    args.insert(args.end(), {"--check", "--format", c.format});
    std::ostringstream out, err;
    FormulaCommand command;
    EXPECT_EQ(command.run(args, out, err), 0) << err.str();
    CommandRun run;
    const std::string text = out.str();
    const std::size_t check = text.find("\ncheck ");
    // The search starts at size - 2 to step over the final newline and find the one before the
    // last line. With "F\ncheck A\nline\n", 15 characters, it finds index 9, and the last line is
    // the 4 characters from index 10.
    const std::size_t last = text.rfind('\n', text.size() - 2);
    if (check == std::string::npos || last == std::string::npos) {
        ADD_FAILURE() << text;
        return run;
    }
    run.printed = text.substr(0, check);
    run.line = text.substr(last + 1, text.size() - last - 2);
    const std::size_t error = run.line.find("(relative error ");
    EXPECT_NE(error, std::string::npos) << run.line;
    if (error != std::string::npos) {
        // The 16 is the length of the text searched for; strtod stops by itself at the closing
        // parenthesis.
        run.reportedError = std::strtod(run.line.c_str() + error + 16, nullptr);
    }
    const std::size_t digits = run.line.find("): ");
    // Yields 0 both when the mark is missing and when words stand after it in place of a number,
    // since strtod then converts nothing.
    run.reportedDigits =
        digits == std::string::npos ? 0 : std::strtod(run.line.c_str() + digits + 3, nullptr);
    return run;
}

// The printed form's values at the points, from gcc or CPython, and the left side's in long
// double from gcc: the largest relative error between them.
long double independentError(const Case& c, const CommandRun& run,
                             const std::vector<DescriptionEvaluator::Point>& points) {
    // Builds one C program for all points. It prints a line for each, with the left side first and
    // the form's value second. For the python format the second number is a mere 0.0, as there is
    // no C function to call, and the values come from a script run separately.
    TempDir dir;
    const std::size_t n = points.front().size();
    const bool python = std::string(c.format) == "python";
    std::string program = "#include <math.h>\n#include <stdio.h>\n";
    // The c format is a bare expression in x, so it is wrapped in a function of one variable, and
    // cases with several variables cannot use it. The c-function format already defines formula
    // and is inserted as printed.
    if (std::string(c.format) == "c") {
        program += "static double formula(double x) { return " + run.printed + "; }\n";
    } else if (!python) {
        program += run.printed + "\n";
    }
    std::string table, script =
                           "from math import *\nform = compile(open('form.py').read(), "
                           "'form.py', 'eval')\n";
    // The same exact values go into a row of the C table and into a Python dictionary keyed by
    // variable name. The row follows the order of the point's variables, which is therefore what
    // x[0], x[1] and so on mean in a case's left side.
    for (const DescriptionEvaluator::Point& point : points) {
        table += "{";
        script += "print(repr(eval(form, globals(), {";
        for (const auto& [variable, value] : point) {
            table += hex(value) + ",";
            script += "'" + variable.name() + "': float.fromhex('" + hex(value) + "'),";
        }
        table += "},\n";
        script += "})))\n";
    }
    program += "static const double points[][" + std::to_string(n) + "] = {" + table + "};\n";
    program +=
        "int main(void) {\n    for (unsigned p = 0; p < sizeof points / sizeof *points; "
        "++p) {\n        const double* x = points[p];\n";
    // A function of a single variable is called with the number, one of several with the whole
    // row. The left side is printed with 22 significant digits to keep its extra precision, the
    // form's value in exact hexadecimal.
    program += n == 1 ? "        printf(\"%.21Le %a\\n\", (long double)(" + std::string(c.left) +
                            "), " + (python ? "0.0" : "formula(x[0])") + ");\n"
                      : "        printf(\"%.21Le %a\\n\", (long double)(" + std::string(c.left) +
                            "), " + (python ? "0.0" : "formula(x)") + ");\n";
    program += "    }\n    return 0;\n}\n";
    std::ofstream(dir.path + "/form.c") << program;
    // The steps are joined by &&, so a failed compilation shows up as a nonzero status just as a
    // failed run does.
    EXPECT_EQ(shell("cd " + dir.path + " && gcc -std=c99 -O0 form.c -lm -o form && ./form >c.txt"),
              0);
    std::vector<std::string> values;
    if (python) {
        std::ofstream(dir.path + "/form.py") << run.printed;
        std::ofstream(dir.path + "/run.py") << script;
        EXPECT_EQ(shell("cd " + dir.path + " && python3 run.py >py.txt"), 0);
        values = linesOf(dir.path + "/py.txt");
    }
    const std::vector<std::string> lefts = linesOf(dir.path + "/c.txt");
    // A program that printed too little is caught here; the loop below goes only as far as the
    // lines there are.
    EXPECT_EQ(lefts.size(), points.size());
    long double largest = 0;
    for (std::size_t p = 0; p < lefts.size(); ++p) {
        char* end = nullptr;
        const long double left = std::strtold(lefts[p].c_str(), &end);
        // After the left side, end points at the second number of the line. For Python, line p of
        // its own output is used instead; if that is missing, the 0.0 is read, which counts as a
        // relative error of 1.
        const long double value = python && p < values.size()
                                      ? std::strtold(values[p].c_str(), nullptr)
                                      : static_cast<long double>(std::strtod(end, nullptr));
        // The error is relative to the left side, so a case must not have a point where that is
        // zero.
        largest = std::max(largest, std::fabs((value - left) / left));
    }
    return largest;
}

// Power sh 64 at x = 0.5 is 7.6e-19 from terms near 1 (Python's fsum gives about -2e-14);
// cos 64x from coefficients to 2.6e23; a product of 16 sh and sh^3 lose little; the
// antiderivative x ch x - sh x loses some digits by 0.
TEST(DoublePrecision, TheDigitsKeptAreThoseOfThePrintedFormInGccAndPython) {
    // A missing tool fails the test rather than skipping it.
    ASSERT_EQ(shell("command -v gcc >/dev/null && command -v python3 >/dev/null"), 0)
        << "gcc and python3 are needed";
    const Case cases[] = {
        {{"power", "sh", "64"}, "c", "powl(sinhl(x[0]), 64)"},
        {{"power", "sh", "64"}, "python", "powl(sinhl(x[0]), 64)"},
        {{"power", "sh", "64"}, "c-function", "powl(sinhl(x[0]), 64)"},
        {{"multiple", "cos", "64"}, "c", "cosl(64 * (long double)x[0])"},
        {{"multiple", "cos", "64"}, "python", "cosl(64 * (long double)x[0])"},
        {{"power", "sh", "3"}, "c", "powl(sinhl(x[0]), 3)"},
        {{"power", "sh", "3"}, "python", "powl(sinhl(x[0]), 3)"},
        {{"product", "sh", "16"},
         "python",
         "sinhl(x[0])*sinhl(x[1])*sinhl(x[2])*sinhl(x[3])*sinhl(x[4])*sinhl(x[5])*sinhl(x[6])*"
         "sinhl(x[7])*sinhl(x[8])*sinhl(x[9])*sinhl(x[10])*sinhl(x[11])*sinhl(x[12])*"
         "sinhl(x[13])*sinhl(x[14])*sinhl(x[15])"},
        // An expansion's quotient, in th of the single variables.
        {{"expand", "th(x+y+z)"}, "python", "tanhl(x[0] + x[1] + x[2])"},
        // An antiderivative against its own value: x ch x - sh x is near x^3/3 by 0.
        {{"integrate", "x*sh(x)", "x"}, "c", "x[0]*coshl(x[0]) - sinhl(x[0])"},
        {{"integrate", "x*sh(x)", "x"}, "python", "x[0]*coshl(x[0]) - sinhl(x[0])"},
        {{"product", "sh", "16"},
         "c-function",
         "sinhl(x[0])*sinhl(x[1])*sinhl(x[2])*sinhl(x[3])*sinhl(x[4])*sinhl(x[5])*sinhl(x[6])*"
         "sinhl(x[7])*sinhl(x[8])*sinhl(x[9])*sinhl(x[10])*sinhl(x[11])*sinhl(x[12])*"
         "sinhl(x[13])*sinhl(x[14])*sinhl(x[15])"},
    };
    for (const Case& c : cases) {
        std::string name = c.format;
        for (const std::string& word : c.words) {
            name += " " + word;
        }
        SCOPED_TRACE(name);
        CommandWords words;
        // Both calls return something that tests false on success. The identity is built only to
        // obtain the points.
        ASSERT_FALSE(words.read(c.words));
        families::Identity identity;
        ASSERT_FALSE(words.build(identity));
        const CommandRun run = runCommand(c);
        ASSERT_FALSE(run.printed.empty());
        // runCommand passes no --seed, so the comparison rests on seed 1 here giving the points
        // that the command uses by default.
        const double independent =
            static_cast<double>(independentError(c, run, checkPoints(identity, 1)));
        // Within a digit: the C library's functions are within an ulp, not correctly rounded.
        const double floor = 1e-17;
        // A difference of 1 between the logarithms is a factor of ten: 2e-16 reported against
        // 1.5e-15 measured differs by 0.88 and passes. Raising both to the floor keeps the
        // logarithm finite when an error is exactly 0 and makes all smaller errors equal.
        EXPECT_NEAR(std::log10(std::max(run.reportedError, floor)),
                    std::log10(std::max(independent, floor)), 1.0)
            << run.line << "\nindependent relative error " << independent;
        // An error of 3e-14 counts as about 13.5 digits and an error of exactly 0 as 17. An error
        // of 1 or more gives 0 digits: for sh^64, -2e-14 in place of 7.6e-19 is an error of about
        // 2.6e4. Less than one digit is also expected as 0, so a measured 0.2, or 0.7 digits, is
        // compared with 0.
        const double digits = std::clamp(-std::log10(independent), 0.0, 17.0);
        EXPECT_NEAR(run.reportedDigits, digits < 1 ? 0 : digits, 1.0) << run.line;
    }
}

}  // namespace
