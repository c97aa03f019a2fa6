#include "engine/ProductExpansion.h"

#include <vector>

#include "engine/ProductTerms.h"

namespace engine {

// The rewriting (engine::reference::expandProduct) always ends in the same sum: one term per
// choice of the signs of x2..xn, x2 changing slowest and xn fastest. A sine product has "+"
// first and each term the sign of its number of minuses; a cosine product has "-" first and
// every term "+". The name is cos, except for an odd number of sines. ProductTerms writes
// that sum for factors of any kinds; these are n of one kind.
std::string expandProduct(HyperbolicFunction function, int n) {
    if (n < 1 || n > limits::kMaxExpansionFactors) {
        return {};
    }
    return ProductTerms(std::vector<HyperbolicFunction>(static_cast<std::size_t>(n), function))
        .internalText();
}

}  // namespace engine
