"""Answers each line "p q f r s g" (hexadecimal integers with an optional '-', q and s nonzero)
with fractions.Fraction for x = pf/qf and y = rg/sg: x, y, x+y, x-y, x*y, x/y ("-" when y is
zero) and the sign of x-y, all on one line."""
import sys
from fractions import Fraction

for line in open(sys.argv[1]):
    p, q, f, r, s, g = (int(word, 16) for word in line.split())
    x, y = Fraction(p * f, q * f), Fraction(r * g, s * g)
    fields = [x, y, x + y, x - y, x * y, x / y if y != 0 else "-", (x > y) - (x < y)]
    print(" ".join(str(field) for field in fields))
