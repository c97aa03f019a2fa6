#include "families/tests/PreciseEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "families/Sum.h"
#include "families/tests/PlainText.h"

namespace families::testing {

std::size_t pointIndexOf(const Variable& variable) {
    const std::string& name = variable.name();
    if (name == "x") {
        return 0;
    }
    std::size_t k = 0;
    const bool indexed = name.size() >= 2 && name.size() <= 3 && name[0] == 'x' &&
                         name.find_first_not_of("0123456789", 1) == std::string::npos;
    if (indexed) {
        k = std::stoul(name.substr(1));
    }
    EXPECT_TRUE(k >= 1 && k <= 16) << "no point value for " << name;
    return k >= 1 && k <= 16 ? k : 0;
}

Point pointOf(const std::vector<double>& point) {
    Point values;
    values.values.emplace_back(Variable::x(), point[0]);
    for (std::size_t k = 1; k < point.size(); ++k) {
        values.values.emplace_back(Variable::indexed(static_cast<int>(k)), point[k]);
    }
    std::sort(values.values.begin(), values.values.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return values;
}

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

// The digits as MPFR reads them, through a long where they fit one.
void preciseInteger(const Integer& value, mpfr_ptr out) {
    const std::string digits = value.decimalText();
    if (digits.size() <= 18) {
        mpfr_set_si(out, std::stol(digits), MPFR_RNDN);
    } else {
        mpfr_set_str(out, digits.c_str(), 10, MPFR_RNDN);
    }
}

// The exact rational as MPFR rounds it.
void preciseRational(const Rational& number, mpfr_ptr out) {
    preciseInteger(number.numerator(), out);
    if (!number.denominator().isOne()) {
        PreciseNumber denominator(mpfr_get_prec(out));
        preciseInteger(number.denominator(), denominator.get());
        mpfr_div(out, out, denominator.get(), MPFR_RNDN);
    }
}

// Multiplies out by variable^exponent for each of the powers.
void multiplyByPowers(const std::vector<Power>& powers, const std::vector<double>& point,
                      mpfr_ptr out) {
    PreciseNumber value(mpfr_get_prec(out));
    for (const Power& power : powers) {
        mpfr_set_d(value.get(), point[pointIndexOf(power.variable)], MPFR_RNDN);
        if (power.exponent != 1) {
            mpfr_pow_si(value.get(), value.get(), power.exponent, MPFR_RNDN);
        }
        mpfr_mul(out, out, value.get(), MPFR_RNDN);
    }
}

void precisePolynomial(const Polynomial& polynomial, const std::vector<double>& point,
                       mpfr_ptr out) {
    PreciseNumber monomial(mpfr_get_prec(out));
    mpfr_set_zero(out, 1);
    for (const Monomial& m : polynomial.monomials()) {
        preciseRational(m.coefficient, monomial.get());
        multiplyByPowers(m.powers, point, monomial.get());
        mpfr_add(out, out, monomial.get(), MPFR_RNDN);
    }
}

void preciseFactor(const Factor& factor, const std::vector<double>& point, mpfr_ptr out) {
    PreciseNumber argument(mpfr_get_prec(out));
    precisePolynomial(factor.argument, point, argument.get());
    preciseFunction(factor.function, out, argument.get());
    mpfr_pow_si(out, out, factor.exponent, MPFR_RNDN);
}

// The coefficient with its sign, its variables and its denominator polynomial.
void preciseCoefficient(const Coefficient& coefficient, const std::vector<double>& point,
                        mpfr_ptr out) {
    preciseRational(coefficient.number, out);
    multiplyByPowers(coefficient.variables, point, out);
    if (coefficient.over) {
        PreciseNumber over(mpfr_get_prec(out));
        precisePolynomial(*coefficient.over, point, over.get());
        mpfr_div(out, out, over.get(), MPFR_RNDN);
    }
}

void preciseSum(const Sum& sum, const std::vector<double>& point, mpfr_ptr out) {
    const mpfr_prec_t precision = mpfr_get_prec(out);
    PreciseNumber value(precision);
    // An expansion's 2^15 terms share 32 factors; a factor is known by its text.
    std::map<std::string, std::unique_ptr<PreciseNumber>> factors;
    mpfr_set_zero(out, 1);
    Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        preciseCoefficient(term.coefficient, point, value.get());
        for (const Factor& factor : term.factors) {
            std::unique_ptr<PreciseNumber>& known = factors[plainFactor(factor)];
            if (!known) {
                known = std::make_unique<PreciseNumber>(precision);
                preciseFactor(factor, point, known->get());
            }
            mpfr_mul(value.get(), value.get(), known->get(), MPFR_RNDN);
        }
        mpfr_add(out, out, value.get(), MPFR_RNDN);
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
    preciseRational(Rational(identity.denominator), other.get());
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
