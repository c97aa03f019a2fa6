#include "formulas/LatexDisplay.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ProductTerms.h"
#include "families/ProductSum.h"
#include "formulas/DescribedDisplay.h"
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

// The left side of the identity, as factors that may stand on separate lines.
std::vector<std::string> leftSideFactors(const Formula& f) {
    if (f.identity) {
        return describedLeftSide(*f.identity);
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
        return describedLeftSideWidth(*f.identity, latexWidth);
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
    } else if (f.identity) {
        double widestFactor = 0;
        // A term wider than a line breaks between its factors, on lines as wide as a page.
        termWidth = additionTermWidth(*f.identity, latexWidth, widestFactor);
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
        used += latexWidth(writtenFactor(*f.identity->commonFactor, textStyle())) +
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
        writeDescribedTerms(*f.identity,
                            {budget, used, kQquad, kBigParen, parenthesized, lineBreak,
                             "\\\\ &\\qquad\\quad{}", latexWidth},
                            s);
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
