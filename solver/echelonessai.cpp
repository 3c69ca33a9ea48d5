// Trial, the last resort: the open cell with the fewest candidates has its other candidates tried
// by search; when none leads to a solution its value is placed, when one does the puzzle has
// several.
#include "solver/bits.h"
#include "solver/raisonneur.h"
#include "solver/recherche.h"
#include "solver/recherchesat.h"

namespace {

// Each question goes to both searches for a short turn, the one likelier to settle it first, then
// to the learning search for as long as the answer takes: both settle every question, so the
// answer is the same whichever does. The depth-first search, with its propagation over whole
// hexagons, finds a first solution at once where that propagation leaves little to choose, and
// seldom later; the learning search, which keeps what it learnt from one question to the next, is
// the quicker to prove a value forced or to find a solution near a known one, and never runs for
// minutes into a corner of a large open grid as the depth-first one can. Turns are counted in
// choices or failures, never in time, so that every machine answers the same way.
constexpr long premiertour = 1000;

// A puzzle with several solutions mostly has one close to any other: a short search for a
// solution unlike the one known, once it is known, spares such a puzzle the whole solve that
// trial would otherwise need before it could tell.
constexpr long echecsrapides = 100;

} // namespace

// Whether a short search finds a solution that differs from the known one. A search of its own:
// the solution it rules out stays ruled out.
bool raisonneur::autresolutionproche() {
    recherchesat autre(liens);
    autre.depart(domaine);
    autre.exclut(solution);
    autre.question(0, 0, &solution);
    return autre.poursuit(echecsrapides) == recherchesat::verdict::solution;
}

void raisonneur::essai(std::vector<etape> &found) {
    // Candidates only ever lose values that no solution holds: they have the solutions of the
    // values placed, and tell the learning search more.
    if (!apprentie) {
        apprentie = std::make_unique<recherchesat>(liens);
        apprentie->depart(domaine);
    } else {
        apprentie->restreint(domaine);
    }
    recherche profondeur(liens);

    // One solution, found once: every later position still holds it, as steps are sound.
    if (solutions < 0) {
        bool abandon = false;
        if (!profondeur.depart(valeur)) {
            solutions = 0;
        } else if (profondeur.premiere(solution, nullptr, premiertour, &abandon)) {
            solutions = 1;
        } else if (!abandon) {
            solutions = 0;
        } else {
            apprentie->question(0, 0);
            const bool trouvee = apprentie->poursuit() == recherchesat::verdict::solution;
            if (trouvee)
                solution = apprentie->solution();
            solutions = trouvee ? 1 : 0;
        }
        if (solutions == 1 && autresolutionproche())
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
