/*
 * Lays out an identity's two sides as LaTeX that keeps to a width budget. The left side is
 * returned as strings, with a separate estimate of its width; the right side goes term by term
 * into a sink. Widths are taken from the plain text form through the caller's width function,
 * while the LaTeX form is what gets written. An addition theorem has one line pattern worked out
 * for all its terms before any is written; other sums are filled greedily, each term measured just
 * before it is placed.
 */
#include "formulas/DescribedDisplay.h"

#include <algorithm>
#include <cstdint>

#include "families/AdditionSum.h"
#include "formulas/DescribedSum.h"
#include "formulas/LatexFormat.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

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

// The LaTeX name of the left side's first function.
std::string leftName(const families::Identity& identity) {
    // A copy gets the plain argument x, so the written factor ends in exactly the three characters
    // cut off below and the identity keeps its own argument.
    families::Factor factor = identity.left[0];
    factor.argument = families::Argument::multipleOfX(1);
    const std::string written = writtenFactor(factor, latexStyle());
    return written.substr(0, written.size() - 3);  // without "(x)"
}

}  // namespace

std::string writtenFactor(const families::Factor& factor, const SumStyle& style) {
    // With no receiver behind it, the sink gathers the text until take() hands it over.
    Sink s(nullptr);
    writeDescribedFactor(factor, style, s);
    return s.take();
}

std::vector<std::string> describedLeftSide(const families::Identity& identity) {
    if (productOfOneFunction(identity)) {
        return {"\\prod_{k=1}^{" + std::to_string(identity.left.size()) + "}" + leftName(identity) +
                "(x_{k})"};
    }
    if (isLongSum(identity)) {
        return {leftName(identity) + "(x_{1}+x_{2}+\\dots+x_{" + std::to_string(identity.n) + "})"};
    }
    std::vector<std::string> factors;
    for (const families::Factor& factor : identity.left) {
        factors.push_back(writtenFactor(factor, latexStyle()));
    }
    return factors;
}

// Tests the same cases in the same order as describedLeftSide; if the two drift apart, the width
// belongs to a form that is not the one written. The two shortened forms get estimates that depend
// on neither the function nor the number of variables.
double describedLeftSideWidth(const families::Identity& identity, TextWidth width) {
    if (productOfOneFunction(identity)) {
        return 50;
    }
    if (isLongSum(identity)) {
        return width("sin(x1+x2+x16)") + 3 * 4.44;
    }
    double total = 0;
    for (const families::Factor& factor : identity.left) {
        total += width(writtenFactor(factor, textStyle()));
    }
    return total;
}

// Takes the wider of sine and cosine for each variable, so the total bounds every mix of the two
// that a term can hold. With factors of 40 and 42 for each of three variables and a plus of 8, it
// returns 8 + 3 * 42 = 134 and sets widestFactor to 42. Identities of another kind give 0 for
// both.
double additionTermWidth(const families::Identity& identity, TextWidth width,
                         double& widestFactor) {
    widestFactor = 0;
    if (identity.kind != families::IdentityKind::Expansion) {
        return 0;
    }
    double total = width("+");
    for (int k = 1; k <= identity.n; ++k) {
        const families::Argument x = families::Argument::variable(k);
        const double factor = std::max(
            width(writtenFactor({families::sineOf(identity.family), x, 1}, textStyle())),
            width(writtenFactor({families::cosineOf(identity.family), x, 1}, textStyle())));
        total += factor;
        widestFactor = std::max(widestFactor, factor);
    }
    return total;
}

void writeDescribedTerms(const families::Identity& identity, const DisplayLines& lines, Sink& s) {
    const families::Sum& sum = *identity.sum;
    // What one line can hold after its indent, with space kept for a closing parenthesis whether
    // or not one follows.
    const double room = lines.budget - lines.indent - lines.closingParenthesis;
    if (dynamic_cast<const families::AdditionSum*>(&sum)) {
        double widestFactor = 0;
        const double width = additionTermWidth(identity, lines.width, widestFactor);
        // Source lines break between terms and every few factors, which TeX reads as spaces;
        // a long sum goes on in further displays, as TeX keeps a whole alignment in memory.
        LineBreaks breaks{.lineBreak = lines.lineBreak,
                          .displayBreak = lines.displayBreak,
                          .betweenTerms = "\n",
                          .insideTerm = "\n"};
        if (width <= room) {
            // The quotient is cut to whole terms: a room of 400 and a width of 150 give 2 a line.
            // When every term fits on one line, 0 turns the breaks off.
            const std::uint64_t perLine = static_cast<std::uint64_t>(std::max(1.0, room / width));
            breaks.perLine = perLine >= sum.count() ? 0 : perLine;
        } else {
            breaks.perLine = 1;
            // A term too wide for a line has lines of its own, filled by the widest factor so that
            // no mix of sines and cosines overflows; at least one factor is placed even if it is
            // wider than the room.
            breaks.factorsPerLine = std::max(1, static_cast<int>((room - 10) / widestFactor));
            breaks.factorBreak = lines.factorBreak;
        }
        // A display of as many lines as one of a product's: TeX's time grows faster than the
        // lines of one display.
        const std::uint64_t linesPerTerm =
            breaks.factorsPerLine == 0
                ? 1
                : (static_cast<std::uint64_t>(identity.n) + breaks.factorsPerLine - 1) /
                      static_cast<std::uint64_t>(breaks.factorsPerLine);
        if (breaks.perLine != 0) {
            const std::uint64_t terms =
                std::max<std::uint64_t>(1, lines.termsPerDisplay / linesPerTerm);
            // Rounded down to whole lines, so a display never ends inside one: 40 terms at 3 a
            // line become 39. For split terms, 16 factors at 6 a line take 3 lines, so a limit of
            // 40 leaves 13 terms.
            breaks.perDisplay = breaks.perLine * std::max<std::uint64_t>(1, terms / breaks.perLine);
        }
        writeDescribedSum(sum, latexStyle(), s, breaks);
        return;
    }
    double used = lines.used;
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        const bool last = t + 1 == sum.count();
        Sink text(nullptr);
        writeDescribedTerm(term, t == 0, textStyle(), text);
        const double width =
            lines.width(text.take()) + (last && lines.closing ? lines.closingParenthesis : 0);
        // The first term never starts with a break, as it continues the line on which lines.used
        // is already taken. A term that still fits gets only a newline in the source.
        if (t > 0 && used + width > lines.budget) {
            s.put(lines.lineBreak);
            used = lines.indent;
        } else if (t > 0) {
            s.put('\n');
        }
        if (width <= room || term.factors.size() < 2) {
            writeDescribedTerm(term, t == 0, latexStyle(), s);
            used += width;
            continue;
        }
        // As many factors on a line as fit beside the indent.
        const double factorWidth = width / static_cast<double>(term.factors.size());
        // The average factor width decides the split, since the term was measured as a whole.
        const int perLine = std::max(1, static_cast<int>((room - lines.indent) / factorWidth));
        writeDescribedTerm(term, t == 0, latexStyle(), s,
                           {.factorsPerLine = perLine, .factorBreak = lines.factorBreak});
        // Subtracting one before the remainder and adding it after keeps a full last line full:
        // with 3 a line, 7 factors leave 1 on it and 6 leave 3, not 0. The next term continues
        // from there.
        const std::size_t onLastLine =
            (term.factors.size() - 1) % static_cast<std::size_t>(perLine) + 1;
        used = lines.indent + 10 + factorWidth * static_cast<double>(onLastLine);
    }
}

}  // namespace formulas
