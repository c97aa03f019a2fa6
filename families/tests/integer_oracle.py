"""Answers each line "a b shift" (a and b in hexadecimal, with an optional '-') with Python's
own integers: a, b, a+b, a-b, a*b, the truncating quotient and remainder, the floor quotient,
gcd(a, b), a << shift, a's bit length, the sign of a-b and float(a), all on one line; "-" for a
division by zero and for a float beyond the doubles."""
import math
import sys


def truncating(a, b):
    quotient = abs(a) // abs(b)
    if (a < 0) != (b < 0):
        quotient = -quotient
    return quotient, a - b * quotient


def answer(a, b, shift):
    fields = [a, b, a + b, a - b, a * b]
    if b == 0:
        fields += ["-", "-", "-"]
    else:
        quotient, remainder = truncating(a, b)
        fields += [quotient, remainder, a // b]
    fields += [math.gcd(a, b), a << shift, a.bit_length(), (a > b) - (a < b)]
    try:
        fields.append(repr(float(a)))
    except OverflowError:
        fields.append("-")
    return " ".join(str(field) for field in fields)


for line in open(sys.argv[1]):
    a, b, shift = line.split()
    print(answer(int(a, 16), int(b, 16), int(shift)))
