#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/lichati.h"

// A kept puzzle's file: its first line marks it as the game's, "#" lines hold what the game keeps
// of it, the other lines are its definition lines, each word with its level suffix, as a
// built-in grid's page holds them.
//
//     # TIKO puzzle
//     # code 1605-5/2/7
//     # grade 2
//     # state <play state>
//     # time <seconds>
//     # best <best solve time in seconds, 0 for none>
//     # hints <hints used>
//     # filled <cells the player filled> <cells the player fills>
//     X...%120
class fichierpuzzle {
  public:
    std::string code;
    std::int16_t note = 0;
    std::string etat;
    std::int32_t secondes = 0;
    std::int32_t meilleur = 0;
    std::int32_t indices = 0;
    std::int16_t remplies = 0;
    std::int16_t cases = 0;
    lichati lignes;
};

// What reading a puzzle file found.
enum class lecturepuzzle {
    bonne,
    etrangere, // not a puzzle file of the game
    abimee,    // the game's, but damaged: a line that is none of its lines, no code, no cells
};

constexpr std::size_t puzzleoctetsmax = 1024 * 1024;

// The file's lines, in the order above.
void lignespuzzle(const fichierpuzzle &puzzle, lichati &lines);
// Reads the bytes of a puzzle file into puzzle; anything but bonne leaves it as it was, and
// ligne is then the line at fault (0 for the file as a whole).
lecturepuzzle lirepuzzle(std::string_view bytes, fichierpuzzle &puzzle, int &ligne);
