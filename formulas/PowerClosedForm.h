#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ProductExpansion.h"
#include "limits/Limits.h"

namespace formulas {

// Row n of Pascal's triangle, n from 0 to kMaxWidePower, built by additions so that
// no intermediate exceeds the largest entry.
std::vector<std::uint64_t> binomialRow(int n);

// sh^n(x) or ch^n(x) reduced, in internal names, byte for byte what the reduction of the
// expanded product gives: for sh, sign (-1)^k C(n,k) at multiple n-2k for k = 0, 1, ...;
// for ch, the multiples n-2, n-4, ... first and n last, because the expansion reaches
// cos(nx) only with its last term. An even power ends its run of multiples with the
// constant C(n, n/2)/2. Empty outside 1..kMaxWidePower.
std::string reducedPower(engine::HyperbolicFunction kind, int n);

}  // namespace formulas
