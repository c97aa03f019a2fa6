#pragma once

#include "families/RowSum.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"
#include "formulas/SumWriter.h"

namespace formulas {

// A reduced expression's sum written from its rows, each monomial's variables rendered once:
// what writeTermByTerm writes from the same sum, without making its 32768 terms of 16
// named variables one after the other.
void writeRowSum(const families::RowSum& sum, const SumStyle& style, Sink& s,
                 const LineBreaks& breaks = {});

}  // namespace formulas
