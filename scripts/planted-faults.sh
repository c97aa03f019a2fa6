#!/usr/bin/env bash
# Plants each fault of scripts/planted-faults.list, one at a time, in a scratch copy of the
# tree (build-faults/), rebuilds only the test programs that its suites name, runs them, and
# reports which tests caught it. Fails when a fault is caught by no test, when a fault
# marked "soak = must" escapes the soak test, when a fault's text is not found exactly once
# (the code changed: fix the pattern), when a planted fault does not build, or when the
# unchanged copy does not pass. Usage: scripts/planted-faults.sh [FAULT_NAME...]
# The table goes to build-faults/report.txt. Needs what scripts/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scratch="$root/build-faults"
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
cmake -S "$scratch/source" -B "$scratch/build" -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESTREL_BENCH=OFF >/dev/null
export QT_QPA_PLATFORM=offscreen VESTREL_SOAK_SHRINK=0
exec python3 - "$scratch" "$jobs" "$root/scripts/planted-faults.list" "$@" <<'PY'
import os, re, subprocess, sys, time

scratch, jobs, listing, only = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
source, build = os.path.join(scratch, "source"), os.path.join(scratch, "build")
suites = {
    "engine": ("vestrel_engine_tests", "engine/tests"),
    "formulas": ("vestrel_formulas_tests", "formulas/tests"),
    "messages": ("vestrel_message_text_tests", "messages/tests"),
    "commands": ("vestrel_commands_tests", "commands/tests"),
    "display": ("vestrel_display_tests", "display/tests"),
    "pictures": ("vestrel_pictures_tests", "pictures/tests"),
    "formula": ("vestrel_formula_tests", "tools/tests"),
    "formulacmd": ("vestrel_formula_command_tests", "tools/tests"),
    "window": ("vestrel_window_tests", "window/tests"),
    "access": ("vestrel_window_access_tests", "window/tests"),
    "density": ("vestrel_high_density_tests", "window/tests"),
    "soak": ("vestrel_soak_tests", "window/tests"),
}

def unescape(value):
    return re.sub(r"\\\\n|\\n", lambda m: "\\n" if m.group(0) == "\\\\n" else "\n", value)

def read_faults(path):
    faults, fault = [], None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("#") or not line.strip():
            continue
        m = re.fullmatch(r"\[(.+)\]", line)
        if m:
            fault = {"name": m.group(1), "replace": "", "soak": ""}
            faults.append(fault)
            continue
        key, _, value = line.partition("=")
        fault[key.strip()] = unescape(value.strip()) if key.strip() in ("find", "replace") else value.strip()
    return faults

def build_targets(names):
    targets = [suites[n][0] for n in names]
    result = subprocess.run(["cmake", "--build", build, "-j", jobs, "--target", *targets],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.returncode == 0, result.stdout

def run_suite(name):
    program, folder = suites[name]
    try:
        result = subprocess.run([os.path.join(build, folder, program), "--gtest_brief=1"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                timeout=300)
    except subprocess.TimeoutExpired:
        return ["%s (timed out)" % program]
    failed = sorted(set(re.findall(r"^\[  FAILED  \] ([\w/.]+)", result.stdout, re.M)))
    if result.returncode != 0 and not failed:
        failed = ["%s (exit %d)" % (program, result.returncode)]
    return failed

faults = read_faults(listing)
if only:
    faults = [f for f in faults if f["name"] in only]
problems, rows = [], []
started = time.time()

# The unchanged copy first: every suite passes, or the results mean nothing.
ok, log = build_targets(list(suites))
if not ok:
    print(log[-3000:])
    sys.exit("planted faults: the unchanged copy does not build")
for name in suites:
    failed = run_suite(name)
    if failed:
        sys.exit("planted faults: the unchanged copy fails %s: %s" % (name, ", ".join(failed)))
print("planted faults: unchanged copy built and passing (%.0f s)" % (time.time() - started))

for fault in faults:
    t0 = time.time()
    path = os.path.join(source, fault["file"])
    original = open(path, encoding="utf-8").read()
    count = original.count(fault["find"])
    if count != 1:
        outcome = "PATTERN NOT FOUND" if count == 0 else "PATTERN FOUND %d TIMES" % count
        problems.append("%s: %s in %s" % (fault["name"], outcome, fault["file"]))
        rows.append((fault["name"], fault["about"], outcome, 0))
        print("%-36s %s" % (fault["name"], outcome), flush=True)
        continue
    open(path, "w", encoding="utf-8").write(original.replace(fault["find"], fault["replace"]))
    names = fault["suites"].split()
    try:
        ok, log = build_targets(names)
        if not ok:
            outcome = "DOES NOT BUILD"
            problems.append("%s: does not build:\n%s" % (fault["name"], log[-1500:]))
        else:
            caught = {n: run_suite(n) for n in names}
            by = ["%s: %s" % (n, ", ".join(t if len(t) < 60 else t[:57] + "..." for t in caught[n][:3]) +
                              (" +%d" % (len(caught[n]) - 3) if len(caught[n]) > 3 else ""))
                  for n in names if caught[n]]
            outcome = "; ".join(by) if by else "NOT CAUGHT"
            if not by:
                problems.append("%s: caught by no test (%s)" % (fault["name"], fault["about"]))
            if fault["soak"] == "must" and not caught.get("soak"):
                problems.append("%s: escapes the soak test (%s)" % (fault["name"], fault["about"]))
                outcome += "; SOAK MISSED IT"
    finally:
        open(path, "w", encoding="utf-8").write(original)
    rows.append((fault["name"], fault["about"], outcome, time.time() - t0))
    print("%-36s %5.0f s  %s" % (fault["name"], time.time() - t0, outcome), flush=True)

with open(os.path.join(scratch, "report.txt"), "w", encoding="utf-8") as report:
    for name, about, outcome, seconds in rows:
        report.write("%s\t%s\t%s\t%.0f s\n" % (name, about, outcome, seconds))
print("planted faults: %d planted in %.0f s" % (len(rows), time.time() - started))
if problems:
    print("planted faults: FAILED")
    for p in problems:
        print("  " + p)
    sys.exit(1)
print("planted faults: every fault caught")
PY
