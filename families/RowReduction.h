#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "families/Identity.h"
#include "families/Sum.h"

namespace families {

// A reduced sum: its terms in their order, their numbers whole over the common denominator;
// no term where it cancels.
struct ReducedSum {
    std::shared_ptr<const Sum> sum;
    Integer denominator = 1;
};

// reductionIdentity's sum with each argument held as a row of whole numbers, one for each
// distinct monomial of the expression's arguments over that monomial's common denominator,
// and the singles' numbers in 64 bits over a power of two: the same terms in the same order
// as the term-by-term way, tens of times faster, since no step compares or copies named
// variables. nullopt where a number leaves 64 bits, where a coefficient has a denominator
// polynomial, or where two monomials are ordered alike without being equal; the caller then
// takes the term-by-term way. It also does so where the rows of termsEstimate terms, each as
// long as the expression's distinct monomials, would outgrow the sparse polynomials.
std::optional<ReducedSum> reduceOverRows(const std::vector<Term>& expression, double termsEstimate);

}  // namespace families
