/*
 * Keeps polynomials as ordered lists of monomials behind a shared pointer, with arithmetic that
 * builds new lists and in-place changes that go through own. Addition is a merge of two ordered
 * lists, and subtraction and multiplication are built on it. The merge collects like monomials
 * only if both inputs are ordered, distinct and non-zero, and the private constructor does not
 * check this.
 */
#include "families/Polynomial.h"

#include <algorithm>
#include <atomic>

namespace families {

// An empty list leaves the pointer null, so zero needs no storage.
Polynomial::Polynomial(std::vector<Monomial> monomials) {
    if (!monomials.empty()) {
        monomials_ = std::make_shared<std::vector<Monomial>>(std::move(monomials));
    }
}

const std::vector<Monomial>& Polynomial::noMonomials() {
    static const std::vector<Monomial> none;
    return none;
}

// After a copy, references taken earlier from monomials() still show the old shared list, not the
// one returned here.
std::vector<Monomial>& Polynomial::own() {
    if (!monomials_) {
        monomials_ = std::make_shared<std::vector<Monomial>>();
    } else if (monomials_.use_count() > 1) {
        monomials_ = std::make_shared<std::vector<Monomial>>(*monomials_);
    } else {
        // The last other copy may have gone in another thread just now: its reads of the
        // monomials happen before this polynomial writes them.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *monomials_;
}

Polynomial Polynomial::constant(Rational value) {
    if (value.isZero()) {
        return {};
    }
    return Polynomial(std::vector<Monomial>{{std::move(value), {}}});
}

Polynomial Polynomial::variable(Variable variable, Rational coefficient) {
    if (coefficient.isZero()) {
        return {};
    }
    return Polynomial(std::vector<Monomial>{{std::move(coefficient), {{std::move(variable), 1}}}});
}

Polynomial Polynomial::ofOrdered(std::vector<Monomial> monomials) {
    return Polynomial(std::move(monomials));
}

Polynomial operator+(const Polynomial& a, const Polynomial& b) {
    const std::vector<Monomial>& ma = a.monomials();
    const std::vector<Monomial>& mb = b.monomials();
    std::vector<Monomial> sum;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < ma.size() || j < mb.size()) {
        // A list that is used up counts as the later one, so the other's monomials are taken
        // without reading past the end.
        const auto order = i == ma.size()   ? std::weak_ordering::greater
                           : j == mb.size() ? std::weak_ordering::less
                                            : monomialOrder(ma[i].powers, mb[j].powers);
        if (order < 0) {
            sum.push_back(ma[i++]);
        } else if (order > 0) {
            sum.push_back(mb[j++]);
        } else {
            Rational c = ma[i].coefficient + mb[j].coefficient;
            if (!c.isZero()) {
                sum.push_back({std::move(c), ma[i].powers});
            }
            ++i;
            ++j;
        }
    }
    return Polynomial(std::move(sum));
}

Polynomial Polynomial::operator-() const {
    return scaled(-1);
}

Polynomial operator-(const Polynomial& a, const Polynomial& b) {
    return a + -b;
}

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
    Polynomial product;
    for (const Monomial& m : a.monomials()) {
        std::vector<Monomial> row;
        for (const Monomial& n : b.monomials()) {
            // The products within one row are distinct and non-zero, because m is the same for all
            // of them; like monomials meet only between rows.
            row.push_back({m.coefficient * n.coefficient, multiplyPowers(m.powers, n.powers)});
        }
        // The powers of one row keep b's order only when m has no variable of its own between
        // them, so each row is put in order before it is added.
        std::stable_sort(row.begin(), row.end(), [](const Monomial& x, const Monomial& y) {
            return monomialOrder(x.powers, y.powers) < 0;
        });
        // For (x+1)·(x-1) the rows are x²-x and x-1; this addition cancels the x and leaves x²-1.
        product = product + Polynomial(std::move(row));
    }
    return product;
}

void Polynomial::setSign(std::size_t k, bool negative) {
    // The sign is compared first, so storage that is shared is not copied when nothing changes.
    if ((monomials()[k].coefficient.sign() < 0) != negative) {
        own()[k].coefficient.negate();
    }
}

Polynomial Polynomial::scaled(const Rational& factor) const {
    // The zero test also guards the dereference below, since zero may have a null pointer; a zero
    // factor would otherwise leave zero monomials in the list.
    if (factor.isZero() || isZero()) {
        return {};
    }
    std::vector<Monomial> monomials = *monomials_;
    for (Monomial& m : monomials) {
        m.coefficient = m.coefficient * factor;
    }
    return Polynomial(std::move(monomials));
}

}  // namespace families
