#!/usr/bin/env bash
# The cold start of the window: starts the real vestrel as a fresh process on a virtual X
# display and times it from just before exec to its first painted frame, side by side with
# a one-label Qt window in the same face (the floor any Qt window with text pays), in one
# run, alternating the two. Prints each one's median and quartiles over the repetitions and
# the ratio of the medians. Usage: bench/cold-start.sh [BUILD_DIR] [REPETITIONS]
#
# "First painted frame" is seen from outside by bench/FirstFrame.cpp through the X DAMAGE
# extension: the moment the whole first mapped window has been drawn into and shows more
# than one colour. Each start is a new process; the files it reads (libraries, fonts, the
# fontconfig cache) are in the page cache after the first warm-up round, as on any desktop
# that has started a Qt program before.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
repetitions="${2:-41}"

fail() {
    echo "cold-start.sh: $*" >&2
    exit 1
}

build_log=$(mktemp)
VESTREL_EXTRA_PACKAGES="xvfb libxdamage-dev ${VESTREL_EXTRA_PACKAGES:-}" \
    scripts/setup.sh "$build_dir" >"$build_log" 2>&1 ||
    fail "setup or build into $build_dir failed: $(tail -n 20 "$build_log")"
rm -f "$build_log"
observer="$build_dir/bench/vestrel_first_frame"
programs=("$build_dir/window/vestrel" "$build_dir/bench/vestrel_one_label_window")
for p in "$observer" "${programs[@]}"; do
    [[ -x $p ]] || fail "$p was not built"
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

source scripts/xvfb.sh
start_xvfb 1280x1024x24
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR QT_FONT_DPI QT_LOGGING_RULES

run() {
    "$observer" "$1" 2>>"$work/programs.log" || fail "no frame from $1: $(tail -n 3 "$work/programs.log")"
}

# One warm-up round, not counted, then the repetitions alternating the programs.
for p in "${programs[@]}"; do
    run "$p" >/dev/null
done
for ((r = 0; r < repetitions; ++r)); do
    for i in "${!programs[@]}"; do
        run "${programs[$i]}" >>"$work/times.$i"
    done
done

# Median and quartiles of one program's times.
summary() {
    sort -g "$1" | awk '{ t[NR] = $1 } END {
        printf "%8.2f %8.2f %8.2f\n", t[int((NR + 3) / 4)], t[int((NR + 1) / 2)], t[int((3 * NR + 1) / 4)] }'
}

printf '%-28s %8s %8s %8s   (ms from exec to the first painted frame, %d starts each)\n' \
    "" "q1" "median" "q3" "$repetitions"
printf '%-28s %s\n' "vestrel" "$(summary "$work/times.0")"
printf '%-28s %s\n' "one-label Qt window" "$(summary "$work/times.1")"
median0=$(summary "$work/times.0" | awk '{ print $2 }')
median1=$(summary "$work/times.1" | awk '{ print $2 }')
awk -v a="$median0" -v b="$median1" 'BEGIN { printf "ratio of the medians: %.3f\n", a / b }'
