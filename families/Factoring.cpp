/*
 * Rewrites a two-term sum as a product by the half-sum and half-difference rules. refusalOf()
 * first establishes the shape that the rest indexes without checks; then the function and the
 * relative sign pick the two factors, and addFactor() puts each into the product, moving signs and
 * zeros into the coefficient. The identity returned keeps the expression as its left side and the
 * product as its right.
 */
#include "families/Factoring.h"

#include <memory>

#include "families/ListedSum.h"

namespace families {

namespace {

// Why the expression is no sum or difference of two like functions; empty where it is one.
std::string refusalOf(const std::vector<Term>& expression) {
    // The order of the checks matters: two terms must be sure before expression[1] is read, and
    // one factor in each before factors[0] is.
    if (expression.size() != 2) {
        return "factor takes a sum or difference of two like functions, such as sh(x)+sh(y), "
               "and this has " +
               (expression.size() == 1 ? std::string("one term")
                                       : std::to_string(expression.size()) + " terms") +
               " after collecting like ones";
    }
    for (const Term& term : expression) {
        if (term.factors.size() != 1 || term.factors[0].exponent != 1 ||
            !isSineOrCosine(term.factors[0].function)) {
            return "factor takes two terms each of a single sh, ch, sin or cos, without a power";
        }
    }
    const Function f = expression[0].factors[0].function;
    const Function g = expression[1].factors[0].function;
    if (f != g) {
        return "factor takes two like functions, not " + std::string(functionName(f)) + " and " +
               std::string(functionName(g));
    }
    const Coefficient& a = expression[0].coefficient;
    const Coefficient& b = expression[1].coefficient;
    // Signs are left out of the comparison, as they decide between sum and difference later: 3
    // sh(x) - 3 sh(y) passes, 3 sh(x) - 2 sh(y) does not.
    if (a.number.abs() != b.number.abs() || a.variables != b.variables) {
        return "factor takes two terms whose coefficients are the same up to their signs";
    }
    return {};
}

// f(argument) into the product, its argument's first monomial positive (sh(-u) = -sh u,
// ch(-u) = ch u); a zero argument makes a sine 0 and a cosine 1.
void addFactor(Function f, Polynomial argument, Term& product) {
    // This comes before the sign test, which reads the first monomial and so needs a non-zero
    // argument. No factor is added for a zero argument: a cosine's 1 changes nothing, and a sine's
    // 0 goes into the coefficient.
    if (argument.isZero()) {
        if (isSine(f)) {
            product.coefficient.number = 0;
        }
        return;
    }
    // For sh(x)-sh(2x) the half difference is -x/2, so the factor becomes sh(x/2) and the
    // coefficient 2 turns into -2.
    if (argument.monomials()[0].coefficient.sign() < 0) {
        argument = -argument;
        if (isSine(f)) {
            product.coefficient.number.negate();
        }
    }
    product.factors.push_back(Factor{f, std::move(argument), 1});
}

}  // namespace

Built factoredIdentity(const std::vector<Term>& expression) {
    if (std::string refusal = refusalOf(expression); !refusal.empty()) {
        return {std::nullopt, std::move(refusal)};
    }
    const Function f = expression[0].factors[0].function;
    const Family family = familyOf(f);
    // Only the relation of the signs counts: -sh(x)-sh(y) is a sum too, and its common minus
    // reaches the product through the first term's coefficient, giving -2.
    const bool plus =
        expression[0].coefficient.isNegative() == expression[1].coefficient.isNegative();
    const Polynomial& a = expression[0].factors[0].argument;
    const Polynomial& b = expression[1].factors[0].argument;
    const Polynomial halfSum = (a + b).scaled(Rational(1, 2));
    const Polynomial halfDifference = (a - b).scaled(Rational(1, 2));
    const Function sine = sineOf(family);
    const Function cosine = cosineOf(family);
    Term product;
    product.coefficient = expression[0].coefficient;
    product.coefficient.number *= 2;
    if (isSine(f)) {
        addFactor(plus ? sine : cosine, halfSum, product);
        addFactor(plus ? cosine : sine, halfDifference, product);
    } else if (plus) {
        addFactor(cosine, halfSum, product);
        addFactor(cosine, halfDifference, product);
    } else {
        // As the argument grows from 0, cos falls where ch rises, so the circular difference needs
        // the opposite sign.
        if (family == Family::Circular) {
            product.coefficient.number.negate();
        }
        addFactor(sine, halfSum, product);
        addFactor(sine, halfDifference, product);
    }
    // A sine of zero clears just the number, and the variables and the other factor may remain; a
    // bare zero term replaces them.
    if (product.coefficient.number.isZero()) {
        product = Term{0, {}};
    }
    Identity identity;
    identity.kind = IdentityKind::Expression;
    identity.family = family;
    identity.leftSum = std::make_shared<ListedSum>(expression);
    identity.sum = std::make_shared<ListedSum>(std::vector<Term>{std::move(product)});
    return {std::move(identity), {}};
}

}  // namespace families
