/*
 * Builds the addition formula for sh, ch, sin or cos of a sum of n indexed variables: the argument
 * sum goes on the left, a shared AdditionSum on the right, and an unsuitable function or n returns
 * a refusal instead.
 */
#include <memory>

#include "families/AdditionSum.h"
#include "families/Builders.h"
#include "families/Refusals.h"

namespace families {

Built expansionIdentity(Function function, int n) {
    if (!isSineOrCosine(function)) {
        return refusedFunction("an expansion", function, "sh, ch, sin or cos");
    }
    if (n < 1 || n > limits::kMaxAdditionArguments) {
        return refusedRange("N", n, limits::kMaxAdditionArguments);
    }
    Identity identity;
    identity.kind = IdentityKind::Expansion;
    identity.family = familyOf(function);
    identity.n = n;
    identity.left.push_back({function, sumOfIndexedVariables(n), 1});
    identity.sum = std::make_shared<AdditionSum>(function, n);
    return {std::move(identity), {}};
}

}  // namespace families
