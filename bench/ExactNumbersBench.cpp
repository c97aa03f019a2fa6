#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "families/Integer.h"
#include "families/Rational.h"

namespace {

using families::Integer;
using families::Rational;

// Values within 64 bits, as the coefficients of formula printing mostly are: a chain of
// additions and multiplications that never leaves the object.
void BM_SmallAdd(benchmark::State& state) {
    Integer sum = 0;
    const Integer step = 987654321;
    for (auto _ : state) {
        sum += step;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SmallAdd);

void BM_SmallMultiply(benchmark::State& state) {
    const Integer a = 3037000493;
    Integer b = 3037000499;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        Integer product = a * b;
        benchmark::DoNotOptimize(product);
    }
}
BENCHMARK(BM_SmallMultiply);

// One addition of two small fractions with a common factor in the denominators: two gcds,
// two exact divisions and three multiplications.
void BM_SmallRationalAdd(benchmark::State& state) {
    const Rational a(Integer(35), Integer(48));
    const Rational b(Integer(-17), Integer(90));
    for (auto _ : state) {
        Rational sum = a + b;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SmallRationalAdd);

Integer decimalDigits(int count, int seed) {
    Integer value = 0;
    std::uint32_t state = static_cast<std::uint32_t>(seed);
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        value = value * Integer(10) + Integer((state >> 16) % 10);
    }
    return value;
}

// Schoolbook multiplication of two numbers of 1000 decimal digits each (104 limbs).
void BM_ThousandDigitMultiply(benchmark::State& state) {
    const Integer a = decimalDigits(1000, 1) + Integer(1);
    const Integer b = -(decimalDigits(1000, 2) + Integer(1));
    for (auto _ : state) {
        Integer product = a * b;
        benchmark::DoNotOptimize(product);
    }
}
BENCHMARK(BM_ThousandDigitMultiply);

// The decimal text of a 1000-digit number.
void BM_ThousandDigitText(benchmark::State& state) {
    const Integer a = decimalDigits(1000, 3) + Integer(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.decimalText());
    }
}
BENCHMARK(BM_ThousandDigitText);

}  // namespace

BENCHMARK_MAIN();
