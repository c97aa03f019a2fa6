/*
 * Writes the sum by copying ready-made strings: factorPieces fixes the text of each variable's
 * factor in both forms, with any line break before it, and writeAdditionSum picks one form per
 * variable from the term's bit mask. As the breaks belong to the pieces, they fall before the same
 * variables in every term.
 */
#include "formulas/AdditionSumWriter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace formulas {

namespace {

// The longest source line insideTerm leaves of a term of factors, its line's start (an
// alignment point and a sign, some dozen characters) included.
constexpr std::size_t kSourceLine = 80;
constexpr std::size_t kLineStart = 14;

// Slot 0 stays empty, so that k counts from 1 as the variables do.
struct FactorPieces {
    std::vector<std::string> sine, cosine;  // at k: x_k's, with what stands before it
};

FactorPieces factorPieces(const families::AdditionSum& sum, const SumStyle& style,
                          const LineBreaks& breaks) {
    const int n = sum.arguments();
    const families::Family family = sum.family();
    FactorPieces pieces{std::vector<std::string>(static_cast<std::size_t>(n) + 1),
                        std::vector<std::string>(static_cast<std::size_t>(n) + 1)};
    std::size_t line = kLineStart;  // the source line's length so far, at its longest
    for (int k = 1; k <= n; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const families::Argument argument = families::indexedVariable(k);
        pieces.sine[at] = writtenFactor({families::sineOf(family), argument, 1}, style);
        pieces.cosine[at] = writtenFactor({families::cosineOf(family), argument, 1}, style);
        // The longer form counts, since one set of breaks must serve every choice of sines and
        // cosines.
        const std::size_t width =
            std::max(pieces.sine[at].size(), pieces.cosine[at].size()) + style.timesFactor.size();
        std::string before;
        if (k > 1) {
            if (breaks.factorsPerLine > 0 && (k - 1) % breaks.factorsPerLine == 0) {
                before = breaks.factorBreak;
                line = kLineStart;
            } else if (!breaks.insideTerm.empty() && line + width > kSourceLine) {
                // At a width of 12 each, five factors bring the line from 14 to 74, and 74 + 12 >
                // 80 breaks it before the sixth.
                before = breaks.insideTerm;
                line = 0;
            }
            before += style.timesFactor;
        }
        line += width;
        pieces.sine[at].insert(0, before);
        pieces.cosine[at].insert(0, before);
    }
    return pieces;
}

}  // namespace

void writeAdditionSum(const families::AdditionSum& sum, const SumStyle& style, Sink& s,
                      const LineBreaks& breaks) {
    const int n = sum.arguments();
    const FactorPieces pieces = factorPieces(sum, style, breaks);
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        if (t > 0) {
            s.put(termSeparator(breaks, t));
            s.put(sum.termMinus(t) ? style.minusTerm : style.plusTerm);
        } else if (sum.termMinus(t)) {
            // A first term with a plus gets no sign.
            s.put(style.firstMinus);
        }
        // Bit k - 1 set makes x_k's factor a sine: for n = 3, binary 101 gives sine, cosine, sine.
        const std::uint32_t sines = sum.sineFactors(t);
        for (int k = 1; k <= n; ++k) {
            const auto at = static_cast<std::size_t>(k);
            s.put(((sines >> (k - 1)) & 1) ? pieces.sine[at] : pieces.cosine[at]);
        }
    }
}

}  // namespace formulas
