#!/usr/bin/env bash
# vestrel-formula --check against printing the formula it checks, for every case of
# bench/check-cases.txt (every command at its largest N): both as fresh processes, started
# alternately in one run, printing into a pipe. check_over_printing is how many times longer
# the check takes; it runs on every core the process may use (taskset -c 0,1 bench/... for two).
# The goal: at most 25 on the whole machine. A table of the ratios follows the benchmark's.
# Usage: bench/check-speed.sh [BUILD_DIR] [benchmark options...]
# VESTREL_FORMULA=PATH times another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
cmake --build "$build" -j6 --target vestrel-formula vestrel_bench_formula_process >/dev/null
formula="${VESTREL_FORMULA:-$PWD/$build/vestrel-formula/vestrel-formula}"
cases="$PWD/$build/bench/check-cases.txt"
: >"$cases"
while read -r command; do
    [[ -n $command ]] || continue
    # shellcheck disable=SC2086
    echo "$command $("$formula" ${command% --check} | wc -c)" >>"$cases"
done <bench/check-cases.txt
VESTREL_FORMULA="$formula" VESTREL_FORMULA_CASES="$cases" \
    "$build/bench/vestrel_bench_formula_process" --benchmark_format=json "$@" >"$build/bench/check-speed.json"
python3 - "$build/bench/check-speed.json" <<'TABLE'
import json, sys
rows = json.load(open(sys.argv[1]))["benchmarks"]
print(f"{'case':<72} {'check ms':>9} {'print ms':>9} {'ratio':>6}")
for r in rows:
    print(f"{r['name'][:72]:<72} {r['check_ms']:9.1f} {r['printing_ms']:9.1f} {r['check_over_printing']:6.1f}")
print(f"largest ratio {max(r['check_over_printing'] for r in rows):.1f}")
TABLE
