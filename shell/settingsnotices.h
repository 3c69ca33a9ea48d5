#pragma once
#include <cstdint>

#include "foundation/gstring.h"

// The boxes that tell the player what became of the settings file, in the game's language.

// What reading the settings file found wrong, as bits.
enum : std::uint16_t {
    souci_illisible = 1,
    souci_etranger = 2,
    souci_coupe = 4,
    souci_tropgrand = 8,
    souci_troplignes = 16,
    souci_lignelongue = 32,
    souci_octetnul = 64,
};

// The system's reason erreur in the game's language.
gstring texteraison(int erreur);
// At start: the file at path was not read whole or is not the game's; erreur is the system's
// reason when it could not be read; backup is the name it will be kept under.
void diresoucilecture(const char *path, std::uint16_t soucis, int erreur, const char *backup);
// Before a save replaces such a file: true when the player agrees.
bool demanderemplacer(const char *path, std::uint16_t soucis, int erreur, const char *backup);
// The save failed with the system's reason erreur; lectureseule when the file itself is read-only.
void direechecsauve(const char *path, int erreur, bool lectureseule);
// The file could not be kept as backup; nothing was saved.
void direechecbak(const char *path, const char *backup, int erreur);
