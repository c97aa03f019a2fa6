#!/usr/bin/env bash
# scripts/without-leftovers.sh against commands that leave things behind and one that leaves
# nothing while another program puts a vestrel-* file into "the machine's /tmp": a folder of the
# test's own that the guard watches in /tmp's place (VESTREL_LEFTOVERS_WATCH), so that nothing
# is written into the real /tmp.
# Usage: without-leftovers-test.sh SCRATCH_FOLDER (outside /tmp)
set -euo pipefail
guard="$(cd "$(dirname "$0")/.." && pwd)/without-leftovers.sh"
work=$1
watch="$work.machine-tmp"
rm -rf "$work" "$watch"
mkdir -p "$work" "$watch"
other="$watch/vestrel-another-program-$$"
trap 'rm -rf "$work" "$watch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Runs the guard over a command; sets status and err.
guarded() {
    status=0
    VESTREL_LEFTOVERS_WATCH="$watch" "$guard" "$work/tmpdir" "$@" 2>"$work/err" || status=$?
    err=$(cat "$work/err")
}

guarded true
[[ $status -eq 0 ]] || fail "a command that leaves nothing: status $status ($err)"

guarded sh -c 'exit 3'
[[ $status -eq 3 ]] || fail "the command's own status 3 came back as $status"

# shellcheck disable=SC2016  # the command's shell expands them
guarded sh -c 'test -d "$TMPDIR" && test -z "$(ls -A "$TMPDIR")" && touch "$TMPDIR/kept"'
[[ $status -ne 0 && $err == *"left behind: kept"* ]] ||
    fail "a file left in TMPDIR: status $status ($err)"

guarded sh -c "touch '$watch/vestrel-left-by-the-command-$$'"
[[ $status -ne 0 && $err == *"vestrel-left-by-the-command-$$"* ]] ||
    fail "a vestrel-* file left in the watched /tmp: status $status ($err)"

# Another program puts its file into the watched folder while the command runs: the command
# says it has started, the other program makes its file, then the command ends.
guarded_with_other_program() {
    rm -f "$work/started" "$work/made"
    (
        for _ in $(seq 200); do [[ -e $work/started ]] && break; sleep 0.05; done
        touch "$other" "$work/made"
    ) &
    local maker=$!
    # shellcheck disable=SC2016
    guarded sh -c 'touch "$1/started"; for i in $(seq 200); do [ -e "$1/made" ] && exit 0; sleep 0.05; done; exit 9' \
        sh "$work"
    wait "$maker"
}
guarded_with_other_program
if [[ $err == *"no /tmp of its own here"* ]]; then
    # Where this shell can mount a /tmp of its own, the guard must have one too.
    if unshare --mount --propagation private sh -c "mount -t tmpfs probe '$watch'" 2>/dev/null; then
        fail "the guard made no /tmp of its own where a mount namespace can be had"
    fi
    echo "the guard has no /tmp of its own on this machine: another program's file is not told apart"
else
    [[ $status -eq 0 ]] || fail "another program's file in the watched folder was counted: status $status ($err)"
    [[ -e $other ]] || fail "the other program's file is not in the watched folder"
fi

[[ $failures -eq 0 ]] || exit 1
echo "the guard catches what a command leaves, and only that"
