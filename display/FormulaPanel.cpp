#include "display/FormulaPanel.h"

#include <algorithm>
#include <limits>

namespace display {

namespace {

constexpr int kMargin = 4;
constexpr int kNumeratorRow = 15;
constexpr int kBarRow = 28;
constexpr int kSumRow = 20;
constexpr long long kCoefficientCharWidth = 7;
constexpr long long kQuotientCharWidth = 4;

// Layout is reckoned in 64 bits, so that long texts, large offsets and large n cannot
// overflow; a coordinate that far off the raster draws the same pixels as the clamped one.
int coord(long long value) {
    constexpr long long lo = std::numeric_limits<int>::min() / 2;
    constexpr long long hi = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, lo, hi));
}

long long length(const std::string& text) {
    return static_cast<long long>(text.size());
}

}  // namespace

void FormulaPanel::clear() {
    canvas_.SetBrushColor(clWhite);
    canvas_.Rectangle(1, 1, Width - 1, Height - 1);
}

void FormulaPanel::frame() {
    canvas_.SetBrushStyle(BrushStyle::bsClear);
    canvas_.Rectangle(1, 1, Width - 1, Height - 1);
    canvas_.SetPenColor(clWhite);
    canvas_.Rectangle(2, 2, Width - 2, Height - 2);
    canvas_.Rectangle(3, 3, Width - 3, Height - 3);
    canvas_.Rectangle(0, 0, Width, Height);
    canvas_.SetBrushStyle(BrushStyle::bsSolid);
    canvas_.SetPenColor(clBlack);
}

void FormulaPanel::coefficientFraction(const std::string& C, const std::string& S) {
    const long long L = length(C);
    // Division truncates toward zero, so an empty coefficient puts the "1" at x = 1.
    canvas_.TextOut(coord(kMargin + (kCoefficientCharWidth * (L - 1)) / 2), kNumeratorRow, "1");
    canvas_.TextOut(kMargin, kBarRow, C);
    const int barEnd = coord(kMargin + kCoefficientCharWidth * L);
    canvas_.MoveTo(kMargin, kBarRow);
    canvas_.LineTo(barEnd, kBarRow);
    canvas_.TextOut(barEnd, kSumRow, S);
}

void FormulaPanel::risovanie1(const int& P, const std::string& C, std::string& S) {
    clear();
    // The visible text starts at character P - 1 (from 1, at least 1): P - 2 characters
    // are dropped once P passes 2.
    const long long dropped = std::max(0LL, static_cast<long long>(P) - 2);
    if (dropped >= length(S)) {
        S.clear();
    } else if (dropped > 0) {
        S.erase(0, static_cast<std::size_t>(dropped));
    }
    if (C == "1" || P > 1) {
        canvas_.TextOut(kMargin, kSumRow, S);
    } else {
        coefficientFraction(C, S);
    }
    frame();
}

void FormulaPanel::risovanie2(const int& O, const std::string& N, const std::string& D, long long n,
                              int kind) {
    clear();
    long long L = std::max(length(N), length(D));
    if (n == 1) {
        L = 0;
    }
    long long A = 0;
    if (kind == KindTh) {
        A = (L * 205) / 500;
    } else if (kind == KindCth) {
        A = L / 5;
        if (n > 9) {
            A += 10 * (n - 9);
        }
        if (n > 1 && n < 5) {
            A += 2 * (5 - n);
        }
    }
    const long long left = kMargin - static_cast<long long>(O);
    canvas_.TextOut(coord(left), kNumeratorRow, N);
    canvas_.TextOut(coord(left), kBarRow, D);
    // The bar starts at the margin whatever the offset; it runs leftwards when its end lies
    // left of the margin. For n = 11 and n = 2 a second line continues it.
    const long long E = left + kQuotientCharWidth * L + A;
    canvas_.MoveTo(kMargin, kBarRow);
    canvas_.LineTo(coord(E), kBarRow);
    if (n == 11) {
        canvas_.LineTo(coord(E + 14), kBarRow);
    }
    if (n == 2) {
        canvas_.LineTo(coord(E + 4), kBarRow);
    }
    frame();
}

void FormulaPanel::risovanie3(const std::string& C, const std::string& S) {
    clear();
    if (C == "1") {
        canvas_.TextOut(kMargin, kSumRow, S);
    } else {
        coefficientFraction(C, S);
    }
    frame();
}

}  // namespace display
