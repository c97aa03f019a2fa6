#pragma once

#include <string>
#include <string_view>

namespace engine::reference {

// The chain of the power commands with the pass-by-pass forms: collapseArguments, a "+" in
// front, makeMultipliersPositive, collectLikeTerms and finishPowerText, each over the whole
// text. The reference that engine::reducePower is checked against.
std::string reducePower(std::string_view expanded);

}  // namespace engine::reference
