#pragma once

#include "formulas/Frame.h"
#include "formulas/SumStyle.h"

namespace formulas {

// The pieces of a sum in LaTeX: \operatorname{sh}, x_{12}.
const SumStyle& latexStyle();

// One line: \frac{1}{4}\left(...\right), \frac{numerator}{denominator}; \operatorname needs
// amsmath.
const FrameStyle& latexFrame();

}  // namespace formulas
