#include <memory>
#include <vector>

#include "families/Binomial.h"
#include "families/Builders.h"
#include "families/ListedSum.h"
#include "families/Refusals.h"

namespace families {

namespace {

// The coefficient of c^(n-2k) in T_n(c): n/(n-k)·C(n-k, k)·2^(n-2k-1), where
// n/(n-k)·C(n-k, k) = C(n-k, k) + C(n-k-1, k-1) keeps it in integers.
Integer chebyshevFirstKind(int n, int k) {
    const Integer sum = Integer(static_cast<unsigned long long>(binomial(n - k, k))) +
                        Integer(static_cast<unsigned long long>(binomial(n - k - 1, k - 1)));
    return n - 2 * k >= 1 ? sum << (n - 2 * k - 1) : sum / 2;
}

// The coefficient of c^(m-2k) in U_m(c): C(m-k, k)·2^(m-2k).
Integer chebyshevSecondKind(int m, int k) {
    return Integer(static_cast<unsigned long long>(binomial(m - k, k))) << (m - 2 * k);
}

}  // namespace

// ch(nx) = cos(i·nx) and sh(nx) = -i·sin(i·nx) give the hyperbolic twins the very same
// polynomials in ch x as the circular ones in cos x.
Built multipleAngleIdentity(Function function, int n) {
    if (!isSineOrCosine(function)) {
        return refusedFunction("a multiple angle", function, "sh, ch, sin or cos");
    }
    if (n < 1 || n > limits::kMaxMultiple) {
        return refusedRange("N", n, limits::kMaxMultiple);
    }
    const Family family = familyOf(function);
    const bool sine = isSine(function);
    const Factor sineOfX{sineOf(family), multipleOfX(1), 1};
    const int degree = sine ? n - 1 : n;
    // sh(x) and sin(x) stand in front of the polynomial, or in its one term for n <= 2.
    const bool sineInTerm = sine && degree <= 1;
    std::vector<Term> terms;
    for (int k = 0; 2 * k <= degree; ++k) {
        Term term;
        const Integer magnitude = sine ? chebyshevSecondKind(degree, k) : chebyshevFirstKind(n, k);
        term.coefficient = k % 2 == 1 ? -magnitude : magnitude;
        if (sineInTerm) {
            term.factors.push_back(sineOfX);
        }
        if (degree - 2 * k >= 1) {
            term.factors.push_back({cosineOf(family), multipleOfX(1), degree - 2 * k});
        }
        terms.push_back(std::move(term));
    }
    Identity identity;
    identity.kind = IdentityKind::MultipleAngle;
    identity.family = family;
    identity.n = n;
    identity.left.push_back({function, multipleOfX(n), 1});
    if (sine && !sineInTerm) {
        identity.commonFactor = sineOfX;
    }
    identity.sum = std::make_shared<ListedSum>(std::move(terms));
    return {std::move(identity), {}};
}

}  // namespace families
