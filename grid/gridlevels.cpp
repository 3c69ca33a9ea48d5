/*
 * Chooses which givens the grid shows for a wanted level. bonsniveaux turns the nominal level into
 * an effective one, raised by the crowding penalty of the complete hexagons, and stores both in
 * sixtocent form. appliquerniveau then hides each given whose level is below the computed one.
 * nivajour and niveauapplique let yaleuboniveau and fautappliquerniveau redo only the stale work.
 */
#include <algorithm>

#include "grid/clagritiko.h"
#include "grid/levelcodes.h"

std::int16_t clagritiko::fixenivoulu(std::int16_t code) {
    // 120 is kept only when the grid has a seventh level; otherwise 100 is stored in its place.
    if (code == 120 && !yaniveausept())
        code = 100;
    niveauvoulu = code;
    nivajour = false;
    return niveauvoulu;
}

void clagritiko::bonsniveaux(std::int16_t level) {
    niveaunominal = level;
    declassecalc();
    if (level == 7) {
        niveaueffectif = yaniveausept() ? 7 : 6;
        niveauaffiche = niveaueffectif;
    } else {
        // Crowding raises the level, capped at 6: level 4 with a declassement of 1 gives 5, and
        // level 6 with 2 stays 6.
        niveaueffectif = static_cast<std::int16_t>(std::min(6, level + declassement));
        niveauaffiche = level;
    }
    niveauvoulu = sixtocent(niveaunominal);
    niveaucalcule = sixtocent(niveaueffectif);
    nivajour = true;
}

bool clagritiko::yaleuboniveau() {
    if (!nivajour) {
        if (niveauvoulu <= 74)
            niveauvoulu = 100;
        bonsniveaux(centosix(niveauvoulu));
    }
    return niveaucalcule == niveauapplique;
}

void clagritiko::fautappliquerniveau() {
    if (!avaldonnees) {
        valplacees = false;
        return;
    }
    if (!valplacees)
        mettrevalfixentables();
    if (!yaleuboniveau())
        appliquerniveau();
}

void clagritiko::appliquerniveau() {
    if (!avaldonnees)
        return;
    if (!valplacees) {
        // Placing the given values applies the level itself.
        mettrevalfixentables();
        return;
    }
    for (std::int16_t i = 1; i <= nbcases; ++i) {
        if (!estcase(i))
            continue;
        structcase &c = tabcases[i];
        // A cell whose given level is below the computed level is emptied and freed, so a higher
        // level shows fewer givens.
        if (c.nivdef < niveaucalcule) {
            c.valeur = 0;
            c.fixe = 0;
        } else {
            c.valeur = c.valdef;
            c.fixe = 1;
        }
    }
    niveauapplique = niveaucalcule;
}

bool clagritiko::yaniveausept() {
    if (!tabcasesfaite)
        return false;
    bool cent = false;
    bool centvingt = false;
    for (std::int16_t i = 1; i <= nbcases; ++i) {
        if (!estcase(i))
            continue;
        cent = cent || tabcases[i].nivdef == 100;
        centvingt = centvingt || tabcases[i].nivdef == 120;
    }
    if (cent && centvingt)
        return true;
    // A seventh level needs cells at both 100 and 120; with 120 alone, those cells are lowered to
    // 100.
    if (centvingt) {
        for (std::int16_t i = 1; i <= nbcases; ++i) {
            if (estcase(i) && tabcases[i].nivdef > 100)
                tabcases[i].nivdef = 100;
        }
    }
    return false;
}

void clagritiko::declassecalc() {
    if (!crowdingfait) {
        // Computed once from the complete hexagons; fautbasexhaustive clears crowdingfait whenever
        // that list is rebuilt.
        crowding = valeurdeclasst(lichemhexas);
        crowdingfait = true;
    }
    declassement = crowding;
}

void clagritiko::libniveaubis(gstring &out, std::int16_t selector, const char *) const {
    if (selector == 11) {
        texteniv(out, niveauaffiche);
    } else {
        out.clear();
    }
}
