#pragma once

#include <string_view>

#include "formulas/Formula.h"
#include "formulas/LeftSide.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

// The pieces of the text form: sh(x1+x2), 12ch(10x), cos^2(x).
const SumStyle& textStyle();

// The one-line layout of the plain forms: 1/4 (sum) for a fraction, (numerator)/(denominator)
// for a quotient of two factors, the sum alone otherwise. oneOver stands before the
// coefficient.
void writeOneLine(const Formula& f, const SumStyle& style, std::string_view oneOver, Sink& s);

// 1/4 (sh(x1+x2+x3)-...), as the panels show it.
void writeText(const Formula& f, Sink& s);
// The engine's own sum in internal names (sin, cos); a quotient as text.
void writeInternal(const Formula& f, Sink& s);
// 1⁄4 (sh(x₁+x₂+x₃) − …): subscripts, a real minus sign and spaced signs between terms.
void writeUnicode(const Formula& f, Sink& s);

// The left sides: sh(x1) sh(x2) = , ch^4(x) = ; sh(x₁) sh(x₂) = , ch⁴(x) = .
const LeftSideStyle& textLeftSide();
const LeftSideStyle& unicodeLeftSide();

}  // namespace formulas
