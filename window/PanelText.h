#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// The text of the formula panels: its face, the advances it lays an 8-bit text out with,
// and its drawing at any device pixel ratio.
class PanelText {
public:
    // The panels' face: 11-pixel PT Sans, two-colour, fully hinted, without kerning.
    static QFont font();
    // Draws a text in the panel face with its baseline's left end at `origin`, laid out with
    // the face's whole-pixel advances at any ratio. At whole ratios every stem is a whole
    // number of device pixels and the glyphs stay two-colour; at fractional ones whole
    // pixels would make some stems a pixel bolder than others, so the same glyphs are
    // antialiased there.
    static void draw(QPainter& painter, QPointF origin, const QString& text);
    // The advance of an 8-bit character in the panel face, in logical pixels. With kerning
    // off a text's advance is the sum of its characters' advances, but for a few ligatures
    // and the soft hyphen.
    static qreal advance(unsigned char c);
};
