#pragma once
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/lichati.h"
#include "tools/tikogrid/definitiontext.h"

// Grids of about 250, 1000 and 3000 cells kept in benchmarks/grids: shapes made by
// tools/benchgrids/disc.py and puzzles made from them by "tikogrid make".
inline const char *const bigshapes[] = {"disc-250.txt", "disc-1000.txt", "disc-3000.txt"};
inline const char *const bigpuzzles[] = {"puzzle-250.txt", "puzzle-1000.txt", "puzzle-3000.txt"};

inline void lisgrille(const char *file, lichati &lines) {
    std::ifstream in(std::string(TIKO_BENCH_GRIDS) + "/" + file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lines.clear();
    lignesdutexte(bytes, lines);
}
