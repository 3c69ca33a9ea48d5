#pragma once
#include <cstdint>

#include "foundation/lichati.h"
#include "foundation/paraliti.h"

// The best solve times of the built-in grids, per grid and level, kept in the settings file as
// lines "rec" ID ":" LEVEL "=" seconds.

// Takes the lines from the settings file's parameters, replacing what was known.
void lirerecords(const paraliti &params);
// Appends the lines to the settings file's lines.
void ecrirerecords(lichati &lines);
// The best time of the grid at the level, 0 when none.
std::int32_t recordde(const char *grille, std::int16_t niveau);
// Notes a solve: true when it is the best time so far.
bool noterecord(const char *grille, std::int16_t niveau, std::int32_t secondes);
