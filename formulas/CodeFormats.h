#pragma once

#include "formulas/Formula.h"
#include "formulas/Sink.h"

namespace formulas {

// (sinh(3*x) - 3*sinh(x))/4.0 with <math.h>; valid C and C++.
void writeC(const Formula& f, Sink& s);
// (sinh(3*x) - 3*sinh(x))/4 after `from math import *`.
void writePython(const Formula& f, Sink& s);

}  // namespace formulas
