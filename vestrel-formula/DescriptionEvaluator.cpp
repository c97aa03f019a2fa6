/*
 * Evaluates both sides of an identity at one point with MPFR numbers and reports how far apart
 * they are and how much cancellation the evaluation suffered. compareSides computes the left side,
 * then the right, and both send their sums through sum, which picks a running-product method for
 * product and addition sums and a plain walk over the terms for others. Next to each value goes a
 * magnitude, the size its terms add up to without cancelling. The methods share a few scratch
 * numbers, each with its own level of use, so a caller's output must not be a slot that the callee
 * writes.
 */
#include "vestrel-formula/DescriptionEvaluator.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "families/AdditionSum.h"
#include "families/ProductSum.h"
#include "families/Sum.h"

namespace {

// The walk keeps the values of this many distinct factors: a power's or a multiple angle's
// sum has at most 33, and a longer list would cost more to search than to recompute.
constexpr std::size_t kMaxKnownFactors = 64;

// The first factor whose sign differs between the product terms t-1 and t: the bits of t
// that changed are those up to its lowest set one, and bit n-j is factor j's.
int firstTurnedFactor(int n, std::uint64_t t) {
    return t == 0 ? 2 : n - std::countr_zero(t);
}

}  // namespace

DescriptionEvaluator::DescriptionEvaluator(const MpfrLibrary& mpfr, mpfr_prec_t precision,
                                           Point point)
    : mpfr_(mpfr), precision_(precision), point_(std::move(point)) {
    // Taken through number, so the destructor frees the scratch numbers together with all the
    // others.
    for (mpfr_ptr& s : scratch_) {
        s = number();
    }
}

DescriptionEvaluator::~DescriptionEvaluator() {
    for (Number& n : numbers_) {
        mpfr_.clear(n.value);
    }
}

// The pointer handed out is kept while further numbers are added, so numbers_ has to be a
// container whose elements stay in place when it grows. Nothing is given back before the
// destructor runs: each comparison adds to the list.
mpfr_ptr DescriptionEvaluator::number() {
    mpfr_.init2(numbers_.emplace_back().value, precision_);
    return numbers_.back().value;
}

// The binary search needs point_ sorted by variable, which the caller has to ensure. A variable
// without a value gives NaN, which spreads through the arithmetic and ends as an infinite error in
// compareSides.
double DescriptionEvaluator::variableValue(const families::Variable& variable) const {
    const auto at = std::lower_bound(point_.begin(), point_.end(), variable,
                                     [](const std::pair<families::Variable, double>& v,
                                        const families::Variable& x) { return v.first < x; });
    return at != point_.end() && at->first == variable ? at->second : NAN;
}

void DescriptionEvaluator::integer(const families::Integer& value, mpfr_ptr out) {
    if (value.fitsInt64()) {
        mpfr_.setSigned(out, static_cast<long>(value.toInt64()), MPFR_RNDN);
    } else {
        // Integers beyond 64 bits go through their decimal digits, which MPFR rounds to the
        // working precision.
        mpfr_.setString(out, value.decimalText().c_str(), 10, MPFR_RNDN);
    }
}

// Numerator first, then the division: 3/4 sets out to 3 and divides it by the 4 in scratch_[3].
// For that reason out must not be scratch_[3] itself.
void DescriptionEvaluator::rational(const families::Rational& value, mpfr_ptr out) {
    integer(value.numerator(), out);
    if (!value.isInteger()) {
        integer(value.denominator(), scratch_[3]);
        mpfr_.divide(out, out, scratch_[3], MPFR_RNDN);
    }
}

// Multiplies into what out already holds, so the caller sets it first; scratch_[3] is overwritten
// for each power. With out = 5 and x = 0.5, the power x^2 leaves 1.25.
void DescriptionEvaluator::multiplyByPowers(const std::vector<families::Power>& powers,
                                            mpfr_ptr out) {
    for (const families::Power& p : powers) {
        mpfr_.setDouble(scratch_[3], variableValue(p.variable), MPFR_RNDN);
        if (p.exponent != 1) {
            mpfr_.powerSigned(scratch_[3], scratch_[3], p.exponent, MPFR_RNDN);
        }
        mpfr_.multiply(out, out, scratch_[3], MPFR_RNDN);
    }
}

// Adds the monomials one at a time, so a polynomial without monomials is 0. It uses scratch_[0]
// here and scratch_[3] in the two helpers, and out must be neither. For 2x+3y at x = 1, y = 2 the
// steps are 0, 2, 8.
void DescriptionEvaluator::polynomial(const families::Polynomial& polynomial, mpfr_ptr out) {
    mpfr_.setZero(out, 1);
    for (const families::Monomial& m : polynomial.monomials()) {
        rational(m.coefficient, scratch_[0]);
        multiplyByPowers(m.powers, scratch_[0]);
        mpfr_.add(out, out, scratch_[0], MPFR_RNDN);
    }
}

void DescriptionEvaluator::function(families::Function function, mpfr_ptr out,
                                    mpfr_srcptr argument) {
    using families::Function;
    switch (function) {
        case Function::Sh:
            mpfr_.sinh(out, argument, MPFR_RNDN);
            return;
        case Function::Ch:
            mpfr_.cosh(out, argument, MPFR_RNDN);
            return;
        case Function::Th:
            mpfr_.tanh(out, argument, MPFR_RNDN);
            return;
        case Function::Cth:
            mpfr_.coth(out, argument, MPFR_RNDN);
            return;
        case Function::Sin:
            mpfr_.sin(out, argument, MPFR_RNDN);
            return;
        case Function::Cos:
            mpfr_.cos(out, argument, MPFR_RNDN);
            return;
        case Function::Tg:
            mpfr_.tan(out, argument, MPFR_RNDN);
            return;
        case Function::Ctg:
            mpfr_.cot(out, argument, MPFR_RNDN);
            return;
    }
}

// Returns the function's value without the exponent, so sh(x) and sh(x)^3 share one entry. Entries
// stay valid because the point and the precision are fixed when the evaluator is made. Once the
// list is full the result lies in scratch_[2] and lasts only until the next call.
mpfr_srcptr DescriptionEvaluator::factorBase(const families::Factor& factor) {
    for (const KnownFactor& k : known_) {
        if (k.function == factor.function && k.argument == factor.argument) {
            return k.value;
        }
    }
    polynomial(factor.argument, scratch_[1]);
    mpfr_ptr value = scratch_[2];
    if (known_.size() < kMaxKnownFactors) {
        // A remembered value needs a number of its own, as scratch_[2] is overwritten by the next
        // factor that is not kept.
        value = number();
        known_.push_back({factor.function, factor.argument, value});
    }
    function(factor.function, value, scratch_[1]);
    return value;
}

// The base is finished before out is written, which is why term may pass scratch_[3] although the
// argument's polynomial uses that slot too.
void DescriptionEvaluator::factor(const families::Factor& factor, mpfr_ptr out) {
    mpfr_srcptr base = factorBase(factor);
    if (factor.exponent == 1) {
        mpfr_.set(out, base);
    } else {
        mpfr_.powerSigned(out, base, factor.exponent, MPFR_RNDN);
    }
}

// Builds number · variables / over · factors in out. The slots 0 to 3 are all used on the way, so
// out has to lie outside them; walk passes scratch_[4].
void DescriptionEvaluator::term(const families::Term& term, mpfr_ptr out) {
    const families::Coefficient& c = term.coefficient;
    rational(c.number, out);
    multiplyByPowers(c.variables, out);
    if (c.over) {
        // The quotient is taken before the factors are evaluated, because factorBase puts its
        // arguments into the same slot.
        polynomial(*c.over, scratch_[1]);
        mpfr_.divide(out, out, scratch_[1], MPFR_RNDN);
    }
    for (const families::Factor& f : term.factors) {
        factor(f, scratch_[3]);
        mpfr_.multiply(out, out, scratch_[3], MPFR_RNDN);
    }
}

void DescriptionEvaluator::leftSide(const families::Identity& identity, mpfr_ptr out,
                                    mpfr_ptr magnitude) {
    if (identity.leftSum) {
        sum(*identity.leftSum, out, magnitude);
        return;
    }
    // A left side given as factors is a plain product: an empty list gives 1, and since nothing is
    // added its magnitude is its own absolute value, a cancellation of 1.
    mpfr_.setUnsigned(out, 1, MPFR_RNDN);
    for (const families::Factor& f : identity.left) {
        factor(f, scratch_[4]);
        mpfr_.multiply(out, out, scratch_[4], MPFR_RNDN);
    }
    mpfr_.abs(magnitude, out);
}

// Computes sum / denominator · commonFactor / over and returns the cancellation: the terms'
// magnitude over the size of the left side, plus the same ratio for over. For sh(x)^2 =
// (ch(2x)-1)/2 at x = 0.1 the magnitude is about 1.01 against a value of 0.01003, a ratio near
// 101, so about 7 bits are lost.
double DescriptionEvaluator::rightSide(const families::Identity& identity, mpfr_srcptr left,
                                       mpfr_ptr out) {
    // Own numbers and not scratch ones, because sum and factor overwrite the scratch slots while
    // these are in use.
    mpfr_ptr magnitude = number();
    mpfr_ptr scale = number();
    sum(*identity.sum, out, magnitude);
    integer(identity.denominator, scale);
    mpfr_.divide(out, out, scale, MPFR_RNDN);
    // The magnitude undergoes every scaling the value does, or the ratio would compare different
    // units. The denominator is taken as positive, so no absolute value is needed here.
    mpfr_.divide(magnitude, magnitude, scale, MPFR_RNDN);
    if (identity.commonFactor) {
        factor(*identity.commonFactor, scale);
        mpfr_.multiply(out, out, scale, MPFR_RNDN);
        mpfr_.abs(scale, scale);
        mpfr_.multiply(magnitude, magnitude, scale, MPFR_RNDN);
    }
    mpfr_ptr ratio = number();
    // Stays 0 when there is no over, so that the final sum is then the numerator's ratio alone.
    mpfr_.setZero(ratio, 1);
    if (identity.over) {
        mpfr_ptr over = number();
        mpfr_ptr overMagnitude = number();
        sum(*identity.over, over, overMagnitude);
        mpfr_.divide(out, out, over, MPFR_RNDN);
        mpfr_.abs(over, over);
        mpfr_.divide(magnitude, magnitude, over, MPFR_RNDN);
        mpfr_.divide(ratio, overMagnitude, over, MPFR_RNDN);
    }
    // scale is free again by now and takes the size of the left side, the value the terms are
    // supposed to cancel down to.
    mpfr_.abs(scale, left);
    mpfr_.divide(magnitude, magnitude, scale, MPFR_RNDN);
    mpfr_.add(ratio, ratio, magnitude, MPFR_RNDN);
    return mpfr_.toDouble(ratio, MPFR_RNDU);
}

DescriptionEvaluator::Comparison DescriptionEvaluator::compareSides(
    const families::Identity& identity) {
    mpfr_ptr left = number();
    mpfr_ptr leftMagnitude = number();
    mpfr_ptr right = number();
    leftSide(identity, left, leftMagnitude);
    Comparison comparison;
    comparison.cancellation = rightSide(identity, left, right);
    // An expression's left side is a sum whose terms may cancel as the right side's do.
    mpfr_ptr ratio = number();
    mpfr_.divide(ratio, leftMagnitude, left, MPFR_RNDN);
    mpfr_.abs(ratio, ratio);
    // Both ratios are rounded up and the larger one kept, so the less accurate side decides.
    comparison.cancellation = std::max(comparison.cancellation, mpfr_.toDouble(ratio, MPFR_RNDU));
    // An identity whose right side is zero (an expression that reduces to 0) is measured
    // against the magnitude of its left side's terms, as its left side is zero too.
    const bool zero = mpfr_.toDouble(right, MPFR_RNDN) == 0 && identity.leftSum;
    // From here on right holds the difference of the sides, which is why the test for a zero right
    // side had to come first.
    mpfr_.subtract(right, right, left, MPFR_RNDN);
    // Sides that agree exactly agree, even where both are 0 (sh(x) - sh(x) reads as 0).
    const bool exact = mpfr_.toDouble(right, MPFR_RNDN) == 0;
    mpfr_.divide(right, right, zero ? leftMagnitude : left, MPFR_RNDN);
    mpfr_.abs(right, right);
    // exact also covers a difference too small for a double, and it spares the case 0/0 from
    // coming out as NaN.
    comparison.relativeError = exact ? 0 : mpfr_.toDouble(right, MPFR_RNDU);
    // Comparisons with NaN are false, so a test for an error above a bound would miss it; infinity
    // is caught by such a test.
    if (std::isnan(comparison.relativeError)) {
        comparison.relativeError = INFINITY;
    }
    return comparison;
}

void DescriptionEvaluator::sum(const families::Sum& sum, mpfr_ptr value, mpfr_ptr magnitude) {
    // The two special kinds have terms that differ from their neighbours in a few factors, which
    // their methods exploit; walk works for any sum but evaluates every term from the start.
    if (const auto* product = dynamic_cast<const families::ProductSum*>(&sum)) {
        if (families::familyOf(product->function()) == families::Family::Hyperbolic) {
            hyperbolicProduct(*product, value, magnitude);
        } else {
            circularProduct(*product, value, magnitude);
        }
    } else if (const auto* addition = dynamic_cast<const families::AdditionSum*>(&sum)) {
        additionTheorem(*addition, value, magnitude);
    } else {
        walk(sum, value, magnitude);
    }
}

void DescriptionEvaluator::walk(const families::Sum& sum, mpfr_ptr value, mpfr_ptr magnitude) {
    mpfr_.setZero(value, 1);
    mpfr_.setZero(magnitude, 1);
    // One term object serves the whole loop and is filled anew for each index.
    families::Term t;
    for (std::uint64_t index = 0; index < sum.count(); ++index) {
        sum.term(index, t);
        term(t, scratch_[4]);
        mpfr_.add(value, value, scratch_[4], MPFR_RNDN);
        mpfr_.abs(scratch_[4], scratch_[4]);
        mpfr_.add(magnitude, magnitude, scratch_[4], MPFR_RNDN);
    }
}

// Element j holds the value of xj, so the indices match the factor numbers; element 0 stays null
// and must not be read.
std::vector<mpfr_ptr> DescriptionEvaluator::indexedValues(int n) {
    std::vector<mpfr_ptr> values(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        values[static_cast<std::size_t>(j)] = number();
        mpfr_.setDouble(values[static_cast<std::size_t>(j)],
                        variableValue(families::Variable::indexed(j)), MPFR_RNDN);
    }
    return values;
}

// Term t's argument differs from term t-1's from factor n - (trailing zeros of t) on, where
// the sign bits of t changed: only those factors' exponentials are multiplied in again.
// exp(A) ∓ exp(-A) rounds by the units of exp(A) + exp(-A), so that, 2·ch(A), is what the
// magnitude adds up for sh as for ch.
void DescriptionEvaluator::hyperbolicProduct(const families::ProductSum& sum, mpfr_ptr value,
                                             mpfr_ptr magnitude) {
    // plus[k] is exp of the signed sum of x1 to xk and minus[k] its reciprocal, each built from
    // element k-1. With n = 3 and four terms the factors redone number 2, 1, 2, 1, that is 6
    // multiplication steps in each array instead of 8.
    const int n = sum.factors();
    const std::vector<mpfr_ptr> x = indexedValues(n);
    std::vector<mpfr_ptr> up(x.size()), down(x.size()), plus(x.size()), minus(x.size());
    mpfr_.setUnsigned(scratch_[5], 1, MPFR_RNDN);
    for (std::size_t j = 1; j < x.size(); ++j) {
        up[j] = number();
        down[j] = number();
        plus[j] = number();
        minus[j] = number();
        mpfr_.exp(up[j], x[j], MPFR_RNDN);
        mpfr_.divide(down[j], scratch_[5], up[j], MPFR_RNDN);
    }
    // The first argument always has a plus sign, so element 1 is set once and the loop never goes
    // below factor 2. With n = 1 the inner loop does not run at all and this is the whole product.
    mpfr_.set(plus[1], up[1]);
    mpfr_.set(minus[1], down[1]);
    const bool sine = sum.function() == families::Function::Sh;
    mpfr_ptr term = scratch_[4];
    mpfr_.setZero(value, 1);
    mpfr_.setZero(magnitude, 1);
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        const int from = firstTurnedFactor(n, t);
        for (int j = from; j <= n; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            const bool turned = sum.argumentMinus(t, j);
            mpfr_.multiply(plus[k], plus[k - 1], turned ? down[k] : up[k], MPFR_RNDN);
            mpfr_.multiply(minus[k], minus[k - 1], turned ? up[k] : down[k], MPFR_RNDN);
        }
        const std::size_t last = static_cast<std::size_t>(n);
        (sine ? mpfr_.subtract : mpfr_.add)(term, plus[last], minus[last], MPFR_RNDN);
        (sum.termMinus(t) ? mpfr_.subtract : mpfr_.add)(value, value, term, MPFR_RNDN);
        // The slot is reused once value has taken the term in; the sum of the two exponentials is
        // positive and needs no absolute value.
        mpfr_.add(term, plus[last], minus[last], MPFR_RNDN);
        mpfr_.add(magnitude, magnitude, term, MPFR_RNDN);
    }
    // The loop added 2·sh(A) or 2·ch(A) for each term; one halving at the end makes up for it in
    // both results.
    mpfr_.divideByPowerOfTwo(value, value, 1, MPFR_RNDN);
    mpfr_.divideByPowerOfTwo(magnitude, magnitude, 1, MPFR_RNDN);
}

// e^(iA) for A = x1 ± x2 ± … ± xn as the product of cos xj ± i·sin xj, from the first factor
// whose sign changed, as for the hyperbolic products; sin A and cos A are its parts. Each
// term is a part of a number of modulus 1, so it rounds by units of 1: the magnitude is the
// number of terms.
void DescriptionEvaluator::circularProduct(const families::ProductSum& sum, mpfr_ptr value,
                                           mpfr_ptr magnitude) {
    const int n = sum.factors();
    const std::vector<mpfr_ptr> x = indexedValues(n);
    std::vector<mpfr_ptr> sine(x.size()), cosine(x.size()), real(x.size()), imaginary(x.size());
    for (std::size_t j = 1; j < x.size(); ++j) {
        sine[j] = number();
        cosine[j] = number();
        real[j] = number();
        imaginary[j] = number();
        mpfr_.sinCos(sine[j], cosine[j], x[j], MPFR_RNDN);
    }
    mpfr_.set(real[1], cosine[1]);
    mpfr_.set(imaginary[1], sine[1]);
    // These slots are free here, since the loop evaluates no polynomials or factors. They hold the
    // partial products, two for each part of the complex product.
    mpfr_ptr a = scratch_[0];
    mpfr_ptr b = scratch_[1];
    const bool sinePart = sum.function() == families::Function::Sin;
    mpfr_.setZero(value, 1);
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        const int from = firstTurnedFactor(n, t);
        for (int j = from; j <= n; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            const bool turned = sum.argumentMinus(t, j);
            // Multiplies (real + i·imaginary) by (cos ± i·sin); a turned factor has the minus and
            // swaps add and subtract. For x1 = x2 with the second turned, the parts are cos²+sin²
            // = 1 and sin·cos - cos·sin = 0, which is e^0.
            mpfr_.multiply(a, real[k - 1], cosine[k], MPFR_RNDN);
            mpfr_.multiply(b, imaginary[k - 1], sine[k], MPFR_RNDN);
            (turned ? mpfr_.add : mpfr_.subtract)(real[k], a, b, MPFR_RNDN);
            mpfr_.multiply(a, imaginary[k - 1], cosine[k], MPFR_RNDN);
            mpfr_.multiply(b, real[k - 1], sine[k], MPFR_RNDN);
            (turned ? mpfr_.subtract : mpfr_.add)(imaginary[k], a, b, MPFR_RNDN);
        }
        mpfr_srcptr term =
            sinePart ? imaginary[static_cast<std::size_t>(n)] : real[static_cast<std::size_t>(n)];
        (sum.termMinus(t) ? mpfr_.subtract : mpfr_.add)(value, value, term, MPFR_RNDN);
    }
    mpfr_.setUnsigned(magnitude, static_cast<unsigned long>(sum.count()), MPFR_RNDN);
}

// Consecutive sets of sine factors share their factors below the lowest one that changed.
void DescriptionEvaluator::additionTheorem(const families::AdditionSum& sum, mpfr_ptr value,
                                           mpfr_ptr magnitude) {
    const int n = sum.arguments();
    const std::vector<mpfr_ptr> x = indexedValues(n);
    std::vector<mpfr_ptr> sine(x.size()), cosine(x.size()), prefix(x.size());
    const bool hyperbolic = sum.family() == families::Family::Hyperbolic;
    for (std::size_t j = 1; j < x.size(); ++j) {
        sine[j] = number();
        cosine[j] = number();
        prefix[j] = number();
        (hyperbolic ? mpfr_.sinhCosh : mpfr_.sinCos)(sine[j], cosine[j], x[j], MPFR_RNDN);
    }
    mpfr_.setZero(value, 1);
    mpfr_.setZero(magnitude, 1);
    std::uint32_t previous = 0;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        const std::uint32_t sines = sum.sineFactors(t);
        // The lowest differing bit gives the first factor to redo: sets 0011 and 0101 differ in
        // 0110, whose lowest bit is 1, so the work starts at factor 2 and prefix[1] is kept. The
        // first term has no predecessor and must fill every prefix from 1.
        const int from = t == 0 ? 1 : std::countr_zero(sines ^ previous) + 1;
        for (int j = from; j <= n; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            // Bit j-1 set means that factor j is a sine, clear that it is a cosine.
            mpfr_srcptr f = (sines >> (j - 1)) & 1 ? sine[k] : cosine[k];
            // prefix[0] is a null pointer, so the first factor is copied and not multiplied in.
            if (j == 1) {
                mpfr_.set(prefix[1], f);
            } else {
                mpfr_.multiply(prefix[k], prefix[k - 1], f, MPFR_RNDN);
            }
        }
        previous = sines;
        mpfr_srcptr term = prefix[static_cast<std::size_t>(n)];
        (sum.termMinus(t) ? mpfr_.subtract : mpfr_.add)(value, value, term, MPFR_RNDN);
        // Unlike in the other two methods, the terms are plain products of either sign, so their
        // absolute values are what adds up.
        mpfr_.abs(scratch_[4], term);
        mpfr_.add(magnitude, magnitude, scratch_[4], MPFR_RNDN);
    }
}
