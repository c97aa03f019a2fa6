#!/usr/bin/env bash
# Writes the outputs that vestrel-formula's floors embed: the output of every case of
# formula-cases.txt in every format, each in a file of its own (OUTPUT_DIR/data/N.out, N
# counting from 0 in the order of the cases, then of the formats below), and the cases with
# their sizes, one a line, for the benchmark.
# Usage: make-formula-floor.sh VESTREL_FORMULA CASES OUTPUT_DIR
set -euo pipefail
formula="$1"
cases="$2"
out="$3"
formats=(text internal latex latex-display mathml unicode c python)
mkdir -p "$out/data"
: >"$out/cases.txt.new"
i=0
while read -r command; do
    [[ -n ${command// /} ]] || continue
    for format in "${formats[@]}"; do
        # shellcheck disable=SC2086
        if ! "$formula" $command --format "$format" >"$out/data/$i.out" 2>/dev/null; then
            [[ $format == c ]] || exit 1
            format=c-function
            "$formula" $command --format "$format" >"$out/data/$i.out"
        fi
        echo "$command --format $format $(stat -c %s "$out/data/$i.out")" >>"$out/cases.txt.new"
        i=$((i + 1))
    done
done <"$cases"
mv "$out/cases.txt.new" "$out/cases.txt"
