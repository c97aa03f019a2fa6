#include "families/Integration.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "families/Derivative.h"
#include "families/LikeTerms.h"
#include "families/ListedSum.h"
#include "families/Reduction.h"
#include "families/TermAlgebra.h"
#include "limits/Limits.h"

namespace families {

namespace {

using Terms = std::vector<Term>;

// The terms' denominators come out in front while their least common multiple is short, as
// in 1/32 (sh(4x) - 8sh(2x) + 12x); by parts of many slopes it would multiply every
// coefficient by a number of thousands of digits.
constexpr std::uint64_t kMostCommonDenominatorBits = 128;

// The coefficient divided by a non-zero polynomial: a monomial inverted into its number and
// variables, anything longer into its polynomial over.
void divide(Coefficient& c, const Polynomial& p) {
    if (p.monomials().size() == 1) {
        const Monomial& m = p.monomials()[0];
        c.number /= m.coefficient;
        std::vector<Power> inverse = m.powers;
        for (Power& power : inverse) {
            power.exponent = -power.exponent;
        }
        c.variables = multiplyPowers(c.variables, inverse);
        return;
    }
    c.over = std::make_shared<const Polynomial>(c.over ? *c.over * p : p);
}

// ∫ term du for a term without u in its coefficient and one or two factors of u (the
// indices varying), by the closed forms above.
Terms primitiveOf(const Term& term, const std::vector<std::size_t>& varying, const Variable& u) {
    Terms primitive;
    if (varying.size() == 1) {
        Term t = term;
        Factor& f = t.factors[varying[0]];
        // ∫ f = F with F' = f: ch for sh, sh for ch, -cos for sin, sin for cos.
        const bool sine = f.function == Function::Sin;
        bool negative = false;
        f.function = derivativeOf(f.function, negative);
        if (sine) {
            t.coefficient.number.negate();
        }
        divide(t.coefficient, slopeOf(f.argument, u));
        primitive.push_back(std::move(t));
        return primitive;
    }
    const Polynomial a = slopeOf(term.factors[varying[0]].argument, u);
    const Polynomial c = slopeOf(term.factors[varying[1]].argument, u);
    const Polynomial squares = a * a + c * c;
    Term first = term;
    bool negative = false;
    Factor& h = first.factors[varying[0]];
    h.function = derivativeOf(h.function, negative);
    Term second = term;
    Factor& g = second.factors[varying[1]];
    g.function = derivativeOf(g.function, negative);
    if (!negative) {
        second.coefficient.number.negate();
    }
    Terms parts[] = {timesPolynomial(first, a), timesPolynomial(second, c)};
    for (Terms& part : parts) {
        for (Term& t : part) {
            divide(t.coefficient, squares);
            primitive.push_back(std::move(t));
        }
    }
    return primitive;
}

// The term times u^k, k >= 0.
Term timesPower(Term term, const Variable& u, int k, const Rational& factor) {
    term.coefficient.number *= factor;
    if (k != 0) {
        term.coefficient.variables = multiplyPowers(term.coefficient.variables, {Power{u, k}});
    }
    return term;
}

// ∫ term du into out: u^k before the functions of u by parts, level by level, each level's
// integrands collected before the next.
void integrateTerm(const Term& term, const Variable& u, LikeTerms& out) {
    Terms pending{term};
    while (!pending.empty()) {
        LikeTerms next;
        for (const Term& t : pending) {
            const int k = powerOf(t.coefficient.variables, u);
            Term rest = t;
            rest.coefficient.variables = withoutVariable(t.coefficient.variables, u);
            std::vector<std::size_t> varying;
            for (std::size_t f = 0; f < rest.factors.size(); ++f) {
                if (!slopeOf(rest.factors[f].argument, u).isZero()) {
                    varying.push_back(f);
                }
            }
            if (varying.empty()) {
                out.add(timesPower(std::move(rest), u, k + 1, Rational(1, k + 1)));
                continue;
            }
            for (const Term& p : primitiveOf(rest, varying, u)) {
                out.add(timesPower(p, u, k, 1));
                if (k > 0) {
                    next.add(timesPower(p, u, k - 1, -k));
                }
            }
        }
        pending = next.take();
    }
}

// Why an expression has no antiderivative here: a tangent, a power of u that divides, an
// argument not linear in u; empty where it has one.
std::string refusalOf(const std::vector<Term>& expression, const Variable& u) {
    for (const Term& term : expression) {
        if (powerOf(term.coefficient.variables, u) < 0) {
            return "integrate takes whole powers of " + u.name() + " that multiply, not " +
                   u.name() + "^" + std::to_string(powerOf(term.coefficient.variables, u)) +
                   ", whose integrals are no sums of these functions";
        }
        for (const Factor& factor : term.factors) {
            const std::string name(functionName(factor.function));
            if (isTangentOrCotangent(factor.function)) {
                return "integrate takes sh, ch, sin and cos, not " + name +
                       ": a tangent or cotangent is a quotient, which reduce does not take";
            }
            for (const Monomial& m : factor.argument.monomials()) {
                const int k = powerOf(m.powers, u);
                if (k != 0 && k != 1) {
                    return "integrate takes arguments linear in " + u.name() + ", and " + name +
                           "'s has " + u.name() + "^" + std::to_string(k);
                }
            }
        }
    }
    return {};
}

// C(n, r) in a double, which saturates far beyond any limit.
double choose(double n, double r) {
    double c = 1;
    for (double k = 1; k <= r && c < 1e300; ++k) {
        c = c * (n - r + k) / k;
    }
    return c;
}

// The monomials a reduced term's integral holds at most: at the j-th of its k + 1 levels of
// parts, four placings of the functions times the products of j slope monomials, each over
// the j-th power of the slopes' divisor, whose monomials are those of a product of j of its
// own.
double integralSizeEstimate(const Term& term, const Variable& u) {
    std::vector<Polynomial> slopes;
    double monomials = 0;
    bool variables = false;
    for (const Factor& factor : term.factors) {
        Polynomial slope = slopeOf(factor.argument, u);
        if (!slope.isZero()) {
            monomials += static_cast<double>(slope.monomials().size());
            for (const Monomial& m : slope.monomials()) {
                variables = variables || !m.powers.empty();
            }
            slopes.push_back(std::move(slope));
        }
    }
    if (slopes.empty()) {
        return 1;
    }
    const double m = variables ? monomials : 1;
    const Polynomial divisor =
        slopes.size() == 1 ? slopes[0] : slopes[0] * slopes[0] + slopes[1] * slopes[1];
    const double d = static_cast<double>(divisor.monomials().size());
    double estimate = 0;
    const int levels = powerOf(term.coefficient.variables, u) + 1;
    for (int j = 1; j <= levels && estimate < 1e300; ++j) {
        estimate += 4 * choose(j + m - 1, m - 1) * (d > 1 ? choose(j + d - 1, d - 1) : 1);
    }
    return estimate;
}

}  // namespace

Built integralIdentity(const std::vector<Term>& expression, const Variable& variable) {
    if (std::string refusal = refusalOf(expression, variable); !refusal.empty()) {
        return {std::nullopt, std::move(refusal)};
    }
    Built built = reductionIdentity(expression);
    if (!built.identity) {
        // The reduction's own refusal names reduce: say which command met it.
        built.refusal = "integrate reduces the expression first, and " + built.refusal;
        return built;
    }
    Identity& identity = *built.identity;
    LikeTerms integral;
    Term term;
    double estimate = 0;
    for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
        identity.sum->term(t, term);
        estimate += integralSizeEstimate(term, variable);
    }
    if (estimate > static_cast<double>(limits::kMaxExpressionTerms)) {
        char text[32];
        std::snprintf(text, sizeof text, estimate < 1e15 ? "%.0f" : "%.1e", estimate);
        return {std::nullopt, std::string("integrate would make about ") + text +
                                  " monomials by parts; it makes at most " +
                                  std::to_string(limits::kMaxExpressionTerms)};
    }
    const Rational scale = Rational(1) / Rational(identity.denominator);
    for (std::uint64_t t = 0; t < identity.sum->count(); ++t) {
        identity.sum->term(t, term);
        term.coefficient.number *= scale;
        if (!term.coefficient.number.isZero()) {
            integrateTerm(term, variable, integral);
        }
    }
    Terms terms = integral.take();
    std::stable_sort(terms.begin(), terms.end(), [](const Term& a, const Term& b) {
        return a.factors.empty() != b.factors.empty() ? b.factors.empty() : likenessOrder(a, b) < 0;
    });
    Integer denominator = 1;
    for (const Term& t : terms) {
        const Integer& d = t.coefficient.number.denominator();
        denominator = denominator / Integer::gcd(denominator, d) * d;
        if (denominator.bitLength() > kMostCommonDenominatorBits) {
            denominator = 1;  // each term keeps its own
            break;
        }
    }
    for (Term& t : terms) {
        t.coefficient.number *= Rational(denominator);
    }
    if (terms.empty()) {
        terms.push_back(Term{0, {}});
    }
    identity.denominator = std::move(denominator);
    identity.sum = std::make_shared<ListedSum>(std::move(terms));
    identity.integrationVariable = variable;
    return built;
}

}  // namespace families
