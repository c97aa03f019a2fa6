/*
 * Paints the expected picture of a formula panel without using the panel's own drawing code, so
 * that tests can compare images pixel by pixel. Each static builder starts from a fresh white
 * panel, places texts and bars by integer arithmetic and, except for the blank one, finishes with
 * framed(). That call has to come last, because scrolled texts and bars may run into the
 * four-pixel edge and the frame must cover them.
 */
#include "window/tests/ReferencePanel.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kWidth = 457;
constexpr int kHeight = 65;
constexpr int kMargin = 4;
constexpr int kNumeratorRow = 15;
constexpr int kBarRow = 28;
constexpr int kSumRow = 20;
constexpr long long kDigitWidth = 7;
constexpr long long kQuotientCharWidth = 4;
// Characters of a text that can reach the panel's right edge: none of the panel face's
// characters is narrower than 2 pixels.
constexpr std::size_t kVisibleChars = kWidth / 2 + 8;

// The panels' face: PT Sans at 11 pixels, two-colour and on whole-pixel advances, with its
// baseline 10 rows below the top of the 13-row text cell.
constexpr int kBaseline = 10;

// Built on the first call rather than at load time, because a QFont needs the application object
// to exist.
const QFont& panelFace() {
    static const QFont face = [] {
        QFont f(QStringLiteral("PT Sans"));
        f.setPixelSize(11);
        f.setKerning(false);
        f.setStyleStrategy(QFont::NoAntialias);
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    }();
    return face;
}

void ring(QImage& image, int r, QRgb colour) {
    for (int x = r; x < kWidth - r; ++x) {
        image.setPixel(x, r, colour);
        image.setPixel(x, kHeight - 1 - r, colour);
    }
    for (int y = r; y < kHeight - r; ++y) {
        image.setPixel(r, y, colour);
        image.setPixel(kWidth - 1 - r, y, colour);
    }
}

}  // namespace

ReferencePanel::ReferencePanel() : image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    ring(image_, 1, qRgb(0, 0, 0));
}

void ReferencePanel::text(long long x, int y, std::string_view text) {
    if (text.empty() || x >= kWidth) {
        return;
    }
    // The cut spares the painter long sums whose tail would lie beyond the right edge anyway.
    const std::string_view shown = text.substr(0, std::min(text.size(), kVisibleChars));
    QPainter painter(&image_);
    painter.setFont(panelFace());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(static_cast<double>(x), y + kBaseline),
                     QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size())));
}

// Equal ends draw nothing. A scrolled quotient can end left of its start, so the run may go
// backwards and leave the image; setPixel accepts valid coordinates only, hence the check on each
// column.
void ReferencePanel::bar(long long from, long long to) {
    const long long step = to > from ? 1 : -1;
    for (long long x = from; x != to; x += step) {
        if (x >= 0 && x < kWidth) {
            image_.setPixel(static_cast<int>(x), kBarRow, qRgb(0, 0, 0));
        }
    }
}

void ReferencePanel::fraction(const std::string& coefficient, std::string_view sum) {
    const long long digits = static_cast<long long>(coefficient.size());
    // Centres the 1 over the coefficient. For "64" it stands at 4 + 7 / 2 = 7, the bar fills
    // columns 4 to 17 and the sum starts at 18.
    text(kMargin + kDigitWidth * (digits - 1) / 2, kNumeratorRow, "1");
    text(kMargin, kBarRow, coefficient);
    bar(kMargin, kMargin + kDigitWidth * digits);
    text(kMargin + kDigitWidth * digits, kSumRow, sum);
}

QImage ReferencePanel::framed() {
    ring(image_, 0, qRgb(255, 255, 255));
    ring(image_, 1, qRgb(0, 0, 0));
    ring(image_, 2, qRgb(255, 255, 255));
    ring(image_, 3, qRgb(255, 255, 255));
    return image_;
}

QImage ReferencePanel::blank() {
    return ReferencePanel().image_;
}

QImage ReferencePanel::product(int position, const std::string& coefficient,
                               const std::string& sum) {
    ReferencePanel panel;
    // Position 2 drops the fraction but hides no character yet; position 10 hides 8. The size
    // check comes first because substr throws when the start lies past the end.
    const std::size_t hidden = static_cast<std::size_t>(std::max(0, position - 2));
    const std::string_view visible =
        hidden >= sum.size() ? std::string_view() : std::string_view(sum).substr(hidden);
    if (coefficient == "1" || position > 1) {
        panel.text(kMargin, kSumRow, visible);
    } else {
        panel.fraction(coefficient, visible);
    }
    return panel.framed();
}

QImage ReferencePanel::quotient(int offset, const std::string& numerator,
                                const std::string& denominator, long long n, bool th) {
    ReferencePanel panel;
    const long long L =
        n == 1 ? 0 : static_cast<long long>(std::max(numerator.size(), denominator.size()));
    // Integer divisions round down. At L = 15 th gets 6 extra pixels; cth gets 3, and for n = 2
    // another 2 * 3 = 6.
    long long extra = th ? L * 205 / 500 : L / 5;
    if (!th && n > 9) {
        extra += 10 * (n - 9);
    }
    if (!th && n > 1 && n < 5) {
        extra += 2 * (5 - n);
    }
    const long long left = kMargin - static_cast<long long>(offset);
    panel.text(left, kNumeratorRow, numerator);
    panel.text(left, kBarRow, denominator);
    const long long end = left + kQuotientCharWidth * L + extra;
    // The start stays at the margin while the end moves with the offset. With n = 1 and offset 15
    // the end is -11, so the bar runs left from column 4; at offset 0 both ends are 4 and no bar
    // appears.
    panel.bar(kMargin, end);
    if (n == 11) {
        panel.bar(end, end + 14);
    }
    if (n == 2) {
        panel.bar(end, end + 4);
    }
    return panel.framed();
}

QImage ReferencePanel::power(const std::string& coefficient, const std::string& sum) {
    ReferencePanel panel;
    if (coefficient == "1") {
        panel.text(kMargin, kSumRow, sum);
    } else {
        panel.fraction(coefficient, sum);
    }
    return panel.framed();
}
