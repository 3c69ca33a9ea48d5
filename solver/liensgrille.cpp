#include "solver/liensgrille.h"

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
            if (v > 0 && v <= n && v != i) {
                lie(voisins, i, v);
                lie(voisins, v, i);
            }
        }
    }
    groupesdecase.resize(static_cast<std::size_t>(n) + 1);
    gstring cells;
    gstring item;
    std::int16_t numero = 0;
    for (const lichati *list : {&grid.lichemhexas, &grid.lichemhexapart}) {
        for (const lichati::lxnoeud *p = list->head; p; p = p->next) {
            ++numero;
            topocasespotcethexa(cells, p->text.adr());
            std::vector<std::int16_t> groupe;
            for (int k = 0; k < 6; ++k) {
                item.depilefrom(cells);
                const std::int16_t c = grid.numerodelacase(item.adr());
                if (c > 0)
                    groupe.push_back(c);
            }
            if (groupe.size() < 3)
                continue;
            const auto g = static_cast<std::int16_t>(groupes.size());
            if (groupe.size() == 6) {
                const auto h = static_cast<std::int16_t>(hexagones.size());
                groupesdhexagones.push_back(g);
                hexagones.push_back({groupe[0], groupe[1], groupe[2], groupe[3], groupe[4], groupe[5]});
                for (const std::int16_t c : groupe)
                    hexagonesdecase[static_cast<std::size_t>(c)].push_back(h);
            }
            for (const std::int16_t c : groupe)
                groupesdecase[static_cast<std::size_t>(c)].push_back(g);
            groupes.push_back(std::move(groupe));
            numerosgroupes.push_back(numero);
        }
    }
}
