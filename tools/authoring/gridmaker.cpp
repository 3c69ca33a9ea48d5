/*
 * Makes a new puzzle for a grid shape from a seed. fabriquegrille fills every cell through
 * liensgrille, then empties cells in a shuffled order while a budgeted count still finds exactly
 * one solution. The cells that stay are marked fixed and coded 120, and the cells removed last
 * take codes 100 down to 75 in slices. ecrittextes writes the hexagon paths and the coded cells as
 * texts of at most storedroom characters. For each of seven levels, the grid model's threshold
 * picks the shown cells, and singles propagation measures how many empty cells they settle.
 */
#include "tools/authoring/gridmaker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "grid/candidatemasks.h"
#include "grid/clagritiko.h"
#include "lattice/topology.h"
#include "tools/authoring/comptesolutions.h"

namespace {

// Most characters a text may reach, trailing commas included.
constexpr std::size_t storedroom = 151;
// Codes for the removed cells, one per slice, taken in the order of the reversed removals.
constexpr std::int16_t codes[6] = {100, 95, 90, 85, 80, 75};

using voisinage = std::vector<std::vector<std::int16_t>>;

// Neighbours of each cell, with index 0 left empty, read from the 12 entries of the grid's double
// neighbour table; entries of 0 and the cell itself are dropped.
voisinage voisinsde(clagritiko &g) {
    g.fautunetablevoisidouble();
    voisinage v(static_cast<std::size_t>(g.nbcases) + 1);
    for (std::int16_t i = 1; i <= g.nbcases; ++i)
        for (std::int16_t k = 0; k < 12; ++k) {
            const std::int16_t n = g.casevoisine(i, k);
            if (n > 0 && n != i)
                v[static_cast<std::size_t>(i)].push_back(n);
        }
    return v;
}

// Bit v-1 of the result is set when no neighbour of cell i holds value v, and 63 stands for all
// six values. Example: neighbours holding 2 and 5 leave 63 & ~2 & ~16 = 45.
int libres(const voisinage &v, const std::vector<std::int16_t> &val, std::size_t i) {
    int mask = 63;
    for (const std::int16_t n : v[i])
        if (val[static_cast<std::size_t>(n)])
            mask &= ~(1 << (val[static_cast<std::size_t>(n)] - 1));
    return mask;
}

// Empty cells settled by singles alone: a cell left with one value, or a value left with one
// place in a complete hexagon.
std::int16_t propagation(const voisinage &v, std::vector<std::int16_t> val,
                         const std::vector<std::array<std::int16_t, 6>> &hexagones) {
    std::int16_t settled = 0;
    // Both passes repeat until one settles nothing, since each settled cell can narrow the values
    // left to its neighbours.
    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t i = 1; i < val.size(); ++i) {
            // Filled cells give a mask of 0 and are skipped. An empty cell with no value left also
            // gives 0, so it stays empty.
            const int m = val[i] ? 0 : libres(v, val, i);
            if (std::popcount(static_cast<unsigned>(m)) == 1) {
                // The lowest set bit gives the value: a mask of 8 is bit 3, so the cell takes
                // value 4.
                val[i] = static_cast<std::int16_t>(std::countr_zero(static_cast<unsigned>(m)) + 1);
                ++settled, progress = true;
            }
        }
        for (const auto &h : hexagones)
            for (std::int16_t value = 1; value <= 6; ++value) {
                std::int16_t place = 0, count = 0;
                bool present = false;
                for (const std::int16_t c : h) {
                    present = present || val[static_cast<std::size_t>(c)] == value;
                    if (!val[static_cast<std::size_t>(c)] &&
                        (libres(v, val, static_cast<std::size_t>(c)) & (1 << (value - 1))))
                        place = c, ++count;
                }
                // A value already in the hexagon needs no place; otherwise the one empty cell that
                // can still take it receives it.
                if (!present && count == 1) {
                    val[static_cast<std::size_t>(place)] = value;
                    ++settled, progress = true;
                }
            }
    }
    return settled;
}

// Keeps only hexagons whose six cells all resolve to a cell number; one unresolved cell drops the
// whole hexagon.
std::vector<std::array<std::int16_t, 6>> hexagonescomplets(const clagritiko &g) {
    std::vector<std::array<std::int16_t, 6>> out;
    gstring cells, item;
    for (const lichati::lxnoeud *p = g.lichemhexas.head; p; p = p->next) {
        topocasespotcethexa(cells, p->text.adr());
        std::array<std::int16_t, 6> h{};
        bool complete = true;
        for (std::int16_t &c : h) {
            item.depilefrom(cells);
            c = g.numerodelacase(item.adr());
            complete = complete && c > 0;
        }
        if (complete)
            out.push_back(h);
    }
    return out;
}

std::string compacte(const char *path) {
    clatichemin c;
    c.setchemin(path);
    gstring s;
    c.givecompacte(s);
    return s.adr();
}

// Appends item to the texts, opening a new text (that repeats the level item) when it would not fit.
void ajoute(std::vector<std::string> &texts, const std::string &item, const std::string &levelitem) {
    // A new text opens when none exists or when the item and its comma would pass storedroom; 140
    // + 10 + 1 = 151 still fits. The new text starts with the level item, so each text read alone
    // gives the level of its cells.
    if (texts.empty() || texts.back().size() + item.size() + 1 > storedroom)
        texts.push_back(levelitem.empty() ? std::string() : levelitem + ",");
    texts.back() += item + ",";
}

void ecrittextes(const clagritiko &g, const std::vector<std::int16_t> &val,
                 const std::vector<std::int16_t> &code, std::vector<std::string> &texts) {
    // Hexagon paths come first, with no level item.
    for (const lichati::lxnoeud *p = g.lichemhexas.head; p; p = p->next)
        ajoute(texts, "X" + compacte(p->text.adr()), "");
    // Levels run from 120 (the kept givens) down to 75; cells coded 0 are written in none of them.
    for (const std::int16_t c : {120, 100, 95, 90, 85, 80, 75}) {
        const std::string levelitem = "%" + std::to_string(c);
        bool opened = false;
        std::int16_t i = 1;
        // i counts the entries of lichemcases, so that list's order is taken as the cell numbering
        // of code and val.
        for (const lichati::lxnoeud *p = g.lichemcases.head; p; p = p->next, ++i) {
            if (code[static_cast<std::size_t>(i)] != c)
                continue;
            // Each item is the compact path of the name before its colon, then W for the ":AB"
            // suffix or V otherwise, then the value as a letter from P (1) to U (6), then K.
            const std::string name = p->text.adr();
            const std::size_t colon = name.find(':');
            const std::string item = compacte(name.substr(0, colon).c_str()) +
                                     (name.substr(colon) == ":AB" ? "W" : "V") +
                                     static_cast<char>('P' + val[static_cast<std::size_t>(i)] - 1) + "K";
            if (!opened) {
                // A level item opens a level only where there is room for it, the first item and
                // their two commas, so a level item never ends a text alone.
                if (texts.empty() || texts.back().size() + levelitem.size() + item.size() + 2 > storedroom)
                    texts.push_back(std::string());
                texts.back() += levelitem + ",";
                opened = true;
            }
            ajoute(texts, item, levelitem);
        }
    }
}

} // namespace

bool fabriquegrille(const lichati &shape, std::uint32_t seed, grillefabriquee &made) {
    globinitticalcul();
    clagritiko g;
    g.setfromgrivecdef(shape);
    g.debutdaffichagrille();
    g.fautdeslistescasautour();
    const voisinage v = voisinsde(g);
    const liensgrille links(g);
    const std::size_t n = static_cast<std::size_t>(g.nbcases);
    std::mt19937 rng(seed);

    std::vector<std::int16_t> val;
    // A shape with no cell, or with no filling found within 100000 choices, makes no grid.
    if (n == 0 || !links.remplit(val, rng, 100000))
        return false;

    std::vector<std::int16_t> order;
    for (std::int16_t i = 1; i <= g.nbcases; ++i)
        order.push_back(i);
    // The same rng shuffles the cells, so one seed always gives one grid.
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<std::int16_t> givens = val;
    std::vector<std::int16_t> removed;
    for (const std::int16_t i : order) {
        const auto at = static_cast<std::size_t>(i);
        givens[at] = 0;
        // A count that runs out of its budget keeps the given: uniqueness is never assumed.
        if (links.compte(givens, 2, 2000) == 1)
            removed.push_back(i);
        else
            givens[at] = val[at];
    }
    for (std::size_t i = 1; i <= n; ++i) {
        g.tabcases[i].valeur = givens[i];
        g.tabcases[i].fixe = givens[i] != 0 ? 1 : 0;
    }

    std::vector<std::int16_t> code(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i)
        code[i] = g.tabcases[i].fixe ? 120 : 0;
    // Each code covers n/15 cells, at least one. Example: 60 cells give slices of 4, so reversed
    // removals 1-4 get 100 and 5-8 get 95, and removals past the 24th keep 0.
    const std::size_t slice = std::max<std::size_t>(1, n / 15);
    // Reversing puts first the cells removed last, when the fewest givens remained, so they take
    // the highest codes.
    std::reverse(removed.begin(), removed.end());
    for (std::size_t k = 0; k < removed.size() && k / slice < 6; ++k)
        code[static_cast<std::size_t>(removed[k])] = codes[k / slice];

    made = grillefabriquee();
    ecrittextes(g, val, code, made.texts);
    made.cells = g.nbcases;
    made.complete = g.nbhexacomplets;
    made.partial = g.nbhexapartiels;
    made.holes = g.licasestrous.effectif();
    // The levels as the grid model computes them, from the codes the givens carry.
    for (std::size_t i = 1; i <= n; ++i)
        g.tabcases[i].nivdef = code[i];
    const auto hexagones = hexagonescomplets(g);
    // bonsniveaux sets declassement and niveaucalcule for the level, so made.offset ends with the
    // value the level 7 call leaves.
    for (std::int16_t level = 1; level <= 7; ++level) {
        g.bonsniveaux(level);
        made.offset = g.declassement;
        const std::int16_t threshold = g.niveaucalcule;
        std::vector<std::int16_t> shown(n + 1, 0);
        for (std::size_t i = 1; i <= n; ++i)
            if (code[i] >= threshold)
                shown[i] = val[i], ++made.givens[level - 1];
        // propagation takes shown by value, so it counts settled cells without changing shown.
        made.settled[level - 1] = propagation(v, shown, hexagones);
    }
    return true;
}
