#pragma once
#include <cstdint>
#include <string>

#include "foundation/gstring.h"
#include "platform/messages.h"

// Made puzzles in play: the new-puzzle box, the kept puzzles' box, their files, and taking the
// puzzle last played (or the one the command line names) back at start-up.

// The buttons' commands: a new puzzle, the kept puzzles.
constexpr std::uint16_t commandenouvelle = 40;
constexpr std::uint16_t commandepuzzles = 41;

// The tooltips of the two buttons, the second naming the puzzle in play.
void textipuzzles();
// The code of the puzzle in play, empty when a built-in grid is played.
std::string codenjeu();

// The new-puzzle box, then the puzzle made (or resumed, when it is kept) and played.
void nouvellegrille();
// The kept puzzles' box: resume or delete one.
void listepuzzles();

// The code the command line asks for (checked by the caller), played at start-up in place of the
// settings file's.
void demandepuzzle(const char *code);
// At start-up, once the grid in play is loaded: the puzzle asked for or last played, if any.
void reprisepuzzle();

// Loads the puzzle in play again into the page (back from the rules pages); its time goes on.
bool rechargepuzzle();
// Keeps the play of the puzzle in play, its time and hints (indicespuzzle, hintcount.h) in its
// file (the S command).
void sauvepuzzle();
// The congratulations for the grid just solved, with the best time, which it records.
void textebravo(gstring &out);
