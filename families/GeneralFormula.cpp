/*
 * Builds the identities for a symbolic n as trees of GeneralExpression nodes. Small helpers make
 * the nodes, one builder per kind of identity assembles a left and a right side for each parity it
 * tells apart, and generalFormula() refuses what has no such formula or hands over to the builder.
 * Nothing is evaluated or simplified here, so the trees keep the shape in which they are put
 * together.
 */
#include "families/GeneralFormula.h"

#include <utility>

namespace families {

namespace {

using E = GeneralExpression;
using K = GeneralExpression::Kind;

// The meaning of a part depends on its place, so the order in which the helpers below pass the
// parts is a convention that whoever reads the tree must share.
E node(K kind, std::vector<E> parts = {}, std::string name = {}) {
    E e;
    e.kind = kind;
    e.parts = std::move(parts);
    e.name = std::move(name);
    return e;
}
E number(long long value) {
    E e = node(K::Number);
    e.number = value;
    return e;
}
E symbol(const char* name) {
    return node(K::Symbol, {}, name);
}
E indexed(const char* name, E index) {
    return node(K::Indexed, {std::move(index)}, name);
}
E sum(std::vector<E> parts) {
    return node(K::Sum, std::move(parts));
}
E negative(E part) {
    return node(K::Negative, {std::move(part)});
}
E product(std::vector<E> parts) {
    return node(K::Product, std::move(parts));
}
E fraction(E over, E under) {
    return node(K::Fraction, {std::move(over), std::move(under)});
}
E power(E base, E exponent) {
    return node(K::Power, {std::move(base), std::move(exponent)});
}
E apply(Function function, E argument) {
    E e = node(K::Apply, {std::move(argument)});
    e.function = function;
    return e;
}
E applyPower(Function function, E exponent, E argument) {
    // The argument is stored first and the exponent second, the reverse of this helper's
    // parameters, so that parts[0] is the argument as in Apply.
    E e = node(K::ApplyPower, {std::move(argument), std::move(exponent)});
    e.function = function;
    return e;
}

// Shared leaves, copied into each tree that uses them.
const E n = symbol("n");
const E k = symbol("k");
const E x = symbol("x");

E minusOneTo(E exponent) {
    return power(number(-1), std::move(exponent));
}
E half(E over) {
    return fraction(std::move(over), number(2));
}
E nMinus(E part) {
    return sum({n, negative(std::move(part))});
}
E overPowerOfTwo(E exponent) {  // 1/2^exponent
    return fraction(number(1), power(number(2), std::move(exponent)));
}
E binomial(E top, E bottom) {
    return node(K::Binomial, {std::move(top), std::move(bottom)});
}
E rangeSum(E upper, E body) {
    // Four parts in order: the running variable, its lower bound, the upper bound and the body.
    // The variable is fixed as k and the lower bound as 0, so a body has to be written in k.
    return node(K::RangeSum, {k, number(0), std::move(upper), std::move(body)});
}
E ofX(Function function) {
    return apply(function, x);
}
E xOfI() {
    return indexed("x", symbol("i"));
}

// f^n(x) = 1/2^(n−1) Σ_k sign C(n,k) g((n−2k)x), for odd n up to (n−1)/2 with g = f; for
// even n up to n/2 − 1 with g the cosine, and the middle term C(n, n/2)/2^n.
GeneralFormula powerFormula(Function f) {
    const bool sine = isSine(f);
    const bool circular = familyOf(f) == Family::Circular;
    const Function cosine = cosineOf(familyOf(f));
    const E multiple = product({nMinus(product({number(2), k})), x});
    // One term of the sum; the sign is optional because ch and cos have none, and then no factor
    // is written in its place.
    const auto term = [&](Function g, std::optional<E> sign) {
        std::vector<E> parts;
        if (sign) {
            parts.push_back(*sign);
        }
        parts.push_back(binomial(n, k));
        parts.push_back(apply(g, multiple));
        return product(std::move(parts));
    };
    const E left = applyPower(f, n, x);
    const E scale = overPowerOfTwo(nMinus(number(1)));
    // sh: (−1)^k; sin: (−1)^((n−1)/2 + k) for odd n and (−1)^(n/2 + k) for even n.
    const std::optional<E> oddSign =
        !sine      ? std::nullopt
        : circular ? std::optional(minusOneTo(sum({half(nMinus(number(1))), k})))
                   : std::optional(minusOneTo(k));
    const std::optional<E> evenSign = !sine      ? std::nullopt
                                      : circular ? std::optional(minusOneTo(sum({half(n), k})))
                                                 : std::optional(minusOneTo(k));
    // At k = n/2 the argument (n-2k)x is 0 and the cosine 1, so this term stands outside the sum.
    // The others stand for two equal terms, k and n-k, while this one occurs once, hence 2^n below
    // instead of 2^(n-1).
    const E middle = fraction(binomial(n, half(n)), power(number(2), n));
    // Only sh keeps a sign here: for sin, (-1)^(n/2+k) at k = n/2 is (-1)^n = 1 for even n. With n
    // = 2, sh^2(x) gets -C(2,1)/4 = -1/2 beside ch(2x)/2.
    const E evenMiddle = sine && !circular ? product({minusOneTo(half(n)), middle}) : middle;
    GeneralFormula formula;
    formula.cases.push_back(
        {Parity::Odd, left, product({scale, rangeSum(half(nMinus(number(1))), term(f, oddSign))})});
    formula.cases.push_back({Parity::Even, left,
                             sum({product({scale, rangeSum(sum({half(n), negative(number(1))}),
                                                           term(cosine, evenSign))}),
                                  evenMiddle})});
    return formula;
}

// f(x1)·…·f(xn) = 1/2^(n−1) Σ over ε_2, …, ε_n of the signs' product (for sh and sin) times
// g(x1 + ε_2 x2 + … + ε_n xn), g = f for odd n and the cosine for even n; sin's products
// have (−1)^((n−1)/2) or (−1)^(n/2) in front.
GeneralFormula productFormula(Function f) {
    const E left = node(K::IndexProduct, {apply(f, xOfI())});
    const E scale = overPowerOfTwo(nMinus(number(1)));
    const E arguments = node(K::SignedArguments);
    GeneralFormula formula;
    // Products of ch or cos keep their function and have no signs, so one case serves every n: for
    // n = 2, ch(x1)ch(x2) = (ch(x1+x2) + ch(x1-x2))/2.
    if (!isSine(f)) {
        formula.cases.push_back(
            {Parity::Any, left, product({scale, node(K::SignSum, {apply(f, arguments)})})});
        return formula;
    }
    const bool circular = familyOf(f) == Family::Circular;
    for (const Parity parity : {Parity::Odd, Parity::Even}) {
        const Function g = parity == Parity::Odd ? f : cosineOf(familyOf(f));
        std::vector<E> parts;
        // The power of -1 belongs to sin alone. For n = 2 it is -1, and sin(x1)sin(x2) =
        // -(cos(x1+x2) - cos(x1-x2))/2, where the inner minus comes from SignProduct.
        if (circular) {
            parts.push_back(minusOneTo(parity == Parity::Odd ? half(nMinus(number(1))) : half(n)));
        }
        parts.push_back(scale);
        parts.push_back(node(K::SignSum, {product({node(K::SignProduct), apply(g, arguments)})}));
        formula.cases.push_back({parity, left, product(std::move(parts))});
    }
    return formula;
}

// f(x1 + … + xn) = Σ over the subsets S of odd size (sine) or even size (cosine) of
// Π_{i∈S} sine(x_i) Π_{i∉S} cosine(x_i); circular ones with (−1)^((|S|−1)/2) or (−1)^(|S|/2).
GeneralFormula expansionFormula(Function f) {
    const Family family = familyOf(f);
    const bool sine = isSine(f);
    std::vector<E> parts;
    // Each pair of sines brings a factor -1 in the circular family. For cos and n = 2, the empty
    // subset gives cos(x1)cos(x2) and the full one, with |S|/2 = 1, gives -sin(x1)sin(x2).
    if (family == Family::Circular) {
        const E size = symbol("|S|");
        parts.push_back(minusOneTo(half(sine ? sum({size, negative(number(1))}) : size)));
    }
    parts.push_back(node(K::InSubsetProduct, {apply(sineOf(family), xOfI())}));
    parts.push_back(node(K::OutSubsetProduct, {apply(cosineOf(family), xOfI())}));
    GeneralFormula formula;
    // The name of the SubsetSum node carries the parity of the subsets' size, not a symbol; it
    // concerns |S| and not n, so the case itself holds for any n.
    formula.cases.push_back(
        {Parity::Any, apply(f, node(K::Arguments)),
         node(K::SubsetSum, {product(std::move(parts))}, sine ? "odd" : "even")});
    return formula;
}

// ch(nx) = T_n(ch x) = Σ_{k=0}^{⌊n/2⌋} (−1)^k n/(n−k) C(n−k, k) 2^(n−2k−1) ch^(n−2k)(x) and
// sh(nx) = sh(x) U_(n−1)(ch x) = sh(x) Σ_{k=0}^{⌊(n−1)/2⌋} (−1)^k C(n−1−k, k) 2^(n−2k−1)
// ch^(n−2k−1)(x); the same with cos for cos and sin.
GeneralFormula multipleFormula(Function f) {
    const Function cosine = cosineOf(familyOf(f));
    const E twoK = product({number(2), k});
    const E left = apply(f, product({n, x}));
    GeneralFormula formula;
    if (!isSine(f)) {
        // For n = 3, k = 0 gives 4 ch^3(x), and k = 1 gives -(3/2) C(2,1) 2^0 ch(x) = -3 ch(x). At
        // k = n/2 the power of two is 2^(-1), which the factor n/(n-k) = 2 makes up for. The
        // divisor n-k is not zero for n of at least 1, since k stops at n/2.
        const E term = product({minusOneTo(k), fraction(n, nMinus(k)), binomial(nMinus(k), k),
                                power(number(2), sum({n, negative(twoK), negative(number(1))})),
                                applyPower(cosine, nMinus(twoK), x)});
        formula.cases.push_back({Parity::Any, left, rangeSum(node(K::Floor, {half(n)}), term)});
        return formula;
    }
    // The same exponent serves the power of two and that of the cosine. For n = 3 the terms are 4
    // ch^2(x) and -1, so sh(3x) = sh(x)(4 ch^2(x) - 1).
    const E lower = sum({n, negative(twoK), negative(number(1))});
    const E term = product({minusOneTo(k), binomial(sum({n, negative(number(1)), negative(k)}), k),
                            power(number(2), lower), applyPower(cosine, lower, x)});
    formula.cases.push_back(
        {Parity::Any, left,
         product({ofX(f), rangeSum(node(K::Floor, {half(nMinus(number(1)))}), term)})});
    return formula;
}

}  // namespace

std::optional<GeneralFormula> generalFormula(IdentityKind kind, Function function,
                                             std::string& refusal) {
    // Tested before the function, so that a quotient of th or tg is told about its kind and not
    // that it should take sh, ch, sin or cos.
    if (kind == IdentityKind::Quotient) {
        refusal = "a quotient has no general formula: it is written for N = 1 and 2 only";
        return std::nullopt;
    }
    if (!isSineOrCosine(function)) {
        refusal = "a general formula takes sh, ch, sin or cos";
        return std::nullopt;
    }
    switch (kind) {
        case IdentityKind::Product:
            return productFormula(function);
        case IdentityKind::Power:
            return powerFormula(function);
        case IdentityKind::Expansion:
            return expansionFormula(function);
        case IdentityKind::MultipleAngle:
            return multipleFormula(function);
        case IdentityKind::Quotient:
        case IdentityKind::Expression:
            break;
    }
    return std::nullopt;
}

}  // namespace families
