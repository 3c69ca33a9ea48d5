// The easiest rungs: a cell with one candidate left, a value with one place left in a complete
// hexagon.
#include "solver/bits.h"
#include "solver/raisonneur.h"

// Adds a placement step for each marked empty cell with one candidate left, so one call may add
// several. Each cell is unmarked as it is looked at. An empty cell with no candidates sets
// contradiction and stops the scan, leaving earlier steps in found.
void raisonneur::singles(std::vector<etape> &found) {
    // Cell 0 is no cell.
    for (std::size_t i = asingles.suivant(1); i < asingles.fin(); i = asingles.suivant(i + 1)) {
        // Unmarking before the checks means a skipped cell is dropped from the scan too.
        asingles.ote(i);
        if (valeur[i] != 0)
            continue;
        if (domaine[i] == 0) {
            contradiction = true;
            return;
        }
        // A cell with two or more candidates waits until it is marked again.
        if (nbbits(domaine[i]) != 1)
            continue;
        etape e;
        e.rung = echelon::single;
        e.cell = static_cast<std::int16_t>(i);
        e.value = valeurde(domaine[i]);
        // One cell for each other value a constraining cell holds.
        for (const std::int16_t k : liens.voisins[i]) {
            const std::int16_t v = valeur[static_cast<std::size_t>(k)];
            // Testing e.valeurs keeps one cell per value: if two constraining cells hold 3, only
            // the first one met is listed.
            if (v != 0 && (e.valeurs & bitde(v)) == 0) {
                e.valeurs |= bitde(v);
                e.cells.push_back(k);
            }
        }
        for (const std::int16_t g : liens.groupesdecase[i])
            e.hexagons.push_back(liens.numerosgroupes[static_cast<std::size_t>(g)]);
        found.push_back(std::move(e));
    }
}

// For each marked complete hexagon and each value 1..6, counts the cells whose domain still has
// the value. A single place on an empty cell gives a hidden step. A value with no place at all
// sets contradiction and stops the scan.
void raisonneur::caches(std::vector<etape> &found) {
    for (std::size_t h = acaches.suivant(0); h < acaches.fin(); h = acaches.suivant(h + 1)) {
        const auto &hexa = liens.hexagones[h];
        const std::size_t avant = found.size();
        for (std::int16_t v = 1; v <= 6; ++v) {
            int places = 0;
            std::int16_t ou = 0;
            for (const std::int16_t c : hexa) {
                if ((domaine[static_cast<std::size_t>(c)] & bitde(v)) != 0) {
                    ++places;
                    ou = c;
                }
            }
            if (places == 0) {
                contradiction = true;
                return;
            }
            // A value whose one place already holds a value gives nothing to place.
            if (places > 1 || valeur[static_cast<std::size_t>(ou)] != 0)
                continue;
            etape e;
            e.rung = echelon::hidden;
            e.cell = ou;
            e.value = v;
            e.valeurs = bitde(v);
            for (const std::int16_t c : hexa)
                if (c != ou)
                    e.cells.push_back(c);
            e.hexagons.push_back(liens.numerosgroupes[static_cast<std::size_t>(liens.groupesdhexagones[h])]);
            found.push_back(std::move(e));
        }
        // Only a hexagon that gave no step is unmarked, so one that gave a step is scanned again
        // next call.
        if (found.size() == avant)
            acaches.ote(h);
    }
}
