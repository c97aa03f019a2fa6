/*
 * Multiplies and adds sums of terms, collecting like terms through LikeTerms and, where asked,
 * rewriting squares of sines. A product takes the first way that fits: scaling by a single number,
 * then poweredOverRows, then term by term. The loops that multiply here charge ExpansionWork
 * before they start, and a passed limit is thrown as an ExpansionRefusal. appendTimesNewFactor
 * collects nothing, so its callers need the answer of holdsBase first.
 */
#include "families/ExpansionTerms.h"

#include <utility>

#include <algorithm>

#include "families/LikeTerms.h"
#include "families/RowProduct.h"
#include "families/TermAlgebra.h"

namespace families {

namespace {

// t into out, each sh² written ch² - 1 and each sin² 1 - cos², so that a variable keeps at
// most the first power of its sine.
void addNormal(Term t, LikeTerms& out) {
    // Splits at the first sine of exponent 2 or more and hands both halves back to itself until
    // none is left: sh⁴ goes through sh²·ch² - sh² to ch⁴ - ch² - ch² + 1, whose like terms out
    // collects.
    for (std::size_t k = 0; k < t.factors.size(); ++k) {
        Factor& sine = t.factors[k];
        if (!isSine(sine.function) || sine.exponent < 2) {
            continue;
        }
        const Family family = familyOf(sine.function);
        sine.exponent -= 2;
        Term rest = t;
        // The emptied factor is taken out of the copy alone, as sine still refers into t and its
        // argument is read below.
        if (sine.exponent == 0) {
            rest.factors.erase(rest.factors.begin() + static_cast<std::ptrdiff_t>(k));
        }
        Term withCosine;
        Term square{1, {Factor{cosineOf(family), sine.argument, 2}}};
        // square's number is 1 and lengthens no coefficient, so the refusal speaks of the
        // exponent.
        if (multiplyTerms(rest, square, withCosine) != ProductLimit::None) {
            throw ExpansionRefusal{"expand would make a power beyond the " +
                                   std::to_string(limits::kMaxExpressionExponent) + "th"};
        }
        // sh² = ch² - 1, sin² = -cos² + 1.
        Term alone = rest;
        (family == Family::Hyperbolic ? alone : withCosine).coefficient.number.negate();
        addNormal(std::move(withCosine), out);
        addNormal(std::move(alone), out);
        return;
    }
    out.add(std::move(t));
}

// x·y into out, or the limit it would pass in a sentence.
void multiplyWithin(const Term& x, const Term& y, Term& out) {
    const ProductLimit limit = multiplyTerms(x, y, out);
    if (limit == ProductLimit::Exponent) {
        throw ExpansionRefusal{"expand would make a power beyond the " +
                               std::to_string(limits::kMaxExpressionExponent) + "th"};
    }
    if (limit == ProductLimit::Coefficient) {
        throw ExpansionRefusal{"expand would make a coefficient of more than " +
                               std::to_string(limits::kMaxCoefficientBits) + " bits"};
    }
}

}  // namespace

namespace {

// A sum that is a number and no more: a sum's terms times it stay distinct and normal.
bool plainNumber(const std::vector<Term>& a) {
    // The coefficient may still hold variables, so 3x counts as a number here; factors are the
    // functions.
    return a.size() == 1 && a[0].factors.empty() && !a[0].coefficient.over;
}

bool plainOne(const std::vector<Term>& a) {
    return plainNumber(a) && a[0].coefficient.variables.empty() && a[0].coefficient.number.isOne();
}

}  // namespace

std::vector<Term> multiplied(const std::vector<Term>& a, std::vector<Term>&& b, bool normal,
                             ExpansionWork& work) {
    // Multiplying by 1 hands b's storage on instead of copying its terms, and leaves b moved from.
    if (plainOne(a)) {
        work.add(b.size());
        return std::move(b);
    }
    return multiplied(a, std::as_const(b), normal, work);
}

std::vector<Term> multiplied(const std::vector<Term>& a, const std::vector<Term>& b, bool normal,
                             ExpansionWork& work) {
    // On this path b's terms are neither collected nor normalised, so b must come in that way
    // already, even where normal is set. A zero gives the empty sum.
    if (plainNumber(a)) {
        work.add(b.size());
        if (plainOne(a)) {
            return b;
        }
        std::vector<Term> scaled;
        if (!a[0].coefficient.number.isZero()) {
            scaled.resize(b.size());
            for (std::size_t k = 0; k < b.size(); ++k) {
                multiplyWithin(a[0], b[k], scaled[k]);
            }
        }
        return scaled;
    }
    if (std::optional<std::vector<Term>> rows = poweredOverRows(a, b, 1, normal, work)) {
        return std::move(*rows);
    }
    return multipliedTermByTerm(a, b, normal, work);
}

std::vector<Term> multipliedTermByTerm(const std::vector<Term>& a, const std::vector<Term>& b,
                                       bool normal, ExpansionWork& work) {
    // Charged for all pairs before the first is made; the terms addNormal splits off are not
    // counted.
    work.add(a.size() * b.size());
    LikeTerms product;
    Term out;
    for (const Term& x : a) {
        for (const Term& y : b) {
            // out is reused from pair to pair; addNormal takes its own copy to rewrite.
            multiplyWithin(x, y, out);
            if (normal) {
                addNormal(out, product);
            } else {
                product.add(out);
            }
        }
    }
    return product.take();
}

std::vector<Term> added(const std::vector<Term>& a, const std::vector<Term>& b, bool negateB) {
    LikeTerms total;
    for (const Term& t : a) {
        total.add(t);
    }
    for (Term t : b) {
        if (negateB) {
            t.coefficient.number.negate();
        }
        total.add(std::move(t));
    }
    return total.take();
}

// Compares arguments alone, so a sine and a cosine of the same base both count as holding it.
bool holdsBase(const std::vector<Term>& terms, const Polynomial& base) {
    return std::any_of(terms.begin(), terms.end(), [&](const Term& t) {
        return std::any_of(t.factors.begin(), t.factors.end(),
                           [&](const Factor& f) { return f.argument == base; });
    });
}

void appendTimesNewFactor(const std::vector<Term>& terms, const Factor& factor, bool negate,
                          ExpansionWork& work, std::vector<Term>& out) {
    work.add(terms.size());
    for (Term t : terms) {
        // Keeps the factors in factorPlaceOrder, provided they came in that order. A function
        // already present would become a second factor instead of a higher exponent.
        t.factors.insert(std::lower_bound(t.factors.begin(), t.factors.end(), factor,
                                          [](const Factor& a, const Factor& b) {
                                              return factorPlaceOrder(a, b) < 0;
                                          }),
                         factor);
        if (negate) {
            t.coefficient.number.negate();
        }
        out.push_back(std::move(t));
    }
}

}  // namespace families
