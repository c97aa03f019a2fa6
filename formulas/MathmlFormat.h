#pragma once

#include "formulas/Frame.h"

namespace formulas {

// A presentation MathML <math> element, the names applied to their arguments and a number
// before a name multiplying it invisibly; the whole identity in one element, its sides
// joined by <mo>=</mo>.
const FrameStyle& mathmlFrame();

}  // namespace formulas
