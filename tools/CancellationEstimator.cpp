/*
 * Walks a printed formula's tree at one point and returns, for each node, its double value
 * together with a magnitude that grows where terms cancel. estimate recurses through sums and
 * products and hands functions to function, which raises the result of base to the node's power.
 * Values of exponentials, sines and cosines are kept between calls, which is valid because one
 * object serves one point. A single MPFR variable, scratch_, is shared by the whole recursion.
 */
#include "tools/CancellationEstimator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using Op = PrintedFormula::Op;

// The formula, the library and the point are kept as references, so they must outlive the
// estimator and the point must not change while cached values are in use.
CancellationEstimator::CancellationEstimator(const PrintedFormula& formula, const MpfrLibrary& mpfr,
                                             const std::vector<double>& point)
    : formula_(formula),
      mpfr_(mpfr),
      point_(point),
      exponentials_(point.size()),
      sines_(point.size()),
      cosines_(point.size()) {
    mpfr_.init2(scratch_, 53);
}

CancellationEstimator::~CancellationEstimator() {
    mpfr_.clear(scratch_);
}

CancellationEstimator::Estimate CancellationEstimator::estimate(int index) {
    const PrintedFormula::Node& node = formula_.node(index);
    switch (node.op) {
        case Op::Number: {
            const double v = node.fitsWord
                                 ? static_cast<double>(node.word)
                                 : std::strtod(std::string(formula_.digits(node)).c_str(), nullptr);
            return {v, v};
        }
        case Op::Variable: {
            const double v = point_[static_cast<std::size_t>(node.variable)];
            return {v, std::fabs(v)};
        }
        case Op::Sum: {
            // An inverted operand is subtracted, but its magnitude is still added: 5 - 4 gives
            // value 1 and magnitude 9, so the ratio 9 shows how much was cancelled.
            Estimate e{0, 0};
            for (const PrintedFormula::Operand& o : formula_.operands(node)) {
                const Estimate operand = estimate(o.node);
                e.value += o.inverted ? -operand.value : operand.value;
                e.magnitude += operand.magnitude;
            }
            return e;
        }
        case Op::Product: {
            // An inverted operand divides. It enters the magnitude by the absolute value of its
            // value, while a factor enters by its own magnitude: a factor {1, 9} times 2 gives {2,
            // 18}.
            Estimate e{1, 1};
            for (const PrintedFormula::Operand& o : formula_.operands(node)) {
                const Estimate operand = estimate(o.node);
                e.value = o.inverted ? e.value / operand.value : e.value * operand.value;
                e.magnitude = o.inverted ? e.magnitude / std::fabs(operand.value)
                                         : e.magnitude * operand.magnitude;
            }
            return e;
        }
        default:
            return function(node);
    }
}

// Multiplies the base value exponent times, so an exponent of 0 gives 1. The magnitude restarts at
// the absolute result; cancellation inside the argument is not passed up.
CancellationEstimator::Estimate CancellationEstimator::function(const PrintedFormula::Node& node) {
    const Estimate e = base(node);
    double v = 1;
    for (int k = 0; k < node.exponent; ++k) {
        v *= e.value;
    }
    return {v, std::fabs(v)};
}

CancellationEstimator::Estimate CancellationEstimator::base(const PrintedFormula::Node& node) {
    if ((node.op == Op::Sin || node.op == Op::Cos) && node.linearCount == 1) {
        // Made once for each variable, as an addition theorem has them again and again; no
        // sine or cosine of a point is 0.
        const PrintedFormula::LinearTerm& term = formula_.linearArgument(node)[0];
        // A reference into the table, where 0 means not yet computed; assigning to it below fills
        // the entry. It is used before the next find, which may move the entries for large
        // coefficients.
        double& value = (node.op == Op::Sin ? sines_ : cosines_).find(term);
        if (value == 0) {
            mpfr_.setDouble(scratch_, point_[term.variable] * term.coefficient, MPFR_RNDN);
            (node.op == Op::Sin ? mpfr_.sin : mpfr_.cos)(scratch_, scratch_, MPFR_RNDN);
            value = mpfr_.toDouble(scratch_, MPFR_RNDN);
        }
        return {value, std::fabs(value)};
    }
    const bool linear = node.linearCount > 0 && (node.op == Op::Sh || node.op == Op::Ch);
    const double a = node.linearCount > 0
                         ? PrintedFormula::value(formula_.linearArgument(node), point_)
                         : estimate(formula_.operands(node)[0].node).value;
    // For a small argument e^a and e^-a are nearly equal and their difference would lose digits,
    // so sh goes to MPFR's sinh below. ch adds two positive numbers and has no such limit.
    if (linear && (node.op == Op::Ch || std::fabs(a) >= PrintedFormula::kSmallestExponentialSh)) {
        exponentials(node);
        const std::size_t last = static_cast<std::size_t>(node.linearCount - 1);
        const double v = (plus_[last] + (node.op == Op::Sh ? -minus_[last] : minus_[last])) / 2;
        return {v, std::fabs(v)};
    }
    // Set only now, because the recursive estimate that may have produced a uses scratch_ too. The
    // functions below then work in place.
    mpfr_.setDouble(scratch_, a, MPFR_RNDN);
    switch (node.op) {
        case Op::Sh:
            mpfr_.sinh(scratch_, scratch_, MPFR_RNDN);
            break;
        case Op::Ch:
            mpfr_.cosh(scratch_, scratch_, MPFR_RNDN);
            break;
        case Op::Th:
            mpfr_.tanh(scratch_, scratch_, MPFR_RNDN);
            break;
        case Op::Sin:
            mpfr_.sin(scratch_, scratch_, MPFR_RNDN);
            break;
        case Op::Cos:
            mpfr_.cos(scratch_, scratch_, MPFR_RNDN);
            break;
        case Op::Tg:
            mpfr_.tan(scratch_, scratch_, MPFR_RNDN);
            break;
        case Op::Ctg:
            mpfr_.cot(scratch_, scratch_, MPFR_RNDN);
            break;
        default:
            mpfr_.coth(scratch_, scratch_, MPFR_RNDN);
            break;
    }
    const double v = mpfr_.toDouble(scratch_, MPFR_RNDN);
    return {v, std::fabs(v)};
}

// Builds the running products for an argument, reusing the leading terms it shares with the last
// one. After x1+x2+x3, the argument x1+x2-x3 has same = 2, so only entry 2 is made again, from
// entry 1 times e^-x3 (and e^x3 for minus_).
void CancellationEstimator::exponentials(const PrintedFormula::Node& node) {
    const std::span<const PrintedFormula::LinearTerm> terms = formula_.linearArgument(node);
    std::size_t same = 0;
    while (same < terms.size() && same < previous_.size() && terms[same] == previous_[same]) {
        ++same;
    }
    previous_.assign(terms.begin(), terms.end());
    // The arrays grow but do not shrink. Entries beyond the current argument may be stale; the
    // bound by previous_.size() above keeps them from being reused.
    plus_.resize(std::max(plus_.size(), terms.size()));
    minus_.resize(plus_.size());
    for (std::size_t k = same; k < terms.size(); ++k) {
        // Copied into doubles, since the second lookup may move the entry found by the first.
        const double up = exponential(terms[k]);
        const double down = exponential(PrintedFormula::opposite(terms[k]));
        plus_[k] = k == 0 ? up : plus_[k - 1] * up;
        minus_[k] = k == 0 ? down : minus_[k - 1] * down;
    }
}

double CancellationEstimator::exponential(const PrintedFormula::LinearTerm& term) {
    double& value = exponentials_.find(term);
    // A result that underflows to 0 looks like an empty entry and is simply computed again, with
    // the same outcome.
    if (value == 0) {
        mpfr_.setDouble(scratch_, point_[term.variable], MPFR_RNDN);
        mpfr_.multiplySigned(scratch_, scratch_, term.coefficient, MPFR_RNDN);
        mpfr_.exp(scratch_, scratch_, MPFR_RNDN);
        value = mpfr_.toDouble(scratch_, MPFR_RNDN);
    }
    return value;
}
