/*
 * Builds the 1-based tables of cells, hexagons and neighbour slots from the lists, then fills them
 * with coordinates and given values. Each faut method builds only what its flag says is missing
 * and calls its prerequisites first. Each kill method frees a table and resets the flags that
 * depend on it, so coordinates, placed values and the applied level are redone. Given values are
 * read from valdonnees into each cell's valdef and nivdef, then appliquerniveau hides those below
 * the computed level.
 */
#include "foundation/commaitems.h"
#include "foundation/shortabunedim.h"
#include "foundation/texttools.h"
#include "grid/clagritiko.h"

void clagritiko::fautunetabledescases() {
    if (tabcasesfaite)
        return;
    fautbasexhaustive();
    creatabledescasesvide();
}

void clagritiko::fautunetabledeshexas() {
    if (!tabhexasfaite)
        creatabledeshexasvide();
}

void clagritiko::fautcoordentableaux() {
    if (coordfaites)
        return;
    fautunetabledescases();
    fautunetabledeshexas();
    metcoordentableaux();
}

void clagritiko::fautunetablecommune() {
    if (!tabvoisinsfaite)
        creatablecommune();
}

void clagritiko::fautunetablevoisidouble() {
    if (tabvoisinsremplie)
        return;
    fautunelistevoisidouble();
    fautunetablecommune();
    creatablevoisidouble();
}

void clagritiko::fautvalfixentables() {
    if (!avaldonnees) {
        fautunetabledescases();
        videvalcasentables();
    } else if (!valplacees) {
        mettrevalfixentables();
    }
}

void clagritiko::creatabledescasesvide() {
    killtabledescases();
    // Index 0 is allocated too, so cells are addressed from 1 to nbcases; killtabledescases has
    // already reset valplacees, coordfaites and niveauapplique.
    tabcases.assign(static_cast<std::size_t>(nbcases) + 1, structcase{});
    tabcasesfaite = true;
    for (std::int16_t i = 0; i <= nbcases; ++i)
        casetoutclear(i);
    calnulibase();
    razallpuser();
}

void clagritiko::creatabledeshexasvide() {
    killtabledeshexas();
    nbhexas = static_cast<std::int16_t>(nbhexacomplets + nbhexapartiels);
    // Recounted here in case the partial hexagons changed; a negative count gives a table holding
    // only the unused slot 0.
    tabhexas.assign(static_cast<std::size_t>(nbhexas < 0 ? 0 : nbhexas) + 1, structhexa{});
    tabhexasfaite = true;
}

void clagritiko::metcoordentableaux() {
    for (std::int16_t i = 1; i <= nbcases; ++i) {
        const char *name = lichemcases.adr(i);
        if (!estcase(i) || name == nullptr)
            continue;
        giveposicase(name, tabcases[i].x, tabcases[i].y);
    }
    for (std::int16_t h = 1; h <= nbhexas; ++h) {
        // Hexagons are numbered complete ones first, then partial ones: with 10 complete, hexagon
        // 12 is the second partial one.
        const char *name = h <= nbhexacomplets
                               ? lichemhexas.adr(h)
                               : lichemhexapart.adr(static_cast<std::int16_t>(h - nbhexacomplets));
        if (!esthexa(h) || name == nullptr)
            continue;
        giveposipoint(name, tabhexas[h].x, tabhexas[h].y);
    }
    coordfaites = true;
}

void clagritiko::creatablecommune() {
    killtablecommune();
    tabvoisins.assign(static_cast<std::size_t>(nbcases < 0 ? 0 : nbcases) + 1, structvoi{});
    tabvoisinsfaite = true;
}

void clagritiko::creatablevoisidouble() {
    shortabunedim slots;
    for (const lichati::lxnoeud *p = livoisins.head; p; p = p->next) {
        // An entry's first item is its cell (an empty entry names the empty cell), the others its
        // neighbours; an entry of no cell of the table is passed over.
        bool first = true;
        bool kept = false;
        const auto take = [&](const char *item) {
            if (first) {
                first = false;
                const std::int16_t i = numerodelacase(item);
                // An entry is kept only when its index lies inside tabvoisins; its 12 slots are
                // reset before the neighbours are added.
                kept = i > 0 && static_cast<std::size_t>(i) < tabvoisins.size();
                if (kept)
                    slots.setraztab(12, tabvoisins[i].voisins);
            } else if (kept) {
                slots.addone(numerodelacase(item));
            }
        };
        if (p->text.isempty())
            take("");
        else
            chaqueitem(p->text.adr(), take);
    }
    tabvoisinsremplie = true;
}

void clagritiko::mettrevalfixentables() {
    fautunetabledescases();
    videvalcasentables();
    gstring name;
    gstring text;
    const std::int16_t n = valdonnees.lines.effectif();
    for (std::int16_t k = 1; k <= n; ++k) {
        valdonnees.getdeux(name, text, k);
        const std::int16_t i = numerodelacase(name.adr());
        if (!estcase(i))
            continue;
        structcase &c = tabcases[i];
        // The text after the cell name holds the value, then its level, read in that order.
        c.valdef = static_cast<std::int16_t>(depilint(text));
        c.nivdef = static_cast<std::int16_t>(depilint(text));
        c.fixe = 1;
    }
    valplacees = true;
    // valplacees is already true, so this applies the level to the values just placed instead of
    // placing them again.
    appliquerniveau();
}

void clagritiko::killtabledescases() {
    if (!tabcasesfaite)
        return;
    tabcases = {};
    tabcasesfaite = false;
    valplacees = false;
    coordfaites = false;
    // Zeroing niveauapplique makes it differ from any nonzero computed level, so
    // fautappliquerniveau applies the level again.
    niveauapplique = 0;
}

void clagritiko::killtabledeshexas() {
    if (!tabhexasfaite)
        return;
    tabhexas = {};
    tabhexasfaite = false;
    coordfaites = false;
}

void clagritiko::killtablecommune() {
    if (!tabvoisinsfaite && !tabvoisinsremplie)
        return;
    tabvoisins = {};
    tabvoisinsfaite = false;
    tabvoisinsremplie = false;
}

void clagritiko::supprimecoordentableaux() {
    for (structcase &c : tabcases)
        c.x = c.y = 0;
    for (structhexa &h : tabhexas)
        h.x = h.y = 0;
    coordfaites = false;
}

void clagritiko::videvalcasentables() {
    if (!tabcasesfaite)
        return;
    for (structcase &c : tabcases) {
        c.nivdef = 0;
        c.valdef = 0;
        c.fixe = 0;
    }
    // Values must be placed again with mettrevalfixentables before a level can be applied.
    valplacees = false;
}
