#!/usr/bin/env bash
# vestrel-formula against its floor, for every command and format: a C++ program that only
# writes the same bytes (embedded with .incbin), started the same way, side by side.
# Usage: bench/formula-speed.sh [BUILD_DIR] [benchmark options...]
# VESTREL_SINK=null sends both outputs to /dev/null instead of a pipe read to the end.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
cmake --build "$build" -j6 --target vestrel-formula vestrel_bench_formula_process >/dev/null
formula="$PWD/$build/tools/vestrel-formula"
work="$PWD/$build/bench/formula-floor"
rm -rf "$work"
mkdir -p "$work/data"

commands=("product sh 11" "product ch 16" "product ch sh sh"
          "product sh ch sh ch sh ch sh ch sh ch sh ch sh ch sh ch"
          "power sh 12" "power ch 64" "quotient th 2"
          "product sin 16" "product cos sin sin cos sin cos sin sin cos sin cos cos sin sin cos sin"
          "power sin 64" "quotient ctg 2" "expand sin 16" "expand ch 16" "multiple cos 64"
          "multiple sh 64")
formats=(text internal latex latex-display mathml unicode c python)
: >"$work/cases.txt"
{
    echo '#include <iostream>'
    echo '#include <string>'
    echo 'struct Output { const char* begin; const char* end; };'
} >"$work/floor.cpp"
table=""
i=0
for command in "${commands[@]}"; do
    for format in "${formats[@]}"; do
        # shellcheck disable=SC2086
        "$formula" $command --format "$format" >"$work/data/$i.out"
        echo "$command --format $format $(stat -c %s "$work/data/$i.out")" >>"$work/cases.txt"
        cat >>"$work/floor.cpp" <<ASM
asm(".section .rodata\n.global floor_begin_$i\nfloor_begin_$i:\n.incbin \"$work/data/$i.out\"\n.global floor_end_$i\nfloor_end_$i:\n.previous\n");
extern "C" const char floor_begin_$i[], floor_end_$i[];
ASM
        table+="{floor_begin_$i, floor_end_$i}, "
        i=$((i + 1))
    done
done
cat >>"$work/floor.cpp" <<EOF2
const Output outputs[] = {$table};
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const Output& o = outputs[argc > 1 ? std::stoi(argv[1]) : 0];
    std::cout.write(o.begin, o.end - o.begin);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
EOF2
# The floor is built as the project builds vestrel-formula (RelWithDebInfo: -O2 -g).
g++ -std=c++20 -O2 -g "$work/floor.cpp" -o "$work/floor"
VESTREL_FORMULA="$formula" VESTREL_FLOOR="$work/floor" VESTREL_FORMULA_CASES="$work/cases.txt" \
    "$build/bench/vestrel_bench_formula_process" "$@"
