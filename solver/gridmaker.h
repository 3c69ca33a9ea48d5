#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/lichati.h"

// A built-in grid made from a shape (hexagon and cell lines without values): a random complete
// filling, givens removed in random order while the solution stays unique (those left carry code
// 120), then the removed givens brought back in slices with the codes 100, 95, ..., 75, so that
// every easier level shows more givens and keeps the same single solution. A graded grid keeps a
// given only when the reasoning its grade allows cannot do without it, and is kept only when its
// highest level has that grade and no level grades easier than the one below.
struct grillefabriquee {
    // Stored texts of the grid, each at most 151 characters, in the comma-item form with "%" items.
    std::vector<std::string> texts;
    std::int16_t cells = 0;
    std::int16_t complete = 0;
    std::int16_t partial = 0;
    std::int16_t holes = 0;
    std::int16_t offset = 0;
    // Givens shown at each asked level 1..7, and the empty cells pure propagation settles there.
    std::int16_t givens[7] = {};
    std::int16_t settled[7] = {};
    // The levels the grid has (6 or 7), the grade of each (0 for one without exactly one
    // solution), and the grid's: its highest level's.
    std::int16_t niveaux = 0;
    std::int16_t notes[7] = {};
    std::int16_t note = 0;
};

// False when the shape cannot be filled within the search budget, or when no grid of grade note
// (1..5; 0 for any) comes out of essaisgrade fillings; false too, soon, once arret is set (the
// window's thread stops a make it no longer waits for).
bool fabriquegrille(const lichati &shape, std::uint32_t seed, grillefabriquee &made, std::int16_t note = 0,
                    const std::atomic<bool> *arret = nullptr);
constexpr int essaisgrade = 64;

// Whether the made grid is one of grade note by the rule above.
bool gradue(const grillefabriquee &made, std::int16_t note);
