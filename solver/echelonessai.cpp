// Trial, the last resort: the open cell with the fewest candidates has its other candidates tried
// by search; when none leads to a solution its value is placed, when one does the puzzle has
// several.
#include "solver/bits.h"
#include "solver/raisonneur.h"
#include "solver/recherche.h"
#include "solver/recherchesat.h"
#include "solver/solutions.h"

namespace {

// A puzzle with several solutions mostly has one close to any other: a short search for a
// solution unlike the one known, once it is known, spares such a puzzle the whole solve that
// trial would otherwise need before it could tell.
constexpr long echecsrapides = 100;

} // namespace

void raisonneur::essai(std::vector<etape> &found) {
    // Candidates only ever lose values that no solution holds: they have the solutions of the
    // values placed, and tell the learning search more.
    if (!apprentie) {
        apprentie = std::make_unique<recherchesat>(liens);
        apprentie->depart(domaine);
    } else {
        apprentie->restreint(domaine);
    }

    // One solution, found once: every later position still holds it, as steps are sound.
    if (solutions < 0) {
        solutions = premieresolution(liens, valeur, apprentie.get(), solution) ? 1 : 0;
        if (solutions == 1 &&
            autresolution(liens, domaine, solution, echecsrapides) == recherchesat::verdict::solution)
            solutions = 2;
    }
    if (solutions != 1)
        return;
    std::size_t choix = 0;
    for (std::size_t i = 1; i < valeur.size(); ++i)
        if (valeur[i] == 0 && (choix == 0 || nbbits(domaine[i]) < nbbits(domaine[choix])))
            choix = i;
    if (choix == 0)
        return;

    // A solution where the cell holds another value, searched from the one known: none, and the
    // cell's value is forced; one, and the puzzle has several.
    recherche profondeur(liens);
    apprentie->question(choix, bitde(solution[choix]), &solution);
    recherchesat::verdict v = apprentie->poursuit(premiertour);
    int autre = v == recherchesat::verdict::inconnu ? -1 : v == recherchesat::verdict::solution ? 1 : 0;
    if (autre < 0 && !profondeur.depart(valeur)) {
        autre = 0;
    } else if (autre < 0) {
        bool abandon = false;
        const bool seule = profondeur.seulesans(solution, static_cast<std::int16_t>(choix), premiertour, &abandon);
        if (!abandon)
            autre = seule ? 0 : 1;
    }
    if (autre < 0)
        autre = apprentie->poursuit() == recherchesat::verdict::solution ? 1 : 0;
    if (autre == 1) {
        solutions = 2;
        return;
    }
    etape e;
    e.rung = echelon::trial;
    e.cell = static_cast<std::int16_t>(choix);
    e.value = solution[choix];
    e.valeurs = domaine[choix];
    e.cells.push_back(e.cell);
    found.push_back(std::move(e));
}
