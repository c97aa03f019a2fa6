#include <benchmark/benchmark.h>

#include <string>

#include "engine/Expansion.h"
#include "engine/LiteralReduction.h"
#include "engine/PowerReduction.h"
#include "engine/Rules.h"

namespace {

using engine::Kind;

void BM_Expansion(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::expandProduct(Kind::Sin, n));
    }
}
BENCHMARK(BM_Expansion)->Arg(11)->Arg(12)->Unit(benchmark::kMillisecond);

// The power command's whole chain for the twelfth power, expansion included.
void BM_PowerChain12(benchmark::State& state) {
    const Kind kind = state.range(0) ? Kind::Cos : Kind::Sin;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::reducePower(engine::expandProduct(kind, 12)));
    }
}
BENCHMARK(BM_PowerChain12)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same chain through the literal passes, for scale.
void BM_PowerChain12Literal(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = engine::expandProduct(Kind::Sin, 12);
        text = engine::collapseArguments(text);
        text.insert(text.begin(), '+');
        text = engine::literal::makeMultipliersPositive(text).text;
        text = engine::literal::collectLikeTerms(text).text;
        text = engine::finishPowerText(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PowerChain12Literal)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToDisplayNamesProduct11(benchmark::State& state) {
    const std::string expanded = engine::expandProduct(Kind::Sin, 11);
    for (auto _ : state) {
        std::string text = expanded;
        text = engine::toDisplayNames(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ToDisplayNamesProduct11)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
