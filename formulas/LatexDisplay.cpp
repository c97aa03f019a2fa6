#include "formulas/LatexDisplay.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "families/ProductSum.h"
#include "formulas/DisplayTerms.h"
#include "formulas/Frame.h"
#include "formulas/LatexFormat.h"
#include "formulas/LatexLeftSide.h"
#include "formulas/LatexSourceLines.h"
#include "formulas/LatexWidth.h"
#include "formulas/ProductSumWriter.h"
#include "formulas/SumWriter.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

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

// What the display's layout decides before it writes: the left side's place, the room of a
// line and, for a product, its terms' width and whether their arguments are set close.
struct Layout {
    const families::ProductSum* product = nullptr;
    // Every term of a product is as wide as the first; close-set, narrower by its signs'
    // spaces and script spaces.
    double termWidth = 0;
    std::size_t termSource = 0;
    bool leftApart = false;
    double budget = kLineWidth;
    bool tight = false;
};

Layout layoutOf(const families::Identity& identity) {
    Layout layout;
    layout.product = dynamic_cast<const families::ProductSum*>(identity.sum.get());
    if (layout.product) {
        families::Term first;
        layout.product->term(0, first);
        first.coefficient = 1;
        Sink text(nullptr);
        writeTerm(first, false, textStyle(), text);
        Sink latex(nullptr);
        writeTerm(first, false, latexStyle(), latex);
        layout.termWidth = latexWidth(text.take());
        layout.termSource = latex.take().size();
    } else {
        double widestFactor = 0;
        // A term wider than a line breaks between its factors, on lines as wide as a page.
        layout.termWidth = additionTermWidth(identity, latexWidth, widestFactor);
    }
    const double leftWidth = latexLeftSideWidth(identity, latexWidth);
    // A short left side stands before the alignment point; a long one, or one beside which
    // a product's term would not fit, gets its own lines, and the sum then starts under it.
    layout.leftApart =
        leftWidth > 120 || layout.termWidth + kQquad + kBigParen > kLineWidth - leftWidth;
    layout.budget = kLineWidth - (layout.leftApart ? 0 : leftWidth);
    // Arguments with their signs set close: the only way a term of many factors still fits
    // a line.
    layout.tight = layout.product && layout.termWidth + kQquad + kBigParen >
                                         layout.budget - (layout.leftApart ? 10 : 0);
    if (layout.leftApart) {
        layout.budget -= 10;
    }
    if (layout.tight) {
        const double factors = static_cast<double>(layout.product->factors());
        layout.termWidth -= 2 * 2.22 * (factors - 1) + 0.5 * factors;
    }
    return layout;
}

void writeLeftSide(const families::Identity& identity, const Layout& layout, Sink& s) {
    const std::vector<std::string> left = latexLeftSidePieces(identity);
    if (!layout.leftApart) {
        for (std::size_t k = 0; k < left.size(); ++k) {
            s.put(k > 0 ? "\n" : "");
            s.put(left[k]);
        }
        s.put(" &= ");
        return;
    }
    s.put('&');
    double used = 0;
    const double factorWidth =
        latexLeftSideWidth(identity, latexWidth) / static_cast<double>(left.size());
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
}

// The denominator on a source line of its own, as TeX reads the line's end as a space
// between \frac's arguments.
void writeQuotient(const families::Identity& identity, Sink& s) {
    Sink line(nullptr);
    writeOneLine(identity, latexFrame(), false, line);
    std::string fraction = line.take();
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
}

void writeProductTerms(const families::ProductSum& product, const Layout& layout, double used,
                       Sink& s);

// The fraction and the factor in front, then the sum in its parentheses.
void writeRightSide(const families::Identity& identity, const Layout& layout, Sink& s) {
    double used = kRelation;
    const bool fraction = hasFraction(identity);
    if (fraction) {
        const std::string digits = identity.denominator.decimalText();
        s.put("\\frac{1}{");
        s.put(digits);
        s.put("}");
        used += 5.0 * static_cast<double>(digits.size()) + 2.4 + kBigParen;
    }
    if (hasCommonFactor(identity)) {
        writeFactor(*identity.commonFactor, latexStyle(), s);
        used += latexWidth(writtenFactor(*identity.commonFactor, textStyle())) +
                (fraction ? 0 : kBigParen);
    }
    const bool parenthesized = fraction || hasCommonFactor(identity);
    if (parenthesized) {
        s.put("\\bigl(");
        if (layout.product) {
            s.put('\n');  // a term of a product on a source line of its own
        }
    }
    if (layout.product) {
        writeProductTerms(*layout.product, layout, used, s);
    } else {
        writeDisplayTerms(identity,
                          {.budget = layout.budget,
                           .used = used,
                           .indent = kQquad,
                           .closingParenthesis = kBigParen,
                           .closing = parenthesized,
                           .lineBreak = "\\\\\n&\\qquad{}",
                           .factorBreak = "\\\\\n&\\qquad\\quad{}",
                           .displayBreak = "\n\\end{align*}\n\\begin{align*}\n&\\qquad{}",
                           .termsPerDisplay = kTermsPerDisplay,
                           .width = latexWidth},
                          s);
    }
    if (parenthesized) {
        // The closing parenthesis goes on a line of its own where it would make the last
        // line wider than an 11 pt page (the narrowest for its type).
        const bool apart = layout.tight && layout.termWidth + kBigParen > kLastLineRoom;
        s.put(apart ? "\\\\\n&\\bigr)" : "\\bigr)");
    }
}

// A product's terms, as many to a line as fit; close-set ones one to a line from the
// alignment point.
void writeProductTerms(const families::ProductSum& product, const Layout& layout, double used,
                       Sink& s) {
    const std::uint64_t count = product.count();
    if (used + layout.termWidth > layout.budget) {
        s.put(layout.tight ? "\\\\\n&" : "\\\\\n&\\qquad ");  // the first term under the fraction
    }
    const double lineRoom = layout.budget - kQquad - kBigParen;
    std::uint64_t perLine = static_cast<std::uint64_t>(std::max(1.0, lineRoom / layout.termWidth));
    if (perLine >= count) {
        perLine = 0;
    }
    // TeX keeps a whole alignment in its memory, which 8192 terms of 14 factors exhaust: a
    // longer sum goes on in further displays of kTermsPerDisplay terms, each starting with its
    // first term's sign under the first display's terms.
    const std::uint64_t perDisplay =
        perLine == 0 ? 0 : perLine * std::max<std::uint64_t>(1, kTermsPerDisplay / perLine);
    const std::string_view indent = layout.tight ? "&{}" : "&\\qquad{}";
    const std::string displayBreak = "\n\\end{align*}\n\\begin{align*}\n" + std::string(indent);
    const std::string lineStart = "\\\\\n" + std::string(indent);
    const std::size_t closeSigns = layout.tight ? 2 * (product.factors() - 1) : 0;
    const LineBreaks breaks{.perLine = perLine,
                            .lineBreak = lineStart,
                            .perDisplay = perDisplay,
                            .displayBreak = displayBreak,
                            .betweenTerms = "\n",
                            .insideTerm = layout.termSource + closeSigns > kSourceLine ? "\n" : ""};
    // A close-set term, one to a line, has its own sign set close too, as an ordinary symbol:
    // a cos(...) of 16 close-set arguments after a spaced sign is 2 pt wider than an 11 pt
    // page.
    SumStyle style = latexStyle();
    if (layout.tight) {
        style.plusTerm = "{+}";
        style.minusTerm = "{-}";
        style.firstMinus = "{-}";
    }
    writeProductSum(product, style, s, breaks, layout.tight);
}

}  // namespace

void writeLatexDisplay(const families::Identity& identity, Sink& out) {
    // Whatever the layout, no source line is longer than LatexSourceLines::kLongest.
    LatexSourceLines lines(out);
    const std::function<void(std::string_view)> pieces = [&lines](std::string_view piece) {
        lines(piece);
    };
    Sink s(&pieces);
    const Layout layout = layoutOf(identity);
    // The group keeps \allowdisplaybreaks to these displays; inside the environment it comes
    // too late. Without the half point after each subscript a close-set term of 16 factors
    // fits an 11 pt line. Source lines break after \\ and between terms, which TeX reads as
    // spaces.
    s.put(layout.tight ? "{\\allowdisplaybreaks\\scriptspace=0pt\n" : "{\\allowdisplaybreaks\n");
    s.put("\\begin{align*}\n");
    writeLeftSide(identity, layout, s);
    if (identity.kind == families::IdentityKind::Quotient || identity.over) {
        writeQuotient(identity, s);
    } else {
        writeRightSide(identity, layout, s);
    }
    s.put("\n\\end{align*}}");
    s.flush();
    lines.finish();
}

}  // namespace formulas
