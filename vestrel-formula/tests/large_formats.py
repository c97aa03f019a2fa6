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

The expression commands come as well (reduce, expand, integrate, factor), each row's left
side the expression written by hand in Python over the decimal functions, an antiderivative's
values at two points against the integral between them by Gauss-Legendre quadrature; their
tolerance is what double keeps of the printed form, evaluated with a bound on each rounding.
--quick leaves out the large rows: reduce's product of 16 factors (32768 terms, some 80 s a
display), expand's ch(x1+...+x12) and ch(x1+...+x14) and an antiderivative of 19664 terms.
A row a tool cannot take says why where it is left out, as the C form refused beyond 5120 calls.
"""
import decimal
import functools
import math
import os
import re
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

    def points(self):
        return [self.variables()]

    def value_of(self, outputs):
        return D(outputs[0])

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

    def points(self):
        return [self.variables()]

    def value_of(self, outputs):
        return D(outputs[0])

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


class Rounded:
    """A double as the printed Python form computes it, and a bound on its error: an
    operation rounds by half a unit in the last place (EPS of its result), a library
    function by a unit and passes on its argument's error times its slope. sums says how the
    form in question adds fsum's items: at most that many roundings of EPS of their sizes."""

    __slots__ = ("v", "e")
    sums = 1

    def __init__(self, v, e=0.0):
        self.v, self.e = v, e

    @staticmethod
    def of(c):
        if isinstance(c, Rounded):
            return c
        # An integer beyond 2^53 becomes the nearest double; so does a ratio such as 1/3.
        exact = abs(c) <= 2**53 and (isinstance(c, int) or c.as_integer_ratio()[1] <= 2**20)
        return Rounded(float(c), 0.0 if exact else EPS * abs(float(c)))

    def rounded(self, v, e):
        return Rounded(v, e + EPS * abs(v))

    def __add__(self, o):
        o = Rounded.of(o)
        return self.rounded(self.v + o.v, self.e + o.e)

    def __sub__(self, o):
        o = Rounded.of(o)
        return self.rounded(self.v - o.v, self.e + o.e)

    def __mul__(self, o):
        o = Rounded.of(o)
        return self.rounded(self.v * o.v, abs(self.v) * o.e + abs(o.v) * self.e)

    def __truediv__(self, o):
        o = Rounded.of(o)
        v = self.v / o.v
        return self.rounded(v, (self.e + abs(v) * o.e) / abs(o.v))

    def __rtruediv__(self, o):
        return Rounded.of(o) / self

    def __pow__(self, n):
        v = self.v**n
        slope = abs(n * v / self.v) if self.v else 0.0
        return Rounded(v, slope * self.e + 2 * EPS * abs(v))

    def __neg__(self):
        return Rounded(-self.v, self.e)

    def __pos__(self):
        return self

    __radd__ = __add__
    __rmul__ = __mul__

    def __rsub__(self, o):
        return Rounded.of(o) - self


def rounded_function(f, slope):
    return lambda a: Rounded(f(a.v), abs(slope(a.v)) * a.e + 2 * EPS * abs(f(a.v)))


def rounded_fsum(items):
    items = [Rounded.of(t) for t in items]
    v = math.fsum(t.v for t in items)
    size = math.fsum(abs(t.v) for t in items)
    return Rounded(v, math.fsum(t.e for t in items) + EPS * (abs(v) + Rounded.sums * size))


def rounded_value(form, names):
    """The printed Python form evaluated over Rounded, each fsum's items one at a time: one
    compile of a form of 2^15 terms takes CPython most of a gigabyte, which every tool started
    afterwards would count as its own peak memory."""
    frame, sums, at = "", {}, 0
    while (start := form.find("fsum((", at)) >= 0:
        depth, items, item = 0, [], start + 6
        for m in re.finditer(r"[(),]", form[start + 5:]):
            c, i = m.group(), start + 5 + m.start()
            depth += {"(": 1, ")": -1, ",": 0}[c]
            if depth == 0 or (c == "," and depth == 1):
                items.append(form[item:i])
                item = i + 1
            if depth == 0:
                break
        name = f"sum{len(sums)}_"
        sums[name] = rounded_fsum(eval(t, names) for t in items if t.strip())
        frame, at = frame + form[at:start] + name, i + 2  # past the tuple's ) and fsum's
    return Rounded.of(eval(frame + form[at:], {**names, **sums}))


ROUNDED = {"sinh": rounded_function(math.sinh, math.cosh),
           "cosh": rounded_function(math.cosh, math.sinh),
           "tanh": rounded_function(math.tanh, lambda x: 1 - math.tanh(x) ** 2),
           "sin": rounded_function(math.sin, math.cos),
           "cos": rounded_function(math.cos, math.sin),
           "tan": rounded_function(math.tan, lambda x: 1 + math.tan(x) ** 2),
           "fsum": rounded_fsum}

DECIMAL = {**FUNCTIONS, "th": lambda x: sh(x) / ch(x), "cth": lambda x: ch(x) / sh(x)}


@functools.cache
def gauss_legendre(n):
    """The nodes and weights of n-point Gauss-Legendre quadrature on [-1, 1] in decimal (n
    even): the roots of P_n by Newton's iteration from their first approximations."""
    rule = []
    for i in range(1, n // 2 + 1):
        x = D(math.cos(math.pi * (i - 0.25) / (n + 0.5)))
        for _ in range(20):
            p0, p1 = D(1), x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            slope = n * (x * p1 - p0) / (x * x - 1)
            x -= p1 / slope
            if abs(p1 / slope) < D(10) ** -62:
                break
        weight = 2 / ((1 - x * x) * slope * slope)
        rule += [(x, weight), (-x, weight)]
    return rule


class ExpressionCase:
    """An expression command's output (reduce, expand, integrate, factor). Its left side is
    the expression as the table writes it by hand in Python over the decimal sh, ch, th, sin,
    cos, tg; an antiderivative's printed values at two points differ by the integral of the
    integrand between them, by 48-point Gauss-Legendre quadrature in decimal. The tolerance
    is what double keeps of the printed form itself: the Python form evaluated with a bound
    on every rounding, its fsums added as the form in question adds its sums."""

    def __init__(self, program, name, args, exact, point, upper=None, full=False,
                 c_refused=False, left_out=None):
        self.program, self.name, self.args, self.exact_text = program, name, args, exact
        self.point, self.upper, self.full, self.c_refused = point, upper, full, c_refused
        self.left_out = left_out or {}  # tool: why it is not run on this row
        self.kinds, self.power = None, None

    def product_factors(self):
        return 0

    def addition_arguments(self):
        return 0

    def heavy_display(self):
        return False  # the large rows are left out of --quick as a whole

    @functools.cached_property
    def python(self):
        return formula(self.program, self.args + ["--format", "python"])

    def terms(self):
        return self.python.count(", ") + 1  # the Python form's commas are fsum's only

    def points(self):
        """The point, and for an antiderivative its other end first."""
        if self.upper is None:
            return [self.point]
        return [{**self.point, self.args[2]: self.upper}, self.point]

    def value_of(self, outputs):
        values = [D(out) for out in outputs]
        return values[0] - values[1] if self.upper is not None else values[0]

    def exact(self):
        code = compile(self.exact_text, "<exact>", "eval")
        names = {**DECIMAL, **{v: D(x) for v, x in self.point.items()}}
        if self.upper is None:
            return eval(code, names)
        a, b, variable = D(self.point[self.args[2]]), D(self.upper), self.args[2]
        total = D(0)
        for node, weight in gauss_legendre(48):
            names[variable] = (a + b) / 2 + (b - a) / 2 * node
            total += weight * eval(code, names)
        return total * (b - a) / 2

    def tolerance(self, summation):
        """Twice the bound of the Python form's rounding at each point, for the functions
        that round by more than a unit; summation: how many roundings a sum of its terms takes."""
        Rounded.sums = summation
        bound = 0.0
        for values in self.points():
            names = {**ROUNDED, **{v: Rounded(x) for v, x in values.items()}}
            bound += 2 * rounded_value(self.python, names).e
        return bound


def plus(name, n):
    """name1+name2+...+namen."""
    return "+".join(f"{name}{k}" for k in range(1, n + 1))


MIXED16 = ("sh(x1+x2)*ch(x2-x3)*sh(x3+x4)*ch(x4-x5)*sh(x5+x6)*ch(x6-x7)*sh(x7+x8)*ch(x8-x9)*"
           "sh(x9+x10)*ch(x10-x11)*sh(x11+x12)*ch(x12+x1)*sh(x13)*ch(x14)*sh(x15+x1)*ch(x16-x2)")
CIRCULAR12 = ("sin(x1+x2)*cos(x2-x3)*sin(x3+x4)*cos(x4-x5)*sin(x5+x6)*cos(x6-x7)*sin(x7+x8)*"
              "cos(x8-x9)*sin(x9+x10)*cos(x10-x11)*sin(x11+x12)*cos(x12+x1)")
GREEK = {"V": 1.3, "I": 0.7, "t": 0.45, "omega": 2.1, "phi": 0.3, "psi": -0.6}
XYZ = {"x": 0.7, "y": -0.3, "z": 0.45}
# Not typeset: a quotient is one \frac, which no line holds from four arguments on.
ONE_FRACTION = {"latex-display": "its quotient is one \\frac, wider than a page"}
# expand's input, the left side, breaks only between its arguments' monomials, and from 14 on
# its line is wider than an 11 pt page.
WIDE_LEFT = "its left side is wider than an 11 pt page from 14 arguments"


def indexed(n):
    return {f"x{k + 1}": v for k, v in enumerate(points(n))}


def expression_cases(quick, program):
    """The rows: each command's largest outputs that the limits allow in the tools' time, and
    the names and forms (Greek variables, symbolic coefficients, quotients, antiderivatives)
    that its smaller ones take."""
    large = dict(full=True, c_refused=True)
    rows = [
        (["reduce", MIXED16], MIXED16, indexed(16), dict(name="reduce 16 mixed factors", **large)),
        (["reduce", CIRCULAR12], CIRCULAR12, indexed(12), dict(name="reduce 12 circular factors")),
        (["reduce", "(V*cos(ωt+φ)+I*sin(ωt-ψ))^12"],
         "(V*cos(omega*t+phi)+I*sin(omega*t-psi))**12", GREEK, {}),
        (["reduce", "(a*sh(λt)+b*ch(μt+φ))^8"], "(a*sh(lambda_*t)+b*ch(mu*t+phi))**8",
         {"a": 0.8, "b": -1.2, "t": 0.6, "lambda_": 0.9, "mu": -0.7, "phi": 0.25}, {}),
        (["reduce", "(sh(x)+ch(y))^12"], "(sh(x)+ch(y))**12", {"x": 0.6, "y": -0.4}, {}),
        (["expand", "sh(x+y+z)"], "sh(x+y+z)", XYZ, {}),
        (["expand", "sh(8x+3y)^2"], "sh(8*x+3*y)**2", {"x": 0.3, "y": -0.2}, {}),
        (["expand", "ch(α+β+γ+δ)^3"], "ch(alpha+beta+gamma+delta)**3",
         {"alpha": 0.3, "beta": -0.5, "gamma": 0.4, "delta": 0.2}, {}),
        (["expand", "th(x+y+z)"], "th(x+y+z)", XYZ, {}),
        (["expand", "tg(a+b+c)"], "tg(a+b+c)", {"a": 0.3, "b": 0.25, "c": -0.4}, {}),
        (["expand", f"th({plus('x', 13)})"], f"th({plus('x', 13)})", indexed(13),
         dict(name="expand th(x1+...+x13)", c_refused=True, left_out=ONE_FRACTION)),
        (["expand", f"ch({plus('x', 12)})"], f"ch({plus('x', 12)})", indexed(12),
         dict(name="expand ch(x1+...+x12)", **large)),
        # The largest sum of variables expand's estimate of its work lets through.
        (["expand", f"ch({plus('x', 14)})"], f"ch({plus('x', 14)})", indexed(14),
         dict(name="expand ch(x1+...+x14)", **large, left_out={
             "latex-display": WIDE_LEFT,
             "c-function": "gcc -O2 takes over 3 minutes over its 2^13 terms of 14 calls"})),
        (["integrate", "x^3*ch(a*x+b)*sin(x)", "x"], "x**3*ch(a*x+b)*sin(x)",
         {"a": 0.7, "b": -0.3, "x": 0.4}, dict(upper=1.3)),
        (["integrate", "t^4*sh(2t)^3*cos(t)", "t"], "t**4*sh(2*t)**3*cos(t)", {"t": 0.2},
         dict(upper=1.1)),
        (["integrate", "(sh(x)+ch(y))^12", "x"], "(sh(x)+ch(y))**12", {"x": -0.5, "y": 0.3},
         dict(upper=0.6)),
        # Its first term does not fit beside the fraction in front.
        (["integrate", "x^4*sh(x)^8*cos(x)^4", "x"], "x**4*sh(x)**8*cos(x)**4", {"x": 0.3},
         dict(upper=1.2)),
        (["integrate", "x^2*(sh(x)+ch(y)+sin(z)+cos(w))^16", "x"],
         "x**2*(sh(x)+ch(y)+sin(z)+cos(w))**16", {"w": -0.4, "x": 0.2, "y": 0.3, "z": 0.5},
         dict(upper=0.7, **large)),
        (["factor", "sh(x)+sh(y)"], "sh(x)+sh(y)", {"x": 0.7, "y": -0.3}, {}),
        (["factor", "cos(ωt+φ)-cos(ωt-φ)"], "cos(omega*t+phi)-cos(omega*t-phi)",
         {"t": 0.45, "omega": 2.1, "phi": 0.3}, {}),
    ]
    for args, exact, point, options in rows:
        name = options.pop("name", f"{args[0]} {args[1]}")
        if not (quick and options.get("full")):
            yield ExpressionCase(program, name, args, exact, point, **options)


def cases(quick, program):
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
    yield from expression_cases(quick, program)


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
    for c in cases(quick, program):
        if quick and c.heavy_display():
            continue
        if isinstance(c, ExpressionCase) and "latex-display" in c.left_out:
            print(f"pdflatex {c.name}: left out, {c.left_out['latex-display']}")
            continue
        display = formula(program, c.args + ["--format", "latex-display"])
        longest = max(len(line) for line in display.split("\n"))
        if longest > 100:
            failures.append(f"{c.name}: a source line of {longest} characters")
        documents.append((c.name, display))
    jobs = []
    for name, display in documents:
        stem = file_stem(name)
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


def file_stem(name):
    return re.sub(r"[^A-Za-z0-9]+", "-", name)


def run_function(source, points, stem, work):
    """Compiles the C function's file and a main that calls it at each point, one line each,
    and runs it; gcc's time and memory are the function's file's. Several variables go in the
    array in the order the file declares them from it (an addition theorem's: x1, x2, ...)."""
    path = os.path.join(work, stem + "-function.c")
    with open(path, "w") as f:
        f.write(source)
    status, out, seconds, memory = timed(
        ["gcc", "-std=c99", "-O2", "-c", path, "-o", stem + "-function.o"], work)
    if status != 0:
        return status, out, seconds, memory
    names = list(points[0])
    order = {v: int(k) for v, k in re.findall(r"const double (\w+) = point\[(\d+)\];", source)}
    if order:
        names.sort(key=order.__getitem__)
    given = ", ".join("{" + ", ".join(repr(p[v]) for v in names) + "}" for p in points)
    main = "#include <stdio.h>\n"
    if len(names) == 1:
        main += "double formula(double);\nint main(void) {\n"
        main += "    static volatile double given[] = {" + given.replace("{", "").replace(
            "}", "") + "};\n"
        main += f"    for (int p = 0; p < {len(points)}; ++p)\n"
        main += "        printf(\"%.17g\\n\", formula(given[p]));\n"
    else:
        main += f"double formula(const double point[{len(names)}]);\nint main(void) {{\n"
        main += f"    static volatile double given[][{len(names)}] = {{{given}}};\n"
        main += f"    for (int p = 0; p < {len(points)}; ++p) {{\n"
        main += f"        double point[{len(names)}];\n"
        main += f"        for (int k = 0; k < {len(names)}; ++k) point[k] = given[p][k];\n"
        main += "        printf(\"%.17g\\n\", formula(point));\n    }\n"
    main += "    return 0;\n}\n"
    main_path = os.path.join(work, stem + "-main.c")
    with open(main_path, "w") as f:
        f.write(main)
    linked, out, _, _ = timed(["gcc", "-std=c99", "-O2", main_path, stem + "-function.o",
                               "-lm", "-o", stem + "-function"], work)
    if linked != 0:
        return linked, out, seconds, memory
    run = subprocess.run([os.path.join(work, stem + "-function")], capture_output=True, text=True)
    return run.returncode, run.stdout, seconds, memory


def run_form(language, expression, values, stem, work):
    """Runs the Python or the C form at the point: its status, output, seconds and memory."""
    if language == "python":
        source = "from math import *\n"
        source += "".join(f"{v} = {x!r}\n" for v, x in values.items())
        source += f"print(repr({expression}))\n"
        path = os.path.join(work, stem + ".py")
        with open(path, "w") as f:
            f.write(source)
        return timed([sys.executable, path], work)
    source = "#include <math.h>\n#include <stdio.h>\nint main(void) {\n"
    source += "".join(f"    volatile double {v}_ = {x!r};\n    const double {v} = {v}_;\n"
                      for v, x in values.items())
    source += f"    printf(\"%.17g\\n\", {expression});\n    return 0;\n}}\n"
    path = os.path.join(work, stem + ".c")
    with open(path, "w") as f:
        f.write(source)
    status, out, seconds, memory = timed(
        ["gcc", "-std=c99", "-O2", path, "-lm", "-o", stem], work)
    if status == 0:
        run = subprocess.run([os.path.join(work, stem)], capture_output=True, text=True)
        status, out = run.returncode, run.stdout
    return status, out, seconds, memory


def refused_as_c(program, case):
    """An expression beyond the C form's calls is refused with status 2, naming the C
    function form."""
    run = subprocess.run([program, *case.args, "--format", "c"], capture_output=True, text=True)
    if run.returncode == 2 and "--format c-function" in run.stderr and not run.stdout:
        print(f"gcc {case.name}: the C form is refused, as beyond 5120 calls; the C function "
              "form is compiled instead")
        return []
    return [f"gcc {case.name}: --format c gave status {run.returncode}: {run.stderr[:200]}"]


TOOLS = {"python": "python3", "c": "gcc -std=c99 -O2",
         "c-function": "gcc -std=c99 -O2 (c-function)"}


def left_out_of_code(c, quick, language):
    """Why a family's case is not compiled in C or C function form, printed where it is the
    largest; None where it is."""
    instead = "; the C function form is compiled instead"
    if language == "c" and c.addition_arguments() > (8 if quick else 10):
        if not quick and c.addition_arguments() == 16:
            return "the C form is refused beyond 10 arguments" + instead
        return ""
    if language == "c" and c.product_factors() > (11 if quick else 13):
        if not quick and c.name.endswith(" 16"):
            return "the C form is refused beyond 13 factors" + instead
        return ""
    if language == "c-function" and not wanted_as_function(c, quick):
        return ""
    return None


def check_code(program, work, quick, language):
    failures = []
    for c in cases(quick, program):
        if isinstance(c, ExpressionCase):
            if language in c.left_out:
                print(f"{TOOLS[language]} {c.name}: left out, {c.left_out[language]}")
                continue
            if language == "c" and c.c_refused:
                failures += refused_as_c(program, c)
                continue
        elif (note := left_out_of_code(c, quick, language)) is not None:
            if note:
                print(f"gcc {c.name}: {note}")
            continue
        expression = formula(program, c.args + ["--format", language])
        stem = file_stem(c.name)
        if language == "c-function":
            status, out, seconds, memory = run_function(expression, c.points(), stem, work)
            outputs = out.split()
        else:
            outputs, seconds, memory = [], 0.0, 0
            for k, values in enumerate(c.points()):
                status, out, took, used = run_form(language, expression, values, f"{stem}-{k}",
                                                   work)
                outputs.append(out.strip())
                seconds, memory = seconds + took, max(memory, used)
                if status != 0:
                    break
        # fsum rounds once; C adds chains of eight in a balanced tree, the C function parts
        # of 256.
        summation = 1 if language == "python" else 8 + math.log2(c.terms())
        if status != 0:
            print(f"{TOOLS[language]} {c.name}: {seconds:.1f} s, {memory // 1024} MB")
            failures.append(f"{TOOLS[language]} {c.name}: status {status}: {out[:300]}")
            continue
        error = abs(c.value_of(outputs) - c.exact())
        bound = D(c.tolerance(summation))
        print(f"{TOOLS[language]} {c.name}: {seconds:.1f} s, {memory // 1024} MB, "
              f"off by {error:.1e} of {bound:.1e}")
        if not error <= bound:
            failures.append(f"{TOOLS[language]} {c.name}: off by {error:.3e}, "
                            f"more than {bound:.3e}")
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
