#include "commands/FormulaFormat.h"

#include <string_view>

namespace commands {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Display text to LaTeX: names as operators, x followed by digits as a subscript.
std::string latexOf(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        bool named = false;
        for (const std::string_view name : {"cth", "th", "sh", "ch"}) {
            if (rest.substr(0, name.size()) == name && rest.substr(name.size(), 1) == "(") {
                out += "\\operatorname{";
                out += name;
                out += "}";
                i += name.size();
                named = true;
                break;
            }
        }
        if (named) {
            continue;
        }
        const char c = text[i++];
        out.push_back(c);
        if (c == 'x' && i < text.size() && isDigit(text[i])) {
            out += "_{";
            while (i < text.size() && isDigit(text[i])) {
                out.push_back(text[i++]);
            }
            out += "}";
        }
    }
    return out;
}

std::string text(const Formula& f) {
    if (f.kind == FormulaKind::Quotient) {
        return f.denominator.empty() ? f.sum : "(" + f.sum + ")/(" + f.denominator + ")";
    }
    return f.coefficient == "1" ? f.sum : "1/" + f.coefficient + " " + f.sum;
}

std::string latex(const Formula& f) {
    if (f.kind == FormulaKind::Quotient) {
        return f.denominator.empty()
                   ? latexOf(f.sum)
                   : "\\frac{" + latexOf(f.sum) + "}{" + latexOf(f.denominator) + "}";
    }
    const std::string sum = latexOf(f.bareSum());
    if (f.coefficient == "1") {
        return sum;
    }
    return "\\frac{1}{" + f.coefficient + "}\\left(" + sum + "\\right)";
}

}  // namespace

std::string formatFormula(const Formula& formula, Format format) {
    switch (format) {
        case Format::Internal:
            return formula.kind == FormulaKind::Quotient ? text(formula) : formula.internal;
        case Format::Latex:
            return latex(formula);
        case Format::Text:
            break;
    }
    return text(formula);
}

}  // namespace commands
