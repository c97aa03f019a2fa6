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
#include "formulas/LeftSide.h"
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
// The terms of one display, and the longest term kept on one source line (a line of
// source has room for it after the indent and with \\ after it).
constexpr std::uint64_t kTermsPerDisplay = 1024;
constexpr std::size_t kSourceLine = 80;
// The widest close-set line at 11 pt, where the text widens least against its type.
constexpr double kLastLineRoom = 325;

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
    for (const engine::HyperbolicFunction kind : f.factorKinds) {
        oneKind = oneKind && kind == f.factorKinds[0];
    }
    if (f.kind == FormulaKind::Product && oneKind && n >= 3) {
        return 50;
    }
    return 29.5 * static_cast<double>(n);
}

}  // namespace

void writeLatexDisplay(const Formula& f, Sink& s) {
    const families::ProductSum* describedProduct =
        f.identity ? dynamic_cast<const families::ProductSum*>(f.identity->sum.get()) : nullptr;
    const bool product =
        f.kind == FormulaKind::Product && (!f.factorKinds.empty() || describedProduct);
    const std::size_t productFactors = describedProduct
                                           ? static_cast<std::size_t>(describedProduct->factors())
                                           : f.factorKinds.size();
    double termWidth = 0;  // every term of a product is as wide as the first
    std::size_t termSource = 0;
    if (product) {
        std::string first = "+";
        first += describedProduct ? families::functionName(describedProduct->function()) : "sh";
        first += "(x1";
        for (std::size_t j = 2; j <= productFactors; ++j) {
            first += "+x" + std::to_string(j);
        }
        termWidth = latexWidth(first + ")");
        termSource = latexOfText(first + ")").size();
    } else if (f.identity) {
        double widestFactor = 0;
        // A term wider than a line breaks between its factors, on lines as wide as a page.
        termWidth = additionTermWidth(*f.identity, latexWidth, widestFactor);
    }
    const std::vector<std::string> left = latexLeftSide(f);
    const double leftWidth = leftSideWidth(f);
    // A short left side stands before the alignment point; a long one, or one beside which
    // a product's term would not fit, gets its own lines, and the sum then starts under it.
    const bool leftApart =
        leftWidth > 120 || termWidth + kQquad + kBigParen > kLineWidth - leftWidth;
    double budget = kLineWidth - (leftApart ? 0 : leftWidth);
    // Arguments with their signs set close: the only way a term of many factors still fits
    // a line.
    const bool tight = product && termWidth + kQquad + kBigParen > budget - (leftApart ? 10 : 0);
    // The group keeps \allowdisplaybreaks to these displays; inside the environment it comes
    // too late. Without the half point after each subscript a close-set term of 16 factors
    // fits an 11 pt line. Source lines break after \\ and between terms, which TeX reads as
    // spaces.
    s.put(tight ? "{\\allowdisplaybreaks\\scriptspace=0pt\n" : "{\\allowdisplaybreaks\n");
    s.put("\\begin{align*}\n");
    if (leftApart) {
        s.put('&');
        double used = 0;
        const double factorWidth = leftWidth / static_cast<double>(left.size());
        for (const std::string& factor : left) {
            if (used > 0 && used + factorWidth > kLineWidth) {
                s.put("\\\\\n&\\qquad ");
                used = kQquad;
            } else if (used > 0) {
                s.put('\n');
            }
            s.put(factor);
            used += factorWidth;
        }
        s.put("\\\\\n&\\quad{}= ");
        budget -= 10;
    } else {
        for (std::size_t k = 0; k < left.size(); ++k) {
            s.put(k > 0 ? "\n" : "");
            s.put(left[k]);
        }
        s.put(" &= ");
    }
    double used = kRelation;
    const bool fraction = hasFraction(f);
    if (f.kind == FormulaKind::Quotient) {
        Sink line(nullptr);
        writeLatex(f, line);
        std::string fraction = line.take();
        // The denominator on a source line of its own, as TeX reads the line's end as a
        // space between \frac's arguments.
        if (fraction.rfind("\\frac{", 0) == 0) {
            int depth = 0;
            for (std::size_t i = 5; i < fraction.size(); ++i) {
                depth += fraction[i] == '{' ? 1 : fraction[i] == '}' ? -1 : 0;
                if (depth == 0) {
                    fraction.insert(i + 1, "\n");
                    break;
                }
            }
        }
        s.put(fraction);
        s.put("\n\\end{align*}}");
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
        if (product && productFactors >= 8) {
            s.put('\n');  // a long term on a source line of its own
        }
    }
    const std::string lineBreak = "\\\\\n&\\qquad{}";
    if (product) {
        const std::uint64_t count = std::uint64_t{1} << (productFactors - 1);
        const double factors = static_cast<double>(productFactors);
        if (tight) {
            termWidth -= 2 * 2.22 * (factors - 1) + 0.5 * factors;
        }
        if (used + termWidth > budget) {
            s.put(tight ? "\\\\\n&" : "\\\\\n&\\qquad ");  // the first term under the fraction
        }
        const double lineRoom = budget - kQquad - kBigParen;
        std::uint64_t perLine = static_cast<std::uint64_t>(std::max(1.0, lineRoom / termWidth));
        if (perLine >= count) {
            perLine = 0;
        }
        // TeX keeps a whole alignment in its memory, which 8192 terms of 14 factors
        // exhaust: a longer sum goes on in further displays of kTermsPerDisplay terms,
        // each starting with its first term's sign under the first display's terms.
        const std::uint64_t perDisplay =
            perLine == 0 ? 0 : perLine * std::max<std::uint64_t>(1, kTermsPerDisplay / perLine);
        // Close-set terms start their lines at the alignment point, without the indent.
        const std::string_view indent = tight ? "&{}" : "&\\qquad{}";
        const std::string displayBreak = "\n\\end{align*}\n\\begin{align*}\n" + std::string(indent);
        const std::string lineStart = "\\\\\n" + std::string(indent);
        const LineBreaks breaks{
            .perLine = perLine,
            .lineBreak = lineStart,
            .perDisplay = perDisplay,
            .displayBreak = displayBreak,
            .betweenTerms = "\n",
            .insideTerm =
                termSource + (tight ? 2 * (productFactors - 1) : 0) > kSourceLine ? "\n" : ""};
        // A close-set term, one to a line, has its own sign set close too, as an ordinary
        // symbol: a cos(...) of 16 close-set arguments after a spaced sign is 2 pt wider than
        // an 11 pt page.
        SumStyle style = latexStyle();
        if (tight) {
            style.plusTerm = "{+}";
            style.minusTerm = "{-}";
            style.firstMinus = "{-}";
        }
        if (describedProduct) {
            writeProductSum(*describedProduct, style, s, breaks, tight);
        } else {
            writeProductSum(engine::ProductTerms(f.factorKinds), style, s, breaks, tight);
        }
    } else if (f.identity) {
        writeDescribedTerms(*f.identity,
                            {.budget = budget,
                             .used = used,
                             .indent = kQquad,
                             .closingParenthesis = kBigParen,
                             .closing = parenthesized,
                             .lineBreak = lineBreak,
                             .factorBreak = "\\\\\n&\\qquad\\quad{}",
                             .displayBreak = "\n\\end{align*}\n\\begin{align*}\n&\\qquad{}",
                             .termsPerDisplay = kTermsPerDisplay,
                             .width = latexWidth},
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
            } else if (start > 0) {
                s.put('\n');
            }
            const std::string latex = latexOfText(term);
            s.put(start > 0 && term[0] != '-' ? "+" : "");
            s.put(latex);
            used += width;
            start = i;
        }
    }
    if (parenthesized) {
        // The closing parenthesis goes on a line of its own where it would make the last
        // line wider than an 11 pt page (the narrowest for its type).
        s.put(tight && termWidth + kBigParen > kLastLineRoom ? "\\\\\n&\\bigr)" : "\\bigr)");
    }
    s.put("\n\\end{align*}}");
}

}  // namespace formulas
