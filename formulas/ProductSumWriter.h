#pragma once

#include "families/ProductSum.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"
#include "formulas/SumWriter.h"

namespace formulas {

// A product's sum term by term from its factors' signs, without the megabytes of its text:
// what writeTermByTerm writes from the same description. Close-set arguments take their
// signs as {+} and {-}, for LaTeX.
void writeProductSum(const families::ProductSum& terms, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks = {}, bool tightArguments = false);

}  // namespace formulas
