/*
 * Rewrites an expression in sines and cosines as a sum whose terms hold at most one function of
 * each family, over a common denominator. reductionIdentity refuses what it cannot reduce or what
 * would grow too large, then tries reduceOverRows and falls back on reduceTermByTerm. The fallback
 * splits a term's factors by family, opens each power by its closed form and multiplies the
 * results back to single functions. A hyperbolic and a circular function are only set side by
 * side. LikeTerms collects at each stage, which works because addSingle gives opposite arguments
 * one form.
 */
#include "families/Reduction.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "families/Binomial.h"
#include "families/LikeTerms.h"
#include "families/ListedSum.h"
#include "families/PowerClosedForm.h"
#include "families/RowReduction.h"
#include "families/TermAlgebra.h"
#include "limits/Limits.h"

namespace families {

namespace {

// A family's part of a term reduced: single functions of one family, or constants, each
// with its number.
using Singles = std::vector<Term>;

// c·f(argument) with the argument's first monomial positive, into singles.
void addSingle(Function f, Polynomial argument, Rational c, LikeTerms& singles) {
    // A cosine of zero is 1 and becomes a constant, while a sine of zero leaves no term. Returning
    // here also keeps monomials()[0] below from reading an empty list.
    if (argument.isZero()) {
        if (!isSine(f)) {
            singles.add(Term{std::move(c), {}});
        }
        return;
    }
    // Cosines are even and sines odd, so ch(-x) goes in as ch(x) and sh(-x) as -sh(x), where they
    // meet their like terms.
    if (argument.monomials()[0].coefficient.sign() < 0) {
        argument = -argument;
        if (isSine(f)) {
            c.negate();
        }
    }
    singles.add(Term{std::move(c), {Factor{f, std::move(argument), 1}}});
}

// The exponent has to be at least 1. For sh(x)^3 the scale is 1/4, k = 0 gives sh(3x)/4 and k = 1
// gives -3·sh(x)/4; an exponent of 1 gives the function itself.
Singles powerSingles(const Factor& factor) {
    const PowerClosedForm form(factor.function, factor.exponent);
    const int n = form.n;
    const Rational scale(1, powerOfTwo(n - 1));
    LikeTerms singles;
    for (int k = 0; 2 * k < n; ++k) {
        Rational c = Rational(Integer(binomial(n, k))) * scale;
        if (form.termNegative(k)) {
            c.negate();
        }
        addSingle(form.single, factor.argument.scaled(n - 2 * k), std::move(c), singles);
    }
    if (n % 2 == 0) {
        // The middle term has no partner to pair with and so takes half the scale: ch(x)^2 gets 2
        // · 1/2 / 2 = 1/2 beside ch(2x)/2.
        Rational middle = Rational(Integer(binomial(n, n / 2))) * scale / 2;
        if (form.constantNegative()) {
            middle.negate();
        }
        singles.add(Term{std::move(middle), {}});
    }
    return singles.take();
}

// f(a)·g(b) = (F(a+b) ± F(a-b))/2, F the sine where one of them is a sine.
void addProduct(const Factor& a, const Factor& b, const Rational& c, LikeTerms& singles) {
    const Family family = familyOf(a.function);
    const bool sineA = isSine(a.function);
    const bool sineB = isSine(b.function);
    const Function f = sineA != sineB ? sineOf(family) : cosineOf(family);
    const Rational half = c / 2;
    const bool bothSines = sineA && sineB;
    // Two circular sines put the minus on F(a+b), two hyperbolic ones on F(a-b). A cosine before a
    // sine also puts it on F(a-b), while a sine before a cosine has none, so the order of a and b
    // matters.
    const bool plusNegative = bothSines && family == Family::Circular;
    const bool minusNegative = (!sineA && sineB) || (bothSines && family == Family::Hyperbolic);
    addSingle(f, a.argument + b.argument, plusNegative ? -half : half, singles);
    // Equal arguments make this difference zero, and addSingle then adds a constant or nothing:
    // sh(x)·sh(x) gives ch(2x)/2 - 1/2.
    addSingle(f, a.argument - b.argument, minusNegative ? -half : half, singles);
}

Singles multiplySingles(const Singles& x, const Singles& y) {
    LikeTerms product;
    for (const Term& s : x) {
        for (const Term& t : y) {
            const Rational c = s.coefficient.number * t.coefficient.number;
            // A single has one factor or none, so a constant on one side passes the other side's
            // function through, and two constants give a constant.
            if (s.factors.empty() || t.factors.empty()) {
                product.add(Term{c, s.factors.empty() ? t.factors : s.factors});
            } else {
                addProduct(s.factors[0], t.factors[0], c, product);
            }
        }
    }
    return product.take();
}

// The singles of one family's factors of a term; a constant 1 where it has none.
Singles familySingles(const std::vector<Factor>& factors, Family family) {
    Singles singles{Term{1, {}}};
    for (const Factor& factor : factors) {
        if (familyOf(factor.function) == family) {
            // The first power meets the constant 1 and passes unchanged. Like terms are collected
            // after each factor, before the next one multiplies them.
            singles = multiplySingles(singles, powerSingles(factor));
        }
    }
    return singles;
}

// The terms a term's reduction makes at most: each power f^e one per multiple of its
// argument, e, e-2, …, each product of a family's factors doubling them.
double reducedTermsEstimate(const Term& term) {
    double estimate = 1;
    int hyperbolic = 0;
    int circular = 0;
    for (const Factor& factor : term.factors) {
        // Whole-number division: an exponent of 5 counts 3 for the multiples 5, 3 and 1, and 4
        // counts 3 for 4, 2 and the constant.
        estimate *= factor.exponent / 2 + 1;
        (familyOf(factor.function) == Family::Circular ? circular : hyperbolic) += 1;
    }
    // Doubled by hand: vestrel-formula links no mathematical library.
    const int doublings = std::max(0, hyperbolic - 1) + std::max(0, circular - 1);
    // sh(x)·ch(y)·sh(z)·cos(u) has three hyperbolic factors and one circular, so it doubles twice,
    // to 4.
    for (int k = 0; k < doublings && estimate < 1e300; ++k) {
        estimate *= 2;
    }
    return estimate;
}

std::string refusedQuotient(Function f) {
    return "reduce takes sh, ch, sin and cos, not " + std::string(functionName(f)) +
           ": a tangent or cotangent is a quotient, which no sum of single functions equals";
}

// Constants last; otherwise by factors, then by the coefficient's variables.
bool reducedTermBefore(const Term& a, const Term& b) {
    if (a.factors.empty() != b.factors.empty()) {
        return b.factors.empty();
    }
    return likenessOrder(a, b) < 0;
}

}  // namespace

ReducedSum reduceTermByTerm(const std::vector<Term>& expression) {
    LikeTerms reduced;
    for (const Term& term : expression) {
        // A family without factors gives the constant 1, so the loops below still run. One whose
        // singles vanish, as sh(0) does, removes the whole term.
        const Singles hyperbolic = familySingles(term.factors, Family::Hyperbolic);
        const Singles circular = familySingles(term.factors, Family::Circular);
        for (const Term& h : hyperbolic) {
            for (const Term& c : circular) {
                Term t;
                t.coefficient.number =
                    term.coefficient.number * h.coefficient.number * c.coefficient.number;
                // The singles carry numbers only, so the coefficient's variables are put back
                // here.
                t.coefficient.variables = term.coefficient.variables;
                // The hyperbolic function goes first whatever the order in the expression, so
                // sin·sh and sh·sin end as like terms.
                t.factors = h.factors;
                t.factors.insert(t.factors.end(), c.factors.begin(), c.factors.end());
                reduced.add(std::move(t));
            }
        }
    }
    std::vector<Term> terms = reduced.take();
    std::sort(terms.begin(), terms.end(), reducedTermBefore);
    Integer denominator = 1;
    for (const Term& t : terms) {
        const Integer& d = t.coefficient.number.denominator();
        // The least common multiple so far, dividing before multiplying to keep the number small:
        // 4 and 6 give 4 / 2 · 6 = 12.
        denominator = denominator / Integer::gcd(denominator, d) * d;
    }
    for (Term& t : terms) {
        // The common denominator is a multiple of each term's own, so the coefficients become
        // whole: 1/4 and 5/6 over 12 are 3 and 10.
        t.coefficient.number *= Rational(denominator);
    }
    return ReducedSum{std::make_shared<ListedSum>(std::move(terms)), std::move(denominator)};
}

Built reductionIdentity(const std::vector<Term>& expression) {
    double estimate = 0;
    for (const Term& term : expression) {
        for (const Factor& factor : term.factors) {
            // Has to come before the reduction, as PowerClosedForm asks only whether a function is
            // a sine and would treat a tangent as a cosine.
            if (isTangentOrCotangent(factor.function)) {
                return {std::nullopt, refusedQuotient(factor.function)};
            }
        }
        estimate += reducedTermsEstimate(term);
    }
    // The estimate ignores cancelling, so an expression that would collapse to a few terms can
    // still be refused.
    if (estimate > static_cast<double>(limits::kMaxExpressionTerms)) {
        char text[32];
        std::snprintf(text, sizeof text, estimate < 1e15 ? "%.0f" : "%.1e", estimate);
        return {std::nullopt, std::string("reduce would make about ") + text +
                                  " terms before collecting them; it makes at most " +
                                  std::to_string(limits::kMaxExpressionTerms)};
    }
    std::optional<ReducedSum> reducedSum = reduceOverRows(expression, estimate);
    // An empty result from the row method hands the expression to the general one.
    if (!reducedSum) {
        reducedSum = reduceTermByTerm(expression);
    }
    Identity identity;
    identity.kind = IdentityKind::Expression;
    // The first function found names the family, even where later terms mix in the other one.
    for (const Term& t : expression) {
        if (!t.factors.empty()) {
            identity.family = familyOf(t.factors[0].function);
            break;
        }
    }
    // An empty expression is written as a single 0, and so is a right side that cancels
    // completely, so that each side has a term.
    identity.leftSum = std::make_shared<ListedSum>(
        expression.empty() ? std::vector<Term>{Term{0, {}}} : expression);
    identity.denominator = std::move(reducedSum->denominator);
    identity.sum = reducedSum->sum->count() > 0
                       ? std::move(reducedSum->sum)
                       : std::make_shared<ListedSum>(std::vector<Term>{Term{0, {}}});
    return {std::move(identity), {}};
}

}  // namespace families
