#pragma once

// tikogrid book (FILE | --builtin ID) --grade G --count N [--seed S] [--paper a4|letter] --out PDF:
// N new puzzles of the shape at grade G (seeds S, S + 1, ...) on printable pages, each captioned
// with its puzzle code and grade, and their solutions, smaller, on the last pages.
int bookcommand(int argc, char **argv);
