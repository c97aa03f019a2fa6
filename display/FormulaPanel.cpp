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
// The bar's extra width beyond 4 pixels per character: th adds 205/500 of a pixel per
// character; cth a fifth, 10 more per factor beyond 9, and 2 per factor short of 5.
constexpr long long kThExtraNumerator = 205;
constexpr long long kThExtraDenominator = 500;
constexpr long long kCthExtraDivisor = 5;
constexpr long long kCthManyFactors = 9;
constexpr long long kCthPerManyFactor = 10;
constexpr long long kCthFewFactors = 5;
constexpr long long kCthPerFewFactor = 2;
// Two bar counts get a second line that continues the bar.
constexpr long long kElevenFactorBarTail = 14;
constexpr long long kTwoFactorBarTail = 4;

// Layout is reckoned in 64 bits, so that long texts, large offsets and large n cannot
// overflow; a coordinate that far off the raster draws the same pixels as the clamped one.
int coord(long long value) {
    constexpr long long lo = std::numeric_limits<int>::min() / 2;
    constexpr long long hi = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, lo, hi));
}

long long length(std::string_view text) {
    return static_cast<long long>(text.size());
}

}  // namespace

void FormulaPanel::clear() {
    canvas_.setBrushColor(kWhite);
    canvas_.rectangle(1, 1, kWidth - 1, kHeight - 1);
}

void FormulaPanel::frame() {
    canvas_.setBrushStyle(BrushStyle::Clear);
    canvas_.rectangle(1, 1, kWidth - 1, kHeight - 1);
    canvas_.setPenColor(kWhite);
    canvas_.rectangle(2, 2, kWidth - 2, kHeight - 2);
    canvas_.rectangle(3, 3, kWidth - 3, kHeight - 3);
    canvas_.rectangle(0, 0, kWidth, kHeight);
    canvas_.setBrushStyle(BrushStyle::Solid);
    canvas_.setPenColor(kBlack);
}

void FormulaPanel::coefficientFraction(std::string_view C, std::string_view S) {
    const long long L = length(C);
    // Division truncates toward zero, so an empty coefficient puts the "1" at x = 1.
    canvas_.textOut(coord(kMargin + (kCoefficientCharWidth * (L - 1)) / 2), kNumeratorRow, "1");
    canvas_.textOut(kMargin, kBarRow, C);
    const int barEnd = coord(kMargin + kCoefficientCharWidth * L);
    canvas_.moveTo(kMargin, kBarRow);
    canvas_.lineTo(barEnd, kBarRow);
    canvas_.textOut(barEnd, kSumRow, S);
}

std::string_view FormulaPanel::visibleSum(int position, std::string_view sum) {
    // The visible text starts at character position - 1 (from 1, at least 1): position - 2
    // characters are hidden once the position passes 2.
    const long long hidden = std::max(0LL, static_cast<long long>(position) - 2);
    return hidden >= length(sum) ? std::string_view()
                                 : sum.substr(static_cast<std::size_t>(hidden));
}

void FormulaPanel::drawProduct(int position, std::string_view coefficient, std::string_view sum) {
    clear();
    const std::string_view visible = visibleSum(position, sum);
    if (coefficient == "1" || position > 1) {
        canvas_.textOut(kMargin, kSumRow, visible);
    } else {
        coefficientFraction(coefficient, visible);
    }
    frame();
}

void FormulaPanel::drawQuotient(int O, std::string_view N, std::string_view D, long long n,
                                engine::QuotientKind kind) {
    clear();
    long long L = std::max(length(N), length(D));
    if (n == 1) {
        L = 0;
    }
    long long A = 0;
    if (kind == engine::QuotientKind::Th) {
        A = (L * kThExtraNumerator) / kThExtraDenominator;
    } else {
        A = L / kCthExtraDivisor;
        if (n > kCthManyFactors) {
            A += kCthPerManyFactor * (n - kCthManyFactors);
        }
        if (n > 1 && n < kCthFewFactors) {
            A += kCthPerFewFactor * (kCthFewFactors - n);
        }
    }
    const long long left = kMargin - static_cast<long long>(O);
    canvas_.textOut(coord(left), kNumeratorRow, N);
    canvas_.textOut(coord(left), kBarRow, D);
    // The bar starts at the margin whatever the offset; it runs leftwards when its end lies
    // left of the margin. For n = 11 and n = 2 a second line continues it.
    const long long E = left + kQuotientCharWidth * L + A;
    canvas_.moveTo(kMargin, kBarRow);
    canvas_.lineTo(coord(E), kBarRow);
    if (n == 11) {
        canvas_.lineTo(coord(E + kElevenFactorBarTail), kBarRow);
    }
    if (n == 2) {
        canvas_.lineTo(coord(E + kTwoFactorBarTail), kBarRow);
    }
    frame();
}

void FormulaPanel::drawPower(std::string_view C, std::string_view S) {
    clear();
    if (C == "1") {
        canvas_.textOut(kMargin, kSumRow, S);
    } else {
        coefficientFraction(C, S);
    }
    frame();
}

}  // namespace display
