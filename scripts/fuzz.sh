#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time, then reports
# how far the JPEG inputs reach into libjpeg's decoder.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 30; scripts/fuzz-campaign.sh is the
# long campaign by hand)
# libjpeg is Debian's own, built from its source package with the same coverage and
# sanitizer instrumentation as the targets (scripts/fuzz-libjpeg.sh), so that the fuzzer
# sees inside the decoder and ASan guards it. Fails on the first finding; a crash input is
# left in build-fuzz/findings/. Per target it prints executions and coverage; the decoder's
# line coverage goes to build-fuzz/jpeg-coverage.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
fail() {
    echo "fuzz.sh: $*" >&2
    exit 1
}
source scripts/fuzz-common.sh
fuzz_build
mkdir -p build-fuzz/findings
names=$(fuzz_target_names) || exit 1
for name in $names; do
    target="build-fuzz/fuzz/fuzz_$name"
    work=$(fuzz_prepare_corpus "$name") || exit 1
    log="build-fuzz/fuzz_$name.log"
    "$target" -max_total_time="$seconds" -max_len="$(fuzz_max_len "$name")" -timeout="$(fuzz_timeout "$name")" \
        -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/$name-" -print_final_stats=1 \
        "$work" 2>"$log" || { tail -40 "$log"; fail "fuzz_$name found a fault"; }
    runs=$(fuzz_log_figure "$log" "stat::number_of_executed_units:") ||
        fail "fuzz_$name printed no execution count (see $log)"
    status=$(grep -E "^#[0-9]+" "$log" | tail -1) || fail "fuzz_$name printed no status line"
    cov=$(grep -oE "cov: [0-9]+" <<<"$status" | grep -oE "[0-9]+") || fail "no coverage in '$status'"
    ft=$(grep -oE "ft: [0-9]+" <<<"$status" | grep -oE "[0-9]+") || fail "no features in '$status'"
    corpus_size=$(find "$work" -type f | wc -l)
    echo "fuzz_$name: $runs executions in ${seconds}s, coverage $cov edges ($ft features), corpus $corpus_size inputs"
done

# The decoder's source lines that the JPEG corpus reaches: the target once more, built for
# llvm-cov against the coverage build of the same libjpeg, run once over the corpus.
sources=("$fuzz_libjpeg"/source/libjpeg-turbo-*/CMakeLists.txt)
[[ -f ${sources[0]} ]] || fail "no libjpeg-turbo source in $fuzz_libjpeg/source"
source_dir=$(dirname "${sources[0]}")
coverage=build-fuzz/jpeg-coverage
mkdir -p "$coverage"
clang++ -std=c++20 -O0 -g -fprofile-instr-generate -fcoverage-mapping -fsanitize=fuzzer \
    -I. -I"$fuzz_libjpeg/coverage/include" fuzz/fuzz_jpeg.cpp pictures/JpegDecoder.cpp \
    "$fuzz_libjpeg/coverage/lib/libjpeg.a" -o "$coverage/fuzz_jpeg"
rm -f "$coverage"/*.profraw
LLVM_PROFILE_FILE="$coverage/run.profraw" "$coverage/fuzz_jpeg" -runs=0 build-fuzz/corpus/jpeg \
    2>"$coverage/run.log" || { tail -20 "$coverage/run.log"; fail "the coverage run failed"; }
llvm-profdata merge -sparse "$coverage/run.profraw" -o "$coverage/run.profdata"
decoder=("$source_dir"/jd*.c)
[[ -f ${decoder[0]} ]] || fail "no decoder sources jd*.c in $source_dir"
llvm-cov report "$coverage/fuzz_jpeg" -instr-profile="$coverage/run.profdata" "${decoder[@]}" \
    >build-fuzz/jpeg-coverage.txt
total=$(grep -E "^TOTAL" build-fuzz/jpeg-coverage.txt) ||
    fail "llvm-cov's report has no TOTAL line (build-fuzz/jpeg-coverage.txt)"
read -r _ _ _ _ _ _ _ lines missed percent _ <<<"$total"
[[ $lines =~ ^[0-9]+$ && $missed =~ ^[0-9]+$ ]] || fail "cannot read the line counts in '$total'"
echo "libjpeg decoding path (jd*.c, $(find build-fuzz/corpus/jpeg -type f | wc -l) inputs):" \
    "$((lines - missed)) of $lines lines reached ($percent); per file in build-fuzz/jpeg-coverage.txt"
echo "fuzzing: no findings"
