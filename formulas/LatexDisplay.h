#pragma once

#include "families/Identity.h"
#include "formulas/Sink.h"

namespace formulas {

// The identity in an amsmath align* display broken between terms into lines that fit an
// article page: the first line after the left side and "=", the others indented by \qquad
// under it; \allowdisplaybreaks lets it run on over pages, and a sum of more than 1024 terms
// goes on in further displays. Source lines of at most 100 characters.
void writeLatexDisplay(const families::Identity& identity, Sink& s);

}  // namespace formulas
