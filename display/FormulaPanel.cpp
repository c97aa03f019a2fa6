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
    constexpr long long lowest = std::numeric_limits<int>::min() / 2;
    constexpr long long highest = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, lowest, highest));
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

void FormulaPanel::coefficientFraction(std::string_view coefficient, std::string_view sum) {
    const long long coefficientLength = length(coefficient);
    // Division truncates toward zero, so an empty coefficient puts the "1" at x = 1.
    canvas_.textOut(coord(kMargin + (kCoefficientCharWidth * (coefficientLength - 1)) / 2),
                    kNumeratorRow, "1");
    canvas_.textOut(kMargin, kBarRow, coefficient);
    const int barEnd = coord(kMargin + kCoefficientCharWidth * coefficientLength);
    canvas_.moveTo(kMargin, kBarRow);
    canvas_.lineTo(barEnd, kBarRow);
    canvas_.textOut(barEnd, kSumRow, sum);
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

void FormulaPanel::drawQuotient(int offset, std::string_view numerator,
                                std::string_view denominator, long long factors,
                                engine::QuotientKind kind) {
    clear();
    // The bar is reckoned for the longer text's characters, and for none with one factor.
    long long barCharacters = std::max(length(numerator), length(denominator));
    if (factors == 1) {
        barCharacters = 0;
    }
    long long barExtra = 0;
    if (kind == engine::QuotientKind::Th) {
        barExtra = (barCharacters * kThExtraNumerator) / kThExtraDenominator;
    } else {
        barExtra = barCharacters / kCthExtraDivisor;
        if (factors > kCthManyFactors) {
            barExtra += kCthPerManyFactor * (factors - kCthManyFactors);
        }
        if (factors > 1 && factors < kCthFewFactors) {
            barExtra += kCthPerFewFactor * (kCthFewFactors - factors);
        }
    }
    const long long left = kMargin - static_cast<long long>(offset);
    canvas_.textOut(coord(left), kNumeratorRow, numerator);
    canvas_.textOut(coord(left), kBarRow, denominator);
    // The bar starts at the margin whatever the offset; it runs leftwards when its end lies
    // left of the margin. For 11 and 2 factors a second line continues it.
    const long long barEnd = left + kQuotientCharWidth * barCharacters + barExtra;
    canvas_.moveTo(kMargin, kBarRow);
    canvas_.lineTo(coord(barEnd), kBarRow);
    if (factors == 11) {
        canvas_.lineTo(coord(barEnd + kElevenFactorBarTail), kBarRow);
    }
    if (factors == 2) {
        canvas_.lineTo(coord(barEnd + kTwoFactorBarTail), kBarRow);
    }
    frame();
}

void FormulaPanel::drawPower(std::string_view coefficient, std::string_view sum) {
    clear();
    if (coefficient == "1") {
        canvas_.textOut(kMargin, kSumRow, sum);
    } else {
        coefficientFraction(coefficient, sum);
    }
    frame();
}

}  // namespace display
