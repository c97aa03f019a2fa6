/*
 * Splits an argument into pieces, one per monomial and in the same order, each a base without its
 * coefficient and the whole multiple of it. The first monomial that breaks a rule throws
 * ExpansionRefusal, so the caller gets no partial list.
 */
#include "families/ExpansionPieces.h"

#include <string>

#include "families/ExpansionTerms.h"
#include "limits/Limits.h"

namespace families {

namespace {

std::string monomialText(const Monomial& m) {
    std::string text = m.coefficient.text();
    for (const Power& p : m.powers) {
        text += "·" + p.variable.name();
        if (p.exponent != 1) {
            text += "^" + std::to_string(p.exponent);
        }
    }
    return text;
}

}  // namespace

std::vector<Piece> piecesOf(const Polynomial& argument, Function f) {
    std::vector<Piece> pieces;
    for (const Monomial& m : argument.monomials()) {
        // A constant is its own base, taken once, so the checks below don't apply to it: 1/2
        // passes here, while x/2 is refused.
        if (m.powers.empty()) {
            pieces.push_back({Polynomial::constant(m.coefficient), 1});
            continue;
        }
        const Rational& c = m.coefficient;
        const std::string where = monomialText(m) + " in " + std::string(functionName(f)) + "(...)";
        if (!c.isInteger()) {
            throw ExpansionRefusal{
                "expand takes whole multiples of the variables in an argument, not " + where +
                ": name the part a variable of its own"};
        }
        // A multiple beyond the largest exponent would make a power beyond it.
        if (c.numerator().abs() > Integer(limits::kMaxExpressionExponent)) {
            throw ExpansionRefusal{"expand takes multiples up to " +
                                   std::to_string(limits::kMaxExpressionExponent) + ", not " +
                                   where};
        }
        // The sign stays with the multiple: -3ωt gives base ωt and -3. The bound checked above
        // keeps the conversion to 64 bits in range.
        pieces.push_back({Polynomial::ofOrdered({Monomial{1, m.powers}}), c.numerator().toInt64()});
    }
    return pieces;
}

}  // namespace families
