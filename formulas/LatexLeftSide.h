#pragma once

#include <string>
#include <vector>

#include "families/Identity.h"
#include "formulas/LatexWidth.h"

namespace formulas {

// The left side's factors in LaTeX as pieces that may stand on separate lines: \prod for a
// product of three or more of one function, \dots in the argument of an addition theorem of
// more than four.
std::vector<std::string> latexLeftSidePieces(const families::Identity& identity);
double latexLeftSideWidth(const families::Identity& identity, TextWidth width);

}  // namespace formulas
