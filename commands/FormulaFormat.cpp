#include "commands/FormulaFormat.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "commands/ProductTerms.h"

namespace commands {

namespace {

// Collects the output; with a stream behind it, hands it on in chunks that stay in cache.
class Sink {
public:
    explicit Sink(const std::function<void(std::string_view)>* out) : out_(out) {
        if (out_) {
            buffer_.reserve(kChunk + 4096);
        }
    }
    void put(std::string_view text) {
        buffer_.append(text);
        if (out_ && buffer_.size() >= kChunk) {
            flush();
        }
    }
    void put(char c) { buffer_.push_back(c); }
    Sink& operator+=(std::string_view text) {
        put(text);
        return *this;
    }
    void flush() {
        if (out_) {
            (*out_)(buffer_);
            buffer_.clear();
        }
    }
    std::string take() { return std::move(buffer_); }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    const std::function<void(std::string_view)>* out_;
    std::string buffer_;
};

// How one format writes the pieces of a sum.
struct Style {
    std::string_view plusTerm, minusTerm, firstMinus;  // the signs between terms
    std::string_view plusArgument, minusArgument;      // the signs inside an argument
    std::string_view open, close;                      // parentheses
    std::string_view timesName, timesVariable;         // after a number
    void (*name)(Sink&, std::string_view displayName);
    void (*variable)(Sink&, std::string_view index);  // index empty for plain x
    void (*number)(Sink&, std::string_view digits);
    void (*other)(Sink&, char c);
};

void verbatim(Sink& s, std::string_view text) {
    s.put(text);
}
void verbatimChar(Sink& s, char c) {
    s.put(c);
}
void plainVariable(Sink& s, std::string_view index) {
    s.put('x');
    s.put(index);
}

void internalName(Sink& s, std::string_view name) {
    s.put(name == "sh" ? "sin" : name == "ch" ? "cos" : name);
}

void latexName(Sink& s, std::string_view name) {
    s.put("\\operatorname{");
    s.put(name);
    s.put('}');
}
void latexVariable(Sink& s, std::string_view index) {
    s.put('x');
    if (!index.empty()) {
        s.put("_{");
        s.put(index);
        s.put('}');
    }
}

void mathmlName(Sink& s, std::string_view name) {
    s.put("<mi>");
    s.put(name);
    s.put("</mi><mo>&#x2061;</mo>");  // function application
}
void mathmlVariable(Sink& s, std::string_view index) {
    if (index.empty()) {
        s.put("<mi>x</mi>");
        return;
    }
    s.put("<msub><mi>x</mi><mn>");
    s.put(index);
    s.put("</mn></msub>");
}
void mathmlNumber(Sink& s, std::string_view digits) {
    s.put("<mn>");
    s.put(digits);
    s.put("</mn>");
}
void mathmlOther(Sink& s, char c) {
    s.put("<mo>");
    s.put(c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string_view(&c, 1));
    s.put("</mo>");
}

void unicodeVariable(Sink& s, std::string_view index) {
    s.put('x');
    for (const char d : index) {
        const char subscript[] = {'\xe2', '\x82', static_cast<char>('\x80' + (d - '0'))};
        s.put(std::string_view(subscript, 3));
    }
}

void codeName(Sink& s, std::string_view name) {
    s.put(name == "sh"    ? "sinh"
          : name == "ch"  ? "cosh"
          : name == "th"  ? "tanh"
          : name == "cth" ? "1/tanh"
                          : name);
}

constexpr Style kText{"+", "-", "-",      "+",           "-",      "(",         ")",
                      "",  "",  verbatim, plainVariable, verbatim, verbatimChar};
constexpr Style kInternal{"+", "-", "-",          "+",           "-",      "(",         ")",
                          "",  "",  internalName, plainVariable, verbatim, verbatimChar};
constexpr Style kLatex{"+", "-", "-",       "+",           "-",      "(",         ")",
                       "",  "",  latexName, latexVariable, verbatim, verbatimChar};
constexpr Style kMathml{"<mo>+</mo>",        "<mo>&#x2212;</mo>", "<mo>&#x2212;</mo>", "<mo>+</mo>",
                        "<mo>&#x2212;</mo>", "<mo>(</mo>",        "<mo>)</mo>",
                        "<mo>&#x2062;</mo>",  // invisible times
                        "<mo>&#x2062;</mo>", mathmlName,          mathmlVariable,      mathmlNumber,
                        mathmlOther};
constexpr Style kUnicode{" + ",       " \u2212 ", "\u2212", "+",      "\u2212",        "(",
                         ")",         "\u00b7",   "",       verbatim, unicodeVariable, verbatim,
                         verbatimChar};
constexpr Style kCode{" + ", " - ", "-",      "+",           "-",      "(",         ")",
                      "*",   "*",   codeName, plainVariable, verbatim, verbatimChar};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A sum as text (display names) in the style: signs outside parentheses separate terms,
// a number before a name or x multiplies it, x followed by digits is a subscripted variable.
void writeSumText(std::string_view text, const Style& style, Sink& s) {
    int depth = 0;
    bool first = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '+' || c == '-') {
            const bool minus = c == '-';
            if (depth > 0) {
                s.put(minus ? style.minusArgument : style.plusArgument);
            } else if (!first) {
                s.put(minus ? style.minusTerm : style.plusTerm);
            } else if (minus) {
                s.put(style.firstMinus);
            }
            ++i;
            first = false;
            continue;
        }
        first = false;
        if (isDigit(c)) {
            const std::size_t from = i;
            while (i < text.size() && isDigit(text[i])) {
                ++i;
            }
            style.number(s, text.substr(from, i - from));
            if (i < text.size() && text[i] == 'x') {
                s.put(style.timesVariable);
            } else if (i < text.size() && isLetter(text[i])) {
                s.put(style.timesName);
            }
        } else if (c == 'x') {
            const std::size_t from = ++i;
            while (i < text.size() && isDigit(text[i])) {
                ++i;
            }
            style.variable(s, text.substr(from, i - from));
        } else if (isLetter(c)) {
            const std::size_t from = i;
            while (i < text.size() && isLetter(text[i]) && text[i] != 'x') {
                ++i;
            }
            style.name(s, text.substr(from, i - from));
        } else {
            if (c == '(') {
                ++depth;
                s.put(style.open);
            } else if (c == ')') {
                --depth;
                s.put(style.close);
            } else {
                style.other(s, c);
            }
            ++i;
        }
    }
}

std::string rendered(void (*piece)(Sink&, std::string_view), std::string_view text) {
    Sink s(nullptr);
    piece(s, text);
    return s.take();
}

// Where a long sum breaks into lines: before every perLine-th term, the text lineBreak.
struct LineBreaks {
    std::uint64_t perLine = 0;  // 0: never
    std::string_view lineBreak;
};

// Overwrites the characters at place with a sign of the same length; a sign is a few
// characters, which a loop copies faster than a call.
void put(std::string& text, std::size_t place, std::string_view sign) {
    char* at = text.data() + place;
    for (const char c : sign) {
        *at++ = c;
    }
}

// A product's sum, term by term from its factors. A term is its sign, a head that the
// signs of the first arguments decide and a tail that the last k signs decide: the 2^k tails
// are made once, the head once for each run of 2^k terms, so that each term costs three
// copies.
void writeProductSum(const ProductTerms& terms, const Style& style, Sink& s,
                     const LineBreaks& breaks = {}, bool tightArguments = false) {
    const int n = terms.factors();
    const int k = std::min(n / 2, 8);  // the factors n-k+1 .. n make the tail
    const std::string name =
        rendered(style.name, terms.function() == engine::Kind::Sin ? "sh" : "ch");
    std::vector<std::string> variables(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        variables[static_cast<std::size_t>(j)] = rendered(style.variable, std::to_string(j));
    }
    const std::string_view plus = tightArguments ? "{+}" : style.plusArgument;
    const std::string_view minus = tightArguments ? "{-}" : style.minusArgument;
    const std::uint64_t tails = std::uint64_t{1} << k;
    std::vector<std::string> tail(tails);
    std::vector<bool> tailMinus(tails);
    for (std::uint64_t low = 0; low < tails; ++low) {
        for (int j = n - k + 1; j <= n; ++j) {
            tail[low] += terms.argumentMinus(low, j) ? minus : plus;
            tail[low] += variables[static_cast<std::size_t>(j)];
        }
        tail[low] += style.close;
        tailMinus[low] = terms.termMinus(low);
    }
    // The head of the run from term t, and where in it each argument's sign stands.
    std::string head;
    std::vector<std::size_t> signAt(static_cast<std::size_t>(n) + 1, 0);
    const auto makeHead = [&](std::uint64_t t) {
        head = name;
        head += style.open;
        head += variables[1];
        for (int j = 2; j <= n - k; ++j) {
            signAt[static_cast<std::size_t>(j)] = head.size();
            head += terms.argumentMinus(t, j) ? minus : plus;
            head += variables[static_cast<std::size_t>(j)];
        }
    };
    const auto writeRun = [&](std::uint64_t t, auto& out) {
        makeHead(t);
        const bool headMinus = terms.termMinus(t);
        for (std::uint64_t low = 0; low < tails; ++low) {
            if (t + low > 0) {
                if (breaks.perLine != 0 && (t + low) % breaks.perLine == 0) {
                    out += breaks.lineBreak;
                }
                out += headMinus != tailMinus[low] ? style.minusTerm : style.plusTerm;
            }
            out += head;
            out += tail[low];
        }
    };
    // Where every sign is as long as the other sign of its place and the line breaks fall
    // alike in every run, a run differs from the one before only in some of its characters:
    // the second run is written out once and then changed in place for each next one.
    const bool samePlaces =
        plus.size() == minus.size() && style.plusTerm.size() == style.minusTerm.size() &&
        (breaks.perLine == 0 || (breaks.perLine <= tails && tails % breaks.perLine == 0));
    std::string run;
    writeRun(0, run);
    s.put(run);
    if (terms.count() == tails) {
        return;
    }
    if (!samePlaces) {
        for (std::uint64_t t = tails; t < terms.count(); t += tails) {
            writeRun(t, s);
        }
        return;
    }
    run.clear();
    writeRun(tails, run);
    // The start of each term's head in the run, its sign just before it.
    std::vector<std::size_t> headAt(tails);
    const std::size_t termSign = style.plusTerm.size();
    {
        std::size_t at = 0;
        for (std::uint64_t low = 0; low < tails; ++low) {
            if (breaks.perLine != 0 && (tails + low) % breaks.perLine == 0) {
                at += breaks.lineBreak.size();
            }
            headAt[low] = at + termSign;
            at += termSign + head.size() + tail[low].size();
        }
    }
    bool runMinus = terms.termMinus(tails);
    s.put(run);
    for (std::uint64_t t = 2 * tails; t < terms.count(); t += tails) {
        const std::uint64_t changed = t ^ (t - tails);
        for (int j = 2; j <= n - k; ++j) {
            if ((changed >> (n - j)) & 1) {
                const std::string_view sign = terms.argumentMinus(t, j) ? minus : plus;
                const std::size_t place = signAt[static_cast<std::size_t>(j)];
                for (std::uint64_t low = 0; low < tails; ++low) {
                    put(run, headAt[low] + place, sign);
                }
            }
        }
        const bool headMinus = terms.termMinus(t);
        if (headMinus != runMinus) {
            runMinus = headMinus;
            for (std::uint64_t low = 0; low < tails; ++low) {
                put(run, headAt[low] - termSign,
                    headMinus != tailMinus[low] ? style.minusTerm : style.plusTerm);
            }
        }
        s.put(run);
    }
}

// The sum of a product or power without its parentheses.
void writeSum(const Formula& f, const Style& style, Sink& s) {
    if (f.kind == FormulaKind::Product && !f.factorKinds.empty()) {
        writeProductSum(ProductTerms(f.factorKinds), style, s);
    } else {
        writeSumText(f.bareSum(), style, s);
    }
}

bool hasFraction(const Formula& f) {
    return f.kind != FormulaKind::Quotient && f.coefficient != "1";
}

void writeText(const Formula& f, const Style& style, Sink& s) {
    if (f.kind == FormulaKind::Quotient) {
        if (f.denominator.empty()) {
            writeSumText(f.sum, style, s);
            return;
        }
        s.put('(');
        writeSumText(f.sum, style, s);
        s.put(")/(");
        writeSumText(f.denominator, style, s);
        s.put(')');
        return;
    }
    if (!hasFraction(f)) {
        writeSum(f, style, s);
        return;
    }
    s.put(&style == &kUnicode ? "1\u2044" : "1/");
    s.put(f.coefficient);
    s.put(" (");
    writeSum(f, style, s);
    s.put(')');
}

void writeCode(const Formula& f, bool python, Sink& s) {
    if (!hasFraction(f)) {
        writeText(f, kCode, s);
        return;
    }
    s.put('(');
    writeSum(f, kCode, s);
    s.put(")/");
    s.put(f.coefficient);
    if (!python) {
        s.put(".0");
    }
}

void writeLatex(const Formula& f, Sink& s) {
    if (f.kind == FormulaKind::Quotient) {
        if (f.denominator.empty()) {
            writeSumText(f.sum, kLatex, s);
            return;
        }
        s.put("\\frac{");
        writeSumText(f.sum, kLatex, s);
        s.put("}{");
        writeSumText(f.denominator, kLatex, s);
        s.put('}');
        return;
    }
    if (!hasFraction(f)) {
        writeSum(f, kLatex, s);
        return;
    }
    s.put("\\frac{1}{");
    s.put(f.coefficient);
    s.put("}\\left(");
    writeSum(f, kLatex, s);
    s.put("\\right)");
}

void writeMathml(const Formula& f, Sink& s) {
    s.put("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">");
    if (f.kind == FormulaKind::Quotient) {
        if (!f.denominator.empty()) {
            s.put("<mfrac>");
        }
        s.put("<mrow>");
        writeSumText(f.sum, kMathml, s);
        s.put("</mrow>");
        if (!f.denominator.empty()) {
            s.put("<mrow>");
            writeSumText(f.denominator, kMathml, s);
            s.put("</mrow></mfrac>");
        }
    } else if (!hasFraction(f)) {
        s.put("<mrow>");
        writeSum(f, kMathml, s);
        s.put("</mrow>");
    } else {
        s.put("<mfrac><mn>1</mn><mn>");
        s.put(f.coefficient);
        s.put("</mn></mfrac><mo>&#x2062;</mo><mrow><mo>(</mo>");
        writeSum(f, kMathml, s);
        s.put("<mo>)</mo></mrow>");
    }
    s.put("</math>");
}

// Widths in points of the display text of a term set in LaTeX at 10 pt (Computer Modern,
// display style), close enough to break lines with a margin.
double latexWidth(std::string_view text) {
    constexpr double kBinary = 7.78 + 2 * 2.22;  // + or - with medium spaces
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' || c == '-') {
            width += kBinary;
        } else if (isDigit(c)) {
            width += 5.0;
            if (i + 1 < text.size() && isLetter(text[i + 1]) && text[i + 1] != 'x') {
                width += 1.67;  // thin space before an operator name
            }
        } else if (c == 'x') {
            width += 5.72;
            if (i + 1 < text.size() && isDigit(text[i + 1])) {
                width += 0.5;  // script space
                while (i + 1 < text.size() && isDigit(text[i + 1])) {
                    width += 4.0;
                    ++i;
                }
            }
        } else if (c == '(' || c == ')') {
            width += 3.89;
        } else {
            width += c == 's' ? 3.94 : c == 'h' ? 5.56 : c == 'c' ? 4.44 : c == 't' ? 3.89 : 5.0;
        }
    }
    return width;
}

// The widest line the display breaks to. An article's text is 345 pt wide at 10 pt; the
// margin covers the estimate and the larger sizes, where the text widens less than the type.
constexpr double kLineWidth = 300;
constexpr double kRelation = 7.78 + 2 * 2.78;  // = with thick spaces
constexpr double kQquad = 20;
constexpr double kBigParen = 4.6;

std::string latexOfText(std::string_view text) {
    Sink s(nullptr);
    writeSumText(text, kLatex, s);
    return s.take();
}

// The left side of the identity, as factors that may stand on separate lines.
std::vector<std::string> leftSideFactors(const Formula& f) {
    const char* const names[] = {"sh", "ch"};
    std::vector<std::string> factors;
    if (f.kind == FormulaKind::Power) {
        std::string name = latexOfText(names[f.function == engine::Kind::Sin ? 0 : 1]);
        if (f.factors != 1) {
            name += "^{" + std::to_string(f.factors) + "}";
        }
        factors.push_back(name + "(x)");
    } else if (f.kind == FormulaKind::Quotient) {
        const char* name = f.quotientKind == engine::QuotientKind::Th ? "th" : "cth";
        for (long long k = 1; k <= (f.denominator.empty() ? 1 : 2); ++k) {
            factors.push_back(latexOfText(name + std::string("(x") + std::to_string(k) + ")"));
        }
    } else {
        bool oneKind = true;
        for (const engine::Kind kind : f.factorKinds) {
            oneKind = oneKind && kind == f.factorKinds[0];
        }
        const std::size_t n = f.factorKinds.size();
        if (oneKind && n >= 3) {
            factors.push_back("\\prod_{k=1}^{" + std::to_string(n) + "}" +
                              latexOfText(names[f.factorKinds[0] == engine::Kind::Sin ? 0 : 1]) +
                              "(x_{k})");
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                factors.push_back(latexOfText(names[f.factorKinds[k] == engine::Kind::Sin ? 0 : 1] +
                                              std::string("(x") + std::to_string(k + 1) + ")"));
            }
        }
    }
    return factors;
}

double leftSideWidth(const Formula& f) {
    if (f.kind == FormulaKind::Power) {
        return 9.5 +
               (f.factors == 1 ? 0 : 4.0 * static_cast<double>(std::to_string(f.factors).size())) +
               13.5;
    }
    const std::size_t n =
        f.kind == FormulaKind::Quotient ? (f.denominator.empty() ? 1 : 2) : f.factorKinds.size();
    bool oneKind = true;
    for (const engine::Kind kind : f.factorKinds) {
        oneKind = oneKind && kind == f.factorKinds[0];
    }
    if (f.kind == FormulaKind::Product && oneKind && n >= 3) {
        return 50;
    }
    return 29.5 * static_cast<double>(n);
}

// One line per group of terms, each line as wide as fits: the first line after the left
// side and "=", the others indented by \qquad under it.
void writeLatexDisplay(const Formula& f, Sink& s) {
    // The group keeps \allowdisplaybreaks to this display; inside the environment it
    // comes too late. One line of source like every format: TeX breaks at \\ only.
    s.put("{\\allowdisplaybreaks\\begin{align*}");
    const std::vector<std::string> left = leftSideFactors(f);
    const double leftWidth = leftSideWidth(f);
    const bool product = f.kind == FormulaKind::Product && !f.factorKinds.empty();
    double termWidth = 0;  // every term of a product is as wide as the first
    if (product) {
        std::string first = "+sh(x1";
        for (std::size_t j = 2; j <= f.factorKinds.size(); ++j) {
            first += "+x" + std::to_string(j);
        }
        termWidth = latexWidth(first + ")");
    }
    // A short left side stands before the alignment point; a long one, or one beside which
    // a product's term would not fit, gets its own lines, and the sum then starts under it.
    const bool leftApart =
        leftWidth > 120 || termWidth + kQquad + kBigParen > kLineWidth - leftWidth;
    double budget = kLineWidth - (leftApart ? 0 : leftWidth);
    if (leftApart) {
        s.put('&');
        double used = 0;
        const double factorWidth = leftWidth / static_cast<double>(left.size());
        for (const std::string& factor : left) {
            if (used > 0 && used + factorWidth > kLineWidth) {
                s.put("\\\\ &\\qquad ");
                used = kQquad;
            }
            s.put(factor);
            used += factorWidth;
        }
        s.put("\\\\ &\\quad{}= ");
        budget -= 10;
    } else {
        for (const std::string& factor : left) {
            s.put(factor);
        }
        s.put(" &= ");
    }
    double used = kRelation;
    const bool fraction = hasFraction(f);
    if (f.kind == FormulaKind::Quotient) {
        Sink line(nullptr);
        writeLatex(f, line);
        s.put(line.take());
        s.put("\\end{align*}}");
        return;
    }
    if (fraction) {
        s.put("\\frac{1}{");
        s.put(f.coefficient);
        s.put("}\\bigl(");
        used += 5.0 * static_cast<double>(f.coefficient.size()) + 2.4 + kBigParen;
    }
    const std::string lineBreak = "\\\\ &\\qquad{}";
    if (product) {
        const ProductTerms terms(f.factorKinds);
        bool tight = false;
        if (termWidth + kQquad + kBigParen > budget) {
            // Arguments with their signs set close: the only way a term of many factors
            // still fits a line.
            tight = true;
            termWidth -= 2 * 2.22 * (terms.factors() - 1);
        }
        if (used + termWidth > budget) {
            s.put(tight ? "\\\\ &" : "\\\\ &\\qquad ");  // the first term under the fraction
        }
        const double lineRoom = budget - kQquad - kBigParen;
        std::uint64_t perLine = static_cast<std::uint64_t>(std::max(1.0, lineRoom / termWidth));
        if (perLine >= terms.count()) {
            perLine = 0;
        }
        // Close-set terms start their lines at the alignment point, without the indent.
        writeProductSum(terms, kLatex, s, {perLine, tight ? "\\\\ &{}" : lineBreak}, tight);
    } else {
        // The terms of a power, each with its sign, broken where the next would not fit.
        const std::string_view sum = f.bareSum();
        std::size_t start = 0;
        for (std::size_t i = 1; i <= sum.size(); ++i) {
            if (i < sum.size() && sum[i] != '+' && sum[i] != '-') {
                continue;
            }
            const std::string_view term = sum.substr(start, i - start);
            double width = latexWidth(term);
            if (i == sum.size()) {
                width += kBigParen;
            }
            if (start > 0 && used + width > budget) {
                s.put(lineBreak);
                used = kQquad;
            }
            const std::string latex = latexOfText(term);
            s.put(start > 0 && term[0] != '-' ? "+" : "");
            s.put(latex);
            used += width;
            start = i;
        }
    }
    if (fraction) {
        s.put("\\bigr)");
    }
    s.put("\\end{align*}}");
}

void write(const Formula& f, Format format, Sink& s) {
    switch (format) {
        case Format::Internal:
            if (f.kind == FormulaKind::Quotient) {
                writeText(f, kText, s);
            } else {
                writeSum(f, kInternal, s);
            }
            return;
        case Format::Latex:
            writeLatex(f, s);
            return;
        case Format::Mathml:
            writeMathml(f, s);
            return;
        case Format::Unicode:
            writeText(f, kUnicode, s);
            return;
        case Format::C:
            writeCode(f, false, s);
            return;
        case Format::Python:
            writeCode(f, true, s);
            return;
        case Format::LatexDisplay:
            writeLatexDisplay(f, s);
            return;
        case Format::Text:
            break;
    }
    writeText(f, kText, s);
}

}  // namespace

std::string formatFormula(const Formula& formula, Format format) {
    Sink s(nullptr);
    write(formula, format, s);
    return s.take();
}

void writeFormula(const Formula& formula, Format format, std::ostream& out) {
    writeFormula(formula, format, [&out](std::string_view text) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    });
}

void writeFormula(const Formula& formula, Format format,
                  const std::function<void(std::string_view)>& write) {
    Sink s(&write);
    commands::write(formula, format, s);
    s.flush();
}

}  // namespace commands
