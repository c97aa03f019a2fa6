#include "window/FramePlacement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "window/MainWindowLayout.h"

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

// The client area is placed inside the outer bounds: Qt's xcb backend takes a frame
// position for the client's while it has a frame change pending. A Wayland window's frame is
// Qt's own drawing outside the client area, and the compositor places the window.
void FramePlacement::place(QWidget& window) {
    window.winId();
    QMargins margins;
    if (const QWindow* handle = window.windowHandle(); handle && !onWayland()) {
        margins = handle->frameMargins();
    }
    const QRect outer = layout::kOuterBounds;
    window.setGeometry(outer.left() + margins.left(), outer.top() + margins.top(),
                       outer.width() - margins.left() - margins.right(),
                       outer.height() - margins.top() - margins.bottom());
    placedMargins_ = margins;
}

void FramePlacement::followFrame(QWidget& window) {
    if (frameKnown_ || !window.isVisible()) {
        return;
    }
    const QWindow* handle = window.windowHandle();
    if (!handle) {
        return;
    }
    const QMargins margins = onWayland() ? QMargins() : handle->frameMargins();
    if (margins == placedMargins_) {
        return;
    }
    frameKnown_ = true;
    place(window);
}
