#include <memory>
#include <vector>

#include "families/Builders.h"
#include "families/ListedSum.h"
#include "families/Refusals.h"

namespace families {

namespace {

// f(x1) + … + f(xn), each term of coefficient 1.
std::shared_ptr<const Sum> sumOver(Function function, int n) {
    std::vector<Term> terms;
    for (int k = 1; k <= n; ++k) {
        terms.push_back({1, {Factor{function, indexedVariable(k), 1}}});
    }
    return std::make_shared<ListedSum>(std::move(terms));
}

}  // namespace

// t1·t2 = (t1 + t2)/(1/t1 + 1/t2) for any two non-zero values, so th, cth, tg and ctg have
// the same form, each over its reciprocal: th over cth, tg over ctg and back.
Built quotientIdentity(Function function, int n) {
    if (!isTangentOrCotangent(function)) {
        return refusedFunction("a quotient", function, "th, cth, tg or ctg");
    }
    if (n < 1 || n > limits::kMaxQuotientFactors) {
        return refusedRange("N", n, limits::kMaxQuotientFactors);
    }
    const Family family = familyOf(function);
    const Function reciprocal =
        function == tangentOf(family) ? cotangentOf(family) : tangentOf(family);
    Identity identity;
    identity.kind = IdentityKind::Quotient;
    identity.family = family;
    identity.n = n;
    for (int k = 1; k <= n; ++k) {
        identity.left.push_back({function, indexedVariable(k), 1});
    }
    identity.sum = sumOver(function, n);
    if (n == 2) {
        identity.over = sumOver(reciprocal, n);
    }
    return {std::move(identity), {}};
}

}  // namespace families
