#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time, then reports
# how far the JPEG inputs reach into libjpeg's decoder.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 30; e.g. 3600 for a long run by hand)
# libjpeg is Debian's own, built from its source package with the same coverage and
# sanitizer instrumentation as the targets (scripts/fuzz-libjpeg.sh), so that the fuzzer
# sees inside the decoder and ASan guards it. Fails on the first finding; a crash input is
# left in build-fuzz/findings/. Per target it prints executions and coverage; the decoder's
# line coverage goes to build-fuzz/jpeg-coverage.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
packages="clang libclang-rt-14-dev llvm dpkg-dev"
libjpeg=build-fuzz/libjpeg
VESTREL_EXTRA_PACKAGES="$packages" scripts/fuzz-libjpeg.sh "$libjpeg" fuzz
VESTREL_EXTRA_PACKAGES="$packages" scripts/fuzz-libjpeg.sh "$libjpeg" coverage
VESTREL_EXTRA_PACKAGES="$packages" scripts/setup.sh build-fuzz \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTREL_FUZZ=ON \
    -DVESTREL_WINDOW=OFF -DVESTREL_TESTS=OFF -DVESTREL_BENCH=OFF \
    -DJPEG_INCLUDE_DIR="$PWD/$libjpeg/fuzz/include" \
    -DJPEG_LIBRARY_RELEASE="$PWD/$libjpeg/fuzz/lib/libjpeg.a"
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
    # The banner is 5,452 bytes; text inputs stay short, since the literal passes grow with
    # the cube of a text.
    max_len=4096
    [[ "$name" == jpeg ]] && max_len=16384
    log="build-fuzz/fuzz_$name.log"
    "$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build-fuzz/findings/$name-" -print_final_stats=1 "$work" \
        2>"$log" || { tail -40 "$log"; exit 1; }
    runs=$(grep -oE "stat::number_of_executed_units: *[0-9]+" "$log" | grep -oE "[0-9]+$")
    status=$(grep -E "^#[0-9]+" "$log" | tail -1)
    cov=$(grep -oE "cov: [0-9]+" <<<"$status" | grep -oE "[0-9]+")
    ft=$(grep -oE "ft: [0-9]+" <<<"$status" | grep -oE "[0-9]+")
    corpus_size=$(find "$work" -type f | wc -l)
    echo "fuzz_$name: $runs executions in ${seconds}s, coverage $cov edges ($ft features), corpus $corpus_size inputs"
done

# The decoder's source lines that the JPEG corpus reaches: the target once more, built for
# llvm-cov against the coverage build of the same libjpeg, run once over the corpus.
source_dir=$(compgen -G "$libjpeg/source/libjpeg-turbo-*/CMakeLists.txt" | head -1 | xargs dirname)
coverage=build-fuzz/jpeg-coverage
mkdir -p "$coverage"
clang++ -std=c++20 -O0 -g -fprofile-instr-generate -fcoverage-mapping -fsanitize=fuzzer \
    -I. -I"$libjpeg/coverage/include" fuzz/fuzz_jpeg.cpp pictures/JpegDecoder.cpp \
    "$libjpeg/coverage/lib/libjpeg.a" -o "$coverage/fuzz_jpeg"
rm -f "$coverage"/*.profraw
LLVM_PROFILE_FILE="$coverage/run.profraw" "$coverage/fuzz_jpeg" -runs=0 build-fuzz/corpus/jpeg \
    2>"$coverage/run.log"
llvm-profdata merge -sparse "$coverage/run.profraw" -o "$coverage/run.profdata"
mapfile -t decoder < <(ls "$source_dir"/jd*.c)
llvm-cov report "$coverage/fuzz_jpeg" -instr-profile="$coverage/run.profdata" "${decoder[@]}" \
    >build-fuzz/jpeg-coverage.txt
read -r lines missed percent <<<"$(grep -E "^TOTAL" build-fuzz/jpeg-coverage.txt |
    awk '{print $8, $9, $10}')"
echo "libjpeg decoding path (jd*.c, $(find build-fuzz/corpus/jpeg -type f | wc -l) inputs):" \
    "$((lines - missed)) of $lines lines reached ($percent); per file in build-fuzz/jpeg-coverage.txt"
echo "fuzzing: no findings"
