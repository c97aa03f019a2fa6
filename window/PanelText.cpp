#include "window/PanelText.h"

#include <QColor>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <cmath>

#include "display/Canvas.h"
#include "window/QtCanvas.h"

namespace {

constexpr int kFontPixelSize = 11;
constexpr display::Color kTextColor = display::kBlack;

// Advances of the 256 characters of an 8-bit text in the panel font, in logical pixels;
// a painter with a device pixel ratio lays texts out with them too. With kerning off a
// text's advance is the sum of its characters' advances, but for a few ligatures and the
// soft hyphen.
struct TextMetrics {
    std::array<qreal, 256> advance{};
};

const TextMetrics& textMetrics() {
    static const TextMetrics metrics = [] {
        TextMetrics m;
        const QFontMetricsF fm(PanelText::font());
        for (int c = 0; c < 256; ++c) {
            m.advance[c] = fm.horizontalAdvance(QChar(c));
        }
        return m;
    }();
    return metrics;
}

}  // namespace

qreal PanelText::advance(unsigned char c) {
    return textMetrics().advance[c];
}

QFont PanelText::font() {
    // Of the packaged faces with Cyrillic, PT Sans at 11 pixels keeps every th and cth
    // quotient text inside its bar and each digit inside its 7 pixels, at the same x-height
    // and capitals as the window's labels.
    QFont face;
    face.setFamilies({QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    face.setPixelSize(kFontPixelSize);
    // Two-colour glyphs on whole-pixel advances, like a bitmap face.
    face.setKerning(false);
    face.setStyleStrategy(QFont::NoAntialias);
    face.setHintingPreference(QFont::PreferFullHinting);
    return face;
}

void PanelText::draw(QPainter& painter, QPointF origin, const QString& text) {
    painter.setPen(QColor::fromRgb(QtCanvas::toQRgb(kTextColor)));
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio == std::floor(ratio)) {
        painter.setFont(font());
        painter.drawText(origin, text);
        return;
    }
    // The antialiased face is hinted more lightly and would lay the text out wider: its
    // glyphs go where the two-colour face puts them.
    static const QRawFont smooth = [] {
        QFont antialiased = font();
        antialiased.setStyleStrategy(QFont::PreferAntialias);
        return QRawFont::fromFont(antialiased);
    }();
    QTextLayout layout(text, font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const qreal ascent = layout.lineAt(0).ascent();
    for (QGlyphRun run : layout.glyphRuns()) {
        run.setRawFont(smooth);
        painter.drawGlyphRun(origin - QPointF(0, ascent), run);
    }
}
