#pragma once

#include <memory>
#include <vector>

#include "families/Monomial.h"

namespace families {

// A polynomial in named variables with exact rational coefficients, its like monomials
// collected and none zero, in monomialOrder: the argument of a function (x1+x2-x3, 4x,
// ωt+φ/2) or a denominator of a coefficient (a²+b²).
class Polynomial {
public:
    Polynomial() = default;
    static Polynomial constant(Rational value);
    static Polynomial variable(Variable variable, Rational coefficient = 1);
    // Monomials already in order, distinct and non-zero, as a builder makes them.
    static Polynomial ofOrdered(std::vector<Monomial> monomials);
    // The monomials' storage, this polynomial's own, for a writer of many polynomials that
    // rewrites them in place, in order, distinct and non-zero, without allocating.
    std::vector<Monomial>& rewritable() { return own(); }

    const std::vector<Monomial>& monomials() const {
        return monomials_ ? *monomials_ : noMonomials();
    }
    bool isZero() const { return monomials().empty(); }

    friend Polynomial operator+(const Polynomial& a, const Polynomial& b);
    friend Polynomial operator-(const Polynomial& a, const Polynomial& b);
    friend Polynomial operator*(const Polynomial& a, const Polynomial& b);
    Polynomial operator-() const;
    Polynomial scaled(const Rational& factor) const;
    // The sign of monomial k's coefficient, its magnitude kept: the order and the collected
    // form stay, so that a product's terms, which differ only in their signs, reuse one
    // argument's storage.
    void setSign(std::size_t k, bool negative);
    friend bool operator==(const Polynomial& a, const Polynomial& b) {
        return a.monomials_ == b.monomials_ || a.monomials() == b.monomials();
    }

private:
    static const std::vector<Monomial>& noMonomials();
    explicit Polynomial(std::vector<Monomial> monomials);
    // The storage unshared, copied first where another polynomial holds it too.
    std::vector<Monomial>& own();

    // Shared by copies, which arguments are made of in every term of a sum, and copied where
    // one of them changes: a copy costs no allocation.
    std::shared_ptr<std::vector<Monomial>> monomials_;
};

}  // namespace families
