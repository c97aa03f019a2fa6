#include "tools/IdentityCheck.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include "tools/ExponentialTable.h"
#include "tools/MpfrEvaluator.h"
#include "tools/PrintedFormula.h"

namespace {

using Op = PrintedFormula::Op;

// A value and the sum of the magnitudes it was made from: their ratio is the cancellation.
struct Estimate {
    double value;
    double magnitude;
};

// The first pass, in double. It takes sh and ch of a linear argument from exponentials as
// the MPFR pass does; the other functions come from MPFR at 53 bits (the program links no
// maths library).
class Estimator {
public:
    Estimator(const PrintedFormula& formula, const MpfrLibrary& mpfr,
              const std::vector<double>& point)
        : formula_(formula), mpfr_(mpfr), point_(point), exponentials_(point.size()) {
        mpfr_.init2(scratch_, 53);
    }
    ~Estimator() { mpfr_.clear(scratch_); }
    Estimator(const Estimator&) = delete;
    Estimator& operator=(const Estimator&) = delete;

    Estimate estimate(int index) {
        const PrintedFormula::Node& node = formula_.node(index);
        switch (node.op) {
            case Op::Number: {
                const double v =
                    node.fitsWord
                        ? static_cast<double>(node.word)
                        : std::strtod(std::string(formula_.digits(node)).c_str(), nullptr);
                return {v, v};
            }
            case Op::Variable: {
                const double v = point_[static_cast<std::size_t>(node.variable)];
                return {v, std::fabs(v)};
            }
            case Op::Sum: {
                Estimate e{0, 0};
                for (const PrintedFormula::Operand& o : formula_.operands(node)) {
                    const Estimate operand = estimate(o.node);
                    e.value += o.inverted ? -operand.value : operand.value;
                    e.magnitude += operand.magnitude;
                }
                return e;
            }
            case Op::Product: {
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

private:
    Estimate function(const PrintedFormula::Node& node) {
        const bool linear = node.linearCount > 0 && (node.op == Op::Sh || node.op == Op::Ch);
        const double a = linear ? PrintedFormula::value(formula_.linearArgument(node), point_)
                                : estimate(formula_.operands(node)[0].node).value;
        if (linear &&
            (node.op == Op::Ch || std::fabs(a) >= PrintedFormula::kSmallestExponentialSh)) {
            exponentials(node);
            const std::size_t last = static_cast<std::size_t>(node.linearCount - 1);
            const double v = (plus_[last] + (node.op == Op::Sh ? -minus_[last] : minus_[last])) / 2;
            return {v, std::fabs(v)};
        }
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
            default:
                mpfr_.coth(scratch_, scratch_, MPFR_RNDN);
                break;
        }
        const double v = mpfr_.toDouble(scratch_, MPFR_RNDN);
        return {v, std::fabs(v)};
    }

    void exponentials(const PrintedFormula::Node& node) {
        const std::span<const PrintedFormula::LinearTerm> terms = formula_.linearArgument(node);
        std::size_t same = 0;
        while (same < terms.size() && same < previous_.size() && terms[same] == previous_[same]) {
            ++same;
        }
        previous_.assign(terms.begin(), terms.end());
        plus_.resize(std::max(plus_.size(), terms.size()));
        minus_.resize(plus_.size());
        for (std::size_t k = same; k < terms.size(); ++k) {
            const double up = exponential(terms[k]);
            const double down = exponential(PrintedFormula::opposite(terms[k]));
            plus_[k] = k == 0 ? up : plus_[k - 1] * up;
            minus_[k] = k == 0 ? down : minus_[k - 1] * down;
        }
    }

    double exponential(const PrintedFormula::LinearTerm& term) {
        double& value = exponentials_.find(term);
        if (value == 0) {
            mpfr_.setDouble(scratch_, point_[term.variable], MPFR_RNDN);
            mpfr_.multiplySigned(scratch_, scratch_, term.coefficient, MPFR_RNDN);
            mpfr_.exp(scratch_, scratch_, MPFR_RNDN);
            value = mpfr_.toDouble(scratch_, MPFR_RNDN);
        }
        return value;
    }

    const PrintedFormula& formula_;
    const MpfrLibrary& mpfr_;
    const std::vector<double>& point_;
    mpfr_t scratch_;
    ExponentialTable<double> exponentials_;
    std::vector<PrintedFormula::LinearTerm> previous_;
    std::vector<double> plus_, minus_;
};

constexpr int kMaxThreads = 64;

// ceil(log2(v)) for a finite v >= 1, from its bits.
long ceilLog2(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const long exponent = static_cast<long>((bits >> 52) & 0x7ff) - 1023;
    return exponent + ((bits & ((std::uint64_t{1} << 52) - 1)) != 0 ? 1 : 0);
}

struct PointResult {
    double error = 0;
    long precision = 0;
};

PointResult checkPoint(const PrintedFormula& formula, int rightRoot, int leftRoot,
                       const MpfrLibrary& mpfr, const std::vector<double>& x) {
    PointResult result;
    double cancellation = 1;
    {
        Estimator estimator(formula, mpfr, x);
        const Estimate right = estimator.estimate(rightRoot);
        cancellation = right.magnitude / std::fabs(estimator.estimate(leftRoot).value);
    }
    // The estimate's own rounding, a few units in the last place, is no cancellation.
    cancellation *= 1 - 0x1p-40;
    if (!std::isfinite(cancellation) || cancellation < 1) {
        cancellation = 1;
    }
    result.precision = std::min(128L + 32 + ceilLog2(cancellation), 1L << 16);

    MpfrEvaluator evaluator(formula, mpfr, result.precision, x);
    mpfr_t l, r;
    mpfr.init2(l, result.precision);
    mpfr.init2(r, result.precision);
    evaluator.evaluate(leftRoot, l);
    evaluator.evaluate(rightRoot, r);
    mpfr.subtract(r, r, l, MPFR_RNDN);
    mpfr.divide(r, r, l, MPFR_RNDN);
    mpfr.abs(r, r);
    result.error = mpfr.toDouble(r, MPFR_RNDU);
    if (std::isnan(result.error)) {
        result.error = INFINITY;
    }
    mpfr.clear(l);
    mpfr.clear(r);
    return result;
}

std::uint64_t nextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The function of factor k (1-based) of the left side.
Op factorOp(const commands::Formula& f, std::size_t k) {
    if (f.kind == commands::FormulaKind::Quotient) {
        return f.quotientKind == engine::QuotientKind::Th ? Op::Th : Op::Cth;
    }
    const engine::Kind kind = f.kind == commands::FormulaKind::Product && k <= f.factorKinds.size()
                                  ? f.factorKinds[k - 1]
                                  : f.function;
    return kind == engine::Kind::Sin ? Op::Sh : Op::Ch;
}

std::size_t leftFactors(const commands::Formula& f) {
    if (f.kind == commands::FormulaKind::Quotient) {
        return f.denominator.empty() ? 1 : 2;
    }
    return static_cast<std::size_t>(std::max<long long>(f.factors, 1));
}

// Runs work(p) for every p below count, each in a thread of its own when threaded, and
// rethrows the first failure. The points cost the same, so a thread each ends them all
// together however many cores share them: 16 points on 15 cores take about 16/15 of one,
// where 15 threads taking the points in turn would take two.
template <class Work>
void spread(int count, bool threaded, const MpfrLibrary& mpfr, const Work& work) {
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto worker = [&] {
        try {
            for (int p = next++; p < count; p = next++) {
                work(p);
            }
        } catch (...) {
            if (!failed.exchange(true)) {
                failure = std::current_exception();
            }
        }
        mpfr.freeCache();
    };
    std::vector<std::thread> threads;
    for (int t = 1; threaded && t < std::min(count, kMaxThreads); ++t) {
        threads.emplace_back(worker);
    }
    worker();
    for (std::thread& t : threads) {
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

CheckResult checkIdentity(const commands::Formula& formula, std::string_view rightSide,
                          std::uint64_t seed, int points, const char* mpfrLibrary) {
    CheckResult result;
    const std::optional<MpfrLibrary> mpfr = MpfrLibrary::open(mpfrLibrary, result.unavailable);
    if (!mpfr) {
        return result;
    }
    std::optional<PrintedFormula> tree = PrintedFormula::read(rightSide, result.problem);
    if (!tree) {
        return result;
    }
    // The left side as a product of its functions of the variables, evaluated as themselves.
    const bool power = formula.kind == commands::FormulaKind::Power;
    std::vector<int> factors;
    for (std::size_t k = 1; k <= leftFactors(formula); ++k) {
        factors.push_back(tree->addFunction(factorOp(formula, k), power ? 0 : static_cast<int>(k)));
    }
    const int leftRoot = tree->addProduct(factors);

    std::uint64_t state = seed;
    std::vector<std::vector<double>> x(static_cast<std::size_t>(std::max(points, 0)));
    for (std::vector<double>& point : x) {
        point.assign(PrintedFormula::kMaxVariable + 1, 1.0);
        for (double& v : point) {
            const double u = static_cast<double>(nextRandom(state) >> 11) * 0x1p-53;
            v = (1.0 / 64 + u * (4 - 1.0 / 64)) * ((nextRandom(state) & 1) ? -1 : 1);
        }
    }
    std::vector<PointResult> found(x.size());
    spread(static_cast<int>(x.size()), mpfr->isThreadSafe() != 0, *mpfr, [&](int p) {
        found[static_cast<std::size_t>(p)] =
            checkPoint(*tree, tree->root(), leftRoot, *mpfr, x[static_cast<std::size_t>(p)]);
    });
    for (const PointResult& point : found) {
        result.precision = std::max(result.precision, point.precision);
        result.largestRelativeError = std::max(result.largestRelativeError, point.error);
        ++result.points;
    }
    result.passed = result.largestRelativeError <= kCheckBound;
    return result;
}
