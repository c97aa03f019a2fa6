#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "families/VectorTable.h"

namespace families {

// Where a collected term's arguments stand in its row: the hyperbolic one first, where any
// term has one, then the circular one, where any has one.
struct RowLayout {
    std::size_t width = 0;  // of one argument
    bool hyperbolic = false;
    bool circular = false;
    std::size_t circularAt = 0;
    std::size_t rowWidth = 0;  // of the whole row
};

// The keys of table (tagged variables class << 16 | hyperbolic function << 8 | circular
// function, kConstantTag for none) that terms holds, sorted in the order reducedTermBefore
// gives the terms they make: constants last, then factor by factor (function, then argument
// monomial by monomial, the larger number first, the shorter argument first), the fewer
// factors first, then by the coefficient's variables. bounds[s] bounds the magnitude of
// every row's number at monomial s.
std::vector<std::size_t> sortedInReducedOrder(const VectorTable& table, const RowLayout& layout,
                                              const std::vector<std::int64_t>& bounds,
                                              std::vector<std::size_t> terms);

}  // namespace families
