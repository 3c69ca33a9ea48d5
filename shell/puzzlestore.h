#pragma once
#include <string>
#include <vector>

#include "shell/puzzlecode.h"
#include "shell/puzzlefile.h"

// The kept puzzles: one file each in the folder puzzles/ beside the settings file, named after
// the puzzle's code. Every failure is told to the player in the game's language; a file that is
// not a kept puzzle of the game is never replaced nor deleted.

constexpr const char *dossierpuzzles = "puzzles";

std::string cheminpuzzle(const codepuzzle &code);

// The definition lines of a player's shape file at path (nom: the path as the game's texts spell
// it); false after telling the player why it cannot be read or is no grid definition.
bool litforme(const std::string &path, const std::string &nom, lichati &forme);

// Reads the kept puzzle at path; false after telling the player why, unless muet.
bool litpuzzle(const std::string &path, fichierpuzzle &puzzle, bool muet = false);
// Writes the puzzle into its file, whole or not at all; false when it was not written.
bool gardepuzzle(const fichierpuzzle &puzzle);

class puzzlegarde {
  public:
    std::string chemin;
    fichierpuzzle puzzle;
};

// The kept puzzles in the order of their file names; the files that do not read are told of,
// all in one box.
std::vector<puzzlegarde> puzzlesgardes();
// Asks, then deletes the puzzle's file; false when it is still there.
bool supprimepuzzle(const puzzlegarde &garde);
