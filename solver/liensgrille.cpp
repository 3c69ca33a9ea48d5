/*
 * Builds from the grid model what the solver reads, indexed by cell 1..n with index 0 unused. That
 * means each cell's constraining cells, the groups of at least three cells from the complete and
 * partial hexagon lists, and the six-cell groups as hexagons. Groups and hexagons are
 * cross-indexed both ways, and each group keeps its position in the model's lists. Each cell's
 * name then gives a lattice place. The place yields a class 0..5 and the cells at six fixed
 * offsets of the same kind.
 */
#include "solver/liensgrille.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "lattice/clatichemin.h"
#include "lattice/topology.h"

namespace {

// Adds b only once. It is called both ways, so the relation is symmetric.
void lie(std::vector<std::vector<std::int16_t>> &voisins, std::int16_t a, std::int16_t b) {
    std::vector<std::int16_t> &list = voisins[static_cast<std::size_t>(a)];
    if (std::find(list.begin(), list.end(), b) == list.end())
        list.push_back(b);
}

// A cell's place: the lattice point its name's path leads to, in steps of A and B (C = B - A,
// D = -A, E = -B, F = A - B), and 1 for a ":AB" cell (the triangle between A and B), 0 for ":AF".
struct place {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t ab = 0;
};

bool placede(const char *name, place &p) {
    const char *colon = std::strchr(name, ':');
    if (colon == nullptr)
        return false;
    clatichemin chemin;
    chemin.setchemin(std::string(name, colon).c_str());
    static constexpr std::int32_t di[6] = {1, 0, -1, -1, 0, 1};
    static constexpr std::int32_t dj[6] = {0, 1, 1, 0, -1, -1};
    // Sums each direction's count times its unit step: two A steps and one C step give i = 2 - 1 =
    // 1, j = 1.
    for (int d = 0; d < 6; ++d) {
        p.i += chemin.counts[d] * di[d];
        p.j += chemin.counts[d] * dj[d];
    }
    // Any suffix other than ":AB" counts as 0.
    p.ab = std::strcmp(colon, ":AB") == 0 ? 1 : 0;
    return true;
}

// Packs i in the high 32 bits and 2j + ab in the low ones. Because ab is 0 or 1, (1, 1, 1) gives
// (1 << 32) | 3 and cannot collide with (1, 1, 0). Negative values are packed as their
// two's-complement bits.
std::uint64_t clede(const place &p) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.i)) << 32) |
           static_cast<std::uint32_t>(2 * p.j + p.ab);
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
            // Directions with no cell, cells outside 1..n and the cell itself are dropped.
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
            // Counts every hexagon in both lists, skipped ones included, so numerosgroupes keeps
            // the model's numbers.
            ++numero;
            topocasespotcethexa(cells, p->text.adr());
            std::vector<std::int16_t> groupe;
            for (int k = 0; k < 6; ++k) {
                item.depilefrom(cells);
                const std::int16_t c = grid.numerodelacase(item.adr());
                if (c > 0)
                    groupe.push_back(c);
            }
            // A group of fewer than three cells is not kept.
            if (groupe.size() < 3)
                continue;
            const auto g = static_cast<std::int16_t>(groupes.size());
            // A partial group keeps -1; a six-cell one also gets a hexagon index.
            hexagonesdegroupe.push_back(-1);
            if (groupe.size() == 6) {
                const auto h = static_cast<std::int16_t>(hexagones.size());
                hexagonesdegroupe.back() = h;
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
    std::vector<place> places(static_cast<std::size_t>(n) + 1);
    std::vector<bool> situee(static_cast<std::size_t>(n) + 1, false);
    std::unordered_map<std::uint64_t, std::int16_t> cellules;
    std::int16_t i = 1;
    // The i-th name is cell i. A name without ':' leaves the cell unplaced and out of the map.
    for (const lichati::lxnoeud *p = grid.lichemcases.head; p && i <= n; p = p->next, ++i) {
        const auto at = static_cast<std::size_t>(i);
        situee[at] = placede(p->text.adr(), places[at]);
        if (situee[at])
            cellules.emplace(clede(places[at]), i);
    }
    classes.assign(static_cast<std::size_t>(n) + 1, -1);
    // Class is 0..2 for ":AB" cells and 3..5 otherwise, plus (i - j) mod 3 made nonnegative. For
    // example, i = 1, j = 3 gives -2 % 3 = -2, then (-2 + 3) % 3 = 1.
    for (std::size_t c = 1; c <= static_cast<std::size_t>(n); ++c)
        if (situee[c])
            classes[c] = static_cast<std::int8_t>((places[c].ab != 0 ? 0 : 3) +
                                                  ((places[c].i - places[c].j) % 3 + 3) % 3);
    semblables.resize(static_cast<std::size_t>(n) + 1);
    // Each offset changes i - j by a multiple of 3 and keeps ab, so every cell found has the same
    // class.
    static constexpr std::int32_t si[6] = {1, -1, -1, 1, 2, -2};
    static constexpr std::int32_t sj[6] = {1, -1, 2, -2, -1, 1};
    for (std::size_t c = 1; c <= static_cast<std::size_t>(n); ++c) {
        if (!situee[c])
            continue;
        for (int d = 0; d < 6; ++d) {
            const place q{places[c].i + si[d], places[c].j + sj[d], places[c].ab};
            const auto found = cellules.find(clede(q));
            if (found != cellules.end() && found->second != static_cast<std::int16_t>(c))
                semblables[c].push_back(found->second);
        }
    }
}
