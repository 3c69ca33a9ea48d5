#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "foundation/lichati.h"
#include "grid/candidatemasks.h"
#include "grid/clagripagebase.h"
#include "solver/comptesolutions.h"
#include "solver/gridmaker.h"
#include "solver/liensgrille.h"
#include "solver/recherche.h"
#include "tests/solver/latticeshapes.h"
#include "tools/tikogrid/definitiontext.h"
#include "tools/tikogrid/gridload.h"

namespace {

bool libre(clagritiko &g, const std::vector<std::int16_t> &val, std::size_t i, std::int16_t v) {
    for (std::int16_t k = 0; k < 12; ++k) {
        if (val[static_cast<std::size_t>(g.casevoisine(static_cast<std::int16_t>(i), k))] == v)
            return false;
    }
    return true;
}

// Solutions up to two by plain enumeration: givens that clash leave none; else each empty cell in
// index order takes every value no neighbour holds.
int enumere(clagritiko &g, std::vector<std::int16_t> &val, std::size_t i = 1) {
    if (i == 1) {
        for (std::size_t k = 1; k < val.size(); ++k) {
            if (val[k] != 0 && !libre(g, val, k, val[k]))
                return 0;
        }
    }
    while (i < val.size() && val[i] != 0)
        ++i;
    if (i == val.size())
        return 1;
    int found = 0;
    for (std::int16_t v = 1; v <= 6 && found < 2; ++v) {
        if (!libre(g, val, i, v))
            continue;
        val[i] = v;
        found += enumere(g, val, i + 1);
        val[i] = 0;
    }
    return std::min(found, 2);
}

void montre(clagritiko &g, const std::vector<std::int16_t> &givens) {
    for (std::int16_t i = 1; i <= g.nbcases; ++i) {
        g.tabcases[static_cast<std::size_t>(i)].valeur = givens[static_cast<std::size_t>(i)];
        g.tabcases[static_cast<std::size_t>(i)].fixe = givens[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    }
}

} // namespace

// Random givens from random fillings of a small disc, now and then one of them changed: the count
// and the removal question agree with plain enumeration.
TEST(Search, AgreesWithPlainEnumeration) {
    grilleforme disc(1);
    clagritiko &g = disc.grille;
    const liensgrille &links = disc.liens;
    recherche search(links);
    const auto n = static_cast<std::size_t>(g.nbcases);
    ASSERT_EQ(n, 24u);
    int seen[3] = {};
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::int16_t> filling;
        ASSERT_TRUE(search.depart(std::vector<std::int16_t>(n + 1, 0)));
        ASSERT_TRUE(search.premiere(filling, &rng));
        std::vector<std::int16_t> givens(n + 1, 0);
        const int percent = 10 + static_cast<int>(seed % 6) * 10;
        for (std::size_t i = 1; i <= n; ++i)
            givens[i] = static_cast<int>(rng() % 100) < percent ? filling[i] : 0;
        if (seed % 7 == 0)
            givens[1 + rng() % n] = static_cast<std::int16_t>(1 + rng() % 6);

        std::vector<std::int16_t> work = givens;
        const int expected = enumere(g, work);
        ++seen[expected];
        montre(g, givens);
        EXPECT_EQ(comptesolutions(g, 2), expected) << "seed " << seed;
        EXPECT_EQ(comptesolutions(g, 1), expected > 0 ? 1 : 0) << "seed " << seed;

        // The removal question is asked of a grid whose solution is the only one.
        if (expected != 1)
            continue;
        for (std::size_t r = 1; r <= n; ++r) {
            if (givens[r] == 0)
                continue;
            std::vector<std::int16_t> without = givens;
            without[r] = 0;
            std::vector<std::int16_t> tried = without;
            ASSERT_TRUE(search.depart(without));
            EXPECT_EQ(search.seulesans(filling, static_cast<std::int16_t>(r), 0), enumere(g, tried) == 1)
                << "seed " << seed << " cell " << r;
        }
    }
    // The table reaches every answer.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

// Givens removed one at a time while the solution stays the only one: a search that runs out of
// its budget never answers that it does, and some removals need more than one choice to settle.
TEST(Search, ABudgetRunningOutKeepsTheGiven) {
    grilleforme disc(3);
    clagritiko &g = disc.grille;
    const liensgrille &links = disc.liens;
    recherche search(links);
    const auto n = static_cast<std::size_t>(g.nbcases);
    int kept = 0;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::int16_t> filling;
        ASSERT_TRUE(search.depart(std::vector<std::int16_t>(n + 1, 0)));
        ASSERT_TRUE(search.premiere(filling, &rng));
        std::vector<std::int16_t> givens = filling;
        for (std::size_t r = 1; r <= n; ++r) {
            const auto cell = static_cast<std::int16_t>(1 + (r * 37 + seed) % n);
            givens[static_cast<std::size_t>(cell)] = 0;
            ASSERT_TRUE(search.depart(givens));
            const bool court = search.seulesans(filling, cell, 1);
            ASSERT_TRUE(search.depart(givens));
            const bool complet = search.seulesans(filling, cell, 0);
            EXPECT_TRUE(!court || complet) << "seed " << seed << " cell " << cell;
            kept += complet && !court ? 1 : 0;
            if (!complet)
                givens[static_cast<std::size_t>(cell)] = filling[static_cast<std::size_t>(cell)];
        }
        montre(g, givens);
        EXPECT_EQ(comptesolutions(g, 2), 1) << "seed " << seed;
    }
    EXPECT_GT(kept, 0);
}

// A search that runs out of its budget says so, and only then: the trial rung then asks the
// other search in turn.
TEST(Search, SaysWhenItsBudgetRanOut) {
    grilleforme disc(6);
    clagritiko &g = disc.grille;
    const liensgrille &links = disc.liens;
    recherche search(links);
    const auto n = static_cast<std::size_t>(g.nbcases);
    std::vector<std::int16_t> filling;
    bool abandon = true;
    ASSERT_TRUE(search.depart(std::vector<std::int16_t>(n + 1, 0)));
    EXPECT_FALSE(search.premiere(filling, nullptr, 1, &abandon));
    EXPECT_TRUE(abandon);
    ASSERT_TRUE(search.depart(std::vector<std::int16_t>(n + 1, 0)));
    EXPECT_TRUE(search.premiere(filling, nullptr, 0, &abandon));
    EXPECT_FALSE(abandon);

    // Open cells all around the one asked: another solution is one choice away, or a few.
    ASSERT_TRUE(search.depart(std::vector<std::int16_t>(n + 1, 0)));
    EXPECT_FALSE(search.seulesans(filling, 1, 0, &abandon));
    EXPECT_FALSE(abandon);
    // Every other cell given: the cell's value is forced at once.
    std::vector<std::int16_t> givens = filling;
    givens[1] = 0;
    ASSERT_TRUE(search.depart(givens));
    EXPECT_TRUE(search.seulesans(filling, 1, 1, &abandon));
    EXPECT_FALSE(abandon);

    // Five values around one hexagon and the sixth ruled out from its last cell: no solution,
    // which propagation alone does not see.
    clagritiko h;
    lichati def;
    for (const char *line : {"X", "XA", "WPK%100", "CVQK%100", "DWRK%100", "DVSK%100", "EWTK%100", "AWUK%100"})
        def.padd(line);
    h.setfromgrivecdef(def);
    h.debutdaffichagrille();
    const liensgrille small(h);
    recherche none(small);
    std::vector<std::int16_t> values(static_cast<std::size_t>(h.nbcases) + 1, 0);
    for (std::int16_t i = 1; i <= h.nbcases; ++i)
        values[static_cast<std::size_t>(i)] = h.getcaseval(i);
    if (none.depart(values)) {
        EXPECT_FALSE(none.premiere(filling, nullptr, 0, &abandon));
        EXPECT_FALSE(abandon);
    }
}

// The same seed makes the same grid; every level of it has one solution, easier levels showing
// more givens.
TEST(GridMaker, SameSeedSameGridUniqueAtEveryLevel) {
    const lichati shape = disque(3);
    grillefabriquee made;
    grillefabriquee again;
    ASSERT_TRUE(fabriquegrille(shape, 7, made));
    ASSERT_TRUE(fabriquegrille(shape, 7, again));
    EXPECT_EQ(made.texts, again.texts);
    ASSERT_TRUE(fabriquegrille(shape, 8, again));
    EXPECT_NE(made.texts, again.texts);

    std::string table;
    for (const std::string &text : made.texts)
        table += "M: " + text + "\n";
    lichati lines;
    ASSERT_EQ(lignesdutexte(table, lines), "");
    clagripagebase page;
    for (std::int16_t level = 1; level <= 7; ++level) {
        chargepremieraffichage(page, "M", lines, level, nullptr);
        int givens = 0;
        for (std::int16_t i = 1; i <= page.nbcases; ++i)
            givens += page.casestfixe(i) ? 1 : 0;
        EXPECT_EQ(givens, made.givens[level - 1]) << level;
        if (level > 1) {
            EXPECT_LE(made.givens[level - 1], made.givens[level - 2]) << level;
        }
        EXPECT_EQ(comptesolutions(page, 2), 1) << level;
    }
}
