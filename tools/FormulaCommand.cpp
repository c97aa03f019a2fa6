/*
 * Turns command-line words into a formula, prints it in the chosen format and, on request, checks
 * the identity numerically. run reads the options first, then readWords settles the command, the
 * functions and N, and build makes the formula from these members; a problem found in any of these
 * stages becomes one message and status 2, before any formula is written. The members are not
 * cleared at the start of run, so an object is meant for one run. Output goes through the two
 * writers passed in, not straight to the process's streams.
 */
#include "tools/FormulaCommand.h"

#include <cstdio>

#include "engine/Quotient.h"
#include "families/Builders.h"
#include "formulas/Format.h"
#include "formulas/Formula.h"
#include "formulas/Limits.h"
#include "messages/MessageText.h"
#include "tools/IdentityCheck.h"
#include "vestrel/Version.h"

namespace {

// A command's word, the functions it takes and its largest N.
struct Limits {
    const char* name;
    // Exactly four names, since kindList and isKind read every slot as a valid string.
    const char* kinds[4];
    // The same number bounds the parsing and appears in the usage text and the error messages, so
    // they cannot drift apart.
    int maxN;
};

const Limits productLimits{"product", {"sh", "ch", "sin", "cos"}, formulas::kMaxWideProductFactors};
const Limits powerLimits{"power", {"sh", "ch", "sin", "cos"}, formulas::kMaxWidePower};
const Limits quotientLimits{"quotient", {"th", "cth", "tg", "ctg"}, formulas::kMaxQuotientFactors};
const Limits expandLimits{"expand", {"sh", "ch", "sin", "cos"}, formulas::kMaxAdditionArguments};
const Limits multipleLimits{"multiple", {"sh", "ch", "sin", "cos"}, formulas::kMaxMultiple};

std::string kindList(const Limits& limits) {
    return std::string(limits.kinds[0]) + ", " + limits.kinds[1] + ", " + limits.kinds[2] + " or " +
           limits.kinds[3];
}

struct FormatName {
    const char* name;
    formulas::Format format;
};

// The order here is the order in which the error messages list the formats. A new format needs a
// row, or --format cannot select it and formatName falls back to "text".
const FormatName formatNames[] = {
    {"text", formulas::Format::Text},     {"internal", formulas::Format::Internal},
    {"latex", formulas::Format::Latex},   {"latex-display", formulas::Format::LatexDisplay},
    {"mathml", formulas::Format::Mathml}, {"unicode", formulas::Format::Unicode},
    {"c", formulas::Format::C},           {"python", formulas::Format::Python},
};

// A plain decimal number, digits only, within 1..maxN; 0 otherwise.
int plainNumber(const std::string& text, int maxN) {
    // Since 0 is outside 1..maxN, it can stand for every refusal: an empty text, a sign, a space,
    // "0" itself or a number that is too large. Leading zeros pass, so "007" gives 7.
    if (text.empty()) {
        return 0;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + (c - '0');
        if (value > maxN) {
            return 0;  // and no overflow, however many digits follow
        }
    }
    return value;
}

// A seed: digits only, below 2^64, with any number of leading zeros as N takes them; the
// overflow check stops at the first digit too many, however long the text.
std::optional<std::uint64_t> seedNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Asks whether value * 10 + digit would pass UINT64_MAX without computing it. With value
        // 1844674407370955161, the digit 5 gives the limit 1844674407370955161 and passes, making
        // 18446744073709551615; the digit 6 gives the limit 1844674407370955160 and is refused.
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

}  // namespace

std::string FormulaCommand::textForm(const formulas::Formula& formula) {
    return formulas::formatFormula(formula, formulas::Format::Text);
}

const char* FormulaCommand::usage() {
    const auto upTo = [](const Limits& limits) { return std::to_string(limits.maxN); };
    // Static, so the text is put together once, on the first call, and the returned pointer stays
    // valid afterwards.
    static const std::string text =
        "usage: vestrel-formula product sh|ch|sin|cos N    F(x1)...F(xN), N from 1 to " +
        upTo(productLimits) +
        "\n"
        "       vestrel-formula product F F ...            two to " +
        upTo(productLimits) +
        " factors, each sh or ch, or each sin or cos\n"
        "       vestrel-formula power sh|ch|sin|cos N      F(x)^N, N from 1 to " +
        upTo(powerLimits) +
        "\n"
        "       vestrel-formula quotient th|cth|tg|ctg N   T(x1)...T(xN), N from 1 to " +
        upTo(quotientLimits) +
        "\n"
        "       vestrel-formula expand sh|ch|sin|cos N     F(x1+...+xN), N from 1 to " +
        upTo(expandLimits) +
        "\n"
        "       vestrel-formula multiple sh|ch|sin|cos N   F(Nx), N from 1 to " +
        upTo(multipleLimits) +
        "\n"
        "options: --format FORMAT  text (the default), internal, latex, latex-display,\n"
        "                          mathml, unicode, c or python\n"
        "         --internal       the same as --format internal: the engine's own text in\n"
        "                          internal names (sin, cos), without the fraction in front\n"
        "         --latex          the same as --format latex\n"
        "         --identity       the whole identity, left side = right side (text,\n"
        "                          unicode, latex, mathml; latex-display always has both)\n"
        "         --check          evaluates both sides at random points with MPFR and\n"
        "                          prints the largest relative error and the precision;\n"
        "                          with --format or --identity after the formula\n"
        "         --seed N         the points of --check (default 1)\n"
        "         -h, --help       this text\n"
        "         --version        the version of Vestrel\n"
        "LaTeX needs \\usepackage{amsmath} (\\operatorname, and align* for latex-display).\n"
        "The C form needs <math.h>, the Python form `from math import *`; both use the\n"
        "variables x, or x1 ... xN, and write tg as tan, ctg as 1/tan. Evaluated in double,\n"
        "the sums of large powers and multiples lose their digits to cancellation for small x\n"
        "(sh^64 at x = 0.5 keeps none); the coefficients beyond 2^53 (powers and multiples\n"
        "from about N = 50) are exact in Python's integers and in C's up to 2^63, written as\n"
        "double constants beyond, but every sum is added up in double.\n"
        "exit status: 0 done, 1 a failed write or a failed --check, 2 bad usage\n";
    return text.c_str();
}

// Returns the status for bad usage, so that a caller can report and leave in one statement.
int FormulaCommand::fail(const TextWriter& err, const std::string& message) {
    err("vestrel-formula: " + message + "\n");
    return 2;
}

// Sets command_, kinds_ and n_ from the words that are not options. Returns nothing on success and
// the message to print on a refusal; after a refusal the members may be partly set and must not be
// used.
std::optional<std::string> FormulaCommand::readWords(const std::vector<std::string>& words) {
    if (words.empty()) {
        return "give a command: product, power, quotient, expand or multiple (see --help)";
    }
    const Limits* limits = nullptr;
    const struct {
        const Limits* limits;
        Command command;
    } commandWords[] = {{&productLimits, Command::Product},
                        {&powerLimits, Command::Power},
                        {&quotientLimits, Command::Quotient},
                        {&expandLimits, Command::Expansion},
                        {&multipleLimits, Command::MultipleAngle}};
    for (const auto& c : commandWords) {
        if (words[0] == c.limits->name) {
            command_ = c.command;
            limits = c.limits;
        }
    }
    if (!limits) {
        return "unknown command " + quotedArgument(words[0]) +
               "; commands are product, power, quotient, expand, multiple";
    }
    // Captures limits by reference and dereferences it, so it may be called only after the null
    // check above.
    const auto isKind = [&](const std::string& word) {
        for (const char* kind : limits->kinds) {
            if (word == kind) {
                return true;
            }
        }
        return false;
    };
    const std::string kinds = kindList(*limits);
    if (words.size() < 2) {
        return std::string(limits->name) + " needs " + kinds;
    }
    if (!isKind(words[1])) {
        return std::string(limits->name) + " takes " + kinds + ", not " + quotedArgument(words[1]);
    }
    // With a number as the third word the list keeps this one name, and build repeats it where a
    // product needs it: "product sh 3" leaves kinds_ = {sh} and n_ = 3.
    kinds_ = {words[1]};
    const std::string range = "N must be a whole number from 1 to " + std::to_string(limits->maxN);
    if (words.size() < 3) {
        return std::string(limits->name) + " " + words[1] + " needs N, a whole number from 1 to " +
               std::to_string(limits->maxN);
    }
    // A function name in the place of N selects the list form, for products only: "product ch sh
    // sh" leaves kinds_ = {ch, sh, sh} and n_ = 3. Mixing sh with sin is not refused here; such a
    // list goes on to families::productIdentity in build.
    if (command_ == Command::Product && isKind(words[2])) {
        // A product of the factors as named: product ch sh sh.
        for (std::size_t k = 2; k < words.size(); ++k) {
            if (!isKind(words[k])) {
                return "a product of named factors takes " + kinds + " for each, not " +
                       quotedArgument(words[k]);
            }
            // Tested before the push, so the list never grows past maxN and the message can name
            // the first factor too many.
            if (kinds_.size() == static_cast<std::size_t>(limits->maxN)) {
                return "a product takes at most " + std::to_string(limits->maxN) + " factors; " +
                       quotedArgument(words[k]) + " is one more";
            }
            kinds_.push_back(words[k]);
        }
        n_ = static_cast<int>(kinds_.size());
        return std::nullopt;
    }
    n_ = plainNumber(words[2], limits->maxN);
    if (n_ == 0) {
        return range + ", not " + quotedArgument(words[2]);
    }
    // Checked after N, so a bad N is reported before a surplus word.
    if (words.size() > 3) {
        return "unexpected argument " + quotedArgument(words[3]) + "; " +
               std::string(limits->name) + " takes " + kinds + " and N only";
    }
    return std::nullopt;
}

// Reads the arguments strictly from left to right and returns at the first problem, so --help or
// --version takes effect only if nothing before it was refused. Checks that depend on several
// options wait until the loop has ended, because options may come in any order and may stand
// between the command's words.
int FormulaCommand::run(const std::vector<std::string>& args, const TextWriter& out,
                        const TextWriter& err) {
    std::vector<std::string> words;
    bool seedGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out(usage());
            return 0;
        }
        if (arg == "--version") {
            out("vestrel-formula " VESTREL_VERSION "\n");
            return 0;
        }
        // An option's value follows it or an "=".
        const auto value = [&](const std::string& option) -> std::optional<std::string> {
            // Taking the next argument advances the loop's own index, so that argument is not read
            // again as a word or an option. arg still refers to the option itself. With no
            // argument left the result is empty, which callers report as a missing value.
            if (arg == option) {
                if (i + 1 < args.size()) {
                    return args[++i];
                }
                return std::nullopt;
            }
            // Reached only when arg starts with the option and "=", so the cut falls just behind
            // the "=": "--format=latex" gives "latex", and "--seed=" gives an empty text, which
            // seedNumber refuses.
            return arg.substr(option.size() + 1);
        };
        std::optional<formulas::Format> format;
        std::string given = arg;  // the option as given, its value included
        if (arg == "--internal") {
            format = formulas::Format::Internal;
        } else if (arg == "--latex") {
            format = formulas::Format::Latex;
        } else if (arg == "--format" || arg.rfind("--format=", 0) == 0) {
            const std::optional<std::string> name = value("--format");
            if (!name) {
                return fail(err, "--format needs a format: " + formatList("or"));
            }
            // In the "=" form arg already contains the value; here it has to be joined on, so that
            // a later conflict message shows both parts.
            if (arg == "--format") {
                given = arg + " " + *name;
            }
            for (const FormatName& f : formatNames) {
                if (*name == f.name) {
                    format = f.format;
                }
            }
            if (!format) {
                return fail(err, "unknown format " + quotedArgument(*name) + "; the formats are " +
                                     formatList("and"));
            }
        } else if (arg == "--check") {
            check_ = true;
        } else if (arg == "--identity") {
            identity_ = true;
        } else if (arg == "--seed" || arg.rfind("--seed=", 0) == 0) {
            const std::optional<std::string> text = value("--seed");
            // A missing value and an unreadable one both leave seed_ empty; the message below adds
            // the text only if there was one.
            seed_ = text ? seedNumber(*text) : std::nullopt;
            if (!seed_) {
                return fail(err, "--seed needs a whole number from 0 to 18446744073709551615" +
                                     (text ? ", not " + quotedArgument(*text) : std::string()));
            }
            seedGiven = true;
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            return fail(err, "unknown option " + quotedArgument(arg) +
                                 "; the options are --format, --internal, --latex, --identity, "
                                 "--check, --seed, --help and --version");
        } else {
            words.push_back(arg);
        }
        if (format) {
            // Naming the same format twice is accepted, as in "--latex --format latex"; only two
            // different ones conflict. formatWord_ remembers how the earlier one was written, for
            // the message.
            if (format_ && *format_ != *format) {
                if (formatWord_ == "--internal" && arg == "--latex") {
                    return fail(err, "--internal and --latex cannot be combined; give one of them");
                }
                return fail(err, formatWord_ + " and " + quotedArgument(given) +
                                     " cannot be combined; give one format");
            }
            format_ = format;
            formatWord_ = given;
        }
    }
    // Must wait for the end of the loop, as --check may follow --seed.
    if (seedGiven && !check_) {
        return fail(err, "--seed chooses the points of --check; give --check too");
    }
    if (const std::optional<std::string> problem = readWords(words)) {
        return fail(err, *problem);
    }

    const formulas::Format format = format_.value_or(formulas::Format::Text);
    // Compared here and not in the loop, since the format may be given after --identity. Of the
    // formats refused, Internal and C have wordings of their own and what remains is described as
    // Python.
    if (identity_ && !formulas::writesBothSides(format)) {
        return fail(
            err, std::string("--identity cannot be given with --format ") + formatName(format) +
                     ": " +
                     (format == formulas::Format::Internal
                          ? "the engine's own text is a sum without its left side"
                          : std::string("the ") + (format == formulas::Format::C ? "C" : "Python") +
                                " form is an expression, with no equals sign") +
                     "; leave --identity out for the formula alone");
    }
    formulas::Formula f;
    // build can still refuse words that readWords accepted. That also ends with status 2, and
    // nothing has been written to out yet.
    if (const std::optional<std::string> refusal = build(f)) {
        return fail(err, *refusal);
    }
    // With --check the check's line stands in the formula's place, unless a format or
    // --identity asks for the formula too: then it comes first.
    if (!check_ || format_ || identity_) {
        formulas::writeFormula(f, format, out,
                               identity_ ? formulas::Sides::Both : formulas::Sides::Right);
        out("\n");
        if (!check_) {
            return 0;
        }
    }
    // The default is applied here and printed in the check's line, so a run without --seed can be
    // repeated exactly.
    const std::uint64_t seed = seed_.value_or(1);
    const CheckResult result = checkIdentity(f, rightSide_(f), seed, kCheckPoints, mpfrLibrary_);
    // The command's words joined by spaces, options left out, as in "product sh 3". It is a string
    // of its own because a list of named factors can be long, while the buffer below holds only
    // the numeric part.
    std::string checked;
    for (const std::string& word : words) {
        checked += checked.empty() ? "" : " ";
        checked += word;
    }
    // Tested before the outcome, as without the library there are no figures to print. This and an
    // unreadable formula give status 1, not 2: the command line itself was good.
    if (!result.unavailable.empty()) {
        err("vestrel-formula: --check needs the MPFR library (Debian package libmpfr6): " +
            result.unavailable + "\n");
        return 1;
    }
    if (!result.problem.empty()) {
        err("vestrel-formula: " + checked + ": the check cannot read the formula, " +
            result.problem + "\n");
        return 1;
    }
    char line[256];
    // snprintf cuts the text at the buffer's size rather than writing past it. The verdict is
    // added outside the buffer, so it would survive even then.
    std::snprintf(line, sizeof line,
                  ": %d points (seed %llu), up to %ld bits: largest relative error %.1e, "
                  "bound %.0e, ",
                  result.points, static_cast<unsigned long long>(seed), result.precision,
                  result.largestRelativeError, kCheckBound);
    out("check " + checked + line + (result.passed ? "passed" : "FAILED") + "\n");
    return result.passed ? 0 : 1;
}

// Chooses the maker of the formula: hyperbolic quotients, powers and products go to formulas::,
// everything else through families:: and describedFormula. Returns the refusal's text, or nothing
// once formula is filled. It relies on readWords having succeeded, which leaves at least one name
// in kinds_ and n_ in range.
std::optional<std::string> FormulaCommand::build(formulas::Formula& formula) const {
    std::vector<families::Function> functions;
    for (const std::string& word : kinds_) {
        // Dereferenced without a test, because readWords lets through only names from the tables
        // above. A name added there must be known to functionNamed as well.
        functions.push_back(*families::functionNamed(word));
    }
    const families::Function first = functions[0];
    const bool hyperbolic = families::familyOf(first) == families::Family::Hyperbolic;
    if (command_ == Command::Quotient && hyperbolic) {
        formula = formulas::quotientFormula(
            first == families::Function::Th ? engine::QuotientKind::Th : engine::QuotientKind::Cth,
            n_);
        return std::nullopt;
    }
    const auto kindOf = [](families::Function f) {
        // Whatever is not Sh becomes Cos, so this may be used only on sh and ch. The engine calls
        // these two sin and cos.
        return f == families::Function::Sh ? engine::Kind::Sin : engine::Kind::Cos;
    };
    if (command_ == Command::Power && hyperbolic) {
        formula = formulas::powerFormula(kindOf(first), n_);
        return std::nullopt;
    }
    // One name with a number stands for n_ equal factors: "product sh 3" becomes {Sh, Sh, Sh}. A
    // list of named factors has at least two entries and is left as it is.
    if (functions.size() == 1) {
        functions.assign(static_cast<std::size_t>(n_), first);
    }
    // Looks at every factor, not just the first, so a list such as "sh sin" does not reach kindOf,
    // which would take sin for ch.
    bool allHyperbolic = true;
    for (const families::Function f : functions) {
        allHyperbolic = allHyperbolic && families::familyOf(f) == families::Family::Hyperbolic;
    }
    if (command_ == Command::Product && allHyperbolic) {
        std::vector<engine::Kind> kinds;
        for (const families::Function f : functions) {
            kinds.push_back(kindOf(f));
        }
        formula = formulas::productFormula(kinds, formulas::PanelTexts::Omitted);
        return std::nullopt;
    }
    // The circular twins, the addition theorems and the multiple angles.
    families::Built built;
    // Hyperbolic expansions and multiple angles arrive here too, since only quotients, powers and
    // products have returned earlier. Just the product needs the whole list; the others work from
    // the first function and n_.
    switch (command_) {
        case Command::Product:
            built = families::productIdentity(functions);
            break;
        case Command::Power:
            built = families::powerIdentity(first, n_);
            break;
        case Command::Quotient:
            built = families::quotientIdentity(first, n_);
            break;
        case Command::Expansion:
            built = families::expansionIdentity(first, n_);
            break;
        case Command::MultipleAngle:
            built = families::multipleAngleIdentity(first, n_);
            break;
    }
    // No identity means that the request was refused; the text given with it goes back to run,
    // which prints it and returns 2.
    if (!built.identity) {
        return built.refusal;
    }
    formula = formulas::describedFormula(std::move(*built.identity));
    return std::nullopt;
}
