#pragma once

#include <memory>

#include "window/TForm1.h"

// The start-up steps that come before the window is shown: the application's version,
// the window itself, the start-up picture, the clearing of both panels, and the nineteen
// bounds. The application object must exist.
std::unique_ptr<TForm1> createForm1();
