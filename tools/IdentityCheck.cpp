/*
 * Checks an identity numerically by evaluating both sides at random points and comparing them. The
 * right side is parsed into a tree, the left side is appended to that same tree as a second root,
 * and the points are drawn from the seed before a thread starts. Each point then takes two passes:
 * an estimate in double chooses a precision, and MPFR evaluates both roots with it. The workers
 * share the finished tree and write to separate result slots, which are folded into maxima once
 * the threads are joined.
 */
#include "tools/IdentityCheck.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "families/Identity.h"
#include "tools/CancellationEstimator.h"
#include "tools/MpfrEvaluator.h"
#include "tools/PrintedFormula.h"

namespace {

using Op = PrintedFormula::Op;

// The calling thread counts towards this, so at most 63 threads are started beside it.
constexpr int kMaxThreads = 64;

// ceil(log2(v)) for a finite v >= 1, from its bits.
long ceilLog2(double v) {
    // A double holds 52 fraction bits below 11 exponent bits biased by 1023. A nonzero fraction
    // puts v above its power of two and rounds up: 8 gives 3, while 5 = 1.25 * 2^2 gives 2 + 1 =
    // 3.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const long exponent = static_cast<long>((bits >> 52) & 0x7ff) - 1023;
    return exponent + ((bits & ((std::uint64_t{1} << 52) - 1)) != 0 ? 1 : 0);
}

struct PointResult {
    double error = 0;
    long precision = 0;
};

// The ratio of the right side's magnitude to the left side's value tells how many leading bits
// cancel, and that many are added to the working precision. The estimator has a scope of its own,
// so it is gone before the MPFR values are made.
PointResult checkPoint(const PrintedFormula& formula, int rightRoot, int leftRoot,
                       const MpfrLibrary& mpfr, const std::vector<double>& x) {
    PointResult result;
    double cancellation = 1;
    {
        CancellationEstimator estimator(formula, mpfr, x);
        const CancellationEstimator::Estimate right = estimator.estimate(rightRoot);
        cancellation = right.magnitude / std::fabs(estimator.estimate(leftRoot).value);
    }
    // The estimate's own rounding, a few units in the last place, is no cancellation.
    cancellation *= 1 - 0x1p-40;
    // ceilLog2 needs a finite argument of at least 1. A ratio that is infinite or NaN, as after a
    // left estimate of zero, falls back to no cancellation.
    if (!std::isfinite(cancellation) || cancellation < 1) {
        cancellation = 1;
    }
    // 128 bits to keep, 32 to spare and the bits lost: a cancellation of 1000 has ceilLog2 10 and
    // gives 170 bits.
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
    // The value is not negative here, so rounding up keeps the reported error from falling below
    // the computed one.
    result.error = mpfr.toDouble(r, MPFR_RNDU);
    // std::max in checkIdentity would drop a NaN, since comparisons with it are false, and the
    // point would vanish from the result. Infinity fails the bound instead.
    if (std::isnan(result.error)) {
        result.error = INFINITY;
    }
    mpfr.clear(l);
    mpfr.clear(r);
    return result;
}

// The SplitMix64 step: the state moves by a fixed amount and the output is a mix of it, so a seed
// repeats the same points on every run.
std::uint64_t nextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The function of factor k (1-based) of the left side.
Op factorOp(const formulas::Formula& f, std::size_t k) {
    // Both factors of a quotient have the same function. Further down, factorKinds counts only for
    // a product and only as far as it reaches; past its end f.function applies.
    if (f.kind == formulas::FormulaKind::Quotient) {
        return f.quotientKind == engine::QuotientKind::Th ? Op::Th : Op::Cth;
    }
    const engine::HyperbolicFunction kind =
        f.kind == formulas::FormulaKind::Product && k <= f.factorKinds.size() ? f.factorKinds[k - 1]
                                                                              : f.function;
    return kind == engine::HyperbolicFunction::Sh ? Op::Sh : Op::Ch;
}

// The left side of a formula of the families, each factor a function of its argument's tree.
int describedLeftSide(const families::Identity& identity, PrintedFormula& tree) {
    // Indexed by the integer value of factor.function, so the order here has to follow that
    // enumeration.
    constexpr Op kOps[] = {Op::Sh, Op::Ch, Op::Th, Op::Cth, Op::Sin, Op::Cos, Op::Tg, Op::Ctg};
    std::vector<int> factors;
    for (const families::Factor& factor : identity.left) {
        const families::Argument& a = factor.argument;
        std::vector<PrintedFormula::LinearTerm> argument;
        // A multiple of x is one term on variable 0, otherwise each variable present adds a term
        // of coefficient 1 or -1: x1-x2 becomes {1, 1}, {-1, 2}.
        if (a.isMultipleOfX()) {
            argument.push_back({static_cast<std::int16_t>(a.multiple), 0});
        }
        for (int k = 1; k <= identity.variables; ++k) {
            if (a.hasVariable(k)) {
                argument.push_back({static_cast<std::int16_t>(a.minusBefore(k) ? -1 : 1),
                                    static_cast<std::uint8_t>(k)});
            }
        }
        factors.push_back(
            tree.addFactor(kOps[static_cast<int>(factor.function)], argument, factor.exponent));
    }
    return tree.addProduct(factors);
}

std::size_t leftFactors(const formulas::Formula& f) {
    if (f.kind == formulas::FormulaKind::Quotient) {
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
    // The shared counter hands out each index once, whatever the number of workers.
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto worker = [&] {
        try {
            for (int p = next++; p < count; p = next++) {
                work(p);
            }
        } catch (...) {
            // Only the first thread to fail gets false from the exchange, so failure has a single
            // writer. The others go on with the remaining points.
            if (!failed.exchange(true)) {
                failure = std::current_exception();
            }
        }
        // MPFR built for threads keeps its caches per thread, so each worker has to free its own
        // before it ends, after a failure too.
        mpfr.freeCache();
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because the caller works as well: 16 points start 15 threads. Without
    // threading it does all the points alone.
    for (int t = 1; threaded && t < std::min(count, kMaxThreads); ++t) {
        try {
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            break;  // no more threads: those there are take the rest
        }
    }
    worker();
    // The workers use this function's locals by reference, so they must be joined before it
    // returns or reads failure.
    for (std::thread& t : threads) {
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

CheckResult checkIdentity(const formulas::Formula& formula, std::string_view rightSide,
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
    int leftRoot = 0;
    if (formula.identity) {
        leftRoot = describedLeftSide(*formula.identity, *tree);
    } else {
        // In a power every factor is a function of variable 0, the plain x; otherwise factor k
        // takes variable k.
        const bool power = formula.kind == formulas::FormulaKind::Power;
        std::vector<int> factors;
        for (std::size_t k = 1; k <= leftFactors(formula); ++k) {
            factors.push_back(
                tree->addFunction(factorOp(formula, k), power ? 0 : static_cast<int>(k)));
        }
        leftRoot = tree->addProduct(factors);
    }

    std::uint64_t state = seed;
    std::vector<std::vector<double>> x(static_cast<std::size_t>(std::max(points, 0)));
    for (std::vector<double>& point : x) {
        // The index is the variable's number, so each slot is filled whether or not the formula
        // uses it.
        point.assign(PrintedFormula::kMaxVariable + 1, 1.0);
        for (double& v : point) {
            // The top 53 bits give u in [0, 1), and u = 0.5 gives a magnitude of 2.0078125. The
            // sign comes from a second draw. Keeping 1/64 away from zero matters because the left
            // side, which may hold sh of one variable, is the divisor of the error.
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
