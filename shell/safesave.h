#pragma once
#include <cstdint>

#include "foundation/lichati.h"

// Puts the lines in the place of the file at path (at the target of a link), so that a failure at
// any moment leaves the earlier file whole, and tells the player why a save failed. A file that
// the start-of-run read found wrong (soucis, erreur) is replaced only when the player agrees, and
// is kept beside it with ".bak" added. False when the file was not replaced.
bool ecrirefichiersur(const lichati &lines, const char *path, std::uint16_t soucis, int erreur);

// Removes what a save stopped midway left beside the file at path.
void nettoiefichiersur(const char *path);
