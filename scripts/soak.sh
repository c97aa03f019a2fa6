#!/usr/bin/env bash
# Runs the soak test of a build once per seed: the seeds given, where the word "new" stands
# for a seed drawn afresh and printed first, so that a failure can be replayed with
# VESTREL_SOAK_SEED. Each run must report the seed it was given. Fails when any seed fails,
# naming each with the command that replays it.
# Usage: scripts/soak.sh BUILD_DIR [SEED|new ...]   (default: 1 2 4 6 7 new)
set -euo pipefail
cd "$(dirname "$0")/.."
fail() {
    echo "soak: $*" >&2
    exit 1
}
(($# >= 1)) || fail "usage: scripts/soak.sh BUILD_DIR [SEED|new ...]"
build_dir=$1
shift
program="$build_dir/window/tests/vestrel_soak_tests"
[[ -x $program ]] || fail "$program was not built"
requested=("$@")
((${#requested[@]})) || requested=(1 2 4 6 7 new)

seeds=()
for seed in "${requested[@]}"; do
    if [[ $seed == new ]]; then
        # The soak's seed is 32 bits wide.
        seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
        echo "soak: new seed $seed (replay: VESTREL_SOAK_SEED=$seed $program)"
    fi
    [[ $seed =~ ^[0-9]+$ ]] && ((seed < 4294967296)) || fail "a seed is a number below 2^32, not '$seed'"
    seeds+=("$seed")
done

export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=()
for seed in "${seeds[@]}"; do
    if VESTREL_SOAK_SEED=$seed "$program" --gtest_brief=1 >"$log" 2>&1; then
        line=$(grep -m1 "^soak: seed $seed, " "$log") ||
            fail "seed $seed passed without saying it ran with that seed: $(tail -5 "$log")"
        echo "$line"
    else
        cat "$log"
        failed+=("$seed")
    fi
done
if ((${#failed[@]})); then
    for seed in "${failed[@]}"; do
        echo "soak: seed $seed FAILED; replay: VESTREL_SOAK_SEED=$seed $program" >&2
    done
    exit 1
fi
echo "soak: ${#seeds[@]} seeds passed"
