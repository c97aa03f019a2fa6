/*
 * Measures how far an identity's right side is from a left side that the test computes itself, in
 * MPFR numbers at a chosen precision. Random points come from a seeded generator; at each one the
 * test's callback gives the left side, the description evaluator gives the right, and the largest
 * relative difference is kept. A point is a vector with x at index 0 and x_k at index k, and the
 * conversions here keep to that layout.
 */
#include "families/tests/PreciseEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "vestrel-formula/DescriptionEvaluator.h"

namespace families::testing {

std::size_t pointIndexOf(const Variable& variable) {
    const std::string& name = variable.name();
    if (name == "x") {
        return 0;
    }
    std::size_t k = 0;
    // At most two digits are let through, so the conversion to a number cannot throw or overflow.
    // The name x16 gives 16, while x0 and x17 fail the range check below.
    const bool indexed = name.size() >= 2 && name.size() <= 3 && name[0] == 'x' &&
                         name.find_first_not_of("0123456789", 1) == std::string::npos;
    if (indexed) {
        k = std::stoul(name.substr(1));
    }
    EXPECT_TRUE(k >= 1 && k <= 16) << "no point value for " << name;
    // After a failure the index is 0, which still lies inside a point, so the test goes on and is
    // reported as failed.
    return k >= 1 && k <= 16 ? k : 0;
}

Point pointOf(const std::vector<double>& point) {
    Point values;
    values.values.emplace_back(Variable::x(), point[0]);
    for (std::size_t k = 1; k < point.size(); ++k) {
        values.values.emplace_back(Variable::indexed(static_cast<int>(k)), point[k]);
    }
    // Pairs are ordered by variable alone, whatever order the vector's indices gave.
    std::sort(values.values.begin(), values.values.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return values;
}

// The result is rounded to the precision of out. A function without a case would leave out
// unchanged.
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

void preciseRightSide(const Identity& identity, const std::vector<double>& point, mpfr_ptr out) {
    // The evaluation --check makes (vestrel-formula/DescriptionEvaluator), on the MPFR this program
    // links: opening it again finds the same library.
    std::string problem;
    // The library is opened at the first call and kept for the later ones.
    static const std::optional<MpfrLibrary> mpfr = MpfrLibrary::open(MpfrLibrary::kName, problem);
    EXPECT_TRUE(mpfr) << problem;
    if (!mpfr) {
        // NaN makes the relative difference infinite, so a bound on the error fails too.
        mpfr_set_nan(out);
        return;
    }
    DescriptionEvaluator::Point values;
    values.emplace_back(Variable::x(), point[0]);
    for (std::size_t k = 1; k < point.size(); ++k) {
        values.emplace_back(Variable::indexed(static_cast<int>(k)), point[k]);
    }
    std::sort(values.begin(), values.end());
    // The evaluation works at the precision of the caller's number, so that number's precision
    // decides how exact the result is.
    DescriptionEvaluator evaluator(*mpfr, mpfr_get_prec(out), std::move(values));
    mpfr_ptr left = evaluator.number();
    mpfr_set_ui(left, 1, MPFR_RNDN);  // the magnitudes' scale only; the value is the sum's
    mpfr_ptr right = evaluator.number();
    evaluator.rightSide(identity, left, right);
    mpfr_set(out, right, MPFR_RNDN);
}

double relativeDifference(mpfr_srcptr a, mpfr_srcptr b) {
    PreciseNumber difference(mpfr_get_prec(a));
    mpfr_sub(difference.get(), a, b, MPFR_RNDN);
    mpfr_div(difference.get(), difference.get(), b, MPFR_RNDN);
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    // Rounding up keeps a nonzero difference too small for a double from turning into 0.
    const double value = mpfr_get_d(difference.get(), MPFR_RNDU);
    // std::max would pass over a NaN, since comparing with it is false, and the bad point would go
    // unnoticed; infinity is kept as the largest.
    return std::isnan(value) ? INFINITY : value;
}

std::vector<double> randomPoint(std::uint64_t& state) {
    const auto next = [&state] {
        // The state moves on by reference, so successive points differ while one seed repeats the
        // whole series. Unsigned overflow wraps.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    std::vector<double> point(17);
    for (double& v : point) {
        // The upper 53 bits fit a double exactly and give u in [0, 1).
        const double u = static_cast<double>(next() >> 11) * 0x1p-53;
        // A second draw picks the sign. The size runs from 1/64 towards 4, for example 2.0078125
        // at u = 1/2, and stays away from 0, where cth and ctg have poles.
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
        // The left side is the divisor, as the value the test trusts.
        largest = std::max(largest, relativeDifference(r.get(), l.get()));
    }
    return largest;
}

}  // namespace families::testing
