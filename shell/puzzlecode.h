#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/lichati.h"

// A puzzle code SHAPE/GRADE/SEED names one made puzzle on any machine: the shape is a built-in
// grid's identifier, "hexN" (a hexagon of N rings) or "file-XXXXXXXX" (a player's definition file,
// named by a digest of its lines, so the code makes it again only from that file), the grade 1
// (easy) to 4 (expert), the seed the maker's seed.
struct codepuzzle {
    std::string forme;
    std::int16_t note = 0;
    std::uint32_t graine = 0;
};

constexpr std::int16_t anneauxmin = 2;
constexpr std::int16_t anneauxmax = 5;
constexpr std::int16_t notepuzzlemax = 4;

// Reads a code, blanks around it and the case of its letters aside; false for anything else, and
// code is then left as it was.
bool lirecodepuzzle(std::string_view text, codepuzzle &code);
// The code's one written form: the shape spelt as the table spells it, the numbers without zeros
// in front.
std::string textecodepuzzle(const codepuzzle &code);
// The file a kept puzzle lives in, named after its code ("/" cannot be in a file name).
std::string nomfichierpuzzle(const codepuzzle &code);

// The shape's name in codes of the definition lines of a player's file.
std::string formedefichier(const lichati &lines);
// Whether the shape is a player's file, whose lines no name gives back.
bool estformefichier(const std::string &forme);

// The definition lines of a shape: a built-in grid's lines, or the hexagon lines of "hexN" for N
// from anneauxmin to anneauxmax. Leaves lines as they were and answers false for any other name.
bool lignesdeforme(const char *forme, lichati &lines);
