/*
 * Times the text engine's expansion of sh and ch products, its display naming and its power
 * reduction, with slower counterparts run on the same inputs for comparison. The naming and
 * reduction benchmarks expand their input once before the timed loop and pass it through a
 * function fixed as a template argument, so the variants differ only in that function. The
 * expansion and whole-chain benchmarks do the expansion inside the loop. Each run ends by handing
 * a byte count to reportPerByte, outside the timing.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/PerByte.h"
#include "engine/PowerReduction.h"
#include "engine/ProductExpansion.h"
#include "engine/Rules.h"
#include "engine/reference/ReferenceExpansion.h"
#include "engine/reference/ReferenceNames.h"
#include "engine/reference/ReferenceReduction.h"

namespace {

using engine::HyperbolicFunction;

// The expansion of n factors, per byte it writes.
void BM_ExpandProduct(benchmark::State& state, HyperbolicFunction kind, int n) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::expandProduct(kind, n);
        // Overwritten on each pass, not summed: the count stands for one expansion, whatever
        // number of iterations the library chooses.
        bytes = text.size();
        // Marks the result as used, so the compiler cannot drop the work that made it.
        benchmark::DoNotOptimize(text.data());
    }
    reportPerByte(state, bytes);
}
// sh11 is only the label, giving the name BM_ExpandProduct/sh11; the values after it are passed on
// as kind and n.
BENCHMARK_CAPTURE(BM_ExpandProduct, sh11, HyperbolicFunction::Sh, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExpandProduct, ch11, HyperbolicFunction::Ch, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExpandProduct, sh12, HyperbolicFunction::Sh, 12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExpandProduct, ch12, HyperbolicFunction::Ch, 12)
    ->Unit(benchmark::kMicrosecond);

// The rewriting the direct writer stands in for, for scale.
void BM_ExpandProductReference(benchmark::State& state, HyperbolicFunction kind, int n) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::reference::expandProduct(kind, n);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    reportPerByte(state, bytes);
}
BENCHMARK_CAPTURE(BM_ExpandProductReference, sh11, HyperbolicFunction::Sh, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExpandProductReference, sh12, HyperbolicFunction::Sh, 12)
    ->Unit(benchmark::kMicrosecond);

// Display names of the real 11-factor product, per byte read.
template <std::string (*names)(std::string_view)>
void namesOfProduct(benchmark::State& state, HyperbolicFunction kind, int n) {
    // The input comes from the direct writer for the reference run too, so both read identical
    // text.
    const std::string expanded = engine::expandProduct(kind, n);
    for (auto _ : state) {
        std::string text = names(expanded);
        benchmark::DoNotOptimize(text.data());
    }
    // Divides by the input's length, so variants stay comparable even if their outputs differ in
    // size.
    reportPerByte(state, expanded.size());
}
void BM_ToDisplayNames(benchmark::State& state, HyperbolicFunction kind, int n) {
    namesOfProduct<engine::toDisplayNames>(state, kind, n);
}
void BM_ToDisplayNamesReference(benchmark::State& state, HyperbolicFunction kind, int n) {
    namesOfProduct<engine::reference::toDisplayNames>(state, kind, n);
}
BENCHMARK_CAPTURE(BM_ToDisplayNames, sh11, HyperbolicFunction::Sh, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToDisplayNames, ch11, HyperbolicFunction::Ch, 11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToDisplayNamesReference, sh11, HyperbolicFunction::Sh, 11)
    ->Unit(benchmark::kMicrosecond);

// The power reduction of the real 12-factor expansion, per expanded byte: what the power
// commands do after the expansion.
template <std::string (*reduce)(std::string_view)>
void reductionOfExpansion(benchmark::State& state, HyperbolicFunction kind, int n) {
    const std::string expanded = engine::expandProduct(kind, n);
    for (auto _ : state) {
        std::string text = reduce(expanded);
        benchmark::DoNotOptimize(text.data());
    }
    reportPerByte(state, expanded.size());
}
void BM_ReducePower(benchmark::State& state, HyperbolicFunction kind, int n) {
    reductionOfExpansion<engine::reducePower>(state, kind, n);
}
void BM_ReducePowerReference(benchmark::State& state, HyperbolicFunction kind, int n) {
    reductionOfExpansion<engine::reference::reducePower>(state, kind, n);
}
// The same chain step by step, each step a one-sweep form over the whole text.
std::string reducePowerStepByStep(std::string_view expanded) {
    // Runs from the innermost call outwards. The plus is put in front after the arguments are
    // collapsed and before the multipliers are made positive, so that step receives text opening
    // with an explicit sign.
    return engine::finishPowerText(engine::collectLikeTerms(
        engine::makeMultipliersPositive("+" + engine::collapseArguments(expanded))));
}
void BM_ReducePowerStepByStep(benchmark::State& state, HyperbolicFunction kind, int n) {
    reductionOfExpansion<reducePowerStepByStep>(state, kind, n);
}
BENCHMARK_CAPTURE(BM_ReducePower, sh12, HyperbolicFunction::Sh, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReducePower, ch12, HyperbolicFunction::Ch, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReducePowerStepByStep, sh12, HyperbolicFunction::Sh, 12)
    ->Unit(benchmark::kMicrosecond);
// Fixed at three passes instead of letting the library pick a count, and shown in milliseconds: 1
// ms here equals 1000 of the units beside it.
BENCHMARK_CAPTURE(BM_ReducePowerReference, sh12, HyperbolicFunction::Sh, 12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The power command's whole chain, expansion included, per expanded byte.
void BM_PowerChain(benchmark::State& state, HyperbolicFunction kind, int n) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Inside the loop, unlike in reductionOfExpansion. Both divide by the expanded size, so
        // BM_PowerChain/sh12 less BM_ReducePower/sh12 is roughly the expansion's share.
        const std::string expanded = engine::expandProduct(kind, n);
        bytes = expanded.size();
        std::string text = engine::reducePower(expanded);
        benchmark::DoNotOptimize(text.data());
    }
    reportPerByte(state, bytes);
}
BENCHMARK_CAPTURE(BM_PowerChain, sh12, HyperbolicFunction::Sh, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PowerChain, ch12, HyperbolicFunction::Ch, 12)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
