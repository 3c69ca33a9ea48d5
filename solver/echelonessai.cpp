// Trial, the last resort: the open cell with the fewest candidates has each of them tried by
// search; when only one leads to a solution it is placed, when two do the puzzle has several.
#include "solver/bits.h"
#include "solver/raisonneur.h"
#include "solver/recherche.h"

void raisonneur::essai(std::vector<etape> &found) {
    recherche search(liens);
    // One solution, found once: every later position still holds it, as steps are sound.
    if (solutions < 0)
        solutions = search.depart(valeur) && search.premiere(solution) ? 1 : 0;
    if (solutions == 0)
        return;
    std::size_t choix = 0;
    for (std::size_t i = 1; i < valeur.size(); ++i)
        if (valeur[i] == 0 && (choix == 0 || nbbits(domaine[i]) < nbbits(domaine[choix])))
            choix = i;
    if (choix == 0)
        return;
    std::vector<std::int16_t> essai = valeur;
    std::vector<std::int16_t> autre;
    for (std::int16_t v = 1; v <= 6; ++v) {
        if ((domaine[choix] & bitde(v)) == 0 || v == solution[choix])
            continue;
        essai[choix] = v;
        if (search.depart(essai) && search.premiere(autre)) {
            solutions = 2;
            return;
        }
    }
    etape e;
    e.rung = echelon::trial;
    e.cell = static_cast<std::int16_t>(choix);
    e.value = solution[choix];
    e.valeurs = domaine[choix];
    e.cells.push_back(e.cell);
    found.push_back(std::move(e));
}
