#!/usr/bin/env bash
# Writes the C source of vestrel-formula's floor: the output of every case of
# formula-cases.txt in every format, embedded with .incbin, and main() writing the one its
# argument numbers. Also writes the cases with their sizes, one a line, for the benchmark.
# Usage: make-formula-floor.sh VESTREL_FORMULA CASES OUTPUT_DIR
set -euo pipefail
formula="$1"
cases="$2"
out="$3"
formats=(text internal latex latex-display mathml unicode c python)
mkdir -p "$out/data"
: >"$out/cases.txt.new"
{
    echo '#include <stdlib.h>'
    echo '#include <unistd.h>'
    echo 'struct output { const char *begin, *end; };'
} >"$out/floor.c.new"
table=""
i=0
while read -r command; do
    [[ -n $command ]] || continue
    for format in "${formats[@]}"; do
        # shellcheck disable=SC2086
        "$formula" $command --format "$format" >"$out/data/$i.out"
        echo "$command --format $format $(stat -c %s "$out/data/$i.out")" >>"$out/cases.txt.new"
        cat >>"$out/floor.c.new" <<ASM
__asm__(".section .rodata\n.global floor_begin_$i\nfloor_begin_$i:\n.incbin \"$out/data/$i.out\"\n.global floor_end_$i\nfloor_end_$i:\n.previous\n");
extern const char floor_begin_$i[], floor_end_$i[];
ASM
        table+="{floor_begin_$i, floor_end_$i}, "
        i=$((i + 1))
    done
done <"$cases"
cat >>"$out/floor.c.new" <<EOF2
static const struct output outputs[] = {$table};
int main(int argc, char **argv) {
    const struct output *o = &outputs[argc > 1 ? atoi(argv[1]) : 0];
    const size_t size = (size_t)(o->end - o->begin);
    return write(1, o->begin, size) == (ssize_t)size ? 0 : 1;
}
EOF2
mv "$out/cases.txt.new" "$out/cases.txt"
mv "$out/floor.c.new" "$out/floor.c"
