/*
 * Turns an argument list into a printed formula, a check report or one error message. run first
 * has readArguments sort the options into members and the rest into words, which words_ then
 * parses. What follows depends on them: a formula general in n goes to generalFormulaAnswer, while
 * a concrete one is built as an Identity, written, checked by runCheck, or both. The first problem
 * found ends the run with its status. No run resets the option members, so a second run on the
 * same object would start from the first one's options.
 */
#include "vestrel-formula/FormulaCommand.h"

#include <cstdio>

#include "families/Derivative.h"
#include "formulas/CodeFormats.h"
#include "formulas/Format.h"
#include "limits/Limits.h"
#include "messages/MessageText.h"
#include "vestrel-formula/DoublePrecision.h"
#include "vestrel-formula/GeneralFormulaAnswer.h"
#include "vestrel-formula/IdentityCheck.h"
#include "vestrel/Version.h"

namespace {

struct FormatName {
    const char* name;
    formulas::Format format;
};

// The order here is the order in which error messages list the formats. An entry makes its name
// valid for --format and adds it to those lists; the text in usage() is written out separately and
// does not follow the table.
const FormatName formatNames[] = {
    {"text", formulas::Format::Text},     {"internal", formulas::Format::Internal},
    {"latex", formulas::Format::Latex},   {"latex-display", formulas::Format::LatexDisplay},
    {"mathml", formulas::Format::Mathml}, {"unicode", formulas::Format::Unicode},
    {"c", formulas::Format::C},           {"c-function", formulas::Format::CFunction},
    {"python", formulas::Format::Python},
};

// A seed: digits only, below 2^64, with any number of leading zeros as N takes them; the
// overflow check stops at the first digit too many, however long the text.
std::optional<std::uint64_t> seedNumber(const std::string& text) {
    // Without this test an empty value, as in "--seed=", would pass the loop untouched and count
    // as seed 0.
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap silently. With value
        // 1844674407370955161 the digit 5 gives a limit of 1844674407370955161 and passes,
        // reaching 2^64 - 1; the digit 6 gives a limit one lower and is refused.
        if (value > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

// "text, internal, ... c" and the last after the conjunction.
std::string formatList(const char* conjunction) {
    std::string list;
    const std::size_t count = std::size(formatNames);
    for (std::size_t k = 0; k < count; ++k) {
        // The first name gets no separator, the last gets the conjunction and the others a comma,
        // so the list ends "c, c-function or python". Testing k == 0 first keeps the conjunction
        // out of a list of one.
        list += k == 0 ? "" : k + 1 == count ? std::string(" ") + conjunction + " " : ", ";
        list += formatNames[k].name;
    }
    return list;
}

const char* formatName(formulas::Format format) {  // the name --format takes
    for (const FormatName& f : formatNames) {
        if (f.format == format) {
            return f.name;
        }
    }
    return "text";
}

// Why --identity cannot be given with a format that writes one side.
std::string identityRefusal(formulas::Format format) {
    // The last branch words everything that is neither internal nor c-function as a C or Python
    // expression, so this is meant for formats that writesBothSides has turned down. Another
    // one-sided format would need its own branch here.
    const std::string why = format == formulas::Format::Internal
                                ? "the engine's own text is a sum without its left side"
                            : format == formulas::Format::CFunction
                                ? "the C function returns the right side, with no equals sign"
                                : std::string("the ") +
                                      (format == formulas::Format::C ? "C" : "Python") +
                                      " form is an expression, with no equals sign";
    return std::string("--identity cannot be given with --format ") + formatName(format) + ": " +
           why + "; leave --identity out for the formula alone";
}

}  // namespace

const char* FormulaCommand::usage() {
    // Static, so that the pointer returned stays valid after the call; the text is put together
    // once, at the first use.
    static const std::string text =
        CommandWords::usage() +
        "options: --format FORMAT  text (the default), internal, latex, latex-display,\n"
        "                          mathml, unicode, c or python\n"
        "         --internal       the same as --format internal: the engine's own text in\n"
        "                          internal names (sin, cos), without the fraction in front\n"
        "         --latex          the same as --format latex\n"
        "         --identity       the whole identity, left side = right side (text,\n"
        "                          unicode, latex, mathml; latex-display always has both)\n"
        "         --check          evaluates both sides at random points with MPFR and\n"
        "                          prints the largest relative error and the precision;\n"
        "                          with --format or --identity after the formula, with\n"
        "                          c, c-function or python the digits double keeps too\n"
        "         --seed N         the points of --check (default 1)\n"
        "         -h, --help       this text\n"
        "         --version        the version of Vestrel\n"
        "LaTeX needs \\usepackage{amsmath} (\\operatorname, and align* for latex-display).\n"
        "The C form needs <math.h>, the Python form `from math import *`; both use the\n"
        "variables x, or x1 ... xN, and write tg as tan, ctg as 1/tan. Evaluated in double,\n"
        "the sums of large powers, of multiples and of products with small arguments lose\n"
        "their digits to cancellation (sh^64 at x = 0.5 keeps none, cos(64x) at x = 0.05\n"
        "none); the coefficients beyond 2^53 (powers and multiples from about N = 50) are\n"
        "exact in Python's integers and in C's up to 2^63, written as double constants\n"
        "beyond, but every sum is added up in double. --check --format c, c-function or\n"
        "python also evaluates that form as printed, in double, at the check's points, and\n"
        "prints the significant digits it keeps at the worst one.\n"
        "exit status: 0 done, 1 a failed write or a failed --check, 2 bad usage\n";
    return text.c_str();
}

// Returns the usage status so that a caller can report and leave in one statement.
int FormulaCommand::fail(const TextWriter& err, const std::string& message) {
    err("vestrel-formula: " + message + "\n");
    return 2;
}

// The options in place, the command's words into words; a status when the arguments end the
// run before any formula (help, version, a bad option).
std::optional<int> FormulaCommand::readArguments(const std::vector<std::string>& args,
                                                 std::vector<std::string>& words,
                                                 const TextWriter& out, const TextWriter& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Acts as soon as it is reached: a bad option before it has already ended the run, and
        // whatever follows it is not read.
        if (arg == "--help" || arg == "-h") {
            out(usage());
            return 0;
        }
        if (arg == "--version") {
            // Must stand alone. The message names a neighbour as the surplus argument: the second
            // one when --version comes first, otherwise the first.
            if (args.size() > 1) {
                return fail(err, "--version takes no other argument, not " +
                                     quotedArgument(args[i == 0 ? 1 : 0]));
            }
            out("vestrel-formula " VESTREL_VERSION "\n");
            return 0;
        }
        // An option's value follows it or an "=".
        const auto value = [&](const std::string& option) -> std::optional<std::string> {
            if (arg == option) {
                if (i + 1 < args.size()) {
                    // Advancing i here keeps the loop from reading the value again as a word. The
                    // next argument is taken whatever it looks like, so "--seed --help" is a
                    // refused seed, not a call for help.
                    return args[++i];
                }
                return std::nullopt;
            }
            // Only reached when arg starts with the option and an "=", which the + 1 skips.
            // "--seed=" therefore gives an empty string, while a missing value gives none; the
            // messages tell the two apart.
            return arg.substr(option.size() + 1);
        };
        if (arg == "--check") {
            check_ = true;
        } else if (arg == "--identity") {
            identity_ = true;
        } else if (arg == "--seed" || arg.rfind("--seed=", 0) == 0) {
            const std::optional<std::string> text = value("--seed");
            // A repeated --seed replaces the earlier one, unlike two different formats, which are
            // refused.
            seed_ = text ? seedNumber(*text) : std::nullopt;
            if (!seed_) {
                return fail(err, "--seed needs a whole number from 0 to 18446744073709551615" +
                                     (text ? ", not " + quotedArgument(*text) : std::string()));
            }
            seedGiven_ = true;
        } else if (arg == "--internal" || arg == "--latex" || arg == "--format" ||
                   arg.rfind("--format=", 0) == 0) {
            // The two short forms carry their format in their own name. value() must not be called
            // for them: it would treat arg as "--format=NAME" and cut it at the wrong place.
            const std::optional<std::string> name =
                arg == "--internal" || arg == "--latex" ? std::nullopt : value("--format");
            if (const std::optional<std::string> problem = readFormat(arg, name)) {
                return fail(err, *problem);
            }
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            return fail(err, "unknown option " + quotedArgument(arg) +
                                 "; the options are --format, --internal, --latex, --identity, "
                                 "--check, --seed, --help and --version");
        } else {
            // A lone "-" and a dash before a digit, such as "-2", also end up here, so that
            // negative numbers are not taken for options.
            words.push_back(arg);
        }
    }
    return std::nullopt;
}

// --internal, --latex or --format with its name (none when it had no value): the format it
// sets, or why it cannot.
std::optional<std::string> FormulaCommand::readFormat(const std::string& arg,
                                                      const std::optional<std::string>& name) {
    std::optional<formulas::Format> format;
    std::string given = arg;  // the option as given, its value included
    if (arg == "--internal") {
        format = formulas::Format::Internal;
    } else if (arg == "--latex") {
        format = formulas::Format::Latex;
    } else {
        if (!name) {
            return "--format needs a format: " + formatList("or");
        }
        // The form with "=" already holds its name in arg; only the form in two arguments has to
        // be joined for the message.
        if (arg == "--format") {
            given = arg + " " + *name;
        }
        for (const FormatName& f : formatNames) {
            if (*name == f.name) {
                format = f.format;
            }
        }
        if (!format) {
            return "unknown format " + quotedArgument(*name) + "; the formats are " +
                   formatList("and");
        }
    }
    // Naming the same format twice is accepted, as in "--latex --format latex"; only a different
    // one is a conflict. By this point format is set on every path.
    if (format_ && *format_ != *format) {
        if (formatWord_ == "--internal" && arg == "--latex") {
            return "--internal and --latex cannot be combined; give one of them";
        }
        return formatWord_ + " and " + quotedArgument(given) +
               " cannot be combined; give one format";
    }
    format_ = format;
    formatWord_ = given;
    return std::nullopt;
}

int FormulaCommand::run(const std::vector<std::string>& args, const TextWriter& out,
                        const TextWriter& err) {
    std::vector<std::string> words;
    if (const std::optional<int> status = readArguments(args, words, out, err)) {
        return *status;
    }
    // Can only be tested once all the arguments are read, because --seed may stand before --check.
    if (seedGiven_ && !check_) {
        return fail(err, "--seed chooses the points of --check; give --check too");
    }
    if (const std::optional<std::string> problem = words_.read(words)) {
        return fail(err, *problem);
    }

    // format_ itself stays empty when no format was given. The difference matters below: "--check"
    // alone prints only the report, "--check --format text" the formula as well.
    const formulas::Format format = format_.value_or(formulas::Format::Text);
    if (identity_ && !formulas::writesBothSides(format)) {
        return fail(err, identityRefusal(format));
    }
    // With n for N there is no Identity to build or evaluate, so this path ends here and never
    // reaches runCheck. text is printed only when there was no refusal.
    if (words_.general()) {
        std::string text;
        if (const auto refusal = generalFormulaAnswer(words_, format, identity_, check_, text)) {
            return fail(err, *refusal);
        }
        out(text + "\n");
        return 0;
    }
    families::Identity f;
    if (const std::optional<std::string> refusal = words_.build(f)) {
        return fail(err, *refusal);
    }
    // Counted before anything is written, so that a refusal leaves out empty. The limit holds for
    // the single expression only; c-function is not counted.
    if (format == formulas::Format::C) {
        const std::uint64_t calls = formulas::cFunctionCalls(f);
        if (calls > limits::kMaxCExpressionCalls) {
            return fail(err,
                        "--format c writes one expression, which gcc -O2 takes minutes to "
                        "compile beyond " +
                            std::to_string(limits::kMaxCExpressionCalls) +
                            " function calls, and this one has " + std::to_string(calls) +
                            "; --format c-function writes it as a C99 function that "
                            "compiles at every size");
        }
    }
    // With --check the check's line stands in the formula's place, unless a format or
    // --identity asks for the formula too: then it comes first.
    if (!check_ || format_ || identity_) {
        formulas::writeIdentity(f, format, out,
                                identity_ ? formulas::Sides::Both : formulas::Sides::Right);
        out("\n");
        if (!check_) {
            return 0;
        }
    }
    return runCheck(f, words, out, err);
}

// The report line of --check of the identity the words built.
int FormulaCommand::runCheck(const families::Identity& f, const std::vector<std::string>& words,
                             const TextWriter& out, const TextWriter& err) {
    const std::uint64_t seed = seed_.value_or(1);
    // An antiderivative is one only up to a constant: its derivative is held to the integrand.
    families::Identity compared = identityToCheck_(f);
    // Tested on the identity after identityToCheck_, so one altered by a test is differentiated
    // too.
    if (compared.integrationVariable) {
        compared = families::derivativeIdentity(compared);
    }
    const CheckResult result = checkIdentity(compared, seed, kCheckPoints, mpfrLibrary_);
    // The words as one line: an expression may span lines (its reader takes a line's end as
    // a space), the check says it in one.
    std::string checked;
    for (const std::string& word : words) {
        // Each run of blanks becomes one space, and leading blanks are dropped because checked is
        // still empty. The words "sin  (x)\n" and "3" become "sin (x) 3".
        for (const char c : word) {
            const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            if (!space) {
                checked += c;
            } else if (!checked.empty() && checked.back() != ' ') {
                checked += ' ';
            }
        }
        // Separates this word from the next, unless the word already ended in a blank or added
        // nothing.
        if (!checked.empty() && checked.back() != ' ') {
            checked += ' ';
        }
    }
    while (!checked.empty() && checked.back() == ' ') {
        checked.pop_back();
    }
    // Asks f, the identity the command built, since compared may by now be the derivative.
    if (f.integrationVariable) {
        checked += " (its derivative in " + f.integrationVariable->name() + ")";
    }
    // Status 1 and not fail's 2, because the arguments were in order. If a format or --identity
    // was given, the formula has already gone to out.
    if (!result.unavailable.empty()) {
        err("vestrel-formula: --check needs the MPFR library (Debian package libmpfr6): " +
            result.unavailable + "\n");
        return 1;
    }
    // Holds only fixed text and numbers, whose length is bounded; the words, which can be of any
    // length, are joined outside it.
    char line[256];
    std::snprintf(line, sizeof line,
                  ": %d points (seed %llu), up to %ld bits: largest relative error %.1e, "
                  "bound %.0e, ",
                  result.points, static_cast<unsigned long long>(seed), result.precision,
                  result.largestRelativeError, kCheckBound);
    out("check " + checked + line + (result.passed ? "passed" : "FAILED") + "\n");
    // A code form is evaluated as printed, in double, at the same points.
    if (format_ && evaluatesInDouble(*format_)) {
        // Takes f, not compared: the digits belong to the form that was printed. The same seed
        // gives the same draws.
        const std::string line =
            doublePrecisionReport(f, *format_, formatName(*format_), seed, mpfrLibrary_);
        // An empty report adds no blank line.
        out(line.empty() ? "" : line + "\n");
    }
    // Only the comparison in MPFR decides the status; few digits kept in double do not make the
    // check fail.
    return result.passed ? 0 : 1;
}
