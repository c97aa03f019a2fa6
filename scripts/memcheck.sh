#!/usr/bin/env bash
# Runs every test program of a build under valgrind memcheck: any invalid read or write,
# use of uninitialised memory or definite leak fails. Usage: scripts/memcheck.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
VESTREL_EXTRA_PACKAGES="valgrind" scripts/setup.sh "$build_dir"
export QT_QPA_PLATFORM=offscreen
# The soak test's actions cost some forty times more under valgrind. Of the programs the tests
# start, ours (the window, vestrel-formula) run under memcheck too; the system's (gcc, CPython,
# pdflatex, Chromium, the shell's tools), everything under /usr and /bin, run as they are.
export VESTREL_SOAK_ACTIONS=1500
logs="$build_dir/memcheck"
mkdir -p "$logs"
found="$(find "$build_dir" -type f -executable -name 'vestrel_*tests' | sort)"
mapfile -t programs <<<"$found"
[[ -n $found ]] || programs=()
((${#programs[@]})) || { echo "memcheck: no test programs in $build_dir" >&2; exit 1; }
run() {
    local program="$1" log="$2/$(basename "$1").log"
    if valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
        --suppressions="$PWD/scripts/valgrind.supp" \
        --trace-children=yes --trace-children-skip='/usr/*,/bin/*,/sbin/*,/lib/*,/lib64/*,/opt/*' \
        -q \
        "$program" --gtest_brief=1 --gtest_filter="$skipped" >"$log" 2>&1; then
        echo "memcheck: $(basename "$program") clean"
    else
        echo "memcheck: $(basename "$program") FAILED, see $log"
        tail -30 "$log"
        return 1
    fi
}
# Tests that repeat the largest sizes of code the other tests run at small ones, each minutes
# under valgrind; AddressSanitizer runs them (VESTREL_SANITIZE=1 scripts/test.sh). And tests
# that valgrind cannot run as the machine does: it computes long double in double precision
# (the families' values at random points) and puts its own operator new in place of the one
# that counts allocations.
export skipped="-*EveryCommandsTextFormHoldsAsItsIdentity*:DoublePrecision*:OutOfMemory*\
:Factoring.HandbookSumsToProducts:Expansion.BothSidesAgreeAtRandomPoints\
:IntegerTest.ValuesWithinSixtyFourBitsNeverAllocate"
export -f run
printf '%s\n' "${programs[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run "$@"' _ {} "$logs"
