#pragma once

#include <string>

#include "families/GeneralFormula.h"
#include "formulas/Format.h"

namespace formulas {

// Whether a general formula is written in the format: the text, Unicode, LaTeX and MathML
// forms; the code forms and the display need a whole N.
bool writesGeneralFormula(Format format);

// The general formula in the format, a line for each case of n (odd, even) with the case
// after it: the right side alone, or left side = right side. Text and Unicode write the
// sums as sum(k=0..m) and ∑[k=0…m]; MathML one <math> element a line.
std::string generalFormulaText(const families::GeneralFormula& formula, Format format, Sides sides);

}  // namespace formulas
