#!/usr/bin/env python3
"""Writes the definition of a hexagonal disc of hexagons, optionally with holes, for the benchmarks.

usage: disc.py RADIUS [HOLES]
Every lattice point i*A + j*B within RADIUS steps of the origin is a hexagon centre. Each hole
removes the centres within one step of a point on a ring of half the radius, which leaves the
six cells around that point out of the grid.
"""
import sys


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


def main():
    radius = int(sys.argv[1])
    holes = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    ring = [(1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1)]
    half = radius // 2
    hole_points = [(di * half, dj * half) for di, dj in ring[:holes]]
    print(f"# disc of radius {radius} with {holes} holes")
    for i in range(-radius, radius + 1):
        for j in range(-radius, radius + 1):
            if distance(i, j) > radius:
                continue
            if any(distance(i - hi, j - hj) <= 1 for hi, hj in hole_points):
                continue
            print("X" + path(i, j))


if __name__ == "__main__":
    main()
