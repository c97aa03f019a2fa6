#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/HyperbolicFunction.h"

namespace engine {

// The expanded product f1(x1)·f2(x2)·…·fn(xn) term by term, in the order the expansion
// writes it. Term t (0-based, of 2^(n-1)) takes, for factor j >= 2, bit n-j of t: a sh factor
// gives x_j a "+" for bit 0 and a "-" for bit 1, and bit 1 turns the term's sign; a ch factor
// gives "-" for bit 0 and "+" for bit 1 and leaves the sign. That is sh·sh = (ch(+)-ch(-))/2,
// ch·sh = (sh(+)-sh(-))/2, sh·ch = (sh(-)+sh(+))/2 and ch·ch = (ch(-)+ch(+))/2, applied
// factor after factor. Factors of one kind give the sum expandProduct writes.
class ProductTerms {
public:
    explicit ProductTerms(std::vector<HyperbolicFunction> kinds);

    int factors() const { return static_cast<int>(kinds_.size()); }
    const std::vector<HyperbolicFunction>& kinds() const { return kinds_; }
    std::uint64_t count() const { return std::uint64_t{1} << (kinds_.size() - 1); }
    // sh when an odd number of factors are sh.
    HyperbolicFunction function() const { return function_; }
    bool termMinus(std::uint64_t term) const { return std::popcount(term & shMask_) % 2 == 1; }
    // The sign in front of x_j, 2 <= j <= n.
    bool argumentMinus(std::uint64_t term, int j) const {
        const int bit = factors() - j;
        return ((term >> bit) & 1) == ((shMask_ >> bit) & 1);
    }

    // The flat sum in internal names, the terms in order.
    std::string internalText() const;

private:
    std::vector<HyperbolicFunction> kinds_;
    HyperbolicFunction function_;
    std::uint64_t shMask_ = 0;  // bit n-j set where factor j (>= 2) is sh
};

}  // namespace engine
