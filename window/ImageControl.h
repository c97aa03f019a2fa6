#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

class QtCanvas;

// An image control: it shows its picture unscaled at its top-left corner. The picture is a
// drawing surface of exactly the control's own size, created white the first time it is
// asked for.
class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget* parent);
    ~ImageControl() override;

    // The drawing surface; asking for it schedules a repaint, so whatever is drawn on it
    // before the event loop runs again is shown.
    QtCanvas& canvas();

    // The same surface as an image, for reading pixels and for pictures made elsewhere.
    QImage& picture();

    bool hasPicture() const { return canvas_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createSurface();

    QImage image_;
    std::unique_ptr<QtCanvas> canvas_;
};
