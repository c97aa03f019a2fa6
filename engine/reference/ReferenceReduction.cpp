/*
 * Reduces an expansion through separate passes in sequence; the leading "+" gives the first term a
 * sign like the others.
 */
#include "engine/reference/ReferenceReduction.h"

#include "engine/PowerReduction.h"
#include "engine/ReductionPasses.h"

namespace engine::reference {

std::string reducePower(std::string_view expanded) {
    std::string text = "+" + collapseArguments(expanded);
    text = passes::makeMultipliersPositive(text).text;
    text = passes::collectLikeTerms(text).text;
    return finishPowerText(text);
}

}  // namespace engine::reference
