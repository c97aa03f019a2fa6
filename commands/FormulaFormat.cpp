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

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// Display text to presentation MathML: names applied to their arguments, x followed by
// digits as a subscript, a number before a name or x multiplied by it.
std::string mathmlOf(std::string_view text) {
    std::string out = "<mrow>";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isDigit(c)) {
            const std::size_t from = i;
            while (i < text.size() && isDigit(text[i])) {
                ++i;
            }
            out += "<mn>";
            out += text.substr(from, i - from);
            out += "</mn>";
            if (i < text.size() && isLetter(text[i])) {
                out += "<mo>&#x2062;</mo>";  // invisible times
            }
        } else if (c == 'x') {
            ++i;
            const std::size_t from = i;
            while (i < text.size() && isDigit(text[i])) {
                ++i;
            }
            if (i == from) {
                out += "<mi>x</mi>";
            } else {
                out += "<msub><mi>x</mi><mn>";
                out += text.substr(from, i - from);
                out += "</mn></msub>";
            }
        } else if (isLetter(c)) {
            const std::size_t from = i;
            while (i < text.size() && isLetter(text[i]) && text[i] != 'x') {
                ++i;
            }
            out += "<mi>";
            out += text.substr(from, i - from);
            out += "</mi><mo>&#x2061;</mo>";  // function application
        } else {
            out += c == '-' ? "<mo>&#x2212;</mo>" : "<mo>" + std::string(1, c) + "</mo>";
            ++i;
        }
    }
    return out + "</mrow>";
}

std::string mathml(const Formula& f) {
    std::string body;
    if (f.kind == FormulaKind::Quotient) {
        body = f.denominator.empty()
                   ? mathmlOf(f.sum)
                   : "<mfrac>" + mathmlOf(f.sum) + mathmlOf(f.denominator) + "</mfrac>";
    } else if (f.coefficient == "1") {
        body = mathmlOf(f.sum);
    } else {
        body = "<mfrac><mn>1</mn><mn>" + f.coefficient + "</mn></mfrac><mo>&#x2062;</mo>" +
               mathmlOf(f.sum);
    }
    return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">" + body +
           "</math>";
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
        case Format::Mathml:
            return mathml(formula);
        case Format::Text:
            break;
    }
    return text(formula);
}

}  // namespace commands
