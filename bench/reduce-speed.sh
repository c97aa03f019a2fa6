#!/usr/bin/env bash
# vestrel-formula reduce on bench/reduce-cases.txt, each case a fresh process writing to
# /dev/null: the best wall time of five runs and the peak memory. Where SymPy is installed,
# its product-to-sum rewriting (sympy.simplify.fu.TR8, after expand) of the circular twin of
# each case (sh → sin, ch → cos: TR8 takes no hyperbolic functions) is timed once as a peer,
# in one Python process per case, its start-up and import of SymPy included, for at most a
# minute.
# Usage: bench/reduce-speed.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" -j6 --target vestrel-formula >/dev/null
program="$PWD/$build/vestrel-formula/vestrel-formula"
sympy=$(python3 -c 'import sympy' 2>/dev/null && echo yes || echo no)

best_of_five() {  # prints "seconds kilobytes" of the fastest of five runs of "$@"
    local best="" kb="" run seconds memory times
    times=$(mktemp)
    for run in 1 2 3 4 5; do
        /usr/bin/time -f "%e %M" -o "$times" "$@" >/dev/null 2>&1 </dev/null
        read -r seconds memory <"$times"
        if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$seconds
            kb=$memory
        fi
    done
    rm -f "$times"
    echo "$best $kb"
}

printf '%-10s %10s %10s %12s  %s\n' terms seconds MB sympy-s expression
grep -v '^#' bench/reduce-cases.txt | while read -r expression; do
    # The terms: the signs between them, outside any argument's parentheses.
    terms=$("$program" reduce "$expression" </dev/null | python3 -c '
import sys
text = sys.stdin.read().strip()
body = text[text.index("(") + 1:-1] if text.startswith("1/") else text
depth, signs = 0, 0
for i, c in enumerate(body):
    depth += (c == "(") - (c == ")")
    signs += depth == 0 and c in "+-" and i > 0
print(signs + 1)')
    read -r seconds kb < <(best_of_five "$program" reduce "$expression")
    peer=-
    if [[ $sympy == yes ]]; then
        twin=$(sed -e 's/sh(/sin(/g' -e 's/ch(/cos(/g' -e 's/\^/**/g' \
            -e 's/\([0-9]\)\([a-z(]\)/\1*\2/g' -e 's/)(/)*(/g' <<<"$expression")
        # Once, within a minute: the largest cases take SymPy far longer.
        times=$(mktemp)
        if timeout 60 /usr/bin/time -f "%e" -o "$times" python3 -c "
from sympy import *
from sympy.simplify.fu import TR8
TR8(expand(sympify('$twin')))" >/dev/null 2>&1 </dev/null; then
            peer=$(tail -1 "$times")
        else
            peer=">60"
        fi
        rm -f "$times"
    fi
    printf '%-10s %10s %10s %12s  %.70s\n' "$terms" "$seconds" "$((kb / 1024))" "$peer" "$expression"
done
