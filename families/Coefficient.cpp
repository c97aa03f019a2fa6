/*
 * Turns a number into decimal text and looks binomials up in a triangle computed at compile time.
 */
#include "families/Coefficient.h"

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
            rows[n][k] = rows[n - 1][k - 1] + rows[n - 1][k];
        }
    }
    return rows;
}

constexpr PascalTriangle kPascal = makePascalTriangle();

}  // namespace

std::string decimalText(Coefficient value) {
    char digits[40];
    int at = 0;
    // The body runs before the test, so 0 gives one digit. Digits come lowest first, 120 as 0, 2,
    // 1, and are reversed afterwards.
    do {
        digits[at++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    std::string text(digits, static_cast<std::size_t>(at));
    std::reverse(text.begin(), text.end());
    return text;
}

std::uint64_t binomial(int n, int k) {
    // The check comes before the casts, which would turn a negative n or k into a huge index.
    if (n < 0 || n >= kRows || k < 0 || k > n) {
        return 0;
    }
    return kPascal[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

}  // namespace families
