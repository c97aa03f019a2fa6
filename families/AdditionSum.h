#pragma once

#include <cstdint>
#include <vector>

#include "families/Sum.h"

namespace families {

// The addition theorem f(x1 + … + xn) as 2^(n-1) products f1(x1)·…·fn(xn), each factor the
// sine or the cosine of its family: the terms whose set S of sine factors has the parity of
// f (odd for sh and sin, even for ch and cos). Hyperbolic terms are all positive; a circular
// one has the sign (-1)^((|S|-1)/2) in sin, (-1)^(|S|/2) in cos, as in
// sin(a+b) = sin a cos b + cos a sin b and cos(a+b) = cos a cos b - sin a sin b.
// The terms come as a handbook writes them: by the number of sines, fewest first, and sets of
// one size in lexicographic order ({1,2} before {1,3} before {2,3}).
class AdditionSum final : public Sum {
public:
    // f is sh, ch, sin or cos; n from 1 to 16.
    AdditionSum(Function function, int n);

    std::uint64_t count() const override { return sineSets_.size(); }
    void term(std::uint64_t index, Term& out) const override;

    int arguments() const { return n_; }
    Family family() const { return family_; }
    // Bit j-1 set where factor j of term t is the sine.
    std::uint32_t sineFactors(std::uint64_t t) const { return sineSets_[t]; }
    bool termMinus(std::uint64_t t) const { return minus_[t]; }

private:
    Family family_;
    int n_;
    std::vector<std::uint32_t> sineSets_;
    std::vector<bool> minus_;
};

}  // namespace families
