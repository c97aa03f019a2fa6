#include "families/ProductSum.h"

#include <utility>

namespace families {

ProductSum::ProductSum(std::vector<Function> factors) : factors_(std::move(factors)) {
    const int n = this->factors();
    const Family family = familyOf(factors_[0]);
    bool sineSoFar = false;  // the function of the terms after the factors before j
    for (int j = 1; j <= n; ++j) {
        const bool sine = isSine(factors_[static_cast<std::size_t>(j - 1)]);
        if (j >= 2 && sine) {
            const std::uint64_t bit = std::uint64_t{1} << (n - j);
            sineMask_ |= bit;
            // sin·sin is the one split whose difference is the positive half.
            if (family == Family::Hyperbolic || !sineSoFar) {
                plusFirstMask_ |= bit;
            }
        }
        sineSoFar = sineSoFar != sine;
    }
    function_ = sineSoFar ? sineOf(family) : cosineOf(family);
    for (int j = 1; j <= n; ++j) {
        variables_.push_back(Variable::indexed(j));
    }
}

bool ProductSum::holdsTheVariables(const Term& out) const {
    if (out.factors.size() != 1 || out.factors[0].function != function_ ||
        out.factors[0].exponent != 1) {
        return false;
    }
    const std::vector<Monomial>& monomials = out.factors[0].argument.monomials();
    if (monomials.size() != variables_.size()) {
        return false;
    }
    for (std::size_t k = 0; k < monomials.size(); ++k) {
        const Monomial& m = monomials[k];
        if (m.powers.size() != 1 || m.powers[0].exponent != 1 || !m.coefficient.abs().isOne() ||
            m.powers[0].variable != variables_[k]) {
            return false;
        }
    }
    return true;
}

void ProductSum::term(std::uint64_t index, Term& out) const {
    const int n = factors();
    out.coefficient = termMinus(index) ? -1 : 1;
    // Every term has the variables x1 ... xn in order: a term written into the storage of the
    // one before only turns its signs.
    if (!holdsTheVariables(out)) {
        out.factors.assign(1, Factor{function_, sumOfIndexedVariables(n), 1});
    }
    Polynomial& argument = out.factors[0].argument;
    for (int j = 2; j <= n; ++j) {
        argument.setSign(static_cast<std::size_t>(j - 1), argumentMinus(index, j));
    }
}

}  // namespace families
