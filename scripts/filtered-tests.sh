#!/usr/bin/env bash
# Runs a GoogleTest program with a --gtest_filter and fails when the filter selects no test,
# or when fewer tests ran than it selects: a filter that matches nothing would otherwise
# pass with "0 tests ran". (GoogleTest 1.12 has no flag of its own for this.)
# Usage: scripts/filtered-tests.sh PROGRAM --gtest_filter=PATTERN [MORE GTEST ARGUMENTS...]
set -euo pipefail
fail() {
    echo "filtered-tests: $*" >&2
    exit 1
}
(($# >= 2)) || fail "usage: scripts/filtered-tests.sh PROGRAM --gtest_filter=PATTERN [ARGS...]"
program=$1
shift
filter=""
for arg in "$@"; do
    [[ $arg != --gtest_filter=* ]] || filter=${arg#--gtest_filter=}
done
[[ -n $filter ]] || fail "no --gtest_filter given to $program"

# The listing: suite lines end with a dot, each selected test is indented under its suite.
listing="$("$program" "$@" --gtest_list_tests)" || fail "$program cannot list its tests"
selected=$(grep -c '^  ' <<<"$listing") || (($? == 1)) || fail "cannot count the listing"
((selected > 0)) || fail "the filter '$filter' selects no test of $(basename "$program")"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$program" "$@" 2>&1 | tee "$log" || status=$?
((status == 0)) || exit "$status"
ran=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$log")
[[ $ran =~ ^[0-9]+$ ]] || fail "$(basename "$program") printed no count of the tests it ran"
((ran == selected)) || fail "the filter '$filter' selects $selected tests, but $ran ran"
echo "filtered-tests: $ran of the tests of $(basename "$program") ran, as '$filter' selects"
