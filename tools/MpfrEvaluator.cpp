/*
 * Computes the value of a formula's tree at one point with MPFR, recursing from a node to its
 * operands. Temporaries are kept per depth of the recursion and reused by siblings, while values
 * of single linear terms are kept for the evaluator's whole life. Linear arguments take shorter
 * routes through shared exponentials, stored sines and cosines or an exact sum; other arguments
 * are evaluated as trees first. The stored values hold for one point and one precision, so another
 * point needs another evaluator.
 */
#include "tools/MpfrEvaluator.h"

#include <cmath>

using Op = PrintedFormula::Op;

// The formula, library and point are held by reference and must outlive the evaluator. The tables
// are sized by the point, whose index is the variable's number.
MpfrEvaluator::MpfrEvaluator(const PrintedFormula& formula, const MpfrLibrary& mpfr,
                             mpfr_prec_t precision, const std::vector<double>& point)
    : formula_(formula),
      mpfr_(mpfr),
      precision_(precision),
      point_(point),
      exponentials_(point.size()),
      sines_(point.size()),
      cosines_(point.size()) {}

// values_ owns every number made; the pointers in the tables and scratch vectors only borrow, so
// each is cleared once, here.
MpfrEvaluator::~MpfrEvaluator() {
    for (Value& v : values_) {
        mpfr_.clear(v.value);
    }
}

// A new MPFR value is NaN until set, so the caller has to assign it before reading it.
mpfr_ptr MpfrEvaluator::make() {
    mpfr_.init2(values_.emplace_back().value, precision_);
    return values_.back().value;
}

// A node at some depth keeps its intermediate here while its operands use depth + 1 and beyond.
// Using the same depth for an operand would overwrite the value being built.
mpfr_ptr MpfrEvaluator::scratch(std::vector<mpfr_ptr>& values, std::size_t depth) {
    while (values.size() <= depth) {
        values.push_back(make());
    }
    return values[depth];
}

void MpfrEvaluator::evaluate(int index, mpfr_ptr out, std::size_t depth) {
    const PrintedFormula::Node& node = formula_.node(index);
    switch (node.op) {
        case Op::Number:
            // A number beyond 64 bits is converted from its stored decimal digits, so it is
            // rounded just once, to the working precision.
            if (node.fitsWord) {
                mpfr_.setUnsigned(out, node.word, MPFR_RNDN);
            } else {
                mpfr_.setString(out, std::string(formula_.digits(node)).c_str(), 10, MPFR_RNDN);
            }
            return;
        case Op::Variable:
            mpfr_.setDouble(out, point_[static_cast<std::size_t>(node.variable)], MPFR_RNDN);
            return;
        case Op::Sum: {
            // Terms ±sh(a) and ±ch(a) add ±(exp(a) ∓ exp(-a)) into a sum of their own, halved
            // once at the end.
            mpfr_.setZero(out, 1);
            mpfr_ptr doubled = nullptr;
            for (const PrintedFormula::Operand& o : formula_.operands(node)) {
                const PrintedFormula::Node& term = formula_.node(o.node);
                // A power needs the finished function value before it is raised, and a small sh
                // would lose bits in the subtraction, so both go through evaluate instead.
                if (fromExponentials(term) && term.exponent == 1 && !smallSh(term)) {
                    if (!doubled) {
                        doubled = scratch(sums_, depth);
                        mpfr_.setZero(doubled, 1);
                    }
                    exponentials(term);
                    // exp(-a) has the term's own sign for ch and the opposite one for sh: -sh(a)
                    // subtracts exp(a) and adds exp(-a), while -ch(a) subtracts both.
                    const std::size_t last = static_cast<std::size_t>(term.linearCount - 1);
                    (o.inverted ? mpfr_.subtract : mpfr_.add)(doubled, doubled, plus_[last],
                                                              MPFR_RNDN);
                    (o.inverted != (term.op == Op::Ch) ? mpfr_.add : mpfr_.subtract)(
                        doubled, doubled, minus_[last], MPFR_RNDN);
                    continue;
                }
                mpfr_ptr value = scratch(scratch_, depth);
                evaluate(o.node, value, depth + 1);
                (o.inverted ? mpfr_.subtract : mpfr_.add)(out, out, value, MPFR_RNDN);
            }
            if (doubled) {
                mpfr_.divideByPowerOfTwo(doubled, doubled, 1, MPFR_RNDN);
                mpfr_.add(out, out, doubled, MPFR_RNDN);
            }
            return;
        }
        case Op::Product:
            // Starting from 1 makes a product of no factors 1; an inverted operand divides.
            mpfr_.setUnsigned(out, 1, MPFR_RNDN);
            for (const PrintedFormula::Operand& o : formula_.operands(node)) {
                mpfr_ptr value = scratch(scratch_, depth);
                evaluate(o.node, value, depth + 1);
                (o.inverted ? mpfr_.divide : mpfr_.multiply)(out, out, value, MPFR_RNDN);
            }
            return;
        default:
            function(node, out, depth);
            return;
    }
}

// exp(a) and exp(-a) are both close to 1 for a small a: at a = 2^-10 they differ by about 2^-9,
// and some nine leading bits would cancel. The argument in double only chooses the route, so its
// rounding does not enter the value.
bool MpfrEvaluator::smallSh(const PrintedFormula::Node& node) const {
    return node.op == Op::Sh && node.linearCount > 0 &&
           std::fabs(PrintedFormula::value(formula_.linearArgument(node), point_)) <
               PrintedFormula::kSmallestExponentialSh;
}

void MpfrEvaluator::function(const PrintedFormula::Node& node, mpfr_ptr out, std::size_t depth) {
    base(node, out, depth);
    if (node.exponent != 1) {
        mpfr_.powerUnsigned(out, out, node.exponent, MPFR_RNDN);
    }
}

// The routes are tried from the most specific: a stored sine or cosine, an exactly summed
// argument, the exponentials, then the argument as a tree. The order matters, because a small sh
// also satisfies fromExponentials.
void MpfrEvaluator::base(const PrintedFormula::Node& node, mpfr_ptr out, std::size_t depth) {
    const bool circular = node.op == Op::Sin || node.op == Op::Cos;
    if (circular && node.linearCount == 1) {
        // An addition theorem's factors: the sine and cosine of each variable, made once.
        const PrintedFormula::LinearTerm& term = formula_.linearArgument(node)[0];
        // The slot is a reference and stays null until its first use. Filling it through make
        // touches values_ alone, so the reference holds.
        mpfr_ptr& value = (node.op == Op::Sin ? sines_ : cosines_).find(term);
        if (!value) {
            value = make();
            mpfr_.setDouble(value, point_[term.variable], MPFR_RNDN);
            mpfr_.multiplySigned(value, value, term.coefficient, MPFR_RNDN);
            (node.op == Op::Sin ? mpfr_.sin : mpfr_.cos)(value, value, MPFR_RNDN);
        }
        mpfr_.set(out, value);
        return;
    }
    if (smallSh(node) || (circular && node.linearCount > 0)) {
        // a = Σ c·xk exactly: the variables lie within 2^-6 and 4, the coefficients below 2^15.
        mpfr_ptr argument = scratch(scratch_, depth);
        // Depth + 1 is free for the terms because a linear argument evaluates no operands.
        mpfr_ptr term = scratch(scratch_, depth + 1);
        mpfr_.setZero(argument, 1);
        for (const PrintedFormula::LinearTerm& t : formula_.linearArgument(node)) {
            mpfr_.setDouble(term, point_[t.variable], MPFR_RNDN);
            mpfr_.multiplySigned(term, term, t.coefficient, MPFR_RNDN);
            mpfr_.add(argument, argument, term, MPFR_RNDN);
        }
        (node.op == Op::Sin   ? mpfr_.sin
         : node.op == Op::Cos ? mpfr_.cos
                              : mpfr_.sinh)(out, argument, MPFR_RNDN);
        return;
    }
    if (fromExponentials(node)) {
        // Must come directly before plus_ and minus_ are read, since they hold the latest argument
        // only.
        exponentials(node);
        const std::size_t last = static_cast<std::size_t>(node.linearCount - 1);
        (node.op == Op::Sh ? mpfr_.subtract : mpfr_.add)(out, plus_[last], minus_[last], MPFR_RNDN);
        mpfr_.divideByPowerOfTwo(out, out, 1, MPFR_RNDN);
        return;
    }
    // What remains has a single operand, the argument's tree. The default case below is cth.
    mpfr_ptr argument = scratch(scratch_, depth);
    evaluate(formula_.operands(node)[0].node, argument, depth + 1);
    switch (node.op) {
        case Op::Sh:
            mpfr_.sinh(out, argument, MPFR_RNDN);
            return;
        case Op::Ch:
            mpfr_.cosh(out, argument, MPFR_RNDN);
            return;
        case Op::Th:
            mpfr_.tanh(out, argument, MPFR_RNDN);
            return;
        case Op::Sin:
            mpfr_.sin(out, argument, MPFR_RNDN);
            return;
        case Op::Cos:
            mpfr_.cos(out, argument, MPFR_RNDN);
            return;
        case Op::Tg:
            mpfr_.tan(out, argument, MPFR_RNDN);
            return;
        case Op::Ctg:
            mpfr_.cot(out, argument, MPFR_RNDN);
            return;
        default:
            mpfr_.coth(out, argument, MPFR_RNDN);
            return;
    }
}

void MpfrEvaluator::exponentials(const PrintedFormula::Node& node) {
    const std::span<const PrintedFormula::LinearTerm> terms = formula_.linearArgument(node);
    std::size_t same = 0;
    // Counts the leading terms shared with the previous argument. After x1+x2+x3, the argument
    // x1+x2-x3 shares two, so only the products at index 2 are made again.
    while (same < terms.size() && same < previous_.size() && terms[same] == previous_[same]) {
        ++same;
    }
    if (same == terms.size() && same == previous_.size()) {
        return;
    }
    // When the new argument is a mere beginning of the old one, nothing is multiplied. Shortening
    // previous_ marks the later products as outdated, so a longer argument makes them anew.
    previous_.assign(terms.begin(), terms.end());
    // These grow to the longest argument and do not shrink, which is why readers index them by
    // linearCount - 1.
    while (plus_.size() < terms.size()) {
        plus_.push_back(make());
        minus_.push_back(make());
    }
    for (std::size_t k = same; k < terms.size(); ++k) {
        mpfr_srcptr up = exponential(terms[k]);
        // up stays valid while this call may create another value, because the deque does not move
        // its elements.
        mpfr_srcptr down = exponential(PrintedFormula::opposite(terms[k]));
        if (k == 0) {
            mpfr_.set(plus_[0], up);
            mpfr_.set(minus_[0], down);
        } else {
            mpfr_.multiply(plus_[k], plus_[k - 1], up, MPFR_RNDN);
            mpfr_.multiply(minus_[k], minus_[k - 1], down, MPFR_RNDN);
        }
    }
}

// Each pair of coefficient and variable is exponentiated once per evaluator, however many
// arguments contain it.
mpfr_srcptr MpfrEvaluator::exponential(const PrintedFormula::LinearTerm& term) {
    mpfr_ptr& value = exponentials_.find(term);
    if (!value) {
        // c·x is exact: a double's 53 bits times at most 16 bits, below every precision used.
        value = make();
        mpfr_.setDouble(value, point_[term.variable], MPFR_RNDN);
        mpfr_.multiplySigned(value, value, term.coefficient, MPFR_RNDN);
        mpfr_.exp(value, value, MPFR_RNDN);
    }
    return value;
}
