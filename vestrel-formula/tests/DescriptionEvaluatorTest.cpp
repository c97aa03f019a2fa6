#include "vestrel-formula/DescriptionEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "families/AdditionSum.h"
#include "families/ProductSum.h"

// The ways of their own that the evaluator takes for products and addition theorems, against
// its walk over the same terms: a sum that hides its type is walked term by term, each
// function from MPFR's own.

namespace {

using families::Function;

// The sum's terms under a type the evaluator does not know.
class HiddenSum final : public families::Sum {
public:
    explicit HiddenSum(const families::Sum& sum) : sum_(sum) {}
    std::uint64_t count() const override { return sum_.count(); }
    void term(std::uint64_t index, families::Term& out) const override { sum_.term(index, out); }

private:
    const families::Sum& sum_;
};

// x1 … x16 at ±[1/64, 4], some of their sums and differences near zero.
DescriptionEvaluator::Point pointOf(std::uint64_t seed) {
    DescriptionEvaluator::Point point;
    for (int k = 1; k <= 16; ++k) {
        const double u = std::fmod(static_cast<double>(seed * 7919 + k * 104729) * 0.618034, 1.0);
        const double v = (1.0 / 64 + u * (4 - 1.0 / 64)) * ((seed + k) % 3 == 0 ? -1 : 1);
        point.emplace_back(families::Variable::indexed(k), v);
    }
    std::sort(point.begin(), point.end());
    return point;
}

struct SumValues {
    double relativeDifference;  // of the values, to the walk's magnitude
    double magnitudeRatio;      // the fast way's magnitude over the walk's
};

SumValues compareWays(const families::Sum& sum, std::uint64_t seed) {
    std::string problem;
    const std::optional<MpfrLibrary> mpfr = MpfrLibrary::open(MpfrLibrary::kName, problem);
    EXPECT_TRUE(mpfr) << problem;
    if (!mpfr) {
        return {INFINITY, 0};
    }
    DescriptionEvaluator evaluator(*mpfr, 256, pointOf(seed));
    mpfr_ptr fast = evaluator.number();
    mpfr_ptr fastMagnitude = evaluator.number();
    mpfr_ptr walked = evaluator.number();
    mpfr_ptr walkedMagnitude = evaluator.number();
    evaluator.sum(sum, fast, fastMagnitude);
    evaluator.sum(HiddenSum(sum), walked, walkedMagnitude);
    mpfr->subtract(fast, fast, walked, MPFR_RNDN);
    mpfr->divide(fast, fast, walkedMagnitude, MPFR_RNDN);
    mpfr->abs(fast, fast);
    mpfr->divide(fastMagnitude, fastMagnitude, walkedMagnitude, MPFR_RNDN);
    return {mpfr->toDouble(fast, MPFR_RNDU), mpfr->toDouble(fastMagnitude, MPFR_RNDD)};
}

// Factor j of the pattern's products is the sine where bit j-1 is set.
std::vector<Function> factorsOf(families::Family family, int n, std::uint32_t pattern) {
    std::vector<Function> factors;
    for (int j = 0; j < n; ++j) {
        factors.push_back((pattern >> j) & 1 ? families::sineOf(family)
                                             : families::cosineOf(family));
    }
    return factors;
}

// The fast way's value is the walk's to far below 2^-200 of the magnitudes, and the magnitude
// it reports, from which the check chooses its precision, is never below the walk's.
void expectTheWaysAgree(const families::Sum& sum, const std::string& name) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const SumValues v = compareWays(sum, seed);
        EXPECT_LT(v.relativeDifference, 1e-65) << name << " seed " << seed;
        EXPECT_GE(v.magnitudeRatio, 1 - 1e-15) << name << " seed " << seed;
    }
}

TEST(DescriptionEvaluator, AProductsWayAgreesWithTheWalkOverItsTerms) {
    for (const families::Family family :
         {families::Family::Hyperbolic, families::Family::Circular}) {
        for (const int n : {1, 2, 3, 5, 9}) {
            for (const std::uint32_t pattern : {0u, 0x1ffu, 0x16bu, 0x0a5u, 0x002u}) {
                const families::ProductSum sum(factorsOf(family, n, pattern));
                expectTheWaysAgree(sum, std::to_string(static_cast<int>(family)) + " n " +
                                            std::to_string(n) + " pattern " +
                                            std::to_string(pattern));
            }
        }
    }
}

TEST(DescriptionEvaluator, AnAdditionTheoremsWayAgreesWithTheWalkOverItsTerms) {
    for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
        for (const int n : {1, 2, 3, 6, 9}) {
            const families::AdditionSum sum(f, n);
            expectTheWaysAgree(sum,
                               std::string(families::functionName(f)) + " " + std::to_string(n));
        }
    }
}

}  // namespace
