/*
 * Compares and multiplies terms by walking two ordered lists in step. likenessOrder rests on
 * factorPlaceOrder, and that on argumentOrder. multiplyTerms merges factors by the same place
 * order, so both its operands must already be sorted by it, and its result then is too.
 */
#include "families/TermAlgebra.h"

#include "limits/Limits.h"

namespace families {

namespace {

// Equivalent becomes equal, so what the weak order does not tell apart counts as the same.
std::strong_ordering strong(std::weak_ordering order) {
    return order < 0   ? std::strong_ordering::less
           : order > 0 ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
}

}  // namespace

bool exponentWithin(int exponent) {
    return exponent <= limits::kMaxExpressionExponent &&
           exponent >= -limits::kMaxExpressionExponent;
}

std::strong_ordering argumentOrder(const Polynomial& a, const Polynomial& b) {
    const std::vector<Monomial>& ma = a.monomials();
    const std::vector<Monomial>& mb = b.monomials();
    if (&ma == &mb) {
        return std::strong_ordering::equal;  // copies of one polynomial share its monomials
    }
    for (std::size_t k = 0; k < ma.size() && k < mb.size(); ++k) {
        if (const auto byPowers = strong(monomialOrder(ma[k].powers, mb[k].powers));
            byPowers != 0) {
            return byPowers;
        }
        // The operands are swapped to put the larger coefficient first: for a = 3x and b = 2x, 2
        // <=> 3 is less, so a comes first.
        if (const auto byCoefficient = mb[k].coefficient <=> ma[k].coefficient;
            byCoefficient != 0) {
            return byCoefficient;
        }
    }
    // One argument begins with the other here, and the shorter comes first: x before x + y.
    return ma.size() <=> mb.size();
}

std::strong_ordering factorPlaceOrder(const Factor& a, const Factor& b) {
    if (a.function != b.function) {
        return a.function <=> b.function;
    }
    return argumentOrder(a.argument, b.argument);
}

std::strong_ordering powersOrder(const std::vector<Power>& a, const std::vector<Power>& b) {
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        // Equal names compare fast; the order of letters and indices only where they differ.
        if (a[k].variable != b[k].variable) {
            return a[k].variable <=> b[k].variable;
        }
        if (const auto byExponent = a[k].exponent <=> b[k].exponent; byExponent != 0) {
            return byExponent;
        }
    }
    // With all shared powers equal the shorter list comes first, so an empty one precedes any
    // other.
    return a.size() <=> b.size();
}

std::strong_ordering likenessOrder(const Term& a, const Term& b) {
    for (std::size_t k = 0; k < a.factors.size() && k < b.factors.size(); ++k) {
        if (const auto byPlace = factorPlaceOrder(a.factors[k], b.factors[k]); byPlace != 0) {
            return byPlace;
        }
        if (const auto byExponent = a.factors[k].exponent <=> b.factors[k].exponent;
            byExponent != 0) {
            return byExponent;
        }
    }
    if (a.factors.size() != b.factors.size()) {
        return a.factors.size() <=> b.factors.size();
    }
    return powersOrder(a.coefficient.variables, b.coefficient.variables);
}

// Numerator and denominator are each held to the limit, not their bits together.
bool coefficientWithinBits(const Rational& number) {
    return number.numerator().bitLength() <= limits::kMaxCoefficientBits &&
           number.denominator().bitLength() <= limits::kMaxCoefficientBits;
}

// out must be neither a nor b, since its factors are cleared before theirs are read. When a limit
// is returned, out is only partly written and is no product.
ProductLimit multiplyTerms(const Term& a, const Term& b, Term& out) {
    out.coefficient.number = a.coefficient.number * b.coefficient.number;
    if (!coefficientWithinBits(out.coefficient.number)) {
        return ProductLimit::Coefficient;
    }
    out.coefficient.variables = multiplyPowers(a.coefficient.variables, b.coefficient.variables);
    for (const Power& p : out.coefficient.variables) {
        if (!exponentWithin(p.exponent)) {
            return ProductLimit::Exponent;
        }
    }
    out.factors.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.factors.size() || j < b.factors.size()) {
        // A list that has run out forces the order, so that the rest of the other is copied and
        // factorPlaceOrder is not called past an end.
        const auto order = i == a.factors.size()   ? std::strong_ordering::greater
                           : j == b.factors.size() ? std::strong_ordering::less
                                                   : factorPlaceOrder(a.factors[i], b.factors[j]);
        if (order < 0) {
            out.factors.push_back(a.factors[i++]);
        } else if (order > 0) {
            out.factors.push_back(b.factors[j++]);
        } else {
            // Equal places become one factor with the exponents added, as sh(x) times sh²(x) gives
            // sh³(x). Only this sum is checked, since a factor copied from one side keeps the
            // exponent it came with.
            out.factors.push_back(a.factors[i]);
            out.factors.back().exponent += b.factors[j].exponent;
            if (!exponentWithin(out.factors.back().exponent)) {
                return ProductLimit::Exponent;
            }
            ++i;
            ++j;
        }
    }
    return ProductLimit::None;
}

}  // namespace families
