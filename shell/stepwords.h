#pragma once
#include <cstdint>
#include <string>

#include "grid/clagritiko.h"
#include "solver/etape.h"

// The phrases of the solver's steps and of the hints, in the order of the stored lists hintfr and
// hinten (resources/texts/hints.txt).
enum class phrase : std::int16_t {
    single,
    singleecartee,
    singleecartees,
    singleseul,
    hidden,
    subset,
    subsetcache,
    overlap,
    chain,
    chainmaillon,
    chainsansvaleur,
    chainsansplace,
    trial,
    et,
    ou,
    hexagonenumero,
    hexagoneteinte,
    etapesensuite,
    unefausse,
    fausses,
    retirerfausses,
    retirerfausse,
    sansindice,
    piedindice,
    titreindice,
    niveau,
    tiretnote,
    notes, // the grades' names follow, easy first
};

// A phrase in Windows-1252, French (globish 0) or English (1), with %n put in when given.
std::string phrasede(phrase p, int langue, const char *nombre = nullptr);

// The name of grade 1..5 in the language.
std::string nomdenote(std::int16_t note, int langue);

// The words of a solver's step, for the line or the hint that concerns cell (the cell placed, or
// one that loses candidates). Cells are named as the game shows them ("L3 C5"); hexagons by their
// number in the tool, or as "the tinted hexagon" in the game, where they are shown.
class parolesdetapes {
  public:
    parolesdetapes(const clagritiko &grid, int langue, bool hexagonesnumerotes)
        : grille(grid), langue(langue), numerotes(hexagonesnumerotes) {}
    std::string mots(const etape &e, std::int16_t cell) const;
    std::string nomdecase(std::int16_t cell) const;

  private:
    const clagritiko &grille;
    int langue;
    bool numerotes;

    std::string liste(const std::vector<std::string> &items, phrase lien) const;
    std::string valeurs(unsigned mask, phrase lien = phrase::et) const;
    std::string cases(const std::vector<std::int16_t> &cells, phrase lien = phrase::et) const;
    std::string hexagone(const etape &e) const;
    std::string simple(const etape &e) const;
    std::string chaine(const etape &e) const;
};
