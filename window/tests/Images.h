#pragma once

#include <QColor>
#include <QImage>

#include "display/Canvas.h"
#include "window/QtCanvas.h"

// An image of one colour, for drawing on in the pixel tests.
inline QImage filled(int width, int height, display::Color color,
                     QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(QColor::fromRgb(QtCanvas::toQRgb(color)));
    return image;
}
