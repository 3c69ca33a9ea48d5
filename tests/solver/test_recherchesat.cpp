#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "foundation/lichati.h"
#include "grid/candidatemasks.h"
#include "grid/clagritiko.h"
#include "shell/builtingrids.h"
#include "solver/bits.h"
#include "solver/liensgrille.h"
#include "solver/recherche.h"
#include "solver/recherchesat.h"
#include "tests/solver/latticeshapes.h"

namespace {

// Whether some solution gives every cell one of its candidates, by plain backtracking: the open
// cell with the fewest candidates that no constraining cell holds takes each of them in turn.
bool existe(const liensgrille &links, const std::vector<std::uint8_t> &domaines,
            std::vector<std::int16_t> &val) {
    std::size_t best = 0;
    unsigned bestmask = 0;
    for (std::size_t i = 1; i < val.size(); ++i) {
        if (val[i] != 0)
            continue;
        unsigned mask = domaines[i];
        for (const std::int16_t n : links.voisins[i])
            if (val[static_cast<std::size_t>(n)] != 0)
                mask &= ~static_cast<unsigned>(bitde(val[static_cast<std::size_t>(n)]));
        if (best == 0 || nbbits(mask) < nbbits(bestmask))
            best = i, bestmask = mask;
    }
    if (best == 0)
        return true;
    for (std::int16_t v = 1; v <= 6; ++v) {
        if ((bestmask & bitde(v)) == 0)
            continue;
        val[best] = v;
        if (existe(links, domaines, val)) {
            val[best] = 0;
            return true;
        }
    }
    val[best] = 0;
    return false;
}

// A solution of the candidates: each cell one of its own, no two constraining cells alike, every
// complete hexagon every value.
void expectsolution(const liensgrille &links, const std::vector<std::uint8_t> &domaines,
                    const std::vector<std::int16_t> &s, const std::string &what) {
    ASSERT_EQ(s.size(), links.voisins.size()) << what;
    for (std::size_t i = 1; i < s.size(); ++i) {
        ASSERT_TRUE(s[i] >= 1 && s[i] <= 6) << what << " cell " << i;
        EXPECT_NE(domaines[i] & bitde(s[i]), 0) << what << " cell " << i;
        for (const std::int16_t n : links.voisins[i])
            EXPECT_NE(s[static_cast<std::size_t>(n)], s[i]) << what << " cells " << i << " " << n;
    }
    for (const auto &hexa : links.hexagones) {
        unsigned tous = 0;
        for (const std::int16_t c : hexa)
            tous |= bitde(s[static_cast<std::size_t>(c)]);
        EXPECT_EQ(tous, 63u) << what;
    }
}

bool existe(const liensgrille &links, const std::vector<std::uint8_t> &domaines) {
    std::vector<std::int16_t> val(domaines.size(), 0);
    for (std::size_t i = 1; i < domaines.size(); ++i)
        if (domaines[i] == 0)
            return false;
    return existe(links, domaines, val);
}

} // namespace

// Candidates from random fillings of small discs, now and then a value taken from a cell or given
// another one: whether a solution exists, whether one differs from a known one at each cell, and
// whether one differs from it anywhere, as plain enumeration says; the same answers when the
// search goes by turns of one failure.
TEST(LearningSearch, AgreesWithPlainEnumeration) {
    globinitticalcul();
    int seen[2] = {};
    int solutions[2] = {}; // of those with a solution: one, several
    for (const int radius : {1, 2}) {
        const grilleforme disc(radius);
        const liensgrille &links = disc.liens;
        const std::size_t n = disc.cases();
        recherche filler(links);
        recherchesat search(links);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const std::string what = "radius " + std::to_string(radius) + " seed " + std::to_string(seed);
            std::mt19937 rng(seed);
            std::vector<std::int16_t> filling;
            ASSERT_TRUE(filler.depart(std::vector<std::int16_t>(n + 1, 0)));
            ASSERT_TRUE(filler.premiere(filling, &rng));
            std::vector<std::uint8_t> domaines(n + 1, 63);
            const int percent = 10 + static_cast<int>(seed % 6) * 10;
            for (std::size_t i = 1; i <= n; ++i) {
                if (static_cast<int>(rng() % 100) < percent)
                    domaines[i] = bitde(filling[i]);
                else if (rng() % 4 == 0)
                    domaines[i] &=
                        static_cast<std::uint8_t>(~bitde(static_cast<std::int16_t>(1 + rng() % 6)));
            }
            if (seed % 5 == 0)
                domaines[1 + rng() % n] = bitde(static_cast<std::int16_t>(1 + rng() % 6));

            const bool expected = existe(links, domaines);
            ++seen[expected ? 1 : 0];
            search.depart(domaines);
            const recherchesat::verdict v = search.poursuit();
            ASSERT_EQ(v == recherchesat::verdict::solution, expected) << what;
            ASSERT_NE(v, recherchesat::verdict::inconnu) << what;
            if (!expected)
                continue;
            const std::vector<std::int16_t> known = search.solution();
            expectsolution(links, domaines, known, what);

            // Turns of one failure reach the same answer.
            search.depart(domaines);
            recherchesat::verdict tour = recherchesat::verdict::inconnu;
            for (int k = 0; k < 100000 && tour == recherchesat::verdict::inconnu; ++k)
                tour = search.poursuit(1);
            EXPECT_EQ(tour, recherchesat::verdict::solution) << what;

            // Questions asked one after the other of the same search, guided by the known solution.
            bool plusieurs = false;
            for (std::size_t c = 1; c <= n; ++c) {
                std::vector<std::uint8_t> sauf = domaines;
                sauf[c] &= static_cast<std::uint8_t>(~bitde(known[c]));
                search.question(c, bitde(known[c]), &known);
                const recherchesat::verdict autre = search.poursuit();
                ASSERT_EQ(autre == recherchesat::verdict::solution, existe(links, sauf))
                    << what << " cell " << c;
                if (autre == recherchesat::verdict::solution)
                    expectsolution(links, sauf, search.solution(), what + " cell " + std::to_string(c));
                plusieurs = plusieurs || autre == recherchesat::verdict::solution;
            }

            // Any solution but the known one.
            recherchesat ailleurs(links);
            ailleurs.depart(domaines);
            ailleurs.exclut(known);
            ailleurs.question(0, 0, &known);
            const recherchesat::verdict seconde = ailleurs.poursuit();
            ASSERT_EQ(seconde == recherchesat::verdict::solution, plusieurs) << what;
            if (plusieurs) {
                expectsolution(links, domaines, ailleurs.solution(), what + " another");
                EXPECT_NE(ailleurs.solution(), known) << what;
            }
            ++solutions[plusieurs ? 1 : 0];
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(solutions[0], 0);
    EXPECT_GT(solutions[1], 0);
}

// The classes of the fillings of period 3 read from the cells' names: constraining cells are of
// different classes and the cells alike of a cell of its own, so that giving each class a value of
// its own fills any shape; a large open disc is filled.
TEST(LearningSearch, FillsOpenShapes) {
    globinitticalcul();
    for (int k = 0; k <= nbgrillesinternes; ++k) {
        lichati shape;
        if (k < nbgrillesinternes)
            ASSERT_TRUE(lignesgrilleinterne(grillesinternes[k].nom, shape));
        else
            shape = disque(20);
        clagritiko g;
        g.setfromgrivecdef(shape);
        g.debutdaffichagrille();
        const liensgrille links(g);
        const auto n = static_cast<std::size_t>(g.nbcases);
        const std::string what = std::to_string(n) + " cells";
        std::vector<std::uint8_t> domaines(n + 1, 63);
        std::vector<std::int16_t> periodique(n + 1, 0);
        for (std::size_t i = 1; i <= n; ++i) {
            ASSERT_GE(links.classes[i], 0) << what;
            periodique[i] = static_cast<std::int16_t>(links.classes[i] + 1);
            for (const std::int16_t s : links.semblables[i])
                EXPECT_EQ(links.classes[static_cast<std::size_t>(s)], links.classes[i]) << what;
        }
        expectsolution(links, domaines, periodique, what + " by class");

        recherchesat search(links);
        search.depart(domaines);
        ASSERT_EQ(search.poursuit(), recherchesat::verdict::solution) << what;
        expectsolution(links, domaines, search.solution(), what);
    }
}
