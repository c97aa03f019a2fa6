/*
 * Keeps a widget's picture in an image that a canvas draws into, and copies that image to the
 * screen on each paint. The surface is made on first use by canvas() or picture(), so a control
 * never asked for one paints nothing. Once the control follows the device, a changed ratio
 * replaces the image and the redraw callback fills it again.
 */
#include "window/ImageControl.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "window/QtCanvas.h"

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

// Defined here because deleting the canvas needs the complete QtCanvas, which the header only
// declares.
ImageControl::~ImageControl() = default;

QImage ImageControl::whiteSurface() const {
    const qreal ratio = followsDevice_ ? devicePixelRatioF() : 1.0;
    // Rounded to the nearest pixel: a width of 101 at a ratio of 1.25 gives 126.25, so 126.
    QImage image(static_cast<int>(std::lround(width() * ratio)),
                 static_cast<int>(std::lround(height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

void ImageControl::createSurface() {
    if (canvas_) {
        return;
    }
    image_ = whiteSurface();
    canvas_ = std::make_unique<QtCanvas>(image_);
}

QtCanvas& ImageControl::canvas() {
    createSurface();
    update();
    return *canvas_;
}

QImage& ImageControl::picture() {
    createSurface();
    update();
    return image_;
}

pictures::MemorySurface ImageControl::pixelsInMemory() {
    const QImage& image = picture();
    pictures::MemorySurface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            surface.setPixel(x, y, QtCanvas::fromQRgb(line[x]));
        }
    }
    return surface;
}

void ImageControl::showPixels(const pictures::PixelSurface& surface) {
    QImage& image = picture();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = QtCanvas::toQRgb(surface.pixel(x, y));
        }
    }
}

void ImageControl::followDeviceResolution(std::function<void()> redraw) {
    followsDevice_ = true;
    redraw_ = std::move(redraw);
    adoptDeviceRatio();
}

void ImageControl::adoptDeviceRatio() {
    // Without a canvas there is nothing to replace: the surface takes the current ratio when it is
    // first made.
    if (!followsDevice_ || !canvas_ || image_.devicePixelRatio() == devicePixelRatioF()) {
        return;
    }
    // The canvas draws into image_ itself, so it keeps its pen, brush and position.
    image_ = whiteSurface();
    if (redraw_) {
        redraw_();
    }
    // Within paintEvent() this asks for one more paint, which finds the ratios equal and goes no
    // further.
    update();
}

bool ImageControl::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            adoptDeviceRatio();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void ImageControl::paintEvent(QPaintEvent* /*event*/) {
    // A ratio that changed without an event of its own shows here first.
    adoptDeviceRatio();
    if (!canvas_) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}
