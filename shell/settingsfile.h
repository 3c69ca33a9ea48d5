#pragma once
#include <cstdint>

#include "foundation/gstring.h"
#include "foundation/lichati.h"

// The player's settings file fidemopara: language, grid in play, cell size, window position,
// preferences, and every grid's play data and time.

// Format of the settings, written as "vcr".
constexpr std::int16_t ticryptaversion = 3;

// The file's lines beginning "usr=" or "usr =", written back unchanged.
extern lichati liguser;
// The code of the made puzzle last played ("puz"), written while one is in play.
extern gstring puzzledureglage;

// What the start-of-run read found wrong with the file (souci_* bits), and the system's reason
// when it could not be read: a save over it asks the player first.
extern std::uint16_t soucifichier;
extern int erreurfichier;

void getparamuser();
// Writes the whole file; a failed or refused write keeps the earlier file and answers false.
bool ecriparamusernew();
void memogrilluser(std::int16_t i, const char *data);
void grilluserfromram(gstring &out, std::int16_t i);
// The allowed cell size nearest to v, the smaller of two equally near.
std::int16_t taillenviron(std::int32_t v);
void settailleprin(std::int16_t size);
void settaillegrille(std::int16_t page, std::int16_t size);
