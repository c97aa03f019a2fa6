/*
 * Times the builders of trigonometric and hyperbolic identities together with the production of
 * their terms. Each benchmark wraps one builder call in a lambda and gives it to buildAndWalk,
 * which calls it anew on every pass, walks the resulting sums by index and reports the term count
 * and the time per term.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "families/Builders.h"
#include "families/Sum.h"

namespace {

using families::Built;
using families::Function;

// What a format writer costs before it writes a byte: the builder, then every term made once.
template <typename Build>
void buildAndWalk(benchmark::State& state, Build build) {
    std::uint64_t terms = 0;
    // One object is refilled for every term of every pass, so constructing a Term is not part of
    // the cost.
    families::Term term;
    for (auto _ : state) {
        // Has to stay alive for the whole walk, since identity below is a reference reached
        // through it. Its destruction falls within the timed pass.
        const Built built = build();
        const families::Identity& identity = *built.identity;
        terms = identity.sum->count();
        for (std::uint64_t t = 0; t < terms; ++t) {
            identity.sum->term(t, term);
            benchmark::DoNotOptimize(term.factors.data());
        }
        // This second sum is optional. Its terms add to the time but not to the count, so
        // ns_per_term is then the whole cost spread over the terms of the first sum.
        if (identity.over) {
            for (std::uint64_t t = 0; t < identity.over->count(); ++t) {
                identity.over->term(t, term);
                benchmark::DoNotOptimize(term.factors.data());
            }
        }
    }
    state.counters["terms"] = static_cast<double>(terms);
    // The flags multiply the count by the iterations, divide by the elapsed time and invert the
    // result, which leaves seconds per term. With 1000 terms and 10 passes in 1 ms, that is 10,000
    // / 0.001 s = 10,000,000 per second, inverted to 1e-7 s, or 100 ns.
    state.counters["ns_per_term"] = benchmark::Counter(
        static_cast<double>(terms),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Product(benchmark::State& state, Function f) {
    buildAndWalk(state, [f] { return families::productIdentity(f, 16); });
}
BENCHMARK_CAPTURE(BM_Product, sin16, Function::Sin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Product, cos16, Function::Cos)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Product, sh16, Function::Sh)->Unit(benchmark::kMicrosecond);

void BM_ProductMixed(benchmark::State& state) {
    std::vector<Function> factors;
    for (int j = 0; j < 16; ++j) {
        // Even positions take Sin and odd ones Cos, eight of each, filled before timing starts.
        factors.push_back(j % 2 == 0 ? Function::Sin : Function::Cos);
    }
    // Capturing by reference is enough because buildAndWalk finishes before factors goes out of
    // scope.
    buildAndWalk(state, [&factors] { return families::productIdentity(factors); });
}
BENCHMARK(BM_ProductMixed)->Unit(benchmark::kMicrosecond);

void BM_Power(benchmark::State& state, Function f) {
    buildAndWalk(state, [f] { return families::powerIdentity(f, 64); });
}
BENCHMARK_CAPTURE(BM_Power, sin64, Function::Sin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Power, cos64, Function::Cos)->Unit(benchmark::kMicrosecond);

void BM_Quotient(benchmark::State& state, Function f) {
    buildAndWalk(state, [f] { return families::quotientIdentity(f, 2); });
}
BENCHMARK_CAPTURE(BM_Quotient, tg2, Function::Tg)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Quotient, ctg2, Function::Ctg)->Unit(benchmark::kMicrosecond);

void BM_Expansion(benchmark::State& state, Function f) {
    buildAndWalk(state, [f] { return families::expansionIdentity(f, 16); });
}
BENCHMARK_CAPTURE(BM_Expansion, sin16, Function::Sin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Expansion, cos16, Function::Cos)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Expansion, ch16, Function::Ch)->Unit(benchmark::kMicrosecond);

void BM_MultipleAngle(benchmark::State& state, Function f) {
    // The builder runs when the lambda is called, not here, so its cost lands inside the timed
    // loop.
    buildAndWalk(state, [f] { return families::multipleAngleIdentity(f, 64); });
}
BENCHMARK_CAPTURE(BM_MultipleAngle, cos64, Function::Cos)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MultipleAngle, sin64, Function::Sin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MultipleAngle, sh64, Function::Sh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
