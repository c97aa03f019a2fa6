#pragma once

#include <QMargins>

class QWidget;

// Places a top-level window so that its outer bounds, frame included, are the layout's. The
// window system reports the frame once the window has a native handle, and a window
// manager tells the real one only after the window is shown.
class FramePlacement {
public:
    // Places the window inside the outer bounds with the frame known now.
    void place(QWidget& window);
    // The first time the window's frame differs from the one it was placed with, places it
    // again; for every show, move, resize and activation.
    void followFrame(QWidget& window);

private:
    QMargins placedMargins_;   // the frame the window was placed with
    bool frameKnown_ = false;  // placed again once the window system told the real frame
};
