#!/usr/bin/env bash
# vestrel-formula against its floor, for every case of bench/formula-cases.txt in every
# format, each a fresh process, the two alternating in one run. The floor is the least any
# program that prints this output costs: a C program of the case's own (bench/FormulaFloor.c;
# bench/make-formula-floor.sh writes the outputs it embeds) that holds vestrel-formula's
# output of that case alone, byte for byte, embedded with .incbin, and writes it in one
# write(); it calls nothing but libc and is compiled and linked with vestrel-formula's flags
# (optimisation, hardening, PIE, relro and bind-now, the runtime options).
# Usage: bench/formula-speed.sh [BUILD_DIR] [benchmark options...]
# VESTREL_FORMULA=PATH times another build of the program against the same floors.
# VESTREL_SINK=null sends both outputs to /dev/null instead of a pipe read to the end.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
cmake --build "$build" -j6 --target vestrel-formula vestrel_bench_formula_process >/dev/null
cmake --build "$build" --target vestrel_formula_floor_data >/dev/null
cmake --build "$build" -j6 --target vestrel_formula_floors >/dev/null
floor_dir="$PWD/$build/bench/formula-floor"
VESTREL_FORMULA="${VESTREL_FORMULA:-$PWD/$build/vestrel-formula/vestrel-formula}" \
    VESTREL_FLOORS="$floor_dir/floors" VESTREL_FORMULA_CASES="$floor_dir/cases.txt" \
    "$build/bench/vestrel_bench_formula_process" "$@"
