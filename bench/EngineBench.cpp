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
        benchmark::DoNotOptimize(engine::expansion1(Kind::Sin, n));
    }
}
BENCHMARK(BM_Expansion)->Arg(11)->Arg(12)->Unit(benchmark::kMillisecond);

// The power command's whole chain for the twelfth power, expansion included.
void BM_PowerChain12(benchmark::State& state) {
    const Kind kind = state.range(0) ? Kind::Cos : Kind::Sin;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::reducePower(engine::expansion1(kind, 12)));
    }
}
BENCHMARK(BM_PowerChain12)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same chain through the literal passes, for scale.
void BM_PowerChain12Literal(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = engine::expansion1(Kind::Sin, 12);
        engine::uproshenie2(text);
        text.insert(text.begin(), '+');
        engine::literal::uproshenie3(text);
        engine::literal::uproshenie4(text);
        engine::uproshenie5(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PowerChain12Literal)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Uproshenie6Product11(benchmark::State& state) {
    const std::string expanded = engine::expansion1(Kind::Sin, 11);
    for (auto _ : state) {
        std::string text = expanded;
        engine::uproshenie6(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Uproshenie6Product11)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
