#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "families/Identity.h"
#include "vestrel-formula/MpfrLibrary.h"

namespace families {
class Sum;
class ProductSum;
class AdditionSum;
}  // namespace families

// Both sides of a families description at one point and one precision, with MPFR, and the
// magnitudes the right side adds up. The large sums go by ways of their own, each term from
// values made once per point: a product's sh and ch of x1 ± x2 ± … ± xn from exp(±xj), and
// its sin and cos from cos xj ± i·sin xj, multiplied from the first sign that changed since
// the previous term; an addition theorem's products of sin xj and cos xj (sh and ch) from the
// first factor that changed. Any other sum is walked term by term.
class DescriptionEvaluator {
public:
    // The value of each variable, in variable order; a variable the point does not give is NaN,
    // so that an identity that needs one fails its check.
    using Point = std::vector<std::pair<families::Variable, double>>;

    DescriptionEvaluator(const MpfrLibrary& mpfr, mpfr_prec_t precision, Point point);
    ~DescriptionEvaluator();
    DescriptionEvaluator(const DescriptionEvaluator&) = delete;
    DescriptionEvaluator& operator=(const DescriptionEvaluator&) = delete;

    // A number at the evaluator's precision, cleared with it.
    mpfr_ptr number();

    // The left side, and the sum of the magnitudes of its terms (its own magnitude when it is a
    // product).
    void leftSide(const families::Identity& identity, mpfr_ptr out, mpfr_ptr magnitude);
    // The right side into out. Returns how many times the rounding of its terms exceeds that of
    // the value left (the left side's): the sum of the magnitudes the right side adds up over
    // |left|, and for a quotient that of its denominator over the denominator's value too.
    double rightSide(const families::Identity& identity, mpfr_srcptr left, mpfr_ptr out);

    struct Comparison {
        double relativeError = 0;  // |right - left| / |left|, infinite for NaN
        double cancellation = 1;   // what rightSide returns
    };
    Comparison compareSides(const families::Identity& identity);

    // The sum into value, and into magnitude the sum of the magnitudes it was added up from.
    void sum(const families::Sum& sum, mpfr_ptr value, mpfr_ptr magnitude);

private:
    double variableValue(const families::Variable& variable) const;
    void integer(const families::Integer& value, mpfr_ptr out);
    void rational(const families::Rational& value, mpfr_ptr out);
    void multiplyByPowers(const std::vector<families::Power>& powers, mpfr_ptr out);
    void polynomial(const families::Polynomial& polynomial, mpfr_ptr out);
    void function(families::Function function, mpfr_ptr out, mpfr_srcptr argument);
    // The factor's function of its argument, before its exponent; kept for the walk's terms.
    mpfr_srcptr factorBase(const families::Factor& factor);
    void factor(const families::Factor& factor, mpfr_ptr out);
    void term(const families::Term& term, mpfr_ptr out);
    void walk(const families::Sum& sum, mpfr_ptr value, mpfr_ptr magnitude);
    void hyperbolicProduct(const families::ProductSum& sum, mpfr_ptr value, mpfr_ptr magnitude);
    void circularProduct(const families::ProductSum& sum, mpfr_ptr value, mpfr_ptr magnitude);
    void additionTheorem(const families::AdditionSum& sum, mpfr_ptr value, mpfr_ptr magnitude);
    // x1 … xn at the point.
    std::vector<mpfr_ptr> indexedValues(int n);

    struct Number {
        mpfr_t value;
    };
    struct KnownFactor {
        families::Function function;
        families::Argument argument;
        mpfr_ptr value;
    };

    const MpfrLibrary& mpfr_;
    mpfr_prec_t precision_;
    Point point_;
    std::deque<Number> numbers_;  // a deque: the numbers stay where they are while more come
    mpfr_ptr scratch_[6];         // [5] holds 1 where a product of exponentials needs it
    std::vector<KnownFactor> known_;
};
