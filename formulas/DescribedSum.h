#pragma once

#include "families/Identity.h"
#include "families/Sum.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"
#include "formulas/SumWriter.h"

namespace formulas {

// The walk over a sum of the families' description, term by term without a text: the same
// pieces writeSumText writes from a display text (signs between terms and inside arguments,
// a number before a name or x, names, subscripted variables), and those only a description
// has: a power of a function and factors side by side. A product's sum goes the product's
// fast way (writeProductSum).
void writeDescribedFactor(const families::Factor& factor, const SumStyle& style, Sink& s);
// A term with its sign: first decides whether a plus is written.
void writeDescribedTerm(const families::Term& term, bool first, const SumStyle& style, Sink& s,
                        const LineBreaks& breaks = {});
void writeDescribedSum(const families::Sum& sum, const SumStyle& style, Sink& s,
                       const LineBreaks& breaks = {}, bool tightArguments = false);
// The same one term after the other from the description, as the sums without a fast way of
// their own are written; the fast ways must write what this writes.
void writeTermByTerm(const families::Sum& sum, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks = {});

}  // namespace formulas
