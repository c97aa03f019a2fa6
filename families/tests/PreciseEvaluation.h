#pragma once

#include <mpfr.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "families/Evaluation.h"
#include "families/Identity.h"

namespace families::testing {

// An MPFR number that clears itself.
class PreciseNumber {
public:
    explicit PreciseNumber(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~PreciseNumber() { mpfr_clear(value_); }
    PreciseNumber(const PreciseNumber&) = delete;
    PreciseNumber& operator=(const PreciseNumber&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// f(a) with MPFR's own functions.
void preciseFunction(Function function, mpfr_ptr out, mpfr_srcptr a);

// A point gives x at index 0 and x_k at index k; the index of a variable of the families.
std::size_t pointIndexOf(const Variable& variable);
// The same point as the description's evaluation takes it.
Point pointOf(const std::vector<double>& point);

// The right side of the identity at the point, as the numerical check evaluates it.
void preciseRightSide(const Identity& identity, const std::vector<double>& point, mpfr_ptr out);

// |a - b| / |b| rounded up to a double.
double relativeDifference(mpfr_srcptr a, mpfr_srcptr b);

// A point as the numerical check draws one: x and x1 ... x16 at ±[1/64, 4].
std::vector<double> randomPoint(std::uint64_t& state);

// The largest relative difference of the right side from the left side, which the test
// computes from what it asked for, over points drawn from seed 1.
using PreciseLeftSide = std::function<void(const std::vector<double>& point, mpfr_ptr out)>;
double largestDifference(const Identity& identity, const PreciseLeftSide& left, int points,
                         mpfr_prec_t precision);

}  // namespace families::testing
