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

// The factor last written at one place of a term, its text (the function's name, its
// argument, the closing parenthesis) and where each monomial's piece starts in it: terms in
// the reduced order share most of their arguments with the term before, so each writes its
// monomials from its first difference on and copies the rest.
struct KeptFactor {
    int function = -1;                // none before the first
    std::vector<std::int64_t> row;    // the argument
    std::vector<std::size_t> starts;  // where monomial m's piece (or its break) starts
    std::vector<std::size_t> before;  // the monomials written before monomial m
    Sink text{nullptr};
};

// The pieces every factor of the rows is written from.
struct FactorPieces {
    const families::RowSum::Basis& basis;
    std::vector<MonomialPieces>& monomials;
    const std::string* names;  // each function's name and the parenthesis after it
    const SumStyle& style;
    const LineBreaks& breaks;
};

// The first monomial at which row differs from the kept factor's, from which it is to be
// written; the kept text cut there, or begun anew with the function's name.
std::size_t firstDifference(families::Function function, const std::int64_t* row,
                            const FactorPieces& pieces, KeptFactor& last) {
    const std::size_t width = pieces.monomials.size();
    if (last.function == static_cast<int>(function) && last.row.size() == width && width > 0) {
        std::size_t from = 0;
        while (from < width && row[from] == last.row[from]) {
            ++from;
        }
        if (from < width) {
            last.text.cutTo(last.starts[from]);
        }
        return from;
    }
    last.function = static_cast<int>(function);
    last.row.assign(width, 0);
    last.starts.assign(width, 0);
    last.before.assign(width, 0);
    last.text.cutTo(0);
    last.text.put(pieces.names[static_cast<int>(function)]);
    return 0;
}

void writeRowFactor(families::Function function, const std::int64_t* row,
                    const FactorPieces& pieces, KeptFactor& last, Sink& s) {
    const std::size_t width = pieces.monomials.size();
    const std::size_t from = firstDifference(function, row, pieces, last);
    if (from == width && width > 0) {
        s.put(last.text);
        return;
    }
    const LineBreaks& breaks = pieces.breaks;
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
        writeRowPiece(v, k == 0, pieces.monomials[m], pieces.basis.denominators[m], pieces.style,
                      last.text);
        ++k;
    }
    if (k == 0) {
        pieces.style.number(last.text, "0");
    }
    last.text.put(pieces.style.close);
    s.put(last.text);
}

// A term's sign and coefficient, writeCoefficient's: the number where it is not 1, or stands
// alone.
void writeRowCoefficient(const families::RowSum::TermRows& term, bool first,
                         const std::string& variables, const SumStyle& style, Sink& s) {
    const bool minus = term.number.sign() < 0;
    if (!first) {
        s.put(minus ? style.minusTerm : style.plusTerm);
    } else if (minus) {
        s.put(style.firstMinus);
    }
    const bool unit =
        term.number.fitsInt64() && (term.number.toInt64() == 1 || term.number.toInt64() == -1);
    const bool number = !unit || (term.factors == 0 && variables.empty());
    if (number && term.number.fitsInt64() &&
        term.number.toInt64() != std::numeric_limits<std::int64_t>::min()) {
        const std::int64_t n = term.number.toInt64();
        writeWhole(n < 0 ? -n : n, style, s);
    } else if (number) {
        writeMagnitude(families::Rational(term.number), style, s);
    }
    if (!variables.empty()) {
        if (number) {
            s.put(style.timesVariable);
        }
        s.put(variables);
    }
    if ((number || !variables.empty()) && term.factors > 0) {
        s.put(style.timesName);
    }
}

}  // namespace

void writeRowSum(const families::RowSum& sum, const SumStyle& style, Sink& s,
                 const LineBreaks& breaks) {
    std::vector<MonomialPieces> monomials = piecesOf(sum.basis(), style);
    std::string names[8];
    for (int f = 0; f < 8; ++f) {
        names[f] = rendered(style.name, families::functionName(families::Function(f))) +
                   std::string(style.open);
    }
    const FactorPieces pieces{sum.basis(), monomials, names, style, breaks};
    std::vector<std::string> classes;
    for (const std::vector<families::Power>& powers : sum.classes()) {
        classes.push_back(renderedPowers(powers, style));
    }
    KeptFactor last[2];  // at a term's first and second factor
    std::vector<std::int64_t> row(sum.rowWidth());
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        const families::RowSum::TermRows term = sum.termRows(t, row.data());
        if (t > 0) {
            s.put(termSeparator(breaks, t));
        }
        writeRowCoefficient(term, t == 0, classes[term.variables], style, s);
        for (int k = 0; k < term.factors; ++k) {
            if (k > 0) {
                if (breaks.factorsPerLine > 0 && k % breaks.factorsPerLine == 0) {
                    s.put(breaks.factorBreak);
                }
                s.put(style.timesFactor);
            }
            writeRowFactor(term.functions[k], term.arguments[k], pieces, last[k], s);
        }
    }
}

}  // namespace formulas
