#include "families/ProductSum.h"

#include <utility>

namespace families {

namespace {

std::uint32_t reversedBits(std::uint32_t v) {
    v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
    v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
    v = ((v >> 4) & 0x0f0f0f0fu) | ((v & 0x0f0f0f0fu) << 4);
    v = ((v >> 8) & 0x00ff00ffu) | ((v & 0x00ff00ffu) << 8);
    return (v >> 16) | (v << 16);
}

}  // namespace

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
    // Bit n-j of minusBits is x_j's sign; x_j's place in the argument is bit j-1.
    const std::uint32_t minusBits =
        static_cast<std::uint32_t>(~(index ^ plusFirstMask_)) & ((std::uint32_t{1} << (n - 1)) - 1);
    Argument argument = Argument::sumOfVariables(n);
    argument.negative = reversedBits(minusBits) >> (32 - n);
    out.minus = termMinus(index);
    out.coefficient = 1;
    out.factors.resize(1);
    out.factors[0] = Factor{function_, argument, 1};
}

}  // namespace families
