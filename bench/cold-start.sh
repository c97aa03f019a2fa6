#!/usr/bin/env bash
# The first start of the window as a fresh process: starts the real vestrel on a virtual X
# display and times it from just before exec to its first painted frame, side by side with
# a one-label Qt window in the same face and of the same size (the floor any Qt window with
# text pays), in one run, alternating the two. Prints each one's median and quartiles over
# the repetitions and the ratio of the medians.
# Usage: bench/cold-start.sh [BUILD_DIR] [REPETITIONS]   (defaults build, 41)
#
# A cold start, by default where it can be: the page cache is dropped before every start
# (sync; echo 3 > /proc/sys/vm/drop_caches, which needs root and affects the whole machine),
# so that libraries, fonts and the fontconfig cache come from the disk, as at the first start
# after booting. Where the cache cannot be dropped, or with VESTREL_START=warm, the script
# says so and measures warm starts instead: a fresh process each time, its files in the page
# cache after one uncounted round, as on a desktop that has started a Qt program before.
#
# "First painted frame" is seen from outside by bench/FirstFrame.cpp through the X DAMAGE
# extension: the moment the whole first mapped window has been drawn into and shows more
# than one colour. The two windows must come out the same size, or the floor is no floor.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
repetitions="${2:-41}"
start_kind="${VESTREL_START:-cold}"
[[ $start_kind == cold || $start_kind == warm ]] || {
    echo "cold-start.sh: VESTREL_START is cold or warm, not '$start_kind'" >&2
    exit 1
}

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

# Drops the page cache; fails where that cannot be done.
drop_page_cache() {
    sync && echo 3 2>/dev/null >/proc/sys/vm/drop_caches
}
if [[ $start_kind == cold ]] && ! drop_page_cache; then
    echo "cold-start.sh: the page cache cannot be dropped here (needs root and a writable" \
        "/proc/sys/vm/drop_caches); measuring warm starts instead"
    start_kind=warm
fi

run() {
    [[ $start_kind == warm ]] || drop_page_cache || fail "dropping the page cache failed"
    "$observer" "$1" 2>>"$work/programs.log" || fail "no frame from $1: $(tail -n 3 "$work/programs.log")"
}

# Warm starts have one warm-up round, not counted; then the repetitions alternating the
# programs.
if [[ $start_kind == warm ]]; then
    for p in "${programs[@]}"; do
        run "$p" >/dev/null
    done
fi
for ((r = 0; r < repetitions; ++r)); do
    for i in "${!programs[@]}"; do
        run "${programs[$i]}" >>"$work/times.$i"
    done
done

# The floor stands beside the window only at the window's size.
sizes=$(awk '{ print $2 }' "$work/times.0" "$work/times.1" | sort -u)
[[ $(wc -l <<<"$sizes") -eq 1 ]] ||
    fail "the one-label window is not the size of vestrel's window: $(tr '\n' ' ' <<<"$sizes")"

# Median and quartiles of one program's times.
summary() {
    sort -g "$1" | awk '{ t[NR] = $1 } END {
        printf "%8.2f %8.2f %8.2f\n", t[int((NR + 3) / 4)], t[int((NR + 1) / 2)], t[int((3 * NR + 1) / 4)] }'
}

if [[ $start_kind == cold ]]; then
    kind="cold starts, the page cache dropped before each"
else
    kind="warm starts, the page cache warm"
fi
printf '%-28s %8s %8s %8s   (ms from exec to the first painted frame, %d %s)\n' \
    "" "q1" "median" "q3" "$repetitions" "$kind"
printf '%-28s %s\n' "vestrel" "$(summary "$work/times.0")"
printf '%-28s %s\n' "one-label Qt window, $sizes" "$(summary "$work/times.1")"
median0=$(summary "$work/times.0" | awk '{ print $2 }')
median1=$(summary "$work/times.1" | awk '{ print $2 }')
awk -v a="$median0" -v b="$median1" 'BEGIN { printf "ratio of the medians: %.3f\n", a / b }'
