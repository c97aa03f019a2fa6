#pragma once

#include <vector>

#include "families/Identity.h"

namespace families {

// A sum or difference of two like functions, with one coefficient up to its sign, as a
// product of functions of the half sum and the half difference of the arguments:
//   sh a ± sh b = 2 sh((a±b)/2) ch((a∓b)/2)      sin a ± sin b = 2 sin((a±b)/2) cos((a∓b)/2)
//   ch a + ch b = 2 ch((a+b)/2) ch((a-b)/2)      cos a + cos b = 2 cos((a+b)/2) cos((a-b)/2)
//   ch a - ch b = 2 sh((a+b)/2) sh((a-b)/2)      cos a - cos b = -2 sin((a+b)/2) sin((a-b)/2)
// each argument with its first monomial positive. Anything else is refused with the reason.
Built factoredIdentity(const std::vector<Term>& expression);

}  // namespace families
