#!/usr/bin/env python3
"""Writes the definition of a hexagonal disc of hexagons, optionally with holes and givens, for the
benchmarks and for timing the solver.

usage: disc.py RADIUS [HOLES] [--givens FRACTION [--seed S]]
Every lattice point i*A + j*B within RADIUS steps of the origin is a hexagon centre. Each hole
removes the centres within one step of a point on a ring of half the radius, which leaves the
six cells around that point out of the grid. With --givens, each cell is a given with probability
FRACTION (drawn from seed S, default 1), shown at every level, its value that of the lattice's
filling of period 3 (cell A-B at point (i, j) holds 1 + (i - j) mod 3, cell A-F holds 4 + (i - j)
mod 3), so that the givens always have a solution; FRACTION 1 gives every cell.
"""
import random
import sys

from lattice import cellsofhexagon, compact, distance, givenline, path


def main():
    args = sys.argv[1:]
    fraction = None
    seed = 1
    if "--givens" in args:
        at = args.index("--givens")
        fraction = float(args[at + 1])
        del args[at:at + 2]
    if "--seed" in args:
        at = args.index("--seed")
        seed = int(args[at + 1])
        del args[at:at + 2]
    radius = int(args[0])
    holes = int(args[1]) if len(args) > 1 else 0
    ring = [(1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1)]
    half = radius // 2
    hole_points = [(di * half, dj * half) for di, dj in ring[:holes]]
    print(f"# disc of radius {radius} with {holes} holes")
    centres = []
    for i in range(-radius, radius + 1):
        for j in range(-radius, radius + 1):
            if distance(i, j) > radius:
                continue
            if any(distance(i - hi, j - hj) <= 1 for hi, hj in hole_points):
                continue
            centres.append((i, j))
            print("X" + path(i, j))
    if fraction is not None:
        draw = random.Random(seed)
        cells = sorted({cell for c in centres for cell in cellsofhexagon(*c)})
        for cell in cells:
            if draw.random() < fraction:
                print(givenline(*cell))


if __name__ == "__main__":
    main()
