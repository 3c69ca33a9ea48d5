"""Lattice points, cells and definition lines shared by the shape scripts.

A point is i*A + j*B (C = B - A, D = -A, E = -B, F = A - B); a cell is the triangle of a point and
the two directions its name ends with: ("AB", i, j) has corners p, p+A, p+B, ("AF", i, j) has
corners p, p+A, p+F.
"""


def distance(i, j):
    return abs(i) + abs(j) if i * j >= 0 else max(abs(i), abs(j))


def compact(letter, count):
    chunks = []
    while count > 0:
        chunk = min(count, 9)
        chunks.append(letter + (str(chunk) if chunk > 1 else ""))
        count -= chunk
    return "".join(chunks)


def path(i, j):
    return compact("A" if i >= 0 else "D", abs(i)) + compact("B" if j >= 0 else "E", abs(j))


def cellsofhexagon(i, j):
    """The six cells around point (i, j)."""
    return [("AB", i, j), ("AB", i - 1, j), ("AB", i, j - 1),
            ("AF", i, j), ("AF", i - 1, j), ("AF", i - 1, j + 1)]


def periodic(kind, i, j):
    """The value of the lattice's filling of period 3, where every hexagon holds 1..6."""
    return (1 if kind == "AB" else 4) + (i - j) % 3


def givenline(kind, i, j, value=None, code=120):
    """The definition line of a given: its path, W for an A-B cell or V for A-F, its value as a
    letter P..U, state K, level code."""
    value = periodic(kind, i, j) if value is None else value
    letter = "W" if kind == "AB" else "V"
    return f"{path(i, j)}{letter}{chr(ord('P') + value - 1)}K%{code}"
