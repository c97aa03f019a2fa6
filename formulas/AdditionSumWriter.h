#pragma once

#include "families/AdditionSum.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"
#include "formulas/SumWriter.h"

namespace formulas {

// An addition theorem's terms from their sets of sine factors: what writeTermByTerm writes
// from the same description. Each factor, with the sign between it and the one before, is
// made once for each variable as the sine and as the cosine, so that a term of 16 factors
// is 16 copies.
void writeAdditionSum(const families::AdditionSum& sum, const SumStyle& style, Sink& s,
                      const LineBreaks& breaks);

}  // namespace formulas
