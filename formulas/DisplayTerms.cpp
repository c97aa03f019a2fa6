#include "formulas/DisplayTerms.h"

#include <algorithm>
#include <cstdint>

#include "families/AdditionSum.h"
#include "formulas/LatexFormat.h"
#include "formulas/SumWriter.h"
#include "formulas/TextFormats.h"

namespace formulas {

double additionTermWidth(const families::Identity& identity, TextWidth width,
                         double& widestFactor) {
    widestFactor = 0;
    if (identity.kind != families::IdentityKind::Expansion) {
        return 0;
    }
    double total = width("+");
    for (int k = 1; k <= identity.n; ++k) {
        const families::Argument x = families::indexedVariable(k);
        const double factor = std::max(
            width(writtenFactor({families::sineOf(identity.family), x, 1}, textStyle())),
            width(writtenFactor({families::cosineOf(identity.family), x, 1}, textStyle())));
        total += factor;
        widestFactor = std::max(widestFactor, factor);
    }
    return total;
}

namespace {

// An addition theorem's terms, all as wide as the widest, as many to a line as fit; a term
// wider than a line breaks every few factors.
void writeAdditionTerms(const families::Identity& identity, const DisplayLines& lines, double room,
                        Sink& s) {
    const families::Sum& sum = *identity.sum;
    double widestFactor = 0;
    const double width = additionTermWidth(identity, lines.width, widestFactor);
    // Source lines break between terms and every few factors, which TeX reads as spaces;
    // a long sum goes on in further displays, as TeX keeps a whole alignment in memory.
    LineBreaks breaks{.lineBreak = lines.lineBreak,
                      .displayBreak = lines.displayBreak,
                      .betweenTerms = "\n",
                      .insideTerm = "\n"};
    if (width <= room) {
        const std::uint64_t perLine = static_cast<std::uint64_t>(std::max(1.0, room / width));
        breaks.perLine = perLine >= sum.count() ? 0 : perLine;
    } else {
        breaks.perLine = 1;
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
        breaks.perDisplay = breaks.perLine * std::max<std::uint64_t>(1, terms / breaks.perLine);
    }
    writeSum(sum, latexStyle(), s, breaks);
}

}  // namespace

namespace {

// The widest of a term's factors in the text form.
double widestFactorWidth(const families::Term& term, TextWidth width) {
    double widest = 0;
    for (const families::Factor& factor : term.factors) {
        widest = std::max(widest, width(writtenFactor(factor, textStyle())));
    }
    return widest;
}

// A term with a factor wider than a line, as an expression's reduction makes: every factor
// on lines of its own, its argument broken between monomials where a line is full or its
// source would pass kArgumentSource characters.
void writeWideArgumentTerm(const families::Term& term, bool first, double width,
                           const DisplayLines& lines, double room, Sink& s) {
    constexpr double kArgumentSource = 80;
    std::size_t monomials = 0;
    for (const families::Factor& factor : term.factors) {
        monomials += std::max<std::size_t>(1, factor.argument.monomials().size());
    }
    Sink latex(nullptr);
    writeTerm(term, first, latexStyle(), latex);
    const double count = static_cast<double>(monomials);
    const double source = static_cast<double>(latex.take().size()) / count;
    const int perLine = std::max(1, static_cast<int>(std::min((room - lines.indent) * count / width,
                                                              kArgumentSource / source)));
    if (first) {
        s.put('\n');  // a source line of its own, after the fraction in front
    }
    writeTerm(term, first, latexStyle(), s,
              {.factorsPerLine = 1,
               .factorBreak = lines.factorBreak,
               .monomialsPerLine = perLine,
               .argumentBreak = lines.factorBreak});
}

}  // namespace

void writeDisplayTerms(const families::Identity& identity, const DisplayLines& lines, Sink& s) {
    const families::Sum& sum = *identity.sum;
    const double room = lines.budget - lines.indent - lines.closingParenthesis;
    if (dynamic_cast<const families::AdditionSum*>(&sum)) {
        writeAdditionTerms(identity, lines, room, s);
        return;
    }
    double used = lines.used;
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        const bool last = t + 1 == sum.count();
        Sink text(nullptr);
        writeTerm(term, t == 0, textStyle(), text);
        const double width =
            lines.width(text.take()) + (last && lines.closing ? lines.closingParenthesis : 0);
        // TeX keeps a whole alignment in its memory: a long sum goes on in further displays.
        // The first term goes under a fraction or a factor that leaves it no room beside them.
        if (t > 0 && t % lines.termsPerDisplay == 0) {
            s.put(lines.displayBreak);
            used = lines.indent;
        } else if ((t > 0 || lines.closing) && used + width > lines.budget) {
            s.put(lines.lineBreak);
            used = lines.indent;
        } else if (t > 0) {
            s.put('\n');
        }
        if (width > room && widestFactorWidth(term, lines.width) > room - lines.indent) {
            writeWideArgumentTerm(term, t == 0, width, lines, room, s);
            used = lines.budget;
            continue;
        }
        if (width <= room || term.factors.size() < 2) {
            writeTerm(term, t == 0, latexStyle(), s);
            used += width;
            continue;
        }
        // As many factors on a line as fit beside the indent.
        const double factorWidth = width / static_cast<double>(term.factors.size());
        const int perLine = std::max(1, static_cast<int>((room - lines.indent) / factorWidth));
        writeTerm(term, t == 0, latexStyle(), s,
                  {.factorsPerLine = perLine, .factorBreak = lines.factorBreak});
        const std::size_t onLastLine =
            (term.factors.size() - 1) % static_cast<std::size_t>(perLine) + 1;
        used = lines.indent + 10 + factorWidth * static_cast<double>(onLastLine);
    }
}

}  // namespace formulas
