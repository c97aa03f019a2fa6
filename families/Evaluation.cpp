#include "families/Evaluation.h"

#include <cmath>

#include "families/Sum.h"

namespace families {

std::vector<int> argumentCoefficients(const Argument& argument, int variables) {
    std::vector<int> coefficients(static_cast<std::size_t>(variables) + 1, 0);
    if (argument.isMultipleOfX()) {
        coefficients[0] = argument.multiple;
        return coefficients;
    }
    for (int k = 1; k <= variables; ++k) {
        if (argument.hasVariable(k)) {
            coefficients[static_cast<std::size_t>(k)] = argument.minusBefore(k) ? -1 : 1;
        }
    }
    return coefficients;
}

long double argumentValue(const Argument& argument, std::span<const long double> point) {
    if (argument.isMultipleOfX()) {
        return static_cast<long double>(argument.multiple) * point[0];
    }
    long double value = 0;
    for (int k = 1; k < static_cast<int>(point.size()); ++k) {
        if (argument.hasVariable(k)) {
            const long double x = point[static_cast<std::size_t>(k)];
            value += argument.minusBefore(k) ? -x : x;
        }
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

long double factorValue(const Factor& factor, std::span<const long double> point) {
    return std::pow(functionValue(factor.function, argumentValue(factor.argument, point)),
                    static_cast<long double>(factor.exponent));
}

long double termValue(const Term& term, std::span<const long double> point) {
    long double value = static_cast<long double>(term.coefficient);
    for (const Factor& factor : term.factors) {
        value *= factorValue(factor, point);
    }
    return term.minus ? -value : value;
}

namespace {

struct SumValue {
    long double value = 0;
    long double magnitude = 0;
};

SumValue sumValue(const Sum& sum, std::span<const long double> point) {
    SumValue s;
    Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        const long double v = termValue(term, point);
        s.value += v;
        s.magnitude += std::fabs(v);
    }
    return s;
}

}  // namespace

SideValues evaluateSides(const Identity& identity, std::span<const long double> point) {
    SideValues sides;
    sides.left = 1;
    for (const Factor& factor : identity.left) {
        sides.left *= factorValue(factor, point);
    }
    const SumValue numerator = sumValue(*identity.sum, point);
    sides.magnitude = numerator.magnitude;
    sides.right = numerator.value;
    if (identity.over) {
        sides.right /= sumValue(*identity.over, point).value;
    }
    long double scale = 1 / static_cast<long double>(identity.denominator);
    if (identity.commonFactor) {
        scale *= factorValue(*identity.commonFactor, point);
    }
    sides.right *= scale;
    sides.magnitude *= std::fabs(scale);
    return sides;
}

}  // namespace families
