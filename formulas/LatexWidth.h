#pragma once

#include <string_view>

namespace formulas {

// How wide a text of the text form is set in LaTeX at 10 pt, in points.
using TextWidth = double (*)(std::string_view text);

// Widths in points of a term's text form set in LaTeX at 10 pt (Computer Modern, display
// style), close enough to break lines with a margin.
double latexWidth(std::string_view text);

}  // namespace formulas
