#!/usr/bin/env python3
# Plants the faults of a list one at a time in a scratch copy of the tree, rebuilds and runs
# the test programs of each fault's suites until one catches it, and reports the table;
# scripts/planted-faults.sh makes the copy, configures its build and starts this.
# Usage: planted_faults.py SCRATCH JOBS LIST [FAULT_NAME...]
import os, random, re, resource, subprocess, sys, time

scratch, jobs, listing, only = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
source, build = os.path.join(scratch, "source"), os.path.join(scratch, "build")
suites = {
    "engine": ("vestrel_engine_tests", "engine/tests"),
    "formulas": ("vestrel_formulas_tests", "formulas/tests"),
    "messages": ("vestrel_message_text_tests", "messages/tests"),
    "commands": ("vestrel_commands_tests", "commands/tests"),
    "display": ("vestrel_display_tests", "display/tests"),
    "pictures": ("vestrel_pictures_tests", "pictures/tests"),
    "formula": ("vestrel_formula_tests", "vestrel-formula/tests"),
    "formulacmd": ("vestrel_formula_command_tests", "vestrel-formula/tests"),
    "families": ("vestrel_families_tests", "families/tests"),
    "window": ("vestrel_window_tests", "window/tests"),
    "access": ("vestrel_window_access_tests", "window/tests"),
    "density": ("vestrel_high_density_tests", "window/tests"),
    "screen": ("vestrel_screen_change_tests", "window/tests"),
    "start": ("vestrel_start_tests", "window/tests"),
    "barex": ("vestrel_bare_x_server_tests", "window/tests"),
    "wayland": ("vestrel_wayland_tests", "window/tests"),
    # The window's texts under an English system language (the Russian ones are every other
    # window program's).
    "language": ("vestrel_language_tests", "window/tests",
                 {"LANG": "en_US.UTF-8", "VESTREL_EXPECTED_LANGUAGE": "en", "LC_ALL": None,
                  "LC_MESSAGES": None, "LANGUAGE": None}),
    "soak": ("vestrel_soak_tests", "window/tests"),
    # The page in Chromium (web/CMakeLists.txt makes the program that runs its tests).
    "web": ("vestrel_web_tests", "web"),
}

# Every test program the build defines is in the table.
def configured_test_programs():
    found = set()
    for folder, _, files in os.walk(source):
        if "CMakeLists.txt" in files:
            text = open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8").read()
            found.update(re.findall(r"(?:add_executable|vestrel_qt_test)\((vestrel_\w+_tests)\b", text))
    return found

left_out = configured_test_programs() - {entry[0] for entry in suites.values()}
if left_out:
    sys.exit("planted faults: test programs missing from the suite table: " + ", ".join(sorted(left_out)))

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

# A fault that makes a program grow without end must not take the machine's memory: 8 GiB
# of address space each, far above what any test program maps.
# Not for Chromium, which reserves far more address space than it uses (WebAssembly's
# memories among it): the page's tests run without the limit.
def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (8 << 30, 8 << 30))
unlimited_suites = {"web"}

def run_suite(name):
    program, folder = suites[name][:2]
    env = dict(os.environ)
    for key, value in (suites[name][2] if len(suites[name]) > 2 else {}).items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    try:
        result = subprocess.run([os.path.join(build, folder, program), "--gtest_brief=1"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                timeout=300, env=env,
                                preexec_fn=None if name in unlimited_suites else limit_memory)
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

# Every fault's text is checked before any is planted, so that a pattern the code no longer
# holds is found even in a run whose budget plants only some of the faults.
for fault in faults:
    count = open(os.path.join(source, fault["file"]), encoding="utf-8").read().count(fault["find"])
    if count != 1:
        outcome = "PATTERN NOT FOUND" if count == 0 else "PATTERN FOUND %d TIMES" % count
        problems.append("%s: %s in %s" % (fault["name"], outcome, fault["file"]))
        rows.append((fault["name"], fault["about"], outcome, 0))
        print("%-36s %s" % (fault["name"], outcome), flush=True)
faults = [f for f in faults if not any(p.startswith(f["name"] + ": PATTERN") for p in problems)]

# With a budget the faults are planted in an order drawn from the seed until the minutes
# are spent; the seed is printed so that a run's order can be replayed.
budget = float(os.environ.get("VESTREL_FAULTS_MINUTES", "0")) * 60
if budget:
    seed = os.environ.get("VESTREL_FAULTS_SEED", "1")
    if seed == "new":
        seed = str(random.SystemRandom().randrange(1, 1 << 31))
    random.Random(int(seed)).shuffle(faults)
    print("planted faults: %d faults in the order of seed %s, for %.0f minutes" %
          (len(faults), seed, budget / 60), flush=True)

# The unchanged copy first: every suite passes twice, or the results mean nothing.
ok, log = build_targets(list(suites))
if not ok:
    print(log[-3000:])
    sys.exit("planted faults: the unchanged copy does not build")
for round in (1, 2):
    for name in suites:
        failed = run_suite(name)
        if failed:
            sys.exit("planted faults: the unchanged copy fails %s (run %d): %s" %
                     (name, round, ", ".join(failed)))
print("planted faults: unchanged copy built and passing twice (%.0f s)" % (time.time() - started))

for fault in faults:
    if budget and time.time() - started > budget:
        break
    t0 = time.time()
    path = os.path.join(source, fault["file"])
    original = open(path, encoding="utf-8").read()
    open(path, "w", encoding="utf-8").write(original.replace(fault["find"], fault["replace"]))
    names = fault["suites"].split()
    if fault["soak"] == "must":
        names = ["soak"] + [n for n in names if n != "soak"]
    # One suite at a time, in the listed order, until one catches the fault: only the
    # programs that run are rebuilt, and the first catching tests are the table's.
    caught, outcome = {}, None
    try:
        for n in names:
            ok, log = build_targets([n])
            if not ok:
                outcome = "DOES NOT BUILD"
                problems.append("%s: does not build:\n%s" % (fault["name"], log[-1500:]))
                break
            failed = run_suite(n)
            if failed:
                caught[n] = failed
                break
        if outcome is None:
            by = ["%s: %s" % (n, ", ".join(t if len(t) < 60 else t[:57] + "..." for t in caught[n][:3]) +
                              (" +%d" % (len(caught[n]) - 3) if len(caught[n]) > 3 else ""))
                  for n in caught]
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
print("planted faults: %d of %d planted in %.0f s" % (len(rows), len(faults), time.time() - started))
if problems:
    print("planted faults: FAILED")
    for p in problems:
        print("  " + p)
    sys.exit(1)
print("planted faults: every fault caught")
