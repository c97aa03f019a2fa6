#pragma once

#include <vector>

#include "families/Identity.h"

namespace families {

// An argument's monomial m·b: b the variables (or the constant) that stand as one variable.
struct Piece {
    Polynomial base;
    long long multiple = 1;
};

// The argument's monomials as whole multiples of their bases, the constant whole as a base of
// its own; an ExpansionRefusal for a rational multiple or one beyond the largest exponent.
std::vector<Piece> piecesOf(const Polynomial& argument, Function f);

}  // namespace families
