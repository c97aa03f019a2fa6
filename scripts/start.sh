#!/usr/bin/env bash
# Sets up what is missing, builds the window and vestrel-formula alone (no tests, no
# benchmarks) into build-window/, so as not to change the test build in build/, and starts
# the window.
set -euo pipefail
cd "$(dirname "$0")/.."
VESTREL_BUILD_TARGETS="vestrel vestrel-formula" scripts/setup.sh build-window -DVESTREL_TESTS=OFF -DVESTREL_BENCH=OFF
exec build-window/window/vestrel "$@"
