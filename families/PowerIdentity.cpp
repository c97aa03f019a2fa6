#include <memory>
#include <vector>

#include "families/Binomial.h"
#include "families/Builders.h"
#include "families/ListedSum.h"
#include "families/Refusals.h"

namespace families {

namespace {

Term multipleTerm(bool minus, std::uint64_t coefficient, Function function, int multiple) {
    const Integer magnitude(static_cast<unsigned long long>(coefficient));
    return {minus ? -magnitude : magnitude, {Factor{function, multipleOfX(multiple), 1}}};
}

}  // namespace

// With (2i)^n from the exponential form, sin^n differs from sh^n by (-1)^(n div 2) in every
// term but the constant, which is positive; cos^n has the terms of ch^n.
Built powerIdentity(Function function, int n) {
    if (!isSineOrCosine(function)) {
        return refusedFunction("a power", function, "sh, ch, sin or cos");
    }
    if (n < 1 || n > limits::kMaxWidePower) {
        return refusedRange("N", n, limits::kMaxWidePower);
    }
    const Family family = familyOf(function);
    const bool sine = isSine(function);
    const bool turned = sine && family == Family::Circular && (n / 2) % 2 == 1;
    // Odd powers reduce to the function itself, even ones to the cosine.
    const Function reduced = sine && n % 2 == 1 ? function : cosineOf(family);
    std::vector<Term> terms;
    // sh and sin from multiple n down; ch and cos from n-2 down, with multiple n last, as the
    // reduction of the window's expanded product reaches it.
    for (int k = sine ? 0 : 1; 2 * k < n; ++k) {
        terms.push_back(
            multipleTerm((sine && k % 2 == 1) != turned, binomial(n, k), reduced, n - 2 * k));
    }
    if (n % 2 == 0) {
        const int k = n / 2;
        const bool minus = sine && family == Family::Hyperbolic && k % 2 == 1;
        const Integer middle(static_cast<unsigned long long>(binomial(n, k) / 2));
        terms.push_back({minus ? -middle : middle, {}});
    }
    if (!sine) {
        terms.push_back(multipleTerm(false, 1, reduced, n));
    }
    Identity identity;
    identity.kind = IdentityKind::Power;
    identity.family = family;
    identity.n = n;
    identity.left.push_back({function, multipleOfX(1), n});
    identity.denominator = powerOfTwo(n - 1);
    identity.sum = std::make_shared<ListedSum>(std::move(terms));
    return {std::move(identity), {}};
}

}  // namespace families
