#include "formulas/RowSumWriter.h"

#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace formulas {

namespace {

std::string renderedPowers(const std::vector<families::Power>& powers, const SumStyle& style) {
    Sink s(nullptr);
    writePowers(powers, style, s);
    return s.take();
}

// A whole number's digits as writeMagnitude writes them.
void writeWhole(std::int64_t magnitude, const SumStyle& style, Sink& s) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    style.number(s, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// The whole multiples of a monomial whose texts are kept once written: the numbers of a
// long reduction's arguments are mostly small.
constexpr std::int64_t kKeptMultiple = 12;
constexpr std::size_t kKeptTexts = 2 * (2 * kKeptMultiple + 1);

// A monomial of the rows rendered once: its variables, those with the sign before them where
// its number is the unit over its denominator, and the texts of its small whole multiples,
// first in the argument or after another monomial, as they are asked for.
struct MonomialPieces {
    std::string variables;
    std::string plusUnit;
    std::string minusUnit;
    bool constant = false;
    std::int64_t denominator = 1;  // within 64 bits, as the rows' reduction takes them
    // A kept text: brief where it fits, else whole; none yet where both are empty.
    struct Kept {
        ShortText brief;
        std::string whole;
    };
    Kept kept[kKeptTexts];
};

std::vector<MonomialPieces> piecesOf(const families::RowSum::Basis& basis, const SumStyle& style) {
    std::vector<MonomialPieces> pieces(basis.monomials.size());
    for (std::size_t m = 0; m < pieces.size(); ++m) {
        MonomialPieces& p = pieces[m];
        p.variables = renderedPowers(basis.monomials[m], style);
        p.plusUnit = std::string(style.plusArgument) + p.variables;
        p.minusUnit = std::string(style.minusArgument) + p.variables;
        p.constant = basis.monomials[m].empty();
        p.denominator = basis.denominators[m].toInt64();
    }
    return pieces;
}

// writeArgument's monomial: a sign, the number where it is not 1 or the monomial is the
// constant, the monomial's rendered variables.
void writeRowMonomial(std::int64_t v, bool first, const MonomialPieces& p,
                      const families::Integer& denominator, const SumStyle& style, Sink& s) {
    // ±1 over the monomial's denominator is the unit: its numerator is that denominator.
    if (!p.constant && (v == p.denominator || v == -p.denominator)) {
        s.put(v < 0 ? p.minusUnit : (first ? p.variables : p.plusUnit));
        return;
    }
    if (v < 0) {
        s.put(style.minusArgument);
    } else if (!first) {
        s.put(style.plusArgument);
    }
    if (p.denominator == 1) {
        writeWhole(v < 0 ? -v : v, style, s);
    } else {
        writeMagnitude(families::Rational(families::Integer(v), denominator), style, s);
    }
    if (!p.constant) {
        s.put(style.timesVariable);
        s.put(p.variables);
    }
}

// One monomial's piece of an argument: its kept text where it has one, else written whole.
void writeRowPiece(std::int64_t v, bool first, MonomialPieces& p,
                   const families::Integer& denominator, const SumStyle& style, Sink& s) {
    if (p.denominator != 1 || v < -kKeptMultiple || v > kKeptMultiple) {
        writeRowMonomial(v, first, p, denominator, style, s);
        return;
    }
    MonomialPieces::Kept& kept =
        p.kept[static_cast<std::size_t>(v + kKeptMultiple) * 2 + (first ? 1 : 0)];
    if (kept.brief.length == 0 && kept.whole.empty()) {
        Sink text(nullptr);
        writeRowMonomial(v, first, p, denominator, style, text);
        const std::string written = text.take();
        if (ShortText::fits(written)) {
            kept.brief = ShortText(written);
        } else {
            kept.whole = written;
        }
    }
    if (kept.brief.length > 0) {
        s.put(kept.brief);
    } else {
        s.put(kept.whole);
    }
}

// The argument last written at one factor's place, its text and where each monomial's piece
// starts in it: terms in the reduced order share most of their arguments with the term
// before, so each writes its monomials from its first difference on and copies the rest.
struct KeptArgument {
    std::vector<std::int64_t> row;    // empty before the first
    std::vector<std::size_t> starts;  // where monomial m's piece (or its break) starts
    std::vector<std::size_t> before;  // the monomials written before monomial m
    Sink text{nullptr};
};

void writeRowArgument(const std::int64_t* row, const families::RowSum::Basis& basis,
                      std::vector<MonomialPieces>& pieces, const SumStyle& style,
                      KeptArgument& last, Sink& s, const LineBreaks& breaks) {
    const std::size_t width = pieces.size();
    std::size_t from = 0;
    if (last.row.size() == width && width > 0) {
        while (from < width && row[from] == last.row[from]) {
            ++from;
        }
        if (from == width) {
            s.put(last.text.view());
            return;
        }
    } else {
        last.row.assign(width, 0);
        last.starts.assign(width, 0);
        last.before.assign(width, 0);
    }
    last.text.cutTo(from < width ? last.starts[from] : 0);
    std::size_t k = from < width ? last.before[from] : 0;
    for (std::size_t m = from; m < width; ++m) {
        const std::int64_t v = row[m];
        last.row[m] = v;
        last.starts[m] = last.text.size();
        last.before[m] = k;
        if (v == 0) {
            continue;
        }
        if (breaks.monomialsPerLine > 0 && k > 0 &&
            k % static_cast<std::size_t>(breaks.monomialsPerLine) == 0) {
            last.text.put(breaks.argumentBreak);
        }
        writeRowPiece(v, k == 0, pieces[m], basis.denominators[m], style, last.text);
        ++k;
    }
    if (k == 0) {
        style.number(last.text, "0");
    }
    s.put(last.text.view());
}

}  // namespace

void writeRowSum(const families::RowSum& sum, const SumStyle& style, Sink& s,
                 const LineBreaks& breaks) {
    const families::RowSum::Basis& basis = sum.basis();
    std::vector<MonomialPieces> pieces = piecesOf(basis, style);
    std::string names[8];  // each function's name and the parenthesis after it
    for (int f = 0; f < 8; ++f) {
        names[f] = rendered(style.name, families::functionName(families::Function(f))) +
                   std::string(style.open);
    }
    std::vector<std::string> classes;
    for (const std::vector<families::Power>& powers : sum.classes()) {
        classes.push_back(renderedPowers(powers, style));
    }
    KeptArgument last[2];  // at a term's first and second factor
    std::vector<std::int64_t> row(sum.rowWidth());
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        const families::RowSum::TermRows term = sum.termRows(t, row.data());
        if (t > 0) {
            s.put(termSeparator(breaks, t));
        }
        const bool minus = term.number.sign() < 0;
        if (t > 0) {
            s.put(minus ? style.minusTerm : style.plusTerm);
        } else if (minus) {
            s.put(style.firstMinus);
        }
        // writeCoefficient: the number where it is not 1, or stands alone.
        const bool variables = !sum.classes()[term.variables].empty();
        const bool number = !(term.number.isOne() || term.number == families::Integer(-1)) ||
                            (term.factors == 0 && !variables);
        if (number && term.number.fitsInt64() &&
            term.number.toInt64() != std::numeric_limits<std::int64_t>::min()) {
            const std::int64_t n = term.number.toInt64();
            writeWhole(n < 0 ? -n : n, style, s);
        } else if (number) {
            writeMagnitude(families::Rational(term.number), style, s);
        }
        if (variables) {
            if (number) {
                s.put(style.timesVariable);
            }
            s.put(classes[term.variables]);
        }
        if ((number || variables) && term.factors > 0) {
            s.put(style.timesName);
        }
        for (int k = 0; k < term.factors; ++k) {
            if (k > 0) {
                if (breaks.factorsPerLine > 0 && k % breaks.factorsPerLine == 0) {
                    s.put(breaks.factorBreak);
                }
                s.put(style.timesFactor);
            }
            s.put(names[static_cast<int>(term.functions[k])]);
            writeRowArgument(term.arguments[k], basis, pieces, style, last[k], s, breaks);
            s.put(style.close);
        }
    }
}

}  // namespace formulas
