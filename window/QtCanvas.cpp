#include "window/QtCanvas.h"

#include "window/PanelText.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Characters drawn past the first one that starts beyond the right edge: glyphs may
// overhang their advance, and shaping looks at neighbouring characters.
constexpr std::size_t kMarginChars = 4;

int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// floor(a / b) for b > 0.
__int128 floorDiv(__int128 a, __int128 b) {
    const __int128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

long long roundHalfUp(double value) {
    return static_cast<long long>(std::floor(value + 0.5));
}

// Where logical edge c of a raster `logical` pixels long begins on its `device` pixels:
// measured from the nearer end, so both halves round alike.
long long deviceEdge(long long c, long long logical, long long device, double ratio) {
    if (ratio == 1.0) {
        return c;
    }
    if (2 * c <= logical) {
        return roundHalfUp(static_cast<double>(c) * ratio);
    }
    return device - roundHalfUp(static_cast<double>(logical - c) * ratio);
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

double QtCanvas::ratio() const {
    const double r = image_.devicePixelRatio();
    return r > 0 ? r : 1.0;
}

int QtCanvas::width() const {
    return ratio() == 1.0 ? image_.width()
                          : static_cast<int>(std::lround(image_.width() / ratio()));
}

int QtCanvas::height() const {
    return ratio() == 1.0 ? image_.height()
                          : static_cast<int>(std::lround(image_.height() / ratio()));
}

long long QtCanvas::deviceX(long long c) const {
    return deviceEdge(c, width(), image_.width(), ratio());
}

long long QtCanvas::deviceY(long long c) const {
    return deviceEdge(c, height(), image_.height(), ratio());
}

void QtCanvas::fill(long long left, long long top, long long right, long long bottom,
                    display::Color color) {
    const long long x0 = deviceX(std::max(left, 0LL));
    const long long x1 = deviceX(std::min(right, static_cast<long long>(width()) - 1) + 1);
    const long long y0 = deviceY(std::max(top, 0LL));
    const long long y1 = deviceY(std::min(bottom, static_cast<long long>(height()) - 1) + 1);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const QRgb rgb = toQRgb(color);
    for (long long y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
        std::fill(line + x0, line + x1, rgb);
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
    const long long rightEdge = width();

    // Only the characters that can reach the raster are shaped, measured and drawn: those
    // starting left of the right edge, plus a few more, so a long sum costs what is
    // visible. The rest lies wholly past the right edge, where the cell's end shows
    // nothing.
    std::size_t drawn = 0;
    for (qreal pen = x; drawn < text.size() && pen < rightEdge; ++drawn) {
        pen += PanelText::advance(static_cast<unsigned char>(text[drawn]));
    }
    if (x < rightEdge) {
        drawn = std::min(text.size(), drawn + kMarginChars);
    }
    const QString visible = QString::fromLatin1(text.data(), static_cast<qsizetype>(drawn));
    const QFont font = PanelText::font();
    long long cellWidth = std::llround(QFontMetricsF(font).horizontalAdvance(visible));
    if (drawn < text.size()) {
        // The cell reaches past the right edge whatever the rest measures.
        cellWidth = std::max(cellWidth, rightEdge - x + 1);
    }

    if (brushStyle_ == display::BrushStyle::Solid && cellWidth > 0) {
        fill(x, y, static_cast<long long>(x) + cellWidth - 1,
             static_cast<long long>(y) + kLineHeight - 1, brushColor_);
    }
    if (!visible.isEmpty() && y < height() && static_cast<long long>(y) + kLineHeight > 0) {
        QPainter painter(&image_);
        // The pen starts on a whole device pixel, the baseline on a whole device row.
        const double r = ratio();
        PanelText::draw(
            painter,
            QPointF(static_cast<double>(deviceX(x)) / r,
                    static_cast<double>(deviceY(static_cast<long long>(y) + kBaseline)) / r),
            visible);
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
    const long long majorSize = xMajor ? width() : height();
    const long long minorSize = xMajor ? height() : width();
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
    const bool oneToOne = ratio() == 1.0;
    for (long long i = first; i <= last; ++i) {
        const long long major = major0 + dir * i;
        const long long minor = minor0 + static_cast<long long>(floorDiv(
                                             __int128(2) * i * minorDelta + steps, 2 * steps));
        if (minor < 0 || minor >= minorSize) {
            continue;
        }
        const int px = static_cast<int>(xMajor ? major : minor);
        const int py = static_cast<int>(xMajor ? minor : major);
        if (oneToOne) {
            reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = rgb;
        } else {
            fill(px, py, px, py, penColor_);
        }
    }
}

pictures::Color QtCanvas::pixel(int x, int y) const {
    if (!contains(x, y)) {
        return 0;
    }
    return fromQRgb(image_.pixel(static_cast<int>(deviceX(x)), static_cast<int>(deviceY(y))));
}

void QtCanvas::setPixel(int x, int y, pictures::Color color) {
    if (!contains(x, y)) {
        return;
    }
    if (ratio() == 1.0) {
        image_.setPixel(x, y, toQRgb(color));
    } else {
        fill(x, y, x, y, color);
    }
}

QRgb QtCanvas::toQRgb(std::uint32_t color) {
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

std::uint32_t QtCanvas::fromQRgb(QRgb rgb) {
    return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
           (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}
