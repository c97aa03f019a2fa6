/*
 * Differentiates the right side of an antiderivative term by term and puts the result in the place
 * of its sum. derivativeIdentity hands each term to appendDerivative, which applies the product
 * rule: powerOf finds the power of u, derivativeOf gives the outer derivative, slopeOf the inner
 * one, and timesPolynomial multiplies that slope in.
 */
#include "families/Derivative.h"

#include <memory>
#include <utility>

#include "families/ListedSum.h"
#include "families/Sum.h"

namespace families {

int powerOf(const std::vector<Power>& powers, const Variable& u) {
    for (const Power& p : powers) {
        if (p.variable == u) {
            return p.exponent;
        }
    }
    return 0;
}

std::vector<Power> withoutVariable(const std::vector<Power>& powers, const Variable& u) {
    std::vector<Power> rest;
    for (const Power& p : powers) {
        if (!(p.variable == u)) {
            rest.push_back(p);
        }
    }
    return rest;
}

Polynomial slopeOf(const Polynomial& argument, const Variable& u) {
    std::vector<Monomial> slope;
    for (const Monomial& m : argument.monomials()) {
        // Only a first power counts: ωu + 2u + b gives ω + 2. Constants drop out, and so would u²,
        // hence the need for linear arguments.
        if (powerOf(m.powers, u) == 1) {
            slope.push_back(Monomial{m.coefficient, withoutVariable(m.powers, u)});
        }
    }
    return Polynomial::ofOrdered(std::move(slope));
}

std::vector<Term> timesPolynomial(const Term& term, const Polynomial& p) {
    std::vector<Term> product;
    for (const Monomial& m : p.monomials()) {
        Term t = term;
        t.coefficient.number *= m.coefficient;
        t.coefficient.variables = multiplyPowers(t.coefficient.variables, m.powers);
        product.push_back(std::move(t));
    }
    return product;
}

Function derivativeOf(Function f, bool& negative) {
    // Written on each call, so the caller's old value does not matter. The default branch below
    // answers for Cos, so tangents must not be passed.
    negative = f == Function::Cos;
    switch (f) {
        case Function::Sh:
            return Function::Ch;
        case Function::Ch:
            return Function::Sh;
        case Function::Sin:
            return Function::Cos;
        default:
            return Function::Sin;
    }
}

namespace {

// d/du of c·u^k·f1^e1(a1·u+b1)·…, appended to out: k·c·u^(k-1)·… for the power of u, then
// for each factor e·f^(e-1)·f'·a times the others.
void appendDerivative(const Term& term, const Variable& u, std::vector<Term>& out) {
    const int k = powerOf(term.coefficient.variables, u);
    if (k != 0) {
        Term t = term;
        t.coefficient.number *= Rational(k);
        t.coefficient.variables = multiplyPowers(t.coefficient.variables, {Power{u, -1}});
        out.push_back(std::move(t));
    }
    for (std::size_t i = 0; i < term.factors.size(); ++i) {
        const Polynomial slope = slopeOf(term.factors[i].argument, u);
        if (slope.isZero()) {
            continue;
        }
        Term t = term;
        Factor& f = t.factors[i];
        bool negative = false;
        // The derivative and the old exponent are taken before f changes. sin³(2u) becomes
        // 3·sin²(2u)·cos(2u), and the slope 2 makes the coefficient 6; for cos(2u) the exponent
        // falls to 0, so sin takes its place, with -2.
        Factor derivative{derivativeOf(f.function, negative), f.argument, 1};
        t.coefficient.number *= Rational(negative ? -f.exponent : f.exponent);
        if (--f.exponent == 0) {
            f = std::move(derivative);
        } else {
            t.factors.insert(t.factors.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             std::move(derivative));
        }
        for (Term& part : timesPolynomial(t, slope)) {
            out.push_back(std::move(part));
        }
    }
}

}  // namespace

Identity derivativeIdentity(const Identity& antiderivative) {
    Identity identity = antiderivative;
    identity.integrationVariable.reset();
    identity.commonFactor.reset();
    // Bound to the argument, since the copy's own variable has just been cleared.
    const Variable& u = *antiderivative.integrationVariable;
    std::vector<Term> terms;
    Term term;
    for (std::uint64_t t = 0; t < antiderivative.sum->count(); ++t) {
        antiderivative.sum->term(t, term);
        if (antiderivative.commonFactor) {
            // The common factor may depend on u, so it joins each term before the product rule is
            // applied; that is why the copy's was cleared above.
            term.factors.push_back(*antiderivative.commonFactor);
        }
        appendDerivative(term, u, terms);
    }
    if (terms.empty()) {
        // A derivative of zero is kept as one term 0, so that the sum is not empty.
        terms.push_back(Term{0, {}});
    }
    identity.sum = std::make_shared<ListedSum>(std::move(terms));
    return identity;
}

}  // namespace families
