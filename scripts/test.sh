#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
# VESTREL_SANITIZE=1 builds and runs them under AddressSanitizer + UBSan in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The window is also tested on a virtual display under a real window manager, and under a
# headless Wayland compositor. The page (web/) is built with Emscripten and tested in
# Chromium; setup.sh then installs the page's test packages from npm.
export VESTREL_EXTRA_PACKAGES="xvfb openbox x11-utils weston emscripten chromium ${VESTREL_EXTRA_PACKAGES:-}"
if [[ "${VESTREL_SANITIZE:-0}" == 1 ]]; then
    build_dir=build-asan
    scripts/setup.sh "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DVESTREL_SANITIZE=ON -DVESTREL_BENCH=OFF
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
else
    build_dir=build
    scripts/setup.sh "$build_dir"
fi
export QT_QPA_PLATFORM=offscreen
# The tests leave nothing behind: their temporary files go into a folder of the build's that
# must be empty again at the end, and no vestrel-* file may appear in /tmp, which is theirs
# alone where the machine allows it (scripts/without-leftovers.sh).
# A test that runs nothing passes nothing: no tests at all is an error, and so is a test
# that was skipped (a tool it needs is missing) or disabled, though CTest counts it passed.
log="$build_dir/ctest.log"
status=0
scripts/without-leftovers.sh "$PWD/$build_dir/test-tmp" \
    ctest --test-dir "$build_dir" --output-on-failure --no-tests=error \
    -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" 2>&1 | tee "$log" || status=$?
if grep -q '^The following tests did not run:' "$log"; then
    echo "test.sh: the tests listed above did not run (skipped or disabled)" >&2
    status=1
fi
exit "$status"
