#pragma once

#include <deque>
#include <vector>

#include "tools/ExponentialTable.h"
#include "tools/MpfrLibrary.h"
#include "tools/PrintedFormula.h"

// Evaluates the nodes of a printed formula with MPFR at one point and one precision. sin and
// cos of a linear argument come from the argument summed exactly.
// sh and ch of a linear argument a come from exp(a) and exp(-a), products of the variables'
// exponentials e^(c·xk), each computed once (sh of a small a from a itself). Functions follow one
// another in the printed order and their arguments share their leading terms (x1+x2+x3, x1+x2-x3,
// x1-x2+x3, ...), so each multiplies only from the first term that differs from the previous
// argument's.
class MpfrEvaluator {
public:
    MpfrEvaluator(const PrintedFormula& formula, const MpfrLibrary& mpfr, mpfr_prec_t precision,
                  const std::vector<double>& point);
    ~MpfrEvaluator();
    MpfrEvaluator(const MpfrEvaluator&) = delete;
    MpfrEvaluator& operator=(const MpfrEvaluator&) = delete;

    void evaluate(int index, mpfr_ptr out) { evaluate(index, out, 0); }

private:
    struct Value {
        mpfr_t value;
    };

    static bool fromExponentials(const PrintedFormula::Node& node) {
        return node.linearCount > 0 &&
               (node.op == PrintedFormula::Op::Sh || node.op == PrintedFormula::Op::Ch);
    }
    bool smallSh(const PrintedFormula::Node& node) const;
    mpfr_ptr make();
    mpfr_ptr scratch(std::vector<mpfr_ptr>& values, std::size_t depth);
    void evaluate(int index, mpfr_ptr out, std::size_t depth);
    // The function's value with its power, and without.
    void function(const PrintedFormula::Node& node, mpfr_ptr out, std::size_t depth);
    void base(const PrintedFormula::Node& node, mpfr_ptr out, std::size_t depth);
    // exp(argument) and exp(-argument) into plus_.back() and minus_.back() of its length.
    void exponentials(const PrintedFormula::Node& node);
    mpfr_srcptr exponential(const PrintedFormula::LinearTerm& term);

    const PrintedFormula& formula_;
    const MpfrLibrary& mpfr_;
    mpfr_prec_t precision_;
    const std::vector<double>& point_;
    // A deque: the values stay where they are while more are made.
    std::deque<Value> values_;
    std::vector<mpfr_ptr> scratch_, sums_;  // one each per depth of the tree
    ExponentialTable<mpfr_ptr> exponentials_;
    ExponentialTable<mpfr_ptr> sines_, cosines_;        // of c·xk, by the same keys
    std::vector<PrintedFormula::LinearTerm> previous_;  // the last linear argument
    // exp(±(its first k+1 terms)) at k
    std::vector<mpfr_ptr> plus_, minus_;
};
