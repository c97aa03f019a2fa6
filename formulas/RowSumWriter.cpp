#include "formulas/RowSumWriter.h"

#include <string>
#include <vector>

namespace formulas {

namespace {

std::string renderedPowers(const std::vector<families::Power>& powers, const SumStyle& style) {
    Sink s(nullptr);
    writePowers(powers, style, s);
    return s.take();
}

// writeArgument's walk over a row: a sign, the number where it is not 1 or the monomial is
// the constant, the monomial's rendered variables.
void writeRowArgument(const std::int64_t* row, const families::RowSum::Basis& basis,
                      const std::vector<std::string>& monomials, const SumStyle& style, Sink& s,
                      const LineBreaks& breaks) {
    bool first = true;
    std::size_t k = 0;
    for (std::size_t m = 0; m < monomials.size(); ++m) {
        if (row[m] == 0) {
            continue;
        }
        if (breaks.monomialsPerLine > 0 && k > 0 &&
            k % static_cast<std::size_t>(breaks.monomialsPerLine) == 0) {
            s.put(breaks.argumentBreak);
        }
        ++k;
        if (row[m] < 0) {
            s.put(style.minusArgument);
        } else if (!first) {
            s.put(style.plusArgument);
        }
        first = false;
        const bool constant = basis.monomials[m].empty();
        // ±1 over the monomial's denominator is the unit: its numerator is that denominator.
        const bool unit = basis.denominators[m] == families::Integer(row[m] < 0 ? -row[m] : row[m]);
        if (!unit || constant) {
            writeMagnitude(families::Rational(families::Integer(row[m]), basis.denominators[m]),
                           style, s);
            if (!constant) {
                s.put(style.timesVariable);
            }
        }
        s.put(monomials[m]);
    }
    if (first) {
        style.number(s, "0");
    }
}

}  // namespace

void writeRowSum(const families::RowSum& sum, const SumStyle& style, Sink& s,
                 const LineBreaks& breaks) {
    const families::RowSum::Basis& basis = sum.basis();
    std::vector<std::string> monomials;
    for (const std::vector<families::Power>& powers : basis.monomials) {
        monomials.push_back(renderedPowers(powers, style));
    }
    std::vector<std::string> classes;
    for (const std::vector<families::Power>& powers : sum.classes()) {
        classes.push_back(renderedPowers(powers, style));
    }
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        const families::RowSum::TermRows term = sum.termRows(t);
        if (t > 0) {
            s.put(termSeparator(breaks, t));
        }
        const bool minus = term.number->sign() < 0;
        if (t > 0) {
            s.put(minus ? style.minusTerm : style.plusTerm);
        } else if (minus) {
            s.put(style.firstMinus);
        }
        // writeCoefficient: the number where it is not 1, or stands alone.
        const bool variables = !sum.classes()[term.variables].empty();
        const bool number = !(term.number->isOne() || *term.number == families::Integer(-1)) ||
                            (term.factors == 0 && !variables);
        if (number) {
            writeMagnitude(families::Rational(*term.number), style, s);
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
            style.name(s, families::functionName(term.functions[k]));
            s.put(style.open);
            writeRowArgument(term.arguments[k], basis, monomials, style, s, breaks);
            s.put(style.close);
        }
    }
}

}  // namespace formulas
