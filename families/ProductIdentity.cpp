/*
 * Builds the identity that turns a product of sines and cosines of one family, each factor in its
 * own variable, into a sum over 2^(n-1). The overload taking one function and a count repeats that
 * function n times and hands the list to the overload taking a span. That one checks the factors,
 * writes them as the left side and leaves the terms of the right side to ProductSum.
 */
#include <memory>
#include <vector>

#include "families/Binomial.h"
#include "families/Builders.h"
#include "families/ProductSum.h"
#include "families/Refusals.h"

namespace families {

Built productIdentity(std::span<const Function> factors) {
    const int n = static_cast<int>(factors.size());
    // An empty list has to stop here: factors[0] is read below, and ProductSum shifts by n - 1.
    if (n < 1 || n > limits::kMaxWideProductFactors) {
        return refusedRange("the number of factors", n, limits::kMaxWideProductFactors);
    }
    for (const Function f : factors) {
        if (!isSineOrCosine(f)) {
            return refusedFunction("a product", f, "sh, ch, sin or cos");
        }
    }
    for (const Function f : factors) {
        if (familyOf(f) != familyOf(factors[0])) {
            // The circular function is named first whatever the order, so sh·cos and cos·sh give
            // the same text.
            const Function circular = familyOf(f) == Family::Circular ? f : factors[0];
            const Function hyperbolic = familyOf(f) == Family::Circular ? factors[0] : f;
            return {std::nullopt,
                    "a product takes sin and cos or sh and ch, not " +
                        std::string(functionName(circular)) + " with " +
                        std::string(functionName(hyperbolic)) +
                        ": a circular times a hyperbolic function is no sum of functions of "
                        "x1 + x2 and x1 - x2"};
        }
    }
    Identity identity;
    identity.kind = IdentityKind::Product;
    identity.family = familyOf(factors[0]);
    identity.n = n;
    for (int j = 1; j <= n; ++j) {
        identity.left.push_back({factors[static_cast<std::size_t>(j - 1)], indexedVariable(j)});
    }
    // Gathers the halves of the n - 1 splits, so that three factors give 4 terms of coefficient 1
    // or -1 over 4.
    identity.denominator = powerOfTwo(n - 1);
    // The sum gets its own copy because the identity outlives the span: the overload below passes
    // a local vector.
    identity.sum =
        std::make_shared<ProductSum>(std::vector<Function>(factors.begin(), factors.end()));
    return {std::move(identity), {}};
}

Built productIdentity(Function function, int n) {
    // Tested before the vector is made, since a negative n would convert to a huge size.
    if (n < 1 || n > limits::kMaxWideProductFactors) {
        return refusedRange("N", n, limits::kMaxWideProductFactors);
    }
    const std::vector<Function> factors(static_cast<std::size_t>(n), function);
    return productIdentity(factors);
}

}  // namespace families
