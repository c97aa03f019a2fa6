#include "window/ImageControl.h"

#include <QPainter>

#include "window/QtCanvas.h"

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

ImageControl::~ImageControl() = default;

void ImageControl::createSurface() {
    if (canvas_) {
        return;
    }
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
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

void ImageControl::paintEvent(QPaintEvent* /*event*/) {
    if (!canvas_) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}
