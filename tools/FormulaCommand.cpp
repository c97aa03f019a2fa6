#include "tools/FormulaCommand.h"

#include <ostream>

#include "commands/Formula.h"
#include "commands/FormulaFormat.h"
#include "commands/Limits.h"
#include "vestrel/Version.h"

namespace {

struct Limits {
    const char* name;
    const char* kinds[2];
    int maxN;
};

const Limits productLimits{"product", {"sh", "ch"}, commands::kMaxProductFactors};
const Limits powerLimits{"power", {"sh", "ch"}, commands::kMaxPowerExponent};
const Limits quotientLimits{"quotient", {"th", "cth"}, commands::kMaxQuotientFactors};

// A plain decimal number, digits only, within 1..maxN; 0 otherwise.
int plainNumber(const std::string& text, int maxN) {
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

// An argument as it appears in a message: quoted, with control characters escaped so that
// the message stays on one line.
std::string quoted(const std::string& arg) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "'";
    for (const char ch : arg) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    return out + "'";
}

}  // namespace

const char* FormulaCommand::usage() {
    return "usage: vestrel-formula product sh|ch N      N from 1 to 11\n"
           "       vestrel-formula power sh|ch N        N from 1 to 12\n"
           "       vestrel-formula quotient th|cth N    N from 1 to 2\n"
           "options: --internal   the engine's own text in internal names (sin, cos)\n"
           "         --latex      the formula as LaTeX\n"
           "         --help       this text\n"
           "         --version    the version of Vestrel\n";
}

int FormulaCommand::fail(std::ostream& err, const std::string& message) {
    err << "vestrel-formula: " << message << "\n";
    return 2;
}

int FormulaCommand::run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    std::vector<std::string> words;
    bool latex = false;
    for (const std::string& arg : args) {
        if (arg == "--help") {
            out << usage();
            return 0;
        }
        if (arg == "--version") {
            out << "vestrel-formula " << VESTREL_VERSION << "\n";
            return 0;
        }
        if (arg == "--internal") {
            internal_ = true;
        } else if (arg == "--latex") {
            latex = true;
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            return fail(err, "unknown option " + quoted(arg) +
                                 "; options are --internal, --latex, --help, --version");
        } else {
            words.push_back(arg);
        }
    }
    if (internal_ && latex) {
        return fail(err, "--internal and --latex cannot be combined; give one of them");
    }
    if (words.empty()) {
        return fail(err, "a command is needed: product, power or quotient (see --help)");
    }

    const Limits* limits = nullptr;
    if (words[0] == "product") {
        command_ = Command::Product;
        limits = &productLimits;
    } else if (words[0] == "power") {
        command_ = Command::Power;
        limits = &powerLimits;
    } else if (words[0] == "quotient") {
        command_ = Command::Quotient;
        limits = &quotientLimits;
    } else {
        return fail(
            err, "unknown command " + quoted(words[0]) + "; commands are product, power, quotient");
    }
    const std::string kinds =
        std::string(limits->kinds[0]) + " or " + std::string(limits->kinds[1]);
    if (words.size() < 2 || (words[1] != limits->kinds[0] && words[1] != limits->kinds[1])) {
        const std::string found = words.size() < 2 ? "nothing" : quoted(words[1]);
        return fail(err, std::string(limits->name) + " takes " + kinds + ", not " + found);
    }
    kind_ = words[1];
    const std::string range = "N must be a whole number from 1 to " + std::to_string(limits->maxN);
    if (words.size() < 3) {
        return fail(err, range + " (missing)");
    }
    n_ = plainNumber(words[2], limits->maxN);
    if (n_ == 0) {
        return fail(err, range + ", not " + quoted(words[2]));
    }
    if (words.size() > 3) {
        return fail(err, "unexpected argument " + quoted(words[3]) + "; " +
                             std::string(limits->name) + " takes " + kinds + " and N only");
    }
    const commands::Format format = internal_ ? commands::Format::Internal
                                    : latex   ? commands::Format::Latex
                                              : commands::Format::Text;
    out << commands::formatFormula(formula(), format) << "\n";
    return 0;
}

commands::Formula FormulaCommand::formula() const {
    if (command_ == Command::Quotient) {
        return commands::quotientFormula(
            kind_ == "th" ? engine::QuotientKind::Th : engine::QuotientKind::Cth, n_);
    }
    const engine::Kind function = kind_ == "sh" ? engine::Kind::Sin : engine::Kind::Cos;
    return command_ == Command::Power ? commands::powerFormula(function, n_)
                                      : commands::productFormula(function, n_);
}
