#include "families/ExpansionEstimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace families {

namespace {

// The terms a term's expansion makes at most: each base b of degree D (its multiples times
// the powers) gives D + 1 powers of its cosine, with or without its sine.
double expandedTermsEstimate(const Term& term) {
    std::vector<std::pair<Polynomial, double>> degrees;
    for (const Factor& factor : term.factors) {
        for (const Monomial& m : factor.argument.monomials()) {
            const Polynomial base = m.powers.empty()
                                        ? Polynomial::constant(m.coefficient)
                                        : Polynomial::ofOrdered({Monomial{1, m.powers}});
            const double multiple =
                m.powers.empty() ? 1.0 : std::abs(m.coefficient.numerator().toDouble());
            auto place = std::find_if(degrees.begin(), degrees.end(),
                                      [&](const auto& d) { return d.first == base; });
            if (place == degrees.end()) {
                degrees.push_back({base, 0});
                place = degrees.end() - 1;
            }
            place->second += multiple * factor.exponent;
        }
    }
    double estimate = 1;
    for (const auto& d : degrees) {
        estimate = std::min(estimate * (d.second + 1), 1e300);
    }
    return estimate;
}

bool hasQuotient(const Term& term) {
    return std::any_of(term.factors.begin(), term.factors.end(),
                       [](const Factor& f) { return isTangentOrCotangent(f.function); });
}

// A sum with quotients multiplies each term by the others' denominators.
}  // namespace

double expansionEstimate(const std::vector<Term>& expression) {
    double plain = 0;
    double quotients = 1;
    bool anyQuotient = false;
    for (const Term& term : expression) {
        const double estimate = expandedTermsEstimate(term);
        if (hasQuotient(term)) {
            quotients = std::min(quotients * estimate, 1e300);
            anyQuotient = true;
        } else {
            plain += estimate;
        }
    }
    return anyQuotient ? std::min(plain * quotients + quotients, 1e300) : plain;
}

}  // namespace families
