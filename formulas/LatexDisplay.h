#pragma once

#include "formulas/Formula.h"
#include "formulas/Sink.h"

namespace formulas {

// The identity in an amsmath align* display broken between terms into lines that fit an
// article page: the first line after the left side and "=", the others indented by \qquad
// under it; \allowdisplaybreaks lets it run on over pages. One line of source.
void writeLatexDisplay(const Formula& f, Sink& s);

}  // namespace formulas
