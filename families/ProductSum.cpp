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
    Argument argument = Argument::sumOfVariables(n);
    for (int j = 2; j <= n; ++j) {
        if (argumentMinus(index, j)) {
            argument.negative |= std::uint32_t{1} << (j - 1);
        }
    }
    out.minus = termMinus(index);
    out.coefficient = 1;
    out.factors.assign(1, Factor{function_, argument, 1});
}

}  // namespace families
