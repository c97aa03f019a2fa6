#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "families/ExpansionTerms.h"
#include "families/Identity.h"

namespace families {

// f(L)^n of a sine or cosine f by its closed form (PowerClosedForm), without multiplying a
// sum out n times: the sum of c_q·g(qL) and a constant, each g(qL) written over L's pieces
// by the addition theorem and each piece's multiple angle by Chebyshev's polynomials,
//   ch(mb) = T_m(ch b), sh(mb) = sh b·U_{m-1}(ch b), and cos and sin alike,
// which are the normal form already. The terms with like terms collected, in no particular
// order; nullopt for an argument of more pieces than a packed row holds (the caller then
// multiplies). The refusals of a power beyond the largest exponent as the products make them.
std::optional<std::vector<Term>> poweredByMultipleAngles(const Factor& factor, ExpansionWork& work);
// Whether factor is a power the multiple angles make: of a sine or cosine, beyond the first,
// of a sum (a power of one piece is as short multiplied out).
bool takesMultipleAngles(const Factor& factor);

// The same terms as rows: a byte for each piece, twice its cosine's exponent plus its sine's
// (piece j in byte j), each with its whole number, none of them 0; the pieces' bases in
// their order.
struct PackedPower {
    std::vector<std::uint64_t> rows;
    std::vector<Integer> numbers;
    std::vector<Polynomial> bases;
    Family family = Family::Hyperbolic;
};
std::optional<PackedPower> packedPower(const Factor& factor, ExpansionWork& work);

}  // namespace families
