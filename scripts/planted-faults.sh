#!/usr/bin/env bash
# Plants each fault of scripts/planted-faults.list, one at a time, in a scratch copy of the
# tree (build-faults/), rebuilds and runs the test programs that its suites name one after
# the other until one catches it (the soak first for a fault it must catch), and reports
# the tests that caught it. Fails when a fault is caught by no test, when a fault
# marked "soak = must" escapes the soak test, when a fault's text is not found exactly once
# (the code changed: fix the pattern), when a planted fault does not build, or when the
# unchanged copy does not pass twice. A fault counts as caught only by a named test that
# fails, or by a test program that crashes or times out (named with its exit). Every test
# program is in the suite table (scripts/planted_faults.py, which does the planting); the
# script fails when one is left out of it.
# Usage: scripts/planted-faults.sh [FAULT_NAME...]
# VESTREL_FAULTS_MINUTES=M plants faults, in an order drawn from VESTREL_FAULTS_SEED (a
# number, or "new" for a fresh one, printed), only until M minutes are spent: CI's share of
# the whole table, which takes some 20 minutes on 15 cores. Every fault's text is checked
# in every run.
# VESTREL_FAULTS_DIR names another scratch folder, VESTREL_JOBS the build's jobs (all cores).
# The table goes to build-faults/report.txt. Needs what scripts/test.sh installs (weston
# for the Wayland tests, Xvfb and openbox).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scratch="${VESTREL_FAULTS_DIR:-$root/build-faults}"
jobs="${VESTREL_JOBS:-$(nproc)}"
# The scratch copy takes over only files whose content differs, so that a build kept from
# an earlier run rebuilds what changed and nothing is left over from a planted fault.
mkdir -p "$scratch/source"
git ls-files --cached --others --exclude-standard -z | grep -zv '^build' |
    python3 -c '
import os, shutil, sys
target = sys.argv[1]
for name in sys.stdin.buffer.read().decode().split("\0"):
    if not name or not os.path.isfile(name):
        continue
    dest = os.path.join(target, name)
    if os.path.isfile(dest) and open(dest, "rb").read() == open(name, "rb").read():
        continue
    os.makedirs(os.path.dirname(dest) or ".", exist_ok=True)
    shutil.copyfile(name, dest)
    shutil.copymode(name, dest)
' "$scratch/source"
# The page's tests take playwright-core from the tree's own npm install (git ignores it).
if [[ -d web/node_modules ]]; then
    ln -sfn "$root/web/node_modules" "$scratch/source/web/node_modules"
fi
cmake -S "$scratch/source" -B "$scratch/build" -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESTREL_BENCH=OFF >/dev/null
export QT_QPA_PLATFORM=offscreen VESTREL_SOAK_SHRINK=0
# The planting itself, with nothing on its standard input, so that no test program reads the
# terminal.
exec python3 "$root/scripts/planted_faults.py" "$scratch" "$jobs" "$root/scripts/planted-faults.list" \
    "$@" </dev/null
