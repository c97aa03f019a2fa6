#!/usr/bin/env bash
# vestrel-formula's largest outputs in their tools, every size: the display LaTeX of the
# 16-factor products through pdflatex at 10, 11 and 12 pt (some 25 s a run, four at a time),
# the Python form through CPython and the C form through gcc -std=c99 -O2 (to 13 factors:
# beyond, gcc takes many minutes), each against decimal values of the left side; the
# expression commands' largest outputs as well (reduce's product of 16 factors, 32768 terms,
# some 80 s a display; expand's and integrate's of 2048 to 32768 terms); prints every tool's
# time and peak memory. On two cores of a busy machine 25 minutes in all, 5 of them the
# expression commands'.
# Usage: scripts/check-large-formats.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
python3 vestrel-formula/tests/large_formats.py "$build_dir/vestrel-formula/vestrel-formula"
