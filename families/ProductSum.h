#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "families/Sum.h"

namespace families {

// The sum a product f1(x1)·f2(x2)·…·fn(xn) of sines and cosines of one family reduces to,
// 2^(n-1) terms of coefficient 1 over the common 2^(n-1), every term the same function: the
// sine when an odd number of factors are sines. The rules are applied factor after factor,
// each splitting every term F(A) in two, F'(A+xj) and F'(A-xj), the positive one first and,
// where both are positive, the difference first:
//   hyperbolic  sh·sh = (ch(+) - ch(-))/2    ch·sh = (sh(+) - sh(-))/2
//               sh·ch = (sh(-) + sh(+))/2    ch·ch = (ch(-) + ch(+))/2
//   circular    sin·sin = (cos(-) - cos(+))/2    cos·sin = (sin(+) - sin(-))/2
//               sin·cos = (sin(-) + sin(+))/2    cos·cos = (cos(-) + cos(+))/2
// Term t takes, for factor j >= 2, bit n-j of t: 0 for the first half of the split, 1 for
// the second, so the hyperbolic order is the window's and a circular product differs from
// its twin only in its signs and where a sine meets a sine.
class ProductSum final : public Sum {
public:
    // One to 16 factors, all sh and ch or all sin and cos.
    explicit ProductSum(std::vector<Function> factors);

    std::uint64_t count() const override { return std::uint64_t{1} << (factors_.size() - 1); }
    void term(std::uint64_t index, Term& out) const override;

    int factors() const { return static_cast<int>(factors_.size()); }
    const std::vector<Function>& factorFunctions() const { return factors_; }
    // The function of every term.
    Function function() const { return function_; }
    // Every sine factor's second half is the negative one.
    bool termMinus(std::uint64_t t) const { return std::popcount(t & sineMask_) % 2 == 1; }
    // The sign in front of x_j, 2 <= j <= n.
    bool argumentMinus(std::uint64_t t, int j) const {
        const int bit = factors() - j;
        return ((t >> bit) & 1) == ((plusFirstMask_ >> bit) & 1);
    }

private:
    // Whether out is a term of this sum, whose storage the next term can take over.
    bool holdsTheVariables(const Term& out) const;

    std::vector<Function> factors_;
    std::vector<Variable> variables_;  // x1 ... xn
    Function function_;
    std::uint64_t sineMask_ = 0;       // bit n-j set where factor j (>= 2) is a sine
    std::uint64_t plusFirstMask_ = 0;  // bit n-j set where factor j's split writes A+xj first
};

}  // namespace families
