#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

// Reports the bytes each iteration handles twice: as a rate (bytes_per_second) and as the
// time per byte (ns_per_byte, printed with its SI prefix: "2.1n" is 2.1 ns).
inline void reportPerByte(benchmark::State& state, std::size_t bytesPerIteration) {
    const double bytes = static_cast<double>(bytesPerIteration);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytesPerIteration));
    state.counters["bytes"] = bytes;
    state.counters["ns_per_byte"] = benchmark::Counter(
        bytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
