#pragma once

#include <memory>

#include "window/TForm1.h"

// Creates the window and runs the start-up steps that come before it is shown: the
// start-up picture, the clearing of both panels, and the nineteen bounds.
std::unique_ptr<TForm1> createForm1();
