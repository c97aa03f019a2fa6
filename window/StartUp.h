#pragma once

#include <memory>

#include "window/MainWindow.h"

// The start-up steps that come before the window is shown: the application's version,
// face and style, the window itself, the start-up picture, the clearing of both panels, and
// the nineteen bounds. The application object must exist.
std::unique_ptr<MainWindow> createMainWindow();
