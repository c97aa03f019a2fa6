/*
 * Computes both sides of an identity at a point, from polynomials up through factors and terms to
 * whole sums. evaluateSides joins the parts: the sum, over a second sum if there is one, then
 * times the common factor over the denominator. Alongside the right side it carries the sum of the
 * terms' absolute values.
 */
#include "families/Evaluation.h"

#include <algorithm>
#include <cmath>

#include "families/Sum.h"

namespace families {

long double Point::valueOf(const Variable& variable) const {
    // A binary search, so values must be in variable order; in an unsorted list a variable may be
    // missed and count as 0.
    const auto at = std::lower_bound(
        values.begin(), values.end(), variable,
        [](const std::pair<Variable, long double>& v, const Variable& x) { return v.first < x; });
    return at != values.end() && at->first == variable ? at->second : 0.0L;
}

long double rationalValue(const Rational& r) {
    return static_cast<long double>(r.numerator().toDouble()) /
           static_cast<long double>(r.denominator().toDouble());
}

long double monomialValue(const Rational& coefficient, const std::vector<Power>& powers,
                          const Point& point) {
    long double value = rationalValue(coefficient);
    for (const Power& p : powers) {
        // A variable missing from the point is 0, so it makes a positive power vanish, leaves a
        // zeroth power at 1 and gives infinity for a negative one.
        value *= std::pow(point.valueOf(p.variable), static_cast<long double>(p.exponent));
    }
    return value;
}

long double polynomialValue(const Polynomial& polynomial, const Point& point) {
    long double value = 0;
    for (const Monomial& m : polynomial.monomials()) {
        value += monomialValue(m.coefficient, m.powers, point);
    }
    return value;
}

long double functionValue(Function function, long double a) {
    switch (function) {
        case Function::Sh:
            return std::sinh(a);
        case Function::Ch:
            return std::cosh(a);
        case Function::Th:
            return std::tanh(a);
        case Function::Cth:
            return 1 / std::tanh(a);
        case Function::Sin:
            return std::sin(a);
        case Function::Cos:
            return std::cos(a);
        case Function::Tg:
            return std::tan(a);
        case Function::Ctg:
            return 1 / std::tan(a);
    }
    return 0;
}

long double factorValue(const Factor& factor, const Point& point) {
    return std::pow(functionValue(factor.function, polynomialValue(factor.argument, point)),
                    static_cast<long double>(factor.exponent));
}

long double termValue(const Term& term, const Point& point) {
    const Coefficient& c = term.coefficient;
    long double value = monomialValue(c.number, c.variables, point);
    if (c.over) {
        value /= polynomialValue(*c.over, point);
    }
    for (const Factor& factor : term.factors) {
        value *= factorValue(factor, point);
    }
    return value;
}

namespace {

struct SumValue {
    long double value = 0;
    long double magnitude = 0;
};

SumValue sumValue(const Sum& sum, const Point& point) {
    SumValue s;
    Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        const long double v = termValue(term, point);
        s.value += v;
        // For terms 5 and -4.5 the value is 0.5 and the magnitude 9.5; the gap between them shows
        // the cancellation.
        s.magnitude += std::fabs(v);
    }
    return s;
}

}  // namespace

SideValues evaluateSides(const Identity& identity, const Point& point) {
    SideValues sides;
    sides.left = 1;
    for (const Factor& factor : identity.left) {
        sides.left *= factorValue(factor, point);
    }
    if (identity.leftSum) {
        // A left sum takes the place of the product above instead of multiplying it.
        sides.left = sumValue(*identity.leftSum, point).value;
    }
    const SumValue numerator = sumValue(*identity.sum, point);
    sides.magnitude = numerator.magnitude;
    sides.right = numerator.value;
    if (identity.over) {
        sides.right /= sumValue(*identity.over, point).value;
    }
    long double scale = 1 / static_cast<long double>(identity.denominator.toDouble());
    if (identity.commonFactor) {
        scale *= factorValue(*identity.commonFactor, point);
    }
    sides.right *= scale;
    // The common factor can be negative, so the absolute value is taken. With terms 3 and -1,
    // denominator 4 and common factor -2, scale is -0.5, right is -1 and magnitude 2. The division
    // by a second sum is not applied here.
    sides.magnitude *= std::fabs(scale);
    return sides;
}

}  // namespace families
