// Trial, the last resort: the open cell with the fewest candidates has its other candidates tried
// by search; when none leads to a solution its value is placed, when one does the puzzle has
// several.
#include <algorithm>

#include "solver/bits.h"
#include "solver/raisonneur.h"
#include "solver/recherche.h"
#include "solver/recherchesat.h"

namespace {

// Each question goes to two searches that take turns, each turn with twice the budget of the one
// before (choices for the depth-first search, which starts again; failures for the learning one,
// which goes on): the first to settle answers, and both settle every question given time, so the
// answer is the same whichever does. The depth-first search, with its propagation over whole
// hexagons, finds a first solution quickest where that propagation leaves little to choose; the
// learning search, which keeps what it learnt from one question to the next, is the quicker to
// prove a value forced or to find a solution near a known one, and never runs for minutes into a
// corner of a large open grid as the depth-first one can. Each question starts with the one
// likelier to settle it.
constexpr long premiertour = 1000;
constexpr long derniertour = 1L << 40;

// A puzzle with several solutions mostly shows it at the edge of its grid, where cells are the
// least constrained: a few short questions there, once a first solution is known, spare it the
// whole solve that trial would otherwise need before it could tell.
constexpr int sondesrapides = 4;
constexpr long echecsrapides = 100;

} // namespace

// Whether a few short questions in the least constrained open cells find a second solution. A
// search of its own: what these questions teach a search leads the main one astray (measured).
bool raisonneur::autresolutionauxbords() {
    recherchesat sondeuse(liens);
    sondeuse.depart(domaine);
    int posees = 0;
    for (const std::int16_t s : sondes) {
        const auto at = static_cast<std::size_t>(s);
        if (posees == sondesrapides)
            break;
        if (valeur[at] != 0)
            continue;
        ++posees;
        sondeuse.question(at, bitde(solution[at]), &solution);
        if (sondeuse.poursuit(echecsrapides) == recherchesat::verdict::solution)
            return true;
    }
    return false;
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
    if (sondes.empty()) {
        for (std::size_t i = 1; i < liens.voisins.size(); ++i)
            sondes.push_back(static_cast<std::int16_t>(i));
        std::stable_sort(sondes.begin(), sondes.end(), [&](std::int16_t a, std::int16_t b) {
            return liens.voisins[static_cast<std::size_t>(a)].size() <
                   liens.voisins[static_cast<std::size_t>(b)].size();
        });
    }

    // One solution, found once: every later position still holds it, as steps are sound.
    if (solutions < 0) {
        apprentie->question(0, 0);
        for (long tour = premiertour; solutions < 0; tour = std::min(2 * tour, derniertour)) {
            bool abandon = false;
            if (!profondeur.depart(valeur)) {
                solutions = 0;
            } else if (profondeur.premiere(solution, nullptr, tour, &abandon)) {
                solutions = 1;
            } else if (!abandon) {
                solutions = 0;
            } else {
                const recherchesat::verdict v = apprentie->poursuit(tour);
                if (v == recherchesat::verdict::solution)
                    solution = apprentie->solution();
                if (v != recherchesat::verdict::inconnu)
                    solutions = v == recherchesat::verdict::solution ? 1 : 0;
            }
        }
        if (solutions == 1 && autresolutionauxbords())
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
    int autre = -1;
    for (long tour = premiertour; autre < 0; tour = std::min(2 * tour, derniertour)) {
        apprentie->question(choix, bitde(solution[choix]), &solution);
        const recherchesat::verdict v = apprentie->poursuit(tour);
        if (v != recherchesat::verdict::inconnu) {
            autre = v == recherchesat::verdict::solution ? 1 : 0;
        } else if (!profondeur.depart(valeur)) {
            autre = 0;
        } else {
            bool abandon = false;
            const bool seule =
                profondeur.seulesans(solution, static_cast<std::int16_t>(choix), tour, &abandon);
            if (!abandon)
                autre = seule ? 0 : 1;
        }
    }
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
