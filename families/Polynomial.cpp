#include "families/Polynomial.h"

#include <algorithm>

namespace families {

Polynomial Polynomial::constant(Rational value) {
    Polynomial p;
    if (!value.isZero()) {
        p.monomials_.push_back({std::move(value), {}});
    }
    return p;
}

Polynomial Polynomial::variable(Variable variable, Rational coefficient) {
    Polynomial p;
    if (!coefficient.isZero()) {
        p.monomials_.push_back({std::move(coefficient), {{std::move(variable), 1}}});
    }
    return p;
}

Polynomial Polynomial::ofOrdered(std::vector<Monomial> monomials) {
    Polynomial p;
    p.monomials_ = std::move(monomials);
    return p;
}

Polynomial operator+(const Polynomial& a, const Polynomial& b) {
    Polynomial sum;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.monomials_.size() || j < b.monomials_.size()) {
        const auto order = i == a.monomials_.size() ? std::weak_ordering::greater
                           : j == b.monomials_.size()
                               ? std::weak_ordering::less
                               : monomialOrder(a.monomials_[i].powers, b.monomials_[j].powers);
        if (order < 0) {
            sum.monomials_.push_back(a.monomials_[i++]);
        } else if (order > 0) {
            sum.monomials_.push_back(b.monomials_[j++]);
        } else {
            Rational c = a.monomials_[i].coefficient + b.monomials_[j].coefficient;
            if (!c.isZero()) {
                sum.monomials_.push_back({std::move(c), a.monomials_[i].powers});
            }
            ++i;
            ++j;
        }
    }
    return sum;
}

Polynomial Polynomial::operator-() const {
    return scaled(-1);
}

Polynomial operator-(const Polynomial& a, const Polynomial& b) {
    return a + -b;
}

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
    Polynomial product;
    for (const Monomial& m : a.monomials_) {
        Polynomial row;
        for (const Monomial& n : b.monomials_) {
            row.monomials_.push_back(
                {m.coefficient * n.coefficient, multiplyPowers(m.powers, n.powers)});
        }
        // The powers of one row keep b's order only when m has no variable of its own between
        // them, so each row is put in order before it is added.
        std::stable_sort(row.monomials_.begin(), row.monomials_.end(),
                         [](const Monomial& x, const Monomial& y) {
                             return monomialOrder(x.powers, y.powers) < 0;
                         });
        product = product + row;
    }
    return product;
}

void Polynomial::setSign(std::size_t k, bool negative) {
    Rational& c = monomials_[k].coefficient;
    if ((c.sign() < 0) != negative) {
        c.negate();
    }
}

Polynomial Polynomial::scaled(const Rational& factor) const {
    Polynomial p;
    if (factor.isZero()) {
        return p;
    }
    p.monomials_ = monomials_;
    for (Monomial& m : p.monomials_) {
        m.coefficient = m.coefficient * factor;
    }
    return p;
}

}  // namespace families
