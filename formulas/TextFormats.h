#pragma once

#include "families/Identity.h"
#include "formulas/Frame.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

// The pieces of the text form: sh(x1+x2), 12ch(10x), cos^2(x).
const SumStyle& textStyle();

// 1/4 (sh(x1+x2+x3)-...), as the panels show it; (th(x1)+th(x2))/(cth(x1)+cth(x2)).
const FrameStyle& textFrame();
// The engine's own sum in internal names (sin, cos), without the fraction; a quotient as text.
const FrameStyle& internalFrame();
// An expression has no engine text: its sum without the fraction, in the text form's names,
// as sh and sin may stand side by side.
const FrameStyle& expressionInternalFrame();
// 1⁄4 (sh(x₁+x₂+x₃) − …): subscripts, a real minus sign and spaced signs between terms.
const FrameStyle& unicodeFrame();

}  // namespace formulas
