#!/usr/bin/env python3
"""vestrel-formula's largest outputs in the tools they are made for.

pdflatex typesets the display LaTeX at 10, 11 and 12 pt with no error and no overfull box;
CPython runs the Python form and gcc -std=c99 -O2 compiles the C form, and both come within
what double precision can keep of the left side, evaluated in decimal at 60 digits. Each
run prints the tool's time and peak memory. Usage:

    large_formats.py VESTREL_FORMULA [--quick]

The families come too: circular products, powers and quotients, addition theorems and
multiple angles, their circular left sides by the series of sin and cos. --quick leaves the
products of more than 12 factors and the addition theorems of more than 12 arguments out of
pdflatex, and products of more than 11 factors and addition theorems of more than 8 out of
gcc (the ctest run); without it every size runs (CI), the 16-factor displays taking
some 25 s each, but the C form only to 13 factors and 10 arguments, beyond which it is
refused: gcc -O2 takes many minutes over more calls in one expression. The C function form
(c-function) takes those: the largest, 16 factors and 16 arguments, compiled and evaluated,
some 25 s and up to 900 MB each on two cores; with --quick the small ones.
"""
import decimal
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

D = decimal.Decimal
decimal.getcontext().prec = 60
EPS = 2.0**-53


def timed(command, cwd):
    """Runs command; its status, output, seconds and peak memory (kB, children included)."""
    start = time.monotonic()
    proc = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, out.decode(errors="replace"), time.monotonic() - start, usage.ru_maxrss


def formula(program, args):
    run = subprocess.run([program, *args], capture_output=True, text=True, check=True)
    return run.stdout.rstrip("\n")


def points(n):
    """x1 ... xn, alternating in sign, 0.35 to 1.1 in size."""
    return [(-1) ** k * (0.35 + 0.05 * k) for k in range(n)]


def sh(x):
    e = D(x).exp()
    return (e - 1 / e) / 2


def ch(x):
    e = D(x).exp()
    return (e + 1 / e) / 2


PI = D("3.14159265358979323846264338327950288419716939937510582097494459230781640628620899863")


def sin_cos(x):
    """sin and cos of x in decimal, by their series after reducing x to within pi of 0."""
    x = D(x)
    x -= (x / (2 * PI)).to_integral_value() * 2 * PI
    s, c, term, k = D(0), D(0), D(1), 0
    while abs(term) > D(10) ** -70:
        if k % 2 == 0:
            c += term if k % 4 == 0 else -term
        else:
            s += term if k % 4 == 1 else -term
        k += 1
        term = term * x / k
    return s, c


FUNCTIONS = {"sh": sh, "ch": ch, "sin": lambda x: sin_cos(x)[0], "cos": lambda x: sin_cos(x)[1],
             "tg": lambda x: sin_cos(x)[0] / sin_cos(x)[1],
             "ctg": lambda x: sin_cos(x)[1] / sin_cos(x)[0]}


def chebyshev(n, second):
    """The coefficients of T_n (or U_n), lowest power first, by the recurrence."""
    a, b = [1], ([0, 2] if second else [0, 1])
    if n == 0:
        return a
    for _ in range(n - 1):
        following = [0] + [2 * p for p in b]
        for k, v in enumerate(a):
            following[k] -= v
        a, b = b, following
    return b


class Case:
    def __init__(self, name, args, kinds=None, power=None):
        self.name, self.args, self.kinds, self.power = name, args, kinds, power

    def product_factors(self):
        return 0 if self.power else len(self.kinds)

    def heavy_display(self):
        return self.product_factors() > 12

    def addition_arguments(self):
        return 0

    def terms(self):
        return 2 ** (len(self.kinds) - 1) if self.kinds else self.power[1] + 1

    def variables(self):
        if self.power:
            return {"x": 0.9 if self.power[1] % 2 else 1.7}
        return {f"x{k + 1}": v for k, v in enumerate(points(len(self.kinds)))}

    def exact(self):
        values = self.variables()
        if self.power:
            kind, n = self.power
            return (sh if kind == "sh" else ch)(values["x"]) ** n
        result = D(1)
        for kind, x in zip(self.kinds, values.values()):
            result *= sh(x) if kind == "s" else ch(x)
        return result

    def tolerance(self, summation):
        """What a double evaluation cannot avoid: every term's argument rounded (amplified
        by its function's slope, at most ch), the function and coefficient rounded, the
        terms added; the sum of the terms' sizes is prod ch(xk), or 2 ch^n(x) for a power."""
        values = list(self.variables().values())
        if self.power:
            n = self.power[1]
            size = 2 * math.cosh(values[0]) ** n
            argument = n * abs(values[0])
        else:
            n = len(self.kinds)
            size = math.prod(math.cosh(x) for x in values)
            argument = n * sum(abs(x) for x in values)
        return 2 * EPS * size * (argument + 4 + summation)


class FamilyCase:
    """A circular product, power or quotient, an addition theorem or a multiple angle: its left
    side in decimal, and the sum of its terms' sizes in double for the tolerance."""

    def __init__(self, command, function, n, functions=None):
        self.command, self.function, self.n = command, function, n
        self.functions = functions or [function] * n
        words = self.functions if functions else [function, str(n)]
        self.name = f"{command} {' '.join(words) if functions else function + ' ' + str(n)}"
        self.args = [command, *words]
        self.kinds, self.power = None, None

    def product_factors(self):
        return self.n if self.command == "product" else 0

    def addition_arguments(self):
        return self.n if self.command == "expand" else 0

    def heavy_display(self):
        return self.product_factors() > 12 or (self.command == "expand" and self.n > 12)

    def terms(self):
        return {"product": 2 ** (self.n - 1), "power": self.n + 1, "quotient": 2,
                "expand": 2 ** (self.n - 1), "multiple": self.n // 2 + 1}[self.command]

    def variables(self):
        if self.command in ("power", "multiple"):
            return {"x": 0.9 if self.n % 2 else 1.1}
        return {f"x{k + 1}": v for k, v in enumerate(points(self.n))}

    def exact(self):
        values = list(self.variables().values())
        f = FUNCTIONS.get(self.function)
        if self.command == "power":
            return f(values[0]) ** self.n
        if self.command == "multiple":
            return f(self.n * D(values[0]))
        if self.command == "expand":
            return f(sum(D(x) for x in values))
        result = D(1)
        for name, x in zip(self.functions, values):
            result *= FUNCTIONS[name](x)
        return result

    def tolerance(self, summation):
        values = list(self.variables().values())
        circular = self.function in ("sin", "cos", "tg", "ctg")
        sine, cosine = (math.sin, math.cos) if circular else (math.sinh, math.cosh)
        argument = self.n
        if self.command == "product":
            size, argument = 1.0, self.n * sum(abs(x) for x in values)
        elif self.command == "power":
            size = 2.0
        elif self.command == "quotient":
            size, argument = abs(float(self.exact())) * 4, 4
        elif self.command == "expand":
            size = math.prod(abs(sine(x)) + abs(cosine(x)) for x in values)
        else:
            sine_family = self.function in ("sh", "sin")
            c = abs(cosine(values[0]))
            coefficients = chebyshev(self.n - 1 if sine_family else self.n, sine_family)
            size = sum(abs(a) * c**k for k, a in enumerate(coefficients))
            if sine_family:
                size *= abs(sine(values[0]))
        return 2 * EPS * size * (argument + 4 + summation)


def cases(quick):
    yield from hyperbolic_cases(quick)
    for function in ("sin", "cos"):
        for n in (11, 12, 16):
            yield FamilyCase("product", function, n)
        for n in (63, 64):
            yield FamilyCase("power", function, n)
    yield FamilyCase("product", None, 16, ["cos", "sin"] * 8)
    for function in ("tg", "ctg"):
        yield FamilyCase("quotient", function, 2)
    for function in ("sh", "ch", "sin", "cos"):
        for n in (8, 11, 12, 16):
            yield FamilyCase("expand", function, n)
        for n in (63, 64):
            yield FamilyCase("multiple", function, n)


def hyperbolic_cases(quick):
    kinds = {"sh": "s" * 16, "ch": "c" * 16, "mixed": "cs" * 8}
    for name, pattern in kinds.items():
        sizes = (11, 12, 16) if quick else (11, 12, 13, 14, 15, 16)
        for n in sizes:
            p = pattern[:n]
            if name == "mixed":
                args = ["product", *("sh" if c == "s" else "ch" for c in p)]
            else:
                args = ["product", name, str(n)]
            yield Case(f"product {name} {n}", args, kinds=p)
    for kind in ("sh", "ch"):
        for n in (63, 64):
            yield Case(f"power {kind} {n}", ["power", kind, str(n)], power=(kind, n))


def check_latex(program, work, quick):
    failures = []
    documents = []
    for c in cases(quick):
        if quick and c.heavy_display():
            continue
        display = formula(program, c.args + ["--format", "latex-display"])
        longest = max(len(line) for line in display.split("\n"))
        if longest > 100:
            failures.append(f"{c.name}: a source line of {longest} characters")
        documents.append((c.name, display))
    jobs = []
    for name, display in documents:
        stem = name.replace(" ", "-")
        with open(os.path.join(work, stem + ".body.tex"), "w") as body:
            body.write(display + "\n")
        for size in ("10pt", "11pt", "12pt"):
            tex = f"{stem}-{size}"
            with open(os.path.join(work, tex + ".tex"), "w") as doc:
                doc.write(f"\\documentclass[{size}]{{article}}\n\\usepackage{{amsmath}}\n"
                          f"\\begin{{document}}\nThe identity:\n\\input{{{stem}.body}}\n"
                          "Text after it.\n\\end{document}\n")
            jobs.append((name, size, tex))

    def typeset(job):
        name, size, tex = job
        status, _, seconds, memory = timed(
            ["pdflatex", "-interaction=nonstopmode", "-halt-on-error", tex + ".tex"], work)
        with open(os.path.join(work, tex + ".log"), errors="replace") as f:
            log = f.read()
        problems = [line for line in log.split("\n")
                    if line.startswith("!") or line.startswith("Overfull")]
        return name, size, status, seconds, memory, problems, "Output written" in log

    with ThreadPoolExecutor(max_workers=4) as pool:
        for name, size, status, seconds, memory, problems, written in pool.map(typeset, jobs):
            print(f"pdflatex {name} at {size}: {seconds:.1f} s, {memory // 1024} MB")
            if status != 0 or problems or not written:
                failures.append(f"pdflatex {name} at {size}: status {status}, {problems[:3]}")
    return failures


def wanted_as_function(case, quick):
    """The C function form at the largest sizes, which the C form cannot take (a smaller one
    compiles faster), or at small ones for the ctest run."""
    if quick:
        return case.product_factors() <= 12 and case.addition_arguments() <= 8
    return case.product_factors() == 16 or case.addition_arguments() == 16 or case.power


def run_function(source, values, stem, work):
    """Compiles the C function's file and a main that calls it at the point, and runs it;
    gcc's time and memory are the function's file's."""
    path = os.path.join(work, stem + "-function.c")
    with open(path, "w") as f:
        f.write(source)
    status, out, seconds, memory = timed(
        ["gcc", "-std=c99", "-O2", "-c", path, "-o", stem + "-function.o"], work)
    if status != 0:
        return status, out, seconds, memory
    names = list(values)
    if len(names) == 1:
        declaration, argument = "double formula(double);", repr(values[names[0]])
    else:
        declaration = f"double formula(const double x[{len(names)}]);"
        argument = "x"
    main = "#include <stdio.h>\n" + declaration + "\nint main(void) {\n"
    if len(names) > 1:
        main += "    static volatile double given[] = {" + ", ".join(
            repr(values[v]) for v in names) + "};\n"
        main += f"    double x[{len(names)}];\n"
        main += f"    for (int k = 0; k < {len(names)}; ++k) x[k] = given[k];\n"
    main += f"    printf(\"%.17g\\n\", formula({argument}));\n    return 0;\n}}\n"
    main_path = os.path.join(work, stem + "-main.c")
    with open(main_path, "w") as f:
        f.write(main)
    linked, out, _, _ = timed(["gcc", "-std=c99", "-O2", main_path, stem + "-function.o",
                               "-lm", "-o", stem + "-function"], work)
    if linked != 0:
        return linked, out, seconds, memory
    run = subprocess.run([os.path.join(work, stem + "-function")], capture_output=True, text=True)
    return run.returncode, run.stdout, seconds, memory


def check_code(program, work, quick, language):
    failures = []
    for c in cases(quick):
        if language == "c" and c.addition_arguments() > (8 if quick else 10):
            if not quick and c.addition_arguments() == 16:
                print(f"gcc {c.name}: the C form is refused beyond 10 arguments; the C function "
                      "form is compiled instead")
            continue
        if language == "c" and c.product_factors() > (11 if quick else 13):
            if not quick and c.name.endswith(" 16"):
                print(f"gcc {c.name}: the C form is refused beyond 13 factors; the C function "
                      "form is compiled instead")
            continue
        if language == "c-function" and not wanted_as_function(c, quick):
            continue
        expression = formula(program, c.args + ["--format", language])
        values = c.variables()
        stem = c.name.replace(" ", "-")
        if language == "c-function":
            status, out, seconds, memory = run_function(expression, values, stem, work)
            tool = "gcc -std=c99 -O2 (c-function)"
            summation = 8 + math.log2(c.terms())
        elif language == "python":
            source = "from math import *\n"
            source += "".join(f"{v} = {x!r}\n" for v, x in values.items())
            source += f"print(repr({expression}))\n"
            path = os.path.join(work, stem + ".py")
            with open(path, "w") as f:
                f.write(source)
            status, out, seconds, memory = timed([sys.executable, path], work)
            tool = "python3"
            summation = 1  # fsum rounds once
        else:
            source = "#include <math.h>\n#include <stdio.h>\nint main(void) {\n"
            source += "".join(f"    volatile double {v}_ = {x!r};\n    const double {v} = {v}_;\n"
                              for v, x in values.items())
            source += f"    printf(\"%.17g\\n\", {expression});\n    return 0;\n}}\n"
            path = os.path.join(work, stem + ".c")
            with open(path, "w") as f:
                f.write(source)
            status, out, seconds, memory = timed(
                ["gcc", "-std=c99", "-O2", path, "-lm", "-o", stem], work)
            tool = "gcc -std=c99 -O2"
            if status == 0:
                run = subprocess.run([os.path.join(work, stem)], capture_output=True, text=True)
                out = run.stdout
            summation = 8 + math.log2(c.terms())  # chains of eight in a balanced tree
        print(f"{tool} {c.name}: {seconds:.1f} s, {memory // 1024} MB")
        if status != 0:
            failures.append(f"{tool} {c.name}: status {status}: {out[:300]}")
            continue
        value = float(out.strip())
        error = abs(D(value) - c.exact())
        bound = D(c.tolerance(summation))
        if not error <= bound:
            failures.append(f"{tool} {c.name}: off by {error:.3e}, more than {bound:.3e}")
    return failures


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    quick = "--quick" in sys.argv[2:]
    missing = [tool for tool in ("pdflatex", "gcc") if shutil.which(tool) is None]
    if missing:
        # Nothing is skipped: scripts/setup.sh installs both.
        sys.exit(f"large_formats.py: {' and '.join(missing)} not found "
                 "(Debian: texlive-latex-base, build-essential)")
    with tempfile.TemporaryDirectory(prefix="vestrel-large-") as work:
        failures = check_code(program, work, quick, "python")
        failures += check_code(program, work, quick, "c")
        failures += check_code(program, work, quick, "c-function")
        failures += check_latex(program, work, quick)
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
