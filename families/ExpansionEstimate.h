#pragma once

#include <vector>

#include "families/Identity.h"

namespace families {

// What an expansion of the expression makes, said before any of it is made. In double, as
// either may be far beyond any integer type.
struct ExpansionEstimate {
    // The terms of the result at most: each base of a term (a variable, a product of
    // variables, a constant) of degree D, its multiples times the powers, gives D + 1 powers
    // of its cosine, with or without its sine; a sum with quotients multiplies each term by
    // the others' denominators.
    double terms = 0;
    // The symbols written into the terms made on the way, the result's among them: every
    // product of two terms, and the second term where sh² = ch² - 1 (sin² = 1 - cos²) splits
    // one, counted with its factors, the variables of their arguments and coefficient, each
    // long name once more for every 16 bytes, and every 64 bits of its numbers. Each
    // multiplication the expansion makes (multiple angles step by step, a sum's pieces, a
    // power factor by factor, a term's factors, the terms over one denominator) is taken at
    // the terms its operands have at most, as a polynomial of the degree they have in each
    // base; a sine at a base multiplied by a sine there splits as often as the two have one
    // there, as counted in the half of a sum's terms that have it.
    double work = 0;
};

ExpansionEstimate expansionEstimate(const std::vector<Term>& expression);

}  // namespace families
