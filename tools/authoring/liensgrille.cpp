/*
 * Builds the links the solution search reads: for each cell 1..nbcases a neighbour list without
 * repeats, the complete hexagons as six cell numbers each, and for each cell the indices of the
 * hexagons holding it.
 */
#include "tools/authoring/liensgrille.h"

#include <algorithm>

#include "lattice/topology.h"

namespace {

void lie(std::vector<std::vector<std::int16_t>> &voisins, std::int16_t a, std::int16_t b) {
    std::vector<std::int16_t> &list = voisins[static_cast<std::size_t>(a)];
    if (std::find(list.begin(), list.end(), b) == list.end())
        list.push_back(b);
}

} // namespace

liensgrille::liensgrille(clagritiko &grid) {
    grid.fautunetabledescases();
    grid.fautunetablevoisidouble();
    const int n = grid.nbcases;
    voisins.resize(static_cast<std::size_t>(n) + 1);
    hexagonesdecase.resize(static_cast<std::size_t>(n) + 1);
    for (std::int16_t i = 1; i <= n; ++i) {
        for (std::int16_t k = 0; k < 12; ++k) {
            const std::int16_t v = grid.casevoisine(i, k);
            // Numbers above nbcases are dropped. Linking both ways keeps the lists symmetric even
            // when the table names a pair from one side only.
            if (v > 0 && v <= n && v != i) {
                lie(voisins, i, v);
                lie(voisins, v, i);
            }
        }
    }
    gstring cells;
    gstring item;
    for (const lichati::lxnoeud *p = grid.lichemhexas.head; p; p = p->next) {
        topocasespotcethexa(cells, p->text.adr());
        std::array<std::int16_t, 6> hexa{};
        bool complet = true;
        for (std::int16_t &c : hexa) {
            item.depilefrom(cells);
            c = grid.numerodelacase(item.adr());
            complet = complet && c > 0;
        }
        // A hexagon with any unresolved cell is left out of both hexagones and hexagonesdecase.
        if (!complet)
            continue;
        // h is taken before the push_back, so it is the new hexagon's position in hexagones.
        const auto h = static_cast<std::int16_t>(hexagones.size());
        hexagones.push_back(hexa);
        for (const std::int16_t c : hexa)
            hexagonesdecase[static_cast<std::size_t>(c)].push_back(h);
    }
}
