#pragma once

#include "families/Identity.h"
#include "formulas/Sink.h"

namespace formulas {

// (sinh(3*x) - 3*sinh(x))/4.0 with <math.h>; valid C and C++.
void writeC(const families::Identity& identity, Sink& s);
// (sinh(3*x) - 3*sinh(x))/4 after `from math import *`.
void writePython(const families::Identity& identity, Sink& s);

}  // namespace formulas
