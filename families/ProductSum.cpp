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
}

void ProductSum::term(std::uint64_t index, Term& out) const {
    const int n = factors();
    std::vector<Monomial> monomials;
    monomials.reserve(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) {
        monomials.push_back(
            {j >= 2 && argumentMinus(index, j) ? -1 : 1, {{Variable::indexed(j), 1}}});
    }
    out.coefficient = termMinus(index) ? -1 : 1;
    out.factors.resize(1);
    out.factors[0] = Factor{function_, Polynomial::ofOrdered(std::move(monomials)), 1};
}

}  // namespace families
