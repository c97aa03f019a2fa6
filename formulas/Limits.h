#pragma once

#include "families/FamilyLimits.h"

namespace formulas {

// The ranges beyond the window's that vestrel-formula's builders serve: the families'.
using families::kMaxAdditionArguments;
using families::kMaxMultiple;
using families::kMaxQuotientFactors;
using families::kMaxWidePower;
using families::kMaxWideProductFactors;

}  // namespace formulas
