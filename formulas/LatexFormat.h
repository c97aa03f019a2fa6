#pragma once

#include <string>
#include <string_view>

#include "formulas/Formula.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

// The pieces of a sum in LaTeX: \operatorname{sh}, x_{12}.
const SumStyle& latexStyle();

// A text in display names, as LaTeX.
std::string latexOfText(std::string_view text);

// One line: \frac{1}{4}\left(...\right), \frac{numerator}{denominator}; \operatorname needs
// amsmath.
void writeLatex(const Formula& f, Sink& s);

}  // namespace formulas
