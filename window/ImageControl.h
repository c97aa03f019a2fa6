#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "pictures/MemorySurface.h"
#include "pictures/PixelSurface.h"

class QtCanvas;

// An image control: it shows its picture unscaled at its top-left corner. The picture is a
// drawing surface of exactly the control's own size, created white the first time it is
// asked for. A picture of logical pixels is repeated by the screen's device pixel ratio
// without smoothing; a control that follows the screen's resolution instead draws at it.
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

    // The picture's pixels in memory, where painting through plain pixel access is twice as
    // fast as through a QImage's own checked access.
    pictures::MemorySurface pixelsInMemory();
    // Shows the surface's pixels one for one; the surface is the picture's size.
    void showPixels(const pictures::PixelSurface& surface);

    // From now on the surface holds the control's size times the device pixel ratio, drawn
    // at that resolution. When the ratio changes (the window moved to another screen) the
    // surface is made anew, white, and `redraw` draws the picture on it again.
    void followDeviceResolution(std::function<void()> redraw);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createSurface();
    QImage whiteSurface() const;
    // Makes the surface anew and redraws it if the ratio is not the surface's.
    void adoptDeviceRatio();

    QImage image_;
    std::unique_ptr<QtCanvas> canvas_;
    bool followsDevice_ = false;
    std::function<void()> redraw_;
};
