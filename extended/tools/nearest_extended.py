#!/usr/bin/env python3
"""Prints the 80-bit extended values nearest to decimal constants and powers of ten.

The calculators take their constants "as the extended value nearest to the decimal";
this script derives those bit patterns from exact rational arithmetic, so that the
tables in the sources can be checked and remade:  python3 nearest_extended.py
"""
from fractions import Fraction
import sys


def nearest(value: Fraction):
    """Sign/exponent word and 64-bit significand of the extended value nearest to value."""
    assert value > 0
    e = value.numerator.bit_length() - value.denominator.bit_length()
    # normalise so that 2^63 <= value * 2^(63-e) < 2^64
    while value * Fraction(2) ** (63 - e) >= 2**64:
        e += 1
    while value * Fraction(2) ** (63 - e) < 2**63:
        e -= 1
    scaled = value * Fraction(2) ** (63 - e)
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m & 1):
        m += 1
    if m == 2**64:
        m = 2**63
        e += 1
    return e + 16383, m


def pi_fraction(digits=80):
    # Machin's formula, far more digits than the 64 bits need
    def arctan_inv(x, scale):
        total, term, n, sign = 0, scale // x, 1, 1
        x2 = x * x
        while term:
            total += sign * (term // n)
            term //= x2
            n += 2
            sign = -sign
        return total
    scale = 10 ** (digits + 10)
    return Fraction(4 * (4 * arctan_inv(5, scale) - arctan_inv(239, scale)), scale)


def main():
    consts = {
        "pi": pi_fraction(),
        "2pi": 2 * pi_fraction(),
        "1e-12": Fraction(1, 10**12),
        "1e-9": Fraction(1, 10**9),
        "1e-6": Fraction(1, 10**6),
        "0.001": Fraction(1, 1000),
        "0.44": Fraction(44, 100),
        "0.1": Fraction(1, 10),
        "0.8": Fraction(8, 10),
        "0.7": Fraction(7, 10),
        "1.1": Fraction(11, 10),
    }
    for name, v in consts.items():
        se, m = nearest(v)
        print(f"{name:>6}: 0x{se:04X}, 0x{m:016X}")
    if "--pow10" in sys.argv:
        ks = list(range(0, 32)) + [32 * j for j in range(1, 16)] + [512 * j for j in range(1, 10)]
        for k in ks:
            se, m = nearest(Fraction(10**k))
            print(f"{{{k}, 0x{se:04X}, 0x{m:016X}ULL}},")


if __name__ == "__main__":
    main()
