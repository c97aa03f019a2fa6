/*
 * Turns a sum into text, with each piece spelled by the SumStyle passed in. writeSum picks a
 * special writer by the sum's dynamic type and otherwise goes to writeTermByTerm, from where the
 * walk descends through term, coefficient, factor and argument to the powers of variables. Signs
 * are written on the way down, before the magnitudes, so the number writers deal with absolute
 * values. For listed and packed power sums FactorTexts keeps finished factors and copies them when
 * they recur.
 */
#include "formulas/SumWriter.h"

#include <optional>
#include <string>
#include <vector>

#include "families/AdditionSum.h"
#include "families/ListedSum.h"
#include "families/PackedPowerSum.h"
#include "families/ProductSum.h"
#include "families/RowSum.h"
#include "formulas/AdditionSumWriter.h"
#include "formulas/ProductSumWriter.h"
#include "formulas/RowSumWriter.h"

namespace formulas {

// Whether a number is +1 or -1, which a coefficient leaves unwritten.
bool isUnit(const families::Rational& value) {
    // The integer test is needed because 1/3 has a numerator of one as well.
    return value.isInteger() &&
           (value.numerator().isOne() || value.numerator() == families::Integer(-1));
}

// The magnitude of a rational: its digits, or its ratio.
void writeMagnitude(const families::Rational& value, const SumStyle& style, Sink& s) {
    const families::Rational magnitude = value.abs();
    if (magnitude.isInteger()) {
        style.number(s, magnitude.numerator().decimalText());
    } else if (style.ratio) {
        style.ratio(s, magnitude.numerator().decimalText(), magnitude.denominator().decimalText());
    } else {
        writeSlashRatio(s, magnitude.numerator().decimalText(),
                        magnitude.denominator().decimalText());
    }
}

// The variables of a monomial side by side, each with its power.
void writePowers(const std::vector<families::Power>& powers, const SumStyle& style, Sink& s) {
    for (std::size_t k = 0; k < powers.size(); ++k) {
        if (k > 0) {
            s.put(style.timesVariable);
        }
        // Only an exponent of 1 goes unwritten; -1 gives the variable followed by ^-1 unless the
        // style has its own way with powers.
        if (powers[k].exponent == 1) {
            style.variable(s, powers[k].variable);
            continue;
        }
        const std::string exponent = std::to_string(powers[k].exponent);
        if (style.variablePower) {
            style.variablePower(s, powers[k].variable, exponent);
        } else {
            style.variable(s, powers[k].variable);
            s.put('^');
            s.put(exponent);
        }
    }
}

namespace {

// The coefficient without its sign, and whether anything was written.
bool writeCoefficient(const families::Coefficient& c, bool alone, const SumStyle& style, Sink& s) {
    // A unit number is dropped unless the term would then be empty; alone means that no factors
    // follow. So 1 by itself is written, while 1 times x is just x.
    const bool number = !isUnit(c.number) || (alone && c.variables.empty() && !c.over);
    if (number) {
        writeMagnitude(c.number, style, s);
    }
    if (!c.variables.empty()) {
        if (number) {
            s.put(style.timesVariable);
        }
        writePowers(c.variables, style, s);
    }
    if (c.over) {
        // The denominator needs something in front of it: a unit number without variables was
        // skipped above, so its 1 is put back, as in 1/(x+1).
        if (!number && c.variables.empty()) {
            style.number(s, "1");
        }
        s.put(style.overOpen);
        writeArgument(*c.over, style, s);
        s.put(style.overClose);
    }
    return number || !c.variables.empty() || c.over;
}

}  // namespace

std::string_view termSeparator(const LineBreaks& breaks, std::uint64_t t) {
    // The display break is tested first because a term that starts a display also starts a line.
    // With perLine 2 and perDisplay 6, terms 2 and 4 get lineBreak, term 6 displayBreak and term 5
    // betweenTerms. Term 0 would match both tests, so callers ask only from term 1 on.
    if (breaks.perDisplay != 0 && t % breaks.perDisplay == 0) {
        return breaks.displayBreak;
    }
    if (breaks.perLine != 0 && t % breaks.perLine == 0) {
        return breaks.lineBreak;
    }
    return breaks.betweenTerms;
}

std::string rendered(void (*piece)(Sink&, std::string_view), std::string_view text) {
    // Without a writer behind it the sink keeps everything it is given, so take() returns the
    // whole text.
    Sink s(nullptr);
    piece(s, text);
    return s.take();
}

std::string renderedVariable(const SumStyle& style, const families::Variable& variable) {
    Sink s(nullptr);
    style.variable(s, variable);
    return s.take();
}

void writeArgument(const families::Argument& argument, const SumStyle& style, Sink& s,
                   const LineBreaks& breaks) {
    bool first = true;
    std::size_t k = 0;
    for (const families::Monomial& m : argument.monomials()) {
        // The break goes before the monomial's sign; with monomialsPerLine 3 it stands ahead of
        // the fourth and the seventh monomial.
        if (breaks.monomialsPerLine > 0 && k > 0 &&
            k % static_cast<std::size_t>(breaks.monomialsPerLine) == 0) {
            s.put(breaks.argumentBreak);
        }
        ++k;
        if (m.coefficient.sign() < 0) {
            s.put(style.minusArgument);
        } else if (!first) {
            s.put(style.plusArgument);
        }
        first = false;
        // A monomial without variables shows its number even when it is 1, or x+1 would end after
        // its plus.
        const bool number = !isUnit(m.coefficient) || m.powers.empty();
        if (number) {
            writeMagnitude(m.coefficient, style, s);
            if (!m.powers.empty()) {
                s.put(style.timesVariable);
            }
        }
        writePowers(m.powers, style, s);
    }
    // No monomial was met, so the argument is zero and is written as such rather than as empty
    // parentheses.
    if (first) {
        style.number(s, "0");
    }
}

void writeFactor(const families::Factor& factor, const SumStyle& style, Sink& s,
                 const LineBreaks& breaks) {
    const std::string_view name = families::functionName(factor.function);
    // Empty stands for the first power; the tests below use it to choose between the plain name
    // and the powered one.
    const std::string exponent =
        factor.exponent == 1 ? std::string() : std::to_string(factor.exponent);
    if (exponent.empty()) {
        style.name(s, name);
    } else {
        s.put(style.powerOpen);
        style.poweredName(s, name, exponent);
    }
    s.put(style.open);
    writeArgument(factor.argument, style, s, breaks);
    s.put(style.close);
    if (!exponent.empty() && style.powerClose) {
        style.powerClose(s, exponent);
    }
}

std::string writtenFactor(const families::Factor& factor, const SumStyle& style) {
    Sink s(nullptr);
    writeFactor(factor, style, s);
    return s.take();
}

namespace {

// writeTerm with each factor written by writeOne(factor).
template <class WriteFactor>
void writeTermWith(const families::Term& term, bool first, const SumStyle& style, Sink& s,
                   const LineBreaks& breaks, WriteFactor writeOne) {
    if (!first) {
        s.put(term.minus() ? style.minusTerm : style.plusTerm);
    } else if (term.minus()) {
        s.put(style.firstMinus);
    }
    // The call stands first because it also writes the coefficient: with the operands swapped, a
    // term without factors would lose its number. timesName is put only between a written
    // coefficient and a first factor.
    if (writeCoefficient(term.coefficient, term.factors.empty(), style, s) &&
        !term.factors.empty()) {
        s.put(style.timesName);
    }
    for (std::size_t k = 0; k < term.factors.size(); ++k) {
        if (k > 0) {
            // The line break comes before the sign between factors, so a continued line starts
            // with that sign.
            if (breaks.factorsPerLine > 0 &&
                k % static_cast<std::size_t>(breaks.factorsPerLine) == 0) {
                s.put(breaks.factorBreak);
            }
            s.put(style.timesFactor);
        }
        writeOne(term.factors[k]);
    }
}

// The text of each distinct factor of a held sum, written once: a long expansion repeats a
// few dozen factors thousands of times. A factor is found by its argument's storage, which
// the sum's terms hold, so that no other argument takes its place during the walk.
class FactorTexts {
public:
    FactorTexts(const SumStyle& style, const LineBreaks& breaks) : style_(style), breaks_(breaks) {}

    void write(const families::Factor& factor, Sink& s) {
        // The exponent is part of the slot's index, so one outside 0 to 64 is written directly and
        // not kept.
        if (factor.exponent < 0 || factor.exponent > kMaxExponent) {
            writeFactor(factor, style_, s, breaks_);
            return;
        }
        const std::optional<std::size_t> found = slotOf(factor);
        if (!found) {
            writeFactor(factor, style_, s, breaks_);
            return;
        }
        const std::size_t slot = *found;
        // A slot of -1 has no text yet. texts_ and briefs_ grow together, so one index serves
        // both.
        if (slots_[slot] < 0) {
            Sink text(nullptr);
            writeFactor(factor, style_, text, breaks_);
            slots_[slot] = static_cast<int>(texts_.size());
            texts_.push_back(text.take());
            briefs_.emplace_back(texts_.back());
        }
        const auto at = static_cast<std::size_t>(slots_[slot]);
        // A length of 0 means the text did not fit a ShortText, so the full string is used.
        if (briefs_[at].length > 0) {
            s.put(briefs_[at]);
        } else {
            s.put(texts_[at]);
        }
    }

private:
    static constexpr int kMaxExponent = 64;
    static constexpr std::size_t kFunctions = 8;
    // The arguments whose factors' texts are kept: an expansion repeats a few; a sum whose
    // every term has arguments of its own (a reduction's, term by term) is written as it
    // comes rather than searched and kept at 2 KB an argument.
    static constexpr std::size_t kMostArguments = 32;

    // Where factor's text is kept; nullopt where its argument is past the ones kept.
    std::optional<std::size_t> slotOf(const families::Factor& factor) {
        // Compares addresses, not contents: equal arguments stored apart take an entry each. A
        // later hit relies on the copy in arguments_ sharing its monomials' storage with the
        // factor's argument.
        const std::vector<families::Monomial>* storage = &factor.argument.monomials();
        std::size_t argument = 0;
        while (argument < arguments_.size() && &arguments_[argument].monomials() != storage) {
            ++argument;
        }
        // Reached with 32 arguments kept and none of them matching; factors of the kept ones still
        // find their slots.
        if (argument == kMostArguments) {
            return std::nullopt;
        }
        if (argument == arguments_.size()) {
            arguments_.push_back(factor.argument);
            slots_.resize(slots_.size() + kFunctions * (kMaxExponent + 1), -1);
        }
        // Slots run by argument, then function, then exponent: argument 1, function value 2 and
        // exponent 3 give (1 * 8 + 2) * 65 + 3 = 653. Function values must stay below kFunctions,
        // or one argument's slots would run into the next one's.
        return (argument * kFunctions + static_cast<std::size_t>(factor.function)) *
                   (kMaxExponent + 1) +
               static_cast<std::size_t>(factor.exponent);
    }

    // Held by reference, so the style and the breaks must outlive this object; it is made as a
    // local of a single walk.
    const SumStyle& style_;
    const LineBreaks& breaks_;
    std::vector<families::Argument> arguments_;
    std::vector<int> slots_;  // a text's index in texts_, or -1
    std::vector<std::string> texts_;
    std::vector<ShortText> briefs_;  // each text as a short one, where it fits
};

void writeHeldTerms(const std::vector<families::Term>& terms, const SumStyle& style, Sink& s,
                    const LineBreaks& breaks) {
    // One cache serves the whole sum, so a factor written for an early term is copied into the
    // later ones.
    FactorTexts texts(style, breaks);
    const auto writeOne = [&](const families::Factor& factor) { texts.write(factor, s); };
    for (std::size_t t = 0; t < terms.size(); ++t) {
        if (t > 0) {
            s.put(termSeparator(breaks, t));
        }
        writeTermWith(terms[t], t == 0, style, s, breaks, writeOne);
    }
}

// A sum whose terms' factors are copies of a few the sum holds, as a packed power's: each
// term made in turn, its factors' texts found as a held sum's are.
void writeTermsOfHeldFactors(const families::Sum& sum, const SumStyle& style, Sink& s,
                             const LineBreaks& breaks) {
    FactorTexts texts(style, breaks);
    const auto writeOne = [&](const families::Factor& factor) { texts.write(factor, s); };
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        // Overwrites the same Term each time, so nothing may hold on to its contents past this
        // round.
        sum.term(t, term);
        if (t > 0) {
            s.put(termSeparator(breaks, t));
        }
        writeTermWith(term, t == 0, style, s, breaks, writeOne);
    }
}

}  // namespace

void writeTerm(const families::Term& term, bool first, const SumStyle& style, Sink& s,
               const LineBreaks& breaks) {
    writeTermWith(term, first, style, s, breaks,
                  [&](const families::Factor& factor) { writeFactor(factor, style, s, breaks); });
}

void writeSum(const families::Sum& sum, const SumStyle& style, Sink& s, const LineBreaks& breaks,
              bool tightArguments) {
    // tightArguments reaches the product's writer only; the other ways take no such flag.
    if (const auto* product = dynamic_cast<const families::ProductSum*>(&sum)) {
        writeProductSum(*product, style, s, breaks, tightArguments);
        return;
    }
    if (const auto* addition = dynamic_cast<const families::AdditionSum*>(&sum)) {
        writeAdditionSum(*addition, style, s, breaks);
        return;
    }
    if (const auto* rows = dynamic_cast<const families::RowSum*>(&sum)) {
        writeRowSum(*rows, style, s, breaks);
        return;
    }
    writeTermByTerm(sum, style, s, breaks);
}

void writeTermByTerm(const families::Sum& sum, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks) {
    if (const auto* listed = dynamic_cast<const families::ListedSum*>(&sum)) {
        writeHeldTerms(listed->terms(), style, s, breaks);
        return;
    }
    if (dynamic_cast<const families::PackedPowerSum*>(&sum) != nullptr) {
        writeTermsOfHeldFactors(sum, style, s, breaks);
        return;
    }
    // Any other kind of sum comes here, as do products, addition sums and row sums when this
    // function is called directly. Terms are made one at a time, so the whole sum is never held,
    // and their factors are written afresh.
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        if (t > 0) {
            s.put(termSeparator(breaks, t));
        }
        writeTerm(term, t == 0, style, s, breaks);
    }
}

}  // namespace formulas
