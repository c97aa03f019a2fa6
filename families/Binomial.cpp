/*
 * Looks binomials up in a Pascal triangle that is filled at compile time, with rows 0 to 64.
 */
#include "families/Binomial.h"

#include <algorithm>
#include <array>

namespace families {

namespace {

constexpr int kRows = 65;
using PascalTriangle = std::array<std::array<std::uint64_t, kRows>, kRows>;

constexpr PascalTriangle makePascalTriangle() {
    PascalTriangle rows{};
    for (int n = 0; n < kRows; ++n) {
        rows[n][0] = 1;
        for (int k = 1; k <= n; ++k) {
            // At k = n the second addend is a zero left from rows{}; row 0 never gets here, so row
            // -1 is not read.
            rows[n][k] = rows[n - 1][k - 1] + rows[n - 1][k];
        }
    }
    return rows;
}

constexpr PascalTriangle kPascal = makePascalTriangle();

}  // namespace

std::uint64_t binomial(int n, int k) {
    if (n < 0 || n >= kRows || k < 0 || k > n) {
        return 0;
    }
    return kPascal[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

}  // namespace families
