#include "families/tests/PreciseEvaluation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "families/Sum.h"

namespace families::testing {

void preciseFunction(Function function, mpfr_ptr out, mpfr_srcptr a) {
    switch (function) {
        case Function::Sh:
            mpfr_sinh(out, a, MPFR_RNDN);
            return;
        case Function::Ch:
            mpfr_cosh(out, a, MPFR_RNDN);
            return;
        case Function::Th:
            mpfr_tanh(out, a, MPFR_RNDN);
            return;
        case Function::Cth:
            mpfr_coth(out, a, MPFR_RNDN);
            return;
        case Function::Sin:
            mpfr_sin(out, a, MPFR_RNDN);
            return;
        case Function::Cos:
            mpfr_cos(out, a, MPFR_RNDN);
            return;
        case Function::Tg:
            mpfr_tan(out, a, MPFR_RNDN);
            return;
        case Function::Ctg:
            mpfr_cot(out, a, MPFR_RNDN);
            return;
    }
}

namespace {

void preciseFactor(const Factor& factor, const std::vector<double>& point, mpfr_ptr out) {
    const mpfr_prec_t precision = mpfr_get_prec(out);
    PreciseNumber argument(precision);
    PreciseNumber x(precision);
    mpfr_set_zero(argument.get(), 1);
    if (factor.argument.isMultipleOfX()) {
        mpfr_set_d(x.get(), point[0], MPFR_RNDN);
        mpfr_mul_si(argument.get(), x.get(), factor.argument.multiple, MPFR_RNDN);
    }
    for (std::size_t k = 1; k < point.size(); ++k) {
        if (!factor.argument.isMultipleOfX() && factor.argument.hasVariable(static_cast<int>(k))) {
            mpfr_set_d(x.get(), point[k], MPFR_RNDN);
            (factor.argument.minusBefore(static_cast<int>(k)) ? mpfr_sub : mpfr_add)(
                argument.get(), argument.get(), x.get(), MPFR_RNDN);
        }
    }
    preciseFunction(factor.function, out, argument.get());
    mpfr_pow_si(out, out, factor.exponent, MPFR_RNDN);
}

void preciseSum(const Sum& sum, const std::vector<double>& point, mpfr_ptr out) {
    const mpfr_prec_t precision = mpfr_get_prec(out);
    PreciseNumber value(precision);
    PreciseNumber coefficient(precision);
    // An expansion's 2^15 terms share 32 factors.
    using FactorKey = std::tuple<Function, int, std::uint32_t, std::uint32_t, int>;
    std::map<FactorKey, std::unique_ptr<PreciseNumber>> factors;
    mpfr_set_zero(out, 1);
    Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        const std::string digits = decimalText(term.coefficient);
        mpfr_set_str(coefficient.get(), digits.c_str(), 10, MPFR_RNDN);
        mpfr_set(value.get(), coefficient.get(), MPFR_RNDN);
        for (const Factor& factor : term.factors) {
            const FactorKey key{factor.function, factor.argument.multiple,
                                factor.argument.variables, factor.argument.negative,
                                factor.exponent};
            std::unique_ptr<PreciseNumber>& known = factors[key];
            if (!known) {
                known = std::make_unique<PreciseNumber>(precision);
                preciseFactor(factor, point, known->get());
            }
            mpfr_mul(value.get(), value.get(), known->get(), MPFR_RNDN);
        }
        (term.minus ? mpfr_sub : mpfr_add)(out, out, value.get(), MPFR_RNDN);
    }
}

}  // namespace

void preciseRightSide(const Identity& identity, const std::vector<double>& point, mpfr_ptr out) {
    const mpfr_prec_t precision = mpfr_get_prec(out);
    preciseSum(*identity.sum, point, out);
    PreciseNumber other(precision);
    if (identity.over) {
        preciseSum(*identity.over, point, other.get());
        mpfr_div(out, out, other.get(), MPFR_RNDN);
    }
    const std::string digits = decimalText(identity.denominator);
    mpfr_set_str(other.get(), digits.c_str(), 10, MPFR_RNDN);
    mpfr_div(out, out, other.get(), MPFR_RNDN);
    if (identity.commonFactor) {
        preciseFactor(*identity.commonFactor, point, other.get());
        mpfr_mul(out, out, other.get(), MPFR_RNDN);
    }
}

double relativeDifference(mpfr_srcptr a, mpfr_srcptr b) {
    PreciseNumber difference(mpfr_get_prec(a));
    mpfr_sub(difference.get(), a, b, MPFR_RNDN);
    mpfr_div(difference.get(), difference.get(), b, MPFR_RNDN);
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    const double value = mpfr_get_d(difference.get(), MPFR_RNDU);
    return std::isnan(value) ? INFINITY : value;
}

std::vector<double> randomPoint(std::uint64_t& state) {
    const auto next = [&state] {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    std::vector<double> point(17);
    for (double& v : point) {
        const double u = static_cast<double>(next() >> 11) * 0x1p-53;
        v = (1.0 / 64 + u * (4 - 1.0 / 64)) * ((next() & 1) ? -1 : 1);
    }
    return point;
}

double largestDifference(const Identity& identity, const PreciseLeftSide& left, int points,
                         mpfr_prec_t precision) {
    std::uint64_t state = 1;
    double largest = 0;
    for (int p = 0; p < points; ++p) {
        const std::vector<double> point = randomPoint(state);
        PreciseNumber l(precision);
        PreciseNumber r(precision);
        left(point, l.get());
        preciseRightSide(identity, point, r.get());
        largest = std::max(largest, relativeDifference(r.get(), l.get()));
    }
    return largest;
}

}  // namespace families::testing
