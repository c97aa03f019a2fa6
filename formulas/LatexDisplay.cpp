#include "formulas/LatexDisplay.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ProductTerms.h"
#include "families/AdditionSum.h"
#include "families/ProductSum.h"
#include "formulas/DescribedSum.h"
#include "formulas/LatexFormat.h"
#include "formulas/SumWriter.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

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

std::string described(const families::Factor& factor, const SumStyle& style) {
    Sink s(nullptr);
    writeDescribedFactor(factor, style, s);
    return s.take();
}

// A product of one function of three or more factors.
bool productOfOneFunction(const families::Identity& identity) {
    bool one = identity.kind == families::IdentityKind::Product && identity.left.size() >= 3;
    for (const families::Factor& factor : identity.left) {
        one = one && factor.function == identity.left[0].function;
    }
    return one;
}

// The argument of an addition theorem of more than four, written with \dots.
bool isLongSum(const families::Identity& identity) {
    return identity.kind == families::IdentityKind::Expansion && identity.n > 4;
}

// The left side of the identity, as factors that may stand on separate lines.
std::vector<std::string> leftSideFactors(const Formula& f) {
    if (f.identity) {
        const families::Identity& identity = *f.identity;
        if (productOfOneFunction(identity)) {
            families::Factor factor = identity.left[0];
            factor.argument = families::Argument::multipleOfX(1);
            std::string name = described(factor, latexStyle());
            return {"\\prod_{k=1}^{" + std::to_string(identity.left.size()) + "}" +
                    name.substr(0, name.size() - 3) + "(x_{k})"};
        }
        if (isLongSum(identity)) {
            families::Factor factor = identity.left[0];
            factor.argument = families::Argument::multipleOfX(1);
            const std::string name = described(factor, latexStyle());
            return {name.substr(0, name.size() - 3) + "(x_{1}+x_{2}+\\dots+x_{" +
                    std::to_string(identity.n) + "})"};
        }
        std::vector<std::string> factors;
        for (const families::Factor& factor : identity.left) {
            factors.push_back(described(factor, latexStyle()));
        }
        return factors;
    }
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
    if (f.identity) {
        if (productOfOneFunction(*f.identity)) {
            return 50;
        }
        if (isLongSum(*f.identity)) {
            return latexWidth("sin(x1+x2+x16)") + 3 * 4.44;
        }
        double width = 0;
        for (const families::Factor& factor : f.identity->left) {
            width += latexWidth(described(factor, textStyle()));
        }
        return width;
    }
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

// Every term of an addition theorem as wide as the widest, its factors each the wider of the
// sine and the cosine.
double additionTermWidth(const families::AdditionSum& sum, double& widestFactor) {
    families::Term first;
    sum.term(0, first);
    const families::Family family = families::familyOf(first.factors[0].function);
    double width = latexWidth("+");
    widestFactor = 0;
    for (int k = 1; k <= sum.arguments(); ++k) {
        const families::Argument x = families::Argument::variable(k);
        const double factor =
            std::max(latexWidth(described({families::sineOf(family), x, 1}, textStyle())),
                     latexWidth(described({families::cosineOf(family), x, 1}, textStyle())));
        width += factor;
        widestFactor = std::max(widestFactor, factor);
    }
    return width;
}

// The terms of a described sum, each with its sign, broken where the next would not fit; a
// term wider than a line (an addition theorem's of many factors) breaks between its factors,
// its continuation indented deeper.
void writeDescribedTerms(const families::Sum& sum, double budget, double used, bool closing,
                         Sink& s) {
    const std::string_view lineBreak = "\\\\ &\\qquad{}";
    const std::string_view factorBreak = "\\\\ &\\qquad\\quad{}";
    const double room = budget - kQquad - kBigParen;
    if (const auto* addition = dynamic_cast<const families::AdditionSum*>(&sum)) {
        double widestFactor = 0;
        const double width = additionTermWidth(*addition, widestFactor);
        if (width <= room) {
            std::uint64_t perLine = static_cast<std::uint64_t>(std::max(1.0, room / width));
            writeDescribedSum(sum, latexStyle(), s,
                              {perLine >= sum.count() ? 0 : perLine, lineBreak});
        } else {
            const int perLine = std::max(1, static_cast<int>((room - 10) / widestFactor));
            writeDescribedSum(sum, latexStyle(), s, {1, lineBreak, perLine, factorBreak});
        }
        return;
    }
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        const bool last = t + 1 == sum.count();
        Sink text(nullptr);
        writeDescribedTerm(term, t == 0, textStyle(), text);
        const double width = latexWidth(text.take()) + (last && closing ? kBigParen : 0);
        if (t > 0 && used + width > budget) {
            s.put(lineBreak);
            used = kQquad;
        }
        if (width <= room || term.factors.size() < 2) {
            writeDescribedTerm(term, t == 0, latexStyle(), s);
            used += width;
            continue;
        }
        // As many factors on a line as fit beside the indent.
        const double factorWidth = width / static_cast<double>(term.factors.size());
        const int perLine = std::max(1, static_cast<int>((room - kQquad) / factorWidth));
        writeDescribedTerm(term, t == 0, latexStyle(), s, {0, {}, perLine, factorBreak});
        const std::size_t onLastLine =
            (term.factors.size() - 1) % static_cast<std::size_t>(perLine) + 1;
        used = kQquad + 10 + factorWidth * static_cast<double>(onLastLine);
    }
}

}  // namespace

void writeLatexDisplay(const Formula& f, Sink& s) {
    // The group keeps \allowdisplaybreaks to this display; inside the environment it
    // comes too late. One line of source like every format: TeX breaks at \\ only.
    s.put("{\\allowdisplaybreaks\\begin{align*}");
    const std::vector<std::string> left = leftSideFactors(f);
    const double leftWidth = leftSideWidth(f);
    const families::ProductSum* describedProduct =
        f.identity ? dynamic_cast<const families::ProductSum*>(f.identity->sum.get()) : nullptr;
    const bool product =
        f.kind == FormulaKind::Product && (!f.factorKinds.empty() || describedProduct);
    const std::size_t productFactors = describedProduct
                                           ? static_cast<std::size_t>(describedProduct->factors())
                                           : f.factorKinds.size();
    double termWidth = 0;  // every term of a product is as wide as the first
    if (product) {
        std::string first = "+";
        first += describedProduct ? families::functionName(describedProduct->function()) : "sh";
        first += "(x1";
        for (std::size_t j = 2; j <= productFactors; ++j) {
            first += "+x" + std::to_string(j);
        }
        termWidth = latexWidth(first + ")");
    } else if (const auto* addition =
                   f.identity ? dynamic_cast<const families::AdditionSum*>(f.identity->sum.get())
                              : nullptr) {
        double widestFactor = 0;
        termWidth = additionTermWidth(*addition, widestFactor);
        if (termWidth + kQquad + kBigParen > kLineWidth - 10) {
            termWidth = 0;  // broken between its factors wherever the sum starts
        }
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
        s.put("}");
        used += 5.0 * static_cast<double>(f.coefficient.size()) + 2.4 + kBigParen;
    }
    if (hasCommonFactor(f)) {
        writeCommonFactor(f, latexStyle(), s);
        used += latexWidth(described(*f.identity->commonFactor, textStyle())) +
                (fraction ? 0 : kBigParen);
    }
    const bool parenthesized = fraction || hasCommonFactor(f);
    if (parenthesized) {
        s.put("\\bigl(");
    }
    const std::string lineBreak = "\\\\ &\\qquad{}";
    if (product) {
        const std::uint64_t count = std::uint64_t{1} << (productFactors - 1);
        bool tight = false;
        if (termWidth + kQquad + kBigParen > budget) {
            // Arguments with their signs set close: the only way a term of many factors
            // still fits a line.
            tight = true;
            termWidth -= 2 * 2.22 * static_cast<double>(productFactors - 1);
        }
        if (used + termWidth > budget) {
            s.put(tight ? "\\\\ &" : "\\\\ &\\qquad ");  // the first term under the fraction
        }
        const double lineRoom = budget - kQquad - kBigParen;
        std::uint64_t perLine = static_cast<std::uint64_t>(std::max(1.0, lineRoom / termWidth));
        if (perLine >= count) {
            perLine = 0;
        }
        // Close-set terms start their lines at the alignment point, without the indent.
        const LineBreaks breaks{perLine, tight ? "\\\\ &{}" : lineBreak};
        if (describedProduct) {
            writeProductSum(*describedProduct, latexStyle(), s, breaks, tight);
        } else {
            writeProductSum(engine::ProductTerms(f.factorKinds), latexStyle(), s, breaks, tight);
        }
    } else if (f.identity) {
        writeDescribedTerms(*f.identity->sum, budget, used, parenthesized, s);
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
    if (parenthesized) {
        s.put("\\bigr)");
    }
    s.put("\\end{align*}}");
}

}  // namespace formulas
