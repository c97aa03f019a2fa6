#!/usr/bin/env python3
"""The README's examples of vestrel-formula, run as a reader would run them.

Every line of a shell block that starts the program is run, and the comment line after it
must be what the program printed first (standard output, else the error line), with
"(status N)" at its end where the example shows a failing status. An example whose comment
ends in "..." shows only the beginning. Usage:

    readme_examples.py VESTREL_FORMULA README.md
"""
import re
import subprocess
import sys

COMMAND = re.compile(r"^build(?:-window)?/vestrel-formula/vestrel-formula( .*)$")
STATUS = re.compile(r"^(.*?)\s+\(status (\d+)\)$")


def examples(readme):
    lines = readme.split("\n")
    for number, line in enumerate(lines[:-1], start=1):
        command = COMMAND.match(line.rstrip())
        shown = lines[number]
        if command and shown.startswith("# "):
            yield number, command.group(1), shown[2:].rstrip()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, readme = sys.argv[1], open(sys.argv[2], encoding="utf-8").read()
    failures, count = [], 0
    for number, arguments, shown in examples(readme):
        count += 1
        status = 0
        with_status = STATUS.match(shown)
        if with_status:
            shown, status = with_status.group(1), int(with_status.group(2))
        run = subprocess.run(f"{program}{arguments}", shell=True, capture_output=True,
                             text=True, check=False)
        printed = (run.stdout or run.stderr).split("\n")[0]
        prefix = shown.endswith("...")
        matches = printed.startswith(shown[:-3]) if prefix else printed == shown
        if not matches or run.returncode != status:
            failures.append(f"README.md:{number}: vestrel-formula{arguments}\n"
                            f"  shown:   {shown} (status {status})\n"
                            f"  printed: {printed} (status {run.returncode})")
    for failure in failures:
        print(failure)
    print(f"{count} examples, {len(failures)} differ")
    # No examples found would mean the pattern no longer reads the README.
    sys.exit(1 if failures or count < 20 else 0)


if __name__ == "__main__":
    main()
