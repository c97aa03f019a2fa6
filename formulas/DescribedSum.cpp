/*
 * Writes a sum's description as text in whatever notation a SumStyle supplies, straight into a
 * sink. writeDescribedSum picks the way by the sum's dynamic type: products go to writeProductSum,
 * addition theorems to a routine that copies prepared factors, and the rest through
 * writeTermByTerm, which goes from term to factor to argument. The style decides how each piece
 * looks, and LineBreaks decides where lines end; the code here fixes only the order of the pieces.
 * Nothing is kept between calls.
 */
#include "formulas/DescribedSum.h"

#include <algorithm>
#include <string>

#include <vector>

#include "families/AdditionSum.h"
#include "families/ProductSum.h"

namespace formulas {

namespace {

// The variables' indices as text, x1 to x32.
std::string_view indexText(int k) {
    // Entry 0 is empty so that k indexes directly; k must lie in 0 to 32, as it is not checked.
    // The returned view refers to string literals and stays valid.
    static const char* const kIndices[] = {"",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                           "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                                           "18", "19", "20", "21", "22", "23", "24", "25", "26",
                                           "27", "28", "29", "30", "31", "32"};
    return kIndices[k];
}

// Writes either a multiple of x, leaving out a multiple of 1, or the signed variables in rising
// order of index. A leading variable gets a sign only when it is a minus, so x1 and x3 with a
// minus before x3 come out as x1-x3, and a minus before x1 is written too.
void writeArgument(const families::Argument& argument, const SumStyle& style, Sink& s) {
    if (argument.isMultipleOfX()) {
        if (argument.multiple != 1) {
            style.number(s, std::to_string(argument.multiple));
            s.put(style.timesVariable);
        }
        style.variable(s, "");
        return;
    }
    bool first = true;
    for (int k = 1; k <= 32; ++k) {
        if (!argument.hasVariable(k)) {
            continue;
        }
        if (argument.minusBefore(k)) {
            s.put(style.minusArgument);
        } else if (!first) {
            s.put(style.plusArgument);
        }
        style.variable(s, indexText(k));
        first = false;
    }
}

// The longest source line insideTerm leaves of a term of factors, its line's start (an
// alignment point and a sign, some dozen characters) included.
constexpr std::size_t kSourceLine = 80;
constexpr std::size_t kLineStart = 14;

// An addition theorem's terms from their sets of sine factors: each factor, with the sign
// between it and the one before, is made once for each variable as the sine and as the
// cosine, so that a term of 16 factors is 16 copies.
void writeAdditionSum(const families::AdditionSum& sum, const SumStyle& style, Sink& s,
                      const LineBreaks& breaks) {
    const int n = sum.arguments();
    families::Term first;
    sum.term(0, first);
    // The family is read off the first factor of the first term, so the sum needs at least one
    // term with at least one factor.
    const families::Family ofSum = families::familyOf(first.factors[0].function);
    std::vector<std::string> sine(static_cast<std::size_t>(n) + 1);
    std::vector<std::string> cosine(static_cast<std::size_t>(n) + 1);
    std::size_t line = kLineStart;  // the source line's length so far, at its longest
    for (int k = 1; k <= n; ++k) {
        const families::Argument argument = families::Argument::variable(k);
        for (const bool isSine : {true, false}) {
            Sink factor(nullptr);
            writeDescribedFactor(
                {isSine ? families::sineOf(ofSum) : families::cosineOf(ofSum), argument, 1}, style,
                factor);
            (isSine ? sine : cosine)[static_cast<std::size_t>(k)] = factor.take();
        }
        // The wider of the two forms counts, because the breaks are fixed here once for all terms,
        // whichever form each term later picks.
        const std::size_t width = std::max(sine[static_cast<std::size_t>(k)].size(),
                                           cosine[static_cast<std::size_t>(k)].size()) +
                                  style.timesFactor.size();
        std::string before;
        if (k > 1) {
            // Both kinds of break go in front of the multiplication sign and become part of the
            // stored factor. With factorsPerLine 3, factors 4 and 7 start new lines. Otherwise the
            // source length decides: at 12 characters a factor the line grows from 14 to 74 after
            // five, and the sixth would reach 86, past 80, so it starts a fresh source line.
            if (breaks.factorsPerLine > 0 && (k - 1) % breaks.factorsPerLine == 0) {
                before = breaks.factorBreak;
                line = kLineStart;
            } else if (!breaks.insideTerm.empty() && line + width > kSourceLine) {
                before = breaks.insideTerm;
                line = 0;
            }
            before += style.timesFactor;
        }
        line += width;
        sine[static_cast<std::size_t>(k)].insert(0, before);
        cosine[static_cast<std::size_t>(k)].insert(0, before);
    }
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        if (t > 0) {
            s.put(termSeparator(breaks, t));
            s.put(sum.termMinus(t) ? style.minusTerm : style.plusTerm);
        } else if (sum.termMinus(t)) {
            s.put(style.firstMinus);
        }
        // Bit k - 1 set means variable k has its sine: for n = 3 the set 5, binary 101, gives sine
        // of x1, cosine of x2 and sine of x3.
        const std::uint32_t sines = sum.sineFactors(t);
        for (int k = 1; k <= n; ++k) {
            s.put(((sines >> (k - 1)) & 1) ? sine[static_cast<std::size_t>(k)]
                                           : cosine[static_cast<std::size_t>(k)]);
        }
    }
}

}  // namespace

void writeDescribedFactor(const families::Factor& factor, const SumStyle& style, Sink& s) {
    const std::string_view name = families::functionName(factor.function);
    // An empty exponent stands for the power 1 and selects the plain name. Otherwise powerOpen and
    // powerClose enclose the whole call, which in the C style gives pow(cos(x),3). A style may
    // leave powerClose unset, and then poweredName alone receives the exponent.
    const std::string exponent =
        factor.exponent == 1 ? std::string() : std::to_string(factor.exponent);
    if (exponent.empty()) {
        style.name(s, name);
    } else {
        s.put(style.powerOpen);
        style.poweredName(s, name, exponent);
    }
    s.put(style.open);
    writeArgument(factor.argument, style, s);
    s.put(style.close);
    if (!exponent.empty() && style.powerClose) {
        style.powerClose(s, exponent);
    }
}

void writeDescribedTerm(const families::Term& term, bool first, const SumStyle& style, Sink& s,
                        const LineBreaks& breaks) {
    if (!first) {
        s.put(term.minus ? style.minusTerm : style.plusTerm);
    } else if (term.minus) {
        s.put(style.firstMinus);
    }
    // A coefficient of 1 is left out unless there are no factors, where the number is the whole
    // term. The sign is already written from term.minus, so in the C style a later term with
    // minus, 3 and sinh(x) becomes " - 3*sinh(x)".
    if (term.coefficient != 1 || term.factors.empty()) {
        style.number(s, families::decimalText(term.coefficient));
        if (!term.factors.empty()) {
            s.put(style.timesName);
        }
    }
    for (std::size_t k = 0; k < term.factors.size(); ++k) {
        if (k > 0) {
            // The break comes before the multiplication sign, so a continued line opens with it. A
            // factorsPerLine of 0 means no breaks and also keeps the remainder from dividing by
            // zero.
            if (breaks.factorsPerLine > 0 &&
                k % static_cast<std::size_t>(breaks.factorsPerLine) == 0) {
                s.put(breaks.factorBreak);
            }
            s.put(style.timesFactor);
        }
        writeDescribedFactor(term.factors[k], style, s);
    }
}

// Only the product's way takes tightArguments; for other sums it has no effect.
void writeDescribedSum(const families::Sum& sum, const SumStyle& style, Sink& s,
                       const LineBreaks& breaks, bool tightArguments) {
    if (const auto* product = dynamic_cast<const families::ProductSum*>(&sum)) {
        writeProductSum(*product, style, s, breaks, tightArguments);
        return;
    }
    if (const auto* addition = dynamic_cast<const families::AdditionSum*>(&sum)) {
        writeAdditionSum(*addition, style, s, breaks);
        return;
    }
    writeTermByTerm(sum, style, s, breaks);
}

void writeTermByTerm(const families::Sum& sum, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks) {
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        if (t > 0) {
            // The separator goes before the term's sign, so a new line starts with the plus or
            // minus.
            s.put(termSeparator(breaks, t));
        }
        writeDescribedTerm(term, t == 0, style, s, breaks);
    }
}

}  // namespace formulas
