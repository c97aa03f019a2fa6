#include "window/QtCanvas.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// "MS Sans Serif" 8 points at 96 dpi: 11-pixel characters on 13-pixel lines.
constexpr int kFontPixelSize = 11;
constexpr int kLineHeight = 13;

// Characters drawn past the first one that starts beyond the right edge: glyphs may
// overhang their advance, and shaping looks at neighbouring characters.
constexpr std::size_t kMarginChars = 4;
constexpr display::Color kTextColor = display::kBlack;

// Advances of the 256 characters of an 8-bit text in the panel font. With kerning off a
// text's advance is the sum of its characters' advances, but for a few ligatures and the
// soft hyphen.
struct TextMetrics {
    std::array<qreal, 256> advance{};
    int ascent = 0;
};

const TextMetrics& textMetrics() {
    static const TextMetrics metrics = [] {
        TextMetrics m;
        const QFont font = QtCanvas::panelFont();
        const QFontMetricsF fm(font);
        for (int c = 0; c < 256; ++c) {
            m.advance[c] = fm.horizontalAdvance(QChar(c));
        }
        // The baseline sits on a whole row.
        m.ascent = QFontMetrics(font).ascent();
        return m;
    }();
    return metrics;
}

int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// floor(a / b) for b > 0.
__int128 floorDiv(__int128 a, __int128 b) {
    const __int128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

QtCanvas::QtCanvas(QImage& image) : image_(image) {
    // Pixels are written straight into the scan lines as 32-bit values.
    if (!image_.isNull() && image_.format() != QImage::Format_RGB32) {
        image_.convertTo(QImage::Format_RGB32);
    }
}

void QtCanvas::setBrushColor(display::Color color) {
    brushColor_ = color;
}

void QtCanvas::setBrushStyle(display::BrushStyle style) {
    brushStyle_ = style;
}

void QtCanvas::setPenColor(display::Color color) {
    penColor_ = color;
}

void QtCanvas::fill(long long left, long long top, long long right, long long bottom,
                    display::Color color) {
    const long long x0 = std::max(left, 0LL);
    const long long x1 = std::min(right, static_cast<long long>(image_.width()) - 1);
    const long long y0 = std::max(top, 0LL);
    const long long y1 = std::min(bottom, static_cast<long long>(image_.height()) - 1);
    if (x0 > x1 || y0 > y1) {
        return;
    }
    const QRgb rgb = toQRgb(color);
    for (long long y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
        std::fill(line + x0, line + x1 + 1, rgb);
    }
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    // The right and bottom coordinates are excluded; given the other way round, the
    // corners are swapped, and a rectangle without width or height draws nothing.
    const long long left = std::min(x1, x2);
    const long long right = static_cast<long long>(std::max(x1, x2)) - 1;
    const long long top = std::min(y1, y2);
    const long long bottom = static_cast<long long>(std::max(y1, y2)) - 1;
    if (right < left || bottom < top) {
        return;
    }
    if (brushStyle_ == display::BrushStyle::Solid) {
        fill(left + 1, top + 1, right - 1, bottom - 1, brushColor_);
    }
    fill(left, top, right, top, penColor_);
    fill(left, bottom, right, bottom, penColor_);
    fill(left, top, left, bottom, penColor_);
    fill(right, top, right, bottom, penColor_);
}

void QtCanvas::textOut(int x, int y, std::string_view text) {
    const TextMetrics& m = textMetrics();
    const auto advanceOf = [&m](char c) { return m.advance[static_cast<unsigned char>(c)]; };

    // Only the characters that can reach the raster are shaped and drawn: those starting
    // left of the right edge, plus a few more, so a long sum costs what is visible. The
    // width of the rest, which lies wholly past the right edge, is the sum of its
    // characters' advances: it only places the end of the cell and the current position.
    std::size_t drawn = 0;
    for (qreal pen = x; drawn < text.size() && pen < image_.width(); ++drawn) {
        pen += advanceOf(text[drawn]);
    }
    if (x < image_.width()) {
        drawn = std::min(text.size(), drawn + kMarginChars);
    }
    const QString visible = QString::fromLatin1(text.data(), static_cast<qsizetype>(drawn));
    const QFont font = panelFont();
    qreal textWidth = QFontMetricsF(font).horizontalAdvance(visible);
    if (drawn < text.size()) {
        // Counting each character first keeps the loop over a long text free of
        // floating-point dependencies.
        std::array<std::size_t, 256> count{};
        for (std::size_t i = drawn; i < text.size(); ++i) {
            ++count[static_cast<unsigned char>(text[i])];
        }
        for (int c = 0; c < 256; ++c) {
            textWidth += static_cast<qreal>(count[c]) * m.advance[c];
        }
    }
    const long long cellWidth = std::llround(textWidth);

    if (brushStyle_ == display::BrushStyle::Solid && cellWidth > 0) {
        fill(x, y, static_cast<long long>(x) + cellWidth - 1,
             static_cast<long long>(y) + kLineHeight - 1, brushColor_);
    }
    if (!visible.isEmpty() && y < image_.height() && static_cast<long long>(y) + kLineHeight > 0) {
        QPainter painter(&image_);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(toQRgb(kTextColor)));
        painter.drawText(QPointF(x, y + m.ascent), visible);
    }
    position_ = QPoint(clampToInt(static_cast<long long>(x) + cellWidth), y);
}

void QtCanvas::moveTo(int x, int y) {
    position_ = QPoint(x, y);
}

void QtCanvas::lineTo(int x, int y) {
    const long long fromX = position_.x();
    const long long fromY = position_.y();
    position_ = QPoint(x, y);
    // One pixel per step along the longer axis, from the start up to but not including the
    // end; the other coordinate is the exact line's, rounded half up. Horizontal and
    // vertical lines are the cases where it never changes.
    const long long dx = x - fromX;
    const long long dy = y - fromY;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) {
        return;
    }
    const long long major0 = xMajor ? fromX : fromY;
    const long long minor0 = xMajor ? fromY : fromX;
    const long long majorDelta = xMajor ? dx : dy;
    const long long minorDelta = xMajor ? dy : dx;
    const long long majorSize = xMajor ? image_.width() : image_.height();
    const long long minorSize = xMajor ? image_.height() : image_.width();
    const long long dir = majorDelta > 0 ? 1 : -1;

    // Steps whose major coordinate lies on the raster.
    long long first = 0;
    long long last = steps - 1;
    if (dir > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    const QRgb rgb = toQRgb(penColor_);
    for (long long i = first; i <= last; ++i) {
        const long long major = major0 + dir * i;
        const long long minor = minor0 + static_cast<long long>(floorDiv(
                                             __int128(2) * i * minorDelta + steps, 2 * steps));
        if (minor < 0 || minor >= minorSize) {
            continue;
        }
        const int px = static_cast<int>(xMajor ? major : minor);
        const int py = static_cast<int>(xMajor ? minor : major);
        reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = rgb;
    }
}

int QtCanvas::width() const {
    return image_.width();
}

int QtCanvas::height() const {
    return image_.height();
}

pictures::Color QtCanvas::pixel(int x, int y) const {
    if (!contains(x, y)) {
        return 0;
    }
    return fromQRgb(image_.pixel(x, y));
}

void QtCanvas::setPixel(int x, int y, pictures::Color color) {
    if (!contains(x, y)) {
        return;
    }
    image_.setPixel(x, y, toQRgb(color));
}

QRgb QtCanvas::toQRgb(std::uint32_t color) {
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

std::uint32_t QtCanvas::fromQRgb(QRgb rgb) {
    return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
           (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

QFont QtCanvas::panelFont() {
    // Where "MS Sans Serif" is missing, DejaVu Sans stands in: same pixel height, with
    // Latin and Cyrillic.
    static const bool substituted = [] {
        if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                      QStringLiteral("DejaVu Sans"));
        }
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(kFontPixelSize);
    // Two-colour glyphs on whole-pixel advances, like a bitmap face: digits are 7 pixels
    // wide, as the panel layout reckons them.
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
