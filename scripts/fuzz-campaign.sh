#!/usr/bin/env bash
# The long fuzz campaign, by hand and outside CI's time: every libFuzzer target until it has
# run a number of inputs (default 10^7) or a time per target has passed (default 8 hours, a
# night: the slowest targets run a few hundred inputs a second),
# several targets side by side, each on one core. Prints per target its executions, time,
# executions per second, coverage and findings, and fails when any target found a fault
# (the input is left in build-fuzz/findings/campaign-NAME-*) or stopped for another reason.
# A target that finds a fault stops there; the others go on.
# Usage: scripts/fuzz-campaign.sh [RUNS] [MAX_SECONDS_PER_TARGET] [PARALLEL_TARGETS]
#        (defaults 10000000, 28800, 4). Logs go to build-fuzz/campaign/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10000000}"
max_seconds="${2:-28800}"
parallel="${3:-4}"
fail() {
    echo "fuzz-campaign: $*" >&2
    exit 1
}
[[ $runs =~ ^[1-9][0-9]*$ && $max_seconds =~ ^[1-9][0-9]*$ && $parallel =~ ^[1-9][0-9]*$ ]] ||
    fail "usage: scripts/fuzz-campaign.sh [RUNS] [MAX_SECONDS_PER_TARGET] [PARALLEL_TARGETS]"
source scripts/fuzz-common.sh
fuzz_build
logs=build-fuzz/campaign
mkdir -p "$logs" build-fuzz/findings
names=$(fuzz_target_names) || exit 1

# One target's campaign; its exit status and wall time go to $logs/NAME.status.
campaign() {
    local name=$1 work start status=0
    if ! work=$(fuzz_prepare_corpus "$name" 2>"$logs/$name.log"); then
        echo "1 0" >"$logs/$name.status"
        return
    fi
    start=$(date +%s.%N)
    "build-fuzz/fuzz/fuzz_$name" -runs="$runs" -max_total_time="$max_seconds" \
        -max_len="$(fuzz_max_len "$name")" -timeout="$(fuzz_timeout "$name")" -rss_limit_mb=2048 \
        -artifact_prefix="build-fuzz/findings/campaign-$name-" -print_final_stats=1 \
        "$work" 2>"$logs/$name.log" || status=$?
    echo "$status $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }')" \
        >"$logs/$name.status"
}

echo "fuzz-campaign: $(wc -w <<<"$names") targets, up to $runs executions or ${max_seconds}s each," \
    "$parallel at a time; started $(date '+%F %T')"
rm -f "$logs"/*.status
pids=()
for name in $names; do
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n
    done
    campaign "$name" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

problems=0
printf '%-22s %12s %8s %9s %6s  %s\n' target executions seconds "exec/s" cov findings
for name in $names; do
    log="$logs/$name.log"
    read -r status seconds <"$logs/$name.status"
    # A run stopped by a finding may end without its final statistics: then the last status
    # line's count.
    executions=$(fuzz_log_figure "$log" "stat::number_of_executed_units:") ||
        executions=$(grep -oE "^#[0-9]+" "$log" | tail -1 | tr -d '#') || executions="?"
    cov=$(grep -E "^#[0-9]+" "$log" | tail -1 | grep -oE "cov: [0-9]+" | grep -oE "[0-9]+") || cov="?"
    verdict="none"
    if ((status != 0)); then
        problems=$((problems + 1))
        verdict="$(grep -m1 -oE "ERROR: libFuzzer: [a-z-]+|ERROR: AddressSanitizer: [a-z-]+|runtime error: .*" "$log" ||
            echo "stopped with status $status"), see $log"
    elif [[ $executions == "?" ]]; then
        problems=$((problems + 1))
        verdict="no statistics in $log"
    fi
    rate="?"
    [[ $executions == "?" ]] || rate=$((executions / (seconds > 0 ? seconds : 1)))
    printf '%-22s %12s %8s %9s %6s  %s\n' "fuzz_$name" "$executions" "$seconds" "$rate" "$cov" "$verdict"
done
echo "fuzz-campaign: ended $(date '+%F %T')"
((problems == 0)) || fail "$problems target(s) found a fault or stopped early"
echo "fuzz-campaign: no findings"
