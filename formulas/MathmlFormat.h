#pragma once

#include "formulas/Formula.h"
#include "formulas/Sink.h"

namespace formulas {

// A presentation MathML <math> element, the names applied to their arguments and a number
// before a name multiplying it invisibly.
void writeMathml(const Formula& f, Sink& s);
// The whole identity in one <math> element, the sides joined by <mo>=</mo>.
void writeMathmlIdentity(const Formula& f, Sink& s);

}  // namespace formulas
