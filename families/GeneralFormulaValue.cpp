/*
 * Evaluates an expression tree at a whole n by recursion. generalValue sets up one Bound, and
 * value switches on a node's kind, handing the sums to bigSum and the products over indices to
 * overIndices. Those two write the current k, i, signs or subset into the shared Bound before each
 * evaluation of their body, and the leaves read them back from it. So a leaf such as ε_i or |S|
 * has its meaning only below the node that binds it. caseFor stands apart: it picks by parity the
 * case whose sides are to be evaluated.
 */
#include "families/GeneralFormulaValue.h"

#include <cmath>
#include <cstdint>

#include "families/Evaluation.h"

namespace families {

namespace {

using K = GeneralExpression::Kind;

// The symbols a sum binds while it is summed.
struct Bound {
    // Held by reference, so the point must outlive the evaluation.
    const GeneralPoint& point;
    long long k = 0;
    long long i = 0;
    std::vector<int> signs;    // ε_1 … ε_n, ε_1 = 1
    std::uint32_t subset = 0;  // bit i−1 for i in S
};

long double value(const GeneralExpression& e, Bound& bound);

// Zero for a bottom outside 0 … top, so a sum may run past the end of its binomials. After step j
// the result is (top − bottom + j) choose j, a whole number, so dividing at each step leaves no
// fraction: 5 choose 2 goes 1·4/1 = 4, then 4·5/2 = 10.
long double binomialValue(long double top, long double bottom) {
    if (bottom < 0 || bottom > top) {
        return 0;
    }
    long double result = 1;
    for (long long j = 1; j <= static_cast<long long>(bottom); ++j) {
        result = result * (top - bottom + j) / j;
    }
    return result;
}

long double indexedValue(const GeneralExpression& e, Bound& bound) {
    // The index is itself an expression worked out in long double, hence the rounding. It counts
    // from 1 and the vectors from 0; at throws for an index outside them, 0 included.
    const long long index = std::llround(value(e.parts[0], bound));
    if (e.name == "x") {
        return bound.point.xs.at(static_cast<std::size_t>(index - 1));
    }
    return bound.signs.at(static_cast<std::size_t>(index - 1));
}

long double symbolValue(const GeneralExpression& e, const Bound& bound) {
    if (e.name == "n") {
        return bound.point.n;
    }
    if (e.name == "k") {
        return static_cast<long double>(bound.k);
    }
    if (e.name == "i") {
        return static_cast<long double>(bound.i);
    }
    if (e.name == "x") {
        return bound.point.x;
    }
    // Any name not matched above ends here: the subset with bits 101, S = {1, 3}, gives 2.
    return __builtin_popcount(bound.subset);  // |S|
}

// With all set, inSubset has no effect; otherwise only the indices whose membership in S equals
// inSubset are multiplied. Where no index qualifies the product is 1, as for the product over an
// empty S.
long double overIndices(const GeneralExpression& e, Bound& bound, bool inSubset, bool all) {
    long double result = 1;
    // Put back at the end, so that a product nested in another does not disturb the outer index.
    const long long saved = bound.i;
    for (bound.i = 1; bound.i <= bound.point.n; ++bound.i) {
        const bool in = (bound.subset >> (bound.i - 1)) & 1U;
        if (all || in == inSubset) {
            result *= value(e.parts[0], bound);
        }
    }
    bound.i = saved;
    return result;
}

long double bigSum(const GeneralExpression& e, Bound& bound) {
    long double total = 0;
    const int n = bound.point.n;
    if (e.kind == K::RangeSum) {
        // Both bounds are evaluated before k is rebound, so they may use the k of an enclosing
        // sum. A range with from above to adds nothing and gives 0.
        const long long from = std::llround(value(e.parts[1], bound));
        const long long to = std::llround(value(e.parts[2], bound));
        const long long saved = bound.k;
        for (bound.k = from; bound.k <= to; ++bound.k) {
            total += value(e.parts[3], bound);
        }
        bound.k = saved;
        return total;
    }
    if (e.kind == K::SignSum) {
        // ε_1 stays 1, so n − 1 bits run through the 2^(n−1) choices, a set bit meaning −1: for n
        // = 3 the bits 10 give the signs 1, 1, −1. The shift needs n from 1 to 32.
        for (std::uint32_t signs = 0; signs < (1U << (n - 1)); ++signs) {
            bound.signs.assign(static_cast<std::size_t>(n), 1);
            for (int j = 1; j < n; ++j) {
                bound.signs[static_cast<std::size_t>(j)] = (signs >> (j - 1)) & 1U ? -1 : 1;
            }
            total += value(e.parts[0], bound);
        }
        return total;
    }
    // Any name but odd counts as even, and the empty set is even: for n = 2 the even subsets are
    // {} and {1, 2}. The shift below needs n under 32.
    const int wanted = e.name == "odd" ? 1 : 0;  // SubsetSum
    for (std::uint32_t subset = 0; subset < (1U << n); ++subset) {
        if (__builtin_popcount(subset) % 2 == wanted) {
            bound.subset = subset;
            total += value(e.parts[0], bound);
        }
    }
    return total;
}

long double value(const GeneralExpression& e, Bound& bound) {
    switch (e.kind) {
        case K::Number:
            return static_cast<long double>(e.number);
        case K::Symbol:
            return symbolValue(e, bound);
        case K::Indexed:
            return indexedValue(e, bound);
        case K::Sum: {
            long double total = 0;
            for (const GeneralExpression& part : e.parts) {
                total += value(part, bound);
            }
            return total;
        }
        case K::Negative:
            return -value(e.parts[0], bound);
        case K::Product: {
            long double result = 1;
            for (const GeneralExpression& part : e.parts) {
                result *= value(part, bound);
            }
            return result;
        }
        case K::Fraction:
            return value(e.parts[0], bound) / value(e.parts[1], bound);
        case K::Power:
            return std::pow(value(e.parts[0], bound), value(e.parts[1], bound));
        case K::Binomial:
            return binomialValue(value(e.parts[0], bound), value(e.parts[1], bound));
        case K::Floor:
            return std::floor(value(e.parts[0], bound));
        case K::Apply:
            return functionValue(e.function, value(e.parts[0], bound));
        case K::ApplyPower:
            // pow gives 1 for the exponent 0 whatever the base, so the end term of a sum, where
            // the power runs out, keeps its other factors.
            return std::pow(functionValue(e.function, value(e.parts[0], bound)),
                            value(e.parts[1], bound));
        case K::RangeSum:
        case K::SignSum:
        case K::SubsetSum:
            return bigSum(e, bound);
        case K::IndexProduct:
            return overIndices(e, bound, false, true);
        case K::InSubsetProduct:
            return overIndices(e, bound, true, false);
        case K::OutSubsetProduct:
            return overIndices(e, bound, false, false);
        case K::Arguments:
        case K::SignedArguments: {
            long double total = 0;
            for (int j = 0; j < bound.point.n; ++j) {
                // The signs are read for SignedArguments alone, so plain Arguments also works
                // outside a SignSum, where the vector is empty.
                const int sign =
                    e.kind == K::Arguments ? 1 : bound.signs.at(static_cast<std::size_t>(j));
                total += sign * bound.point.xs.at(static_cast<std::size_t>(j));
            }
            return total;
        }
        case K::SignProduct: {
            long double result = 1;
            // The product starts at ε_1, which is 1 and changes nothing.
            for (int sign : bound.signs) {
                result *= sign;
            }
            return result;
        }
    }
    return 0;
}

}  // namespace

long double generalValue(const GeneralExpression& expression, const GeneralPoint& point) {
    Bound bound{point, 0, 0, {}, 0};
    return value(expression, bound);
}

// The first match wins, so a case for any parity hides those after it. For n = 4 an odd case
// compares true with false and is passed over, an even one false with false and is taken. The
// pointer leads into the formula's own vector and lasts no longer than that.
const GeneralCase* caseFor(const GeneralFormula& formula, int n) {
    for (const GeneralCase& c : formula.cases) {
        if (c.parity == Parity::Any || (c.parity == Parity::Odd) == (n % 2 == 1)) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace families
