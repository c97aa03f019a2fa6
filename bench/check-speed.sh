#!/usr/bin/env bash
# vestrel-formula --check against printing the formula it checks, for every case of
# bench/check-cases.txt: both as fresh processes, started alternately in one run.
# check_over_printing is how many times longer the check takes; it runs on every core.
# Usage: bench/check-speed.sh [BUILD_DIR] [benchmark options...]
# VESTREL_FORMULA=PATH times another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
cmake --build "$build" -j6 --target vestrel-formula vestrel_bench_formula_process >/dev/null
formula="${VESTREL_FORMULA:-$PWD/$build/tools/vestrel-formula}"
cases="$PWD/$build/bench/check-cases.txt"
: >"$cases"
while read -r command; do
    [[ -n $command ]] || continue
    # shellcheck disable=SC2086
    echo "$command $("$formula" ${command% --check} | wc -c)" >>"$cases"
done <bench/check-cases.txt
VESTREL_FORMULA="$formula" VESTREL_FORMULA_CASES="$cases" \
    "$build/bench/vestrel_bench_formula_process" "$@"
