#pragma once

#include <cstdint>

#include "families/Identity.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

// The pieces of a sum in C: sinh, cosh, pow(cos(x),3), 3*x, (3.0/4).
const SumStyle& cStyle();

// How many functions the C form of the identity calls.
std::uint64_t cFunctionCalls(const families::Identity& identity);

// (sinh(3*x) - 3*sinh(x))/4.0 with <math.h>; valid C and C++.
void writeC(const families::Identity& identity, Sink& s);
// (sinh(3*x) - 3*sinh(x))/4 after `from math import *`.
void writePython(const families::Identity& identity, Sink& s);

}  // namespace formulas
