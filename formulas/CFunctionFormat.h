#pragma once

#include "families/Identity.h"
#include "formulas/Sink.h"

namespace formulas {

// The identity's right side as a complete C99 function of its variables, for any size: its
// sum split into static functions of a few hundred terms each, which gcc compiles one at a
// time, and the function `formula` adding them in the identity's frame. One variable is the
// parameter of its name; several come as the array point, point[0] the first of them in their
// order.
void writeCFunction(const families::Identity& identity, Sink& s);

}  // namespace formulas
