#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 30; e.g. 3600 for a long run by hand)
# Fails on the first finding; a crash input is left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
VESTREL_EXTRA_PACKAGES="clang libclang-rt-14-dev" scripts/setup.sh build-fuzz \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTREL_FUZZ=ON \
    -DVESTREL_WINDOW=OFF -DVESTREL_TESTS=OFF -DVESTREL_BENCH=OFF
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-fuzz/findings
for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    target="build-fuzz/fuzz/fuzz_$name"
    [[ -x "$target" ]] || continue
    work="build-fuzz/corpus/$name"
    mkdir -p "$work"
    cp -n "$corpus"* "$work"/ 2>/dev/null || true
    echo "fuzz_$name: ${seconds}s"
    "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build-fuzz/findings/$name-" -print_final_stats=1 "$work" \
        2>"build-fuzz/fuzz_$name.log" || { tail -40 "build-fuzz/fuzz_$name.log"; exit 1; }
    grep -E "stat::number_of_executed_units" "build-fuzz/fuzz_$name.log" || true
done
echo "fuzzing: no findings"
