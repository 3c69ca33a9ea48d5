/*
 * Keeps each cell's value and candidate mask, and applies the deductions the rungs' scans find.
 * depart sets up a position and must come before avance or resous. pose and retire change cells
 * and pass each changed cell to touche, so the rungs' work sets and the group clocks learn what to
 * look at again. avance tries rungs from the easiest up to the ceiling and stops at the first that
 * makes progress; resous repeats it until fin no longer reports a stuck position with open cells.
 */
#include "solver/raisonneur.h"

#include <algorithm>

#include "solver/bits.h"
#include "solver/recherchesat.h"

raisonneur::raisonneur(const liensgrille &links) : liens(links) {}

raisonneur::~raisonneur() = default;

bool raisonneur::depart(const std::vector<std::int16_t> &values) {
    const std::size_t n = liens.voisins.size();
    // Every cell starts with the full mask; cell 0, which names no cell, gets none.
    domaine.assign(n, 63);
    domaine[0] = 0;
    valeur.assign(n, 0);
    // open counts cells 1..n-1 without a value.
    open = static_cast<int>(n) - 1;
    contradiction = false;
    solutions = -1;
    solution.clear();
    apprentie.reset();
    hardest = echelon::aucun;
    // The clock and every group's mark start equal, so no group counts as changed yet.
    horloge = 1;
    marquegroupe.assign(liens.groupes.size(), 1);
    asingles.remplis(n);
    asousensembles.remplis(liens.groupes.size());
    arecouvrements.remplis(liens.hexagones.size());
    acaches.remplis(liens.hexagones.size());
    vaines.assign(6 * n, vaine());
    groupevu.assign(liens.groupes.size(), 0);
    marquevue = 0;
    for (std::size_t i = 1; i < n && i < values.size(); ++i) {
        const std::int16_t v = values[i];
        // Anything outside 1..6 is read as an empty cell.
        if (v < 1 || v > 6)
            continue;
        // Two constraining cells with one value: no solution, whatever the order they came in.
        for (const std::int16_t k : liens.voisins[i])
            contradiction = contradiction || valeur[static_cast<std::size_t>(k)] == v;
        valeur[i] = v;
        domaine[i] = bitde(v);
        --open;
    }
    // Pruning waits until every value is placed, so an empty cell loses each value its neighbours
    // hold whatever their order. Placed cells are never pruned.
    for (std::size_t i = 1; i < n; ++i) {
        if (valeur[i] == 0)
            continue;
        for (const std::int16_t k : liens.voisins[i])
            if (valeur[static_cast<std::size_t>(k)] == 0)
                domaine[static_cast<std::size_t>(k)] &= static_cast<std::uint8_t>(~domaine[i]);
    }
    return !contradiction;
}

issue raisonneur::fin() const {
    // The checks go from no solution, to several, to full or stuck.
    if (contradiction || solutions == 0)
        return issue::aucune;
    if (solutions == 2)
        return issue::plusieurs;
    return open == 0 ? issue::resolue : issue::bloquee;
}

void raisonneur::touche(std::size_t cell) {
    // Each touch gets a new clock time: the cell and each of its groups go back into the rungs'
    // work sets, and so does each group's complete hexagon (h < 0 means the group has none).
    ++horloge;
    asingles.mets(cell);
    for (const std::int16_t g : liens.groupesdecase[cell]) {
        const auto at = static_cast<std::size_t>(g);
        marquegroupe[at] = horloge;
        asousensembles.mets(at);
        const std::int16_t h = liens.hexagonesdegroupe[at];
        if (h >= 0) {
            arecouvrements.mets(static_cast<std::size_t>(h));
            acaches.mets(static_cast<std::size_t>(h));
        }
    }
}

bool raisonneur::pose(std::int16_t cell, std::int16_t v) {
    const auto at = static_cast<std::size_t>(cell);
    const std::uint8_t bit = bitde(v);
    if (valeur[at] != 0 || (domaine[at] & bit) == 0) {
        // A cell already holding v is no contradiction. Any other refusal is: an empty cell
        // without v as a candidate, or a cell holding another value.
        contradiction = contradiction || valeur[at] != v;
        return false;
    }
    valeur[at] = v;
    domaine[at] = bit;
    --open;
    touche(at);
    for (const std::int16_t k : liens.voisins[at]) {
        const auto n = static_cast<std::size_t>(k);
        // Only neighbours that still had v are changed and touched; one left with no candidate is
        // a contradiction.
        if (valeur[n] == 0 && (domaine[n] & bit) != 0) {
            domaine[n] &= static_cast<std::uint8_t>(~bit);
            touche(n);
            contradiction = contradiction || domaine[n] == 0;
        }
    }
    return true;
}

bool raisonneur::retire(std::int16_t cell, std::uint8_t mask) {
    const auto at = static_cast<std::size_t>(cell);
    if ((domaine[at] & mask) == 0)
        return false;
    // Taking a live candidate from a placed cell means no solution.
    if (valeur[at] != 0) {
        contradiction = true;
        return false;
    }
    domaine[at] &= static_cast<std::uint8_t>(~mask);
    touche(at);
    contradiction = contradiction || domaine[at] == 0;
    return true;
}

// A deduction found earlier in the same scan still holds (candidates only shrink), but part of it
// may be done already: only what is left of it is applied and kept as a step.
bool raisonneur::applique(etape &e, std::vector<etape> &steps) {
    bool fait = false;
    if (e.cell != 0) {
        fait = pose(e.cell, e.value);
    } else {
        std::vector<retrait> faits;
        for (const retrait &r : e.retraits) {
            // Only the part of the removal still present is applied, so the kept step lists just
            // what changed.
            const auto reste = static_cast<std::uint8_t>(domaine[static_cast<std::size_t>(r.cell)] & r.valeurs);
            if (reste != 0 && retire(r.cell, reste))
                faits.push_back({r.cell, reste});
        }
        // Removals are kept in cell order.
        std::sort(faits.begin(), faits.end(), [](const retrait &a, const retrait &b) { return a.cell < b.cell; });
        e.retraits = std::move(faits);
        fait = !e.retraits.empty();
    }
    if (fait) {
        // hardest is the hardest rung among the steps actually applied.
        hardest = std::max(hardest, e.rung);
        steps.push_back(std::move(e));
    }
    return fait;
}

void raisonneur::scanne(echelon rung, std::vector<etape> &found) {
    switch (rung) {
    case echelon::single: singles(found); break;
    case echelon::hidden: caches(found); break;
    case echelon::subset: sousensembles(found); break;
    case echelon::overlap: recouvrements(found); break;
    case echelon::chain: chaines(found); break;
    case echelon::trial: essai(found); break;
    case echelon::aucun: break;
    }
}

bool raisonneur::avance(std::vector<etape> &steps, echelon plafond) {
    std::vector<etape> found;
    for (auto r = static_cast<int>(premierechelon); r <= static_cast<int>(plafond) && !contradiction && open > 0; ++r) {
        const auto rung = static_cast<echelon>(r);
        found.clear();
        scanne(rung, found);
        // Every single a scan finds is taken at once, as a player fills in what is plain to see;
        // a harder deduction is taken alone, and the ladder starts again from the easiest.
        const bool toutes = rung == echelon::single || rung == echelon::hidden;
        bool progres = false;
        for (etape &e : found) {
            if (contradiction || (progres && !toutes))
                break;
            progres = applique(e, steps) || progres;
        }
        // A rung that made progress ends the call. A contradiction, or trial settling the position
        // as having no or several solutions, also ends it without climbing further.
        if (progres || contradiction || fin() != issue::bloquee)
            return progres && !contradiction;
    }
    return false;
}

issue raisonneur::resous(std::vector<etape> &steps, echelon plafond) {
    // Each successful avance restarts from the easiest rung.
    while (open > 0 && avance(steps, plafond)) {
    }
    return fin();
}
