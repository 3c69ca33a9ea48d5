#!/usr/bin/env python3
"""Writes the definition of long thin shapes of hexagons, optionally with givens, for timing the
solver.

usage: strip.py LENGTH [WIDTH] [--rows N] [--givens FRACTION [--seed S]]
A strip is LENGTH hexagons along A by WIDTH (default 1) along B, centred on the origin (the
model's names keep paths of up to 80 steps). With --rows, N strips one hexagon apart along B,
joined at their D ends by a spine one hexagon wide: a comb, a long thin shape in
little room. Givens as disc.py writes them: each cell with probability FRACTION, the value of the
filling of period 3.
"""
import random
import sys

from lattice import cellsofhexagon, givenline, path


def option(args, name, default, kind):
    if name not in args:
        return default
    at = args.index(name)
    value = kind(args[at + 1])
    del args[at:at + 2]
    return value


def main():
    args = sys.argv[1:]
    fraction = option(args, "--givens", None, float)
    seed = option(args, "--seed", 1, int)
    rows = option(args, "--rows", 1, int)
    length = int(args[0])
    width = int(args[1]) if len(args) > 1 else 1
    print(f"# {rows} strips of {length} by {width} hexagons")
    first = -(length // 2)
    pitch = width + 1
    bottom = -((rows * pitch - 1) // 2)
    centres = []
    for row in range(rows):
        for j in range(bottom + row * pitch, bottom + row * pitch + width):
            for i in range(first, first + length):
                centres.append((i, j))
        if row + 1 < rows:
            centres.append((first, bottom + row * pitch + width))
    for i, j in centres:
        print("X" + path(i, j))
    if fraction is not None:
        draw = random.Random(seed)
        for cell in sorted({cell for c in centres for cell in cellsofhexagon(*c)}):
            if draw.random() < fraction:
                print(givenline(*cell))


if __name__ == "__main__":
    main()
