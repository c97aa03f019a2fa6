#!/usr/bin/env bash
# vestrel-formula's reduce and expand against Maxima and SymPy on every row of
# bench/expression-cases.txt, all three as fresh processes started one after another in one run,
# each timed from bash's clock before its fork to after its exit (start-up, reading the
# expression, the work and writing the whole result to a file included).
# - vestrel-formula: the best wall time of five runs; its peak memory is that of a sixth run
#   under /usr/bin/time (%M, the peak resident set).
# - Maxima (maxima --very-quiet --batch-string): for reduce expand(trigreduce(expand(E))), for
#   expand expand(trigexpand(E)) with trigexpand:true (which expands to the single variables at
#   once, where plain trigexpand goes one level), printed in one line with display2d:false.
#   The inner expand is what lets trigreduce see a power of a sum; the outer one collects like
#   terms, as vestrel-formula does.
# - SymPy (python3 -c, the import of SymPy included): for reduce, sympy.simplify.fu.TR8 of the
#   expanded expression until it no longer changes, first on hyper_as_trig's circular form of
#   the hyperbolic functions (turned back after), then on the circular functions; for expand
#   expand(expand_trig(E)).
# Each peer runs once per row, for at most a minute (">60"); an error, or Maxima's Lisp stack
# overflow (which it prints and goes on from), is "failed". E is the row as vestrel-formula
# reads it with sh ch th cth tg ctg written sinh cosh tanh coth tan cot and the products side
# by side written with *. Maxima's and SymPy's bare start-up (an empty batch; python3 importing
# SymPy) and an empty process (/bin/true) are timed the same way and printed first.
# Rows marked "check" are evaluated at a random point with 40 digits in Python: the expression
# as read, vestrel-formula's --format python result and each peer's printed result must agree
# (ok/MISMATCH). The goals printed at the end are vestrel-formula's, per row: 30 times as fast as
# Maxima and 100 times as fast as SymPy, 1000 times where Maxima takes a second or more, within
# 10 ms where a peer fails or runs out of its minute (a ">60" bounds a ratio from below). A miss
# does not change the exit status; a failed vestrel-formula run or a MISMATCH does (1); without
# Maxima or SymPy it stops at once (2).
# Usage: bench/expression-speed.sh [BUILD_DIR] [CASES_FILE]
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
build="${1:-build}"
cases=$(realpath "${2:-bench/expression-cases.txt}")
if ! command -v maxima >/dev/null || ! python3 -c 'import mpmath, sympy' 2>/dev/null; then
    echo "expression-speed.sh: needs maxima and python3 with sympy (and its mpmath)" >&2
    exit 2
fi
cmake --build "$build" -j6 --target vestrel-formula >/dev/null
program="$PWD/$build/vestrel-formula/vestrel-formula"
limit=60
# What Maxima prints where it gives up on a row, then goes on to the next line of the batch.
maxima_failure='overflow|exhausted|lisp error|an error|incorrect syntax'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs "$@" with its output in $work/out and $work/err; sets elapsed (seconds) and status.
run_timed() {
    local start=$EPOCHREALTIME
    status=0
    "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
    elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f", b - a }')
}

# The best of five runs of "$@" in elapsed.
best_of_five() {
    local best="" _
    for _ in 1 2 3 4 5; do
        run_timed "$@"
        if [[ $status -ne 0 ]]; then
            return 0
        fi
        if [[ -z $best ]] || awk -v a="$elapsed" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$elapsed
        fi
    done
    elapsed=$best
}

# The row in Maxima's syntax: the functions' long names, a product side by side with *.
peer_syntax() {
    sed -E -e 's/\bsh\(/sinh(/g' -e 's/\bch\(/cosh(/g' -e 's/\bth\(/tanh(/g' \
        -e 's/\bcth\(/coth(/g' -e 's/\btg\(/tan(/g' -e 's/\bctg\(/cot(/g' \
        -e 's/([0-9])([a-z(])/\1*\2/g' -e 's/\)([a-z(])/)*\1/g' <<<"$1"
}

# The terms of vestrel-formula's text result: the signs between them outside any parentheses.
count_terms() {
    python3 -c '
import sys
text = open(sys.argv[1]).read().strip()
body = text[text.index("(") + 1:-1] if text.startswith("1/") else text
depth, signs = 0, 0
for i, c in enumerate(body):
    depth += (c == "(") - (c == ")")
    signs += depth == 0 and c in "+-" and i > 0
print(signs + 1)' "$1"
}

sympy_reduce='
import sys
from sympy import expand, sympify
from sympy.simplify.fu import TR8, hyper_as_trig
def products_to_sums(e):
    while True:
        reduced = TR8(expand(e))
        if reduced == e:
            return reduced
        e = reduced
circular, back = hyper_as_trig(sympify(sys.argv[1]))
print(products_to_sums(back(products_to_sums(circular))))'
sympy_expand='
import sys
from sympy import expand, expand_trig, sympify
print(expand(expand_trig(sympify(sys.argv[1]))))'

# Prints ok or MISMATCH with the values: $work/input.py (the row), vestrel.py and the peers'
# results maxima.txt and sympy.txt where they finished, at one random point.
check_results() {
    python3 - "$work" <<'EOF'
import ast, os, random, re, sys
import mpmath
mpmath.mp.dps = 40
work = sys.argv[1]
names = {n: getattr(mpmath, n) for n in
         "sinh cosh tanh coth sin cos tan cot exp sqrt pi fsum".split()}
def read(name):
    path = os.path.join(work, name)
    if not os.path.exists(path):
        return None
    text = open(path).read().strip().replace("^", "**")
    return text
class ExactNumbers(ast.NodeTransformer):
    def visit_Constant(self, node):
        if isinstance(node.value, (int, float)):
            return ast.Call(ast.Name("mpf", ast.Load()), [ast.Constant(str(node.value))], [])
        return node
def value(text, point):
    tree = ast.fix_missing_locations(ExactNumbers().visit(ast.parse(text, mode="eval")))
    return mpmath.mpmathify(eval(compile(tree, "result", "eval"),
                                 dict(names, mpf=mpmath.mpf, **point)))
source = read("input.py")
variables = sorted(set(re.findall(r"\b[a-z][a-z0-9_]*\b", source)) - set(names))
point = {v: mpmath.mpf(random.uniform(0.2, 0.8)) for v in variables}
expected = value(source, point)
wrong = []
for name in ("vestrel.py", "maxima.txt", "sympy.txt"):
    text = read(name)
    if text is None:
        continue
    try:
        got = value(text, point)
    except Exception as error:
        wrong.append(f"{name}: unreadable ({type(error).__name__})")
        continue
    if abs(got - expected) > mpmath.mpf("1e-20") * max(abs(expected), 1):
        wrong.append(f"{name} {mpmath.nstr(got, 12)}")
if wrong:
    print(f"MISMATCH at {mpmath.nstr(expected, 12)}: " + ", ".join(wrong))
else:
    print("ok")
EOF
}

floor() {  # the best of five runs of "$@", printed in milliseconds
    best_of_five "$@"
    awk -v s="$elapsed" 'BEGIN { printf "%.1f ms", s * 1000 }'
}
echo "empty process /bin/true: $(floor /bin/true); Maxima's empty batch:" \
    "$(floor maxima --very-quiet --batch-string=''); python3 importing SymPy:" \
    "$(floor python3 -c 'import sympy.simplify.fu')"
printf '%-48s %-6s %7s %9s %7s %9s %9s %9s %9s  %s\n' expression command terms vestrel-s MB \
    maxima-s sympy-s maxima/v sympy/v check
rows="$work/rows.tsv"
: >"$rows"
failed=0
row=0
while read -r command expression check; do
    [[ -n $command && $command != \#* ]] || continue
    row=$((row + 1))
    rm -f "$work"/*.txt "$work"/*.py
    best_of_five "$program" "$command" "$expression"
    if [[ $status -ne 0 ]]; then
        echo "vestrel-formula $command '$expression' failed with status $status:" \
            "$(head -c 300 "$work/err")"
        failed=1
        continue
    fi
    seconds=$elapsed
    cp "$work/out" "$work/vestrel-text"
    terms=$(count_terms "$work/vestrel-text")
    /usr/bin/time -f %M -o "$work/memory" "$program" "$command" "$expression" >/dev/null
    megabytes=$(awk '{ printf "%.1f", $1 / 1024 }' "$work/memory")

    form=$(peer_syntax "$expression")
    if [[ $command == reduce ]]; then
        batch="display2d:false\$ linel:1000000\$ r:expand(trigreduce(expand($form)))\$ print(r)\$"
        sympy=$sympy_reduce
    else
        batch="display2d:false\$ linel:1000000\$ r:expand(trigexpand($form)), trigexpand:true\$"
        batch+=" print(r)\$"
        sympy=$sympy_expand
    fi
    run_timed timeout "$limit" maxima --very-quiet --batch-string="$batch"
    if [[ $status -eq 124 ]]; then
        maxima=">$limit"
    elif [[ $status -ne 0 ]] || grep -qiE "$maxima_failure" "$work/out" "$work/err"; then
        maxima=failed
    else
        maxima=$elapsed
        # The line after the echoed print(r) is the result.
        awk 'found { print; exit } /^print\(r\)$/ { found = 1 }' "$work/out" >"$work/maxima.txt"
    fi
    run_timed timeout "$limit" python3 -c "$sympy" "${form//^/**}"
    if [[ $status -eq 124 ]]; then
        sympy=">$limit"
    elif [[ $status -ne 0 ]]; then
        sympy=failed
    else
        sympy=$elapsed
        cp "$work/out" "$work/sympy.txt"
    fi

    verdict=-
    if [[ $check == check ]]; then
        echo "${form//^/**}" >"$work/input.py"
        "$program" "$command" "$expression" --format python >"$work/vestrel.py"
        verdict=$(check_results)
        [[ $verdict == ok ]] || failed=1
    fi
    read -r maxima_ratio sympy_ratio < <(awk -v v="$seconds" -v m="$maxima" -v s="$sympy" '
    function ratio(p) {
        if (p == "failed") return "-"
        if (p ~ /^>/) return sprintf(">%.0f", substr(p, 2) / v)
        return sprintf("%.0f", p / v)
    } BEGIN { printf "%s %s\n", ratio(m), ratio(s) }')
    printf '%-48.48s %-6s %7s %9s %7s %9s %9s %9s %9s  %s\n' "$expression" "$command" "$terms" \
        "$seconds" "$megabytes" "$maxima" "$sympy" "$maxima_ratio" "$sympy_ratio" "$verdict"
    printf '%s\t%s\t%s\t%s\t%s\n' "$row" "$expression" "$seconds" "$maxima" "$sympy" >>"$rows"
done <"$cases"

# A peer's time ">60" bounds the ratio from below; a goal that bound does not reach is a MISS.
echo
echo "Goals per row (n/a where a goal does not apply):"
printf '%3s %-44s %14s %11s %11s %15s\n' row expression 1000x-if-1s 30x-Maxima 100x-SymPy \
    10ms-if-failed
awk -F '\t' '
function bound(p) { return p ~ /^>/ ? substr(p, 2) + 0 : p + 0 }
function verdict(holds) { return holds ? "PASS" : "MISS" }
function failed(p) { return p == "failed" || p ~ /^>/ }
{
    v = $3; m = $4; s = $5
    g[1] = m != "failed" && bound(m) >= 1 ? verdict(bound(m) / v >= 1000) : "n/a"
    g[2] = m == "failed" ? "n/a" : verdict(bound(m) / v >= 30)
    g[3] = s == "failed" ? "n/a" : verdict(bound(s) / v >= 100)
    g[4] = failed(m) || failed(s) ? verdict(v <= 0.010) : "n/a"
    printf "%3d %-44.44s %14s %11s %11s %15s\n", $1, $2, g[1], g[2], g[3], g[4]
    for (i = 1; i <= 4; i++) {
        miss[i] += g[i] == "MISS"
        pass[i] += g[i] == "PASS"
    }
}
END {
    name[1] = "vestrel-formula 1000x as fast as Maxima where Maxima takes 1 s or more"
    name[2] = "vestrel-formula 30x as fast as Maxima"
    name[3] = "vestrel-formula 100x as fast as SymPy"
    name[4] = "vestrel-formula within 10 ms where a peer fails or runs out of time"
    for (i = 1; i <= 4; i++) {
        printf "%-4s %s (%d rows pass, %d miss)\n", miss[i] ? "MISS" : pass[i] ? "PASS" : "n/a",
            name[i], pass[i], miss[i]
    }
}' "$rows"
exit "$failed"
