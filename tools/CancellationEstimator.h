#pragma once

#include <vector>

#include "tools/ExponentialTable.h"
#include "tools/MpfrLibrary.h"
#include "tools/PrintedFormula.h"

// The check's first pass at one point, in double: each node's value and the sum of the
// magnitudes it was made from, whose ratio is the cancellation the MPFR pass must outlast.
// sh and ch of a linear argument come from exponentials as in that pass; the other functions
// from MPFR at 53 bits (the program links no maths library).
class CancellationEstimator {
public:
    struct Estimate {
        double value;
        double magnitude;
    };

    CancellationEstimator(const PrintedFormula& formula, const MpfrLibrary& mpfr,
                          const std::vector<double>& point);
    ~CancellationEstimator();
    CancellationEstimator(const CancellationEstimator&) = delete;
    CancellationEstimator& operator=(const CancellationEstimator&) = delete;

    Estimate estimate(int index);

private:
    // The function's value with its power, and without.
    Estimate function(const PrintedFormula::Node& node);
    Estimate base(const PrintedFormula::Node& node);
    void exponentials(const PrintedFormula::Node& node);
    double exponential(const PrintedFormula::LinearTerm& term);

    const PrintedFormula& formula_;
    const MpfrLibrary& mpfr_;
    const std::vector<double>& point_;
    mpfr_t scratch_;
    ExponentialTable<double> exponentials_;
    ExponentialTable<double> sines_, cosines_;          // of c·xk, by the same keys
    std::vector<PrintedFormula::LinearTerm> previous_;  // the last linear argument
    std::vector<double> plus_, minus_;                  // exp(±(its first k+1 terms)) at k
};
