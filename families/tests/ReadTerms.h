#pragma once

#include <string>
#include <vector>

#include "families/Identity.h"

namespace families::testing {

// The terms of an expression as the reader reads it; a refusal fails the test (with the
// reason) and gives no terms.
std::vector<Term> readTerms(const std::string& text);

// The same terms in the same order: numbers, variables and factors.
void expectSameTerms(const std::vector<Term>& a, const std::vector<Term>& b,
                     const std::string& what);

}  // namespace families::testing
