#!/usr/bin/env bash
# vestrel-formula against a peer, GiNaC (bench/GinacPeer.cpp expands the same products and
# powers with it), for every case of bench/peer-cases.txt: both as fresh processes, started
# alternately in one run, each printing its identity. peer_over_formula is how many times
# longer GiNaC takes. GiNaC's product of 16 factors takes half a minute a run.
# Usage: bench/peer-speed.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
cmake --build "$build" -j6 --target vestrel-formula vestrel_ginac_peer \
    vestrel_bench_formula_process >/dev/null
formula="$PWD/$build/vestrel-formula/vestrel-formula"
cases="$PWD/$build/bench/peer-cases.txt"
: >"$cases"
while read -r command; do
    [[ -n $command ]] || continue
    # shellcheck disable=SC2086
    echo "$command $("$formula" $command | wc -c)" >>"$cases"
done <bench/peer-cases.txt
VESTREL_FORMULA="$formula" VESTREL_PEER="$PWD/$build/bench/vestrel_ginac_peer" \
    VESTREL_FORMULA_CASES="$cases" "$build/bench/vestrel_bench_formula_process" "$@"
