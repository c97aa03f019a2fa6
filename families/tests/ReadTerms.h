#pragma once

#include <string>
#include <vector>

#include "families/Identity.h"

namespace families::testing {

// The terms of an expression as the reader reads it; a refusal fails the test (with the
// reason) and gives no terms.
std::vector<Term> readTerms(const std::string& text);

}  // namespace families::testing
