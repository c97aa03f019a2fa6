#include <memory>
#include <vector>

#include "families/Builders.h"
#include "families/ListedSum.h"
#include "families/Refusals.h"

namespace families {

namespace {

// The coefficient of c^(n-2k) in T_n(c): n/(n-k)·C(n-k, k)·2^(n-2k-1), where
// n/(n-k)·C(n-k, k) = C(n-k, k) + C(n-k-1, k-1) keeps it in integers.
Coefficient chebyshevFirstKind(int n, int k) {
    const Coefficient sum = Coefficient{binomial(n - k, k)} + binomial(n - k - 1, k - 1);
    return n - 2 * k >= 1 ? sum << (n - 2 * k - 1) : sum / 2;
}

// The coefficient of c^(m-2k) in U_m(c): C(m-k, k)·2^(m-2k).
Coefficient chebyshevSecondKind(int m, int k) {
    return Coefficient{binomial(m - k, k)} << (m - 2 * k);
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
    const Factor sineOfX{sineOf(family), Argument::multipleOfX(1), 1};
    const int degree = sine ? n - 1 : n;
    // sh(x) and sin(x) stand in front of the polynomial, or in its one term for n <= 2.
    const bool sineInTerm = sine && degree <= 1;
    std::vector<Term> terms;
    for (int k = 0; 2 * k <= degree; ++k) {
        Term term;
        term.minus = k % 2 == 1;
        term.coefficient = sine ? chebyshevSecondKind(degree, k) : chebyshevFirstKind(n, k);
        if (sineInTerm) {
            term.factors.push_back(sineOfX);
        }
        if (degree - 2 * k >= 1) {
            term.factors.push_back({cosineOf(family), Argument::multipleOfX(1), degree - 2 * k});
        }
        terms.push_back(std::move(term));
    }
    Identity identity;
    identity.kind = IdentityKind::MultipleAngle;
    identity.family = family;
    identity.n = n;
    identity.left.push_back({function, Argument::multipleOfX(n), 1});
    if (sine && !sineInTerm) {
        identity.commonFactor = sineOfX;
    }
    identity.sum = std::make_shared<ListedSum>(std::move(terms));
    return {std::move(identity), {}};
}

}  // namespace families
