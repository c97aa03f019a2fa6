#include "tools/FormulaCommand.h"

#include <ostream>

#include "engine/Coefficient.h"
#include "engine/Expansion.h"
#include "engine/PowerReduction.h"
#include "engine/Quotient.h"
#include "engine/Rules.h"
#include "vestrel/Version.h"

namespace {

struct Limits {
    const char* name;
    const char* kinds[2];
    int maxN;
};

const Limits productLimits{"product", {"sh", "ch"}, 11};
const Limits powerLimits{"power", {"sh", "ch"}, 12};
const Limits quotientLimits{"quotient", {"th", "cth"}, 2};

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

// Display text to LaTeX: names as operators, x followed by digits as a subscript.
std::string toLatex(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        bool named = false;
        for (const char* name : {"cth", "th", "sh", "ch"}) {
            const std::string_view n(name);
            if (rest.substr(0, n.size()) == n && rest.substr(n.size(), 1) == "(") {
                out += "\\operatorname{";
                out += n;
                out += "}";
                i += n.size();
                named = true;
                break;
            }
        }
        if (named) {
            continue;
        }
        const char c = text[i++];
        out.push_back(c);
        if (c == 'x' && i < text.size() && text[i] >= '0' && text[i] <= '9') {
            out += "_{";
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                out.push_back(text[i++]);
            }
            out += "}";
        }
    }
    return out;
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
    out << (latex ? this->latex() : formula()) << "\n";
    return 0;
}

engine::Quotient FormulaCommand::quotient() const {
    return engine::quotient(kind_ == "th" ? engine::QuotientKind::Th : engine::QuotientKind::Cth,
                            n_);
}

std::string FormulaCommand::sum() const {
    const engine::Kind kind = kind_ == "sh" ? engine::Kind::Sin : engine::Kind::Cos;
    std::string sum = engine::expansion1(kind, n_);
    if (command_ == Command::Power) {
        sum = engine::reducePower(std::move(sum));
    }
    if (!internal_) {
        engine::uproshenie6(sum);
    }
    return sum;
}

std::string FormulaCommand::formula() const {
    if (command_ == Command::Quotient) {
        const engine::Quotient q = quotient();
        return q.denominator.empty() ? q.numerator
                                     : "(" + q.numerator + ")/(" + q.denominator + ")";
    }
    std::string sum = this->sum();
    if (internal_) {
        return sum;
    }
    if (n_ != 1) {
        sum = "(" + sum + ")";
    }
    const std::string coefficient = engine::coefficientText(n_);
    return coefficient == "1" ? sum : "1/" + coefficient + " " + sum;
}

std::string FormulaCommand::latex() const {
    if (command_ == Command::Quotient) {
        const engine::Quotient q = quotient();
        return q.denominator.empty()
                   ? toLatex(q.numerator)
                   : "\\frac{" + toLatex(q.numerator) + "}{" + toLatex(q.denominator) + "}";
    }
    const std::string sum = toLatex(this->sum());
    if (n_ == 1) {
        return sum;
    }
    return "\\frac{1}{" + engine::coefficientText(n_) + "}\\left(" + sum + "\\right)";
}
