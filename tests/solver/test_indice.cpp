#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/clagripagebase.h"
#include "shell/builtingrids.h"
#include "solver/indice.h"
#include "tools/tikogrid/levelgrades.h"

namespace {

// Hints taken one after the other from the position, each placement played: the values placed
// in order; stops at the first hint that is not a deduction.
std::vector<std::int16_t> suitdesindices(const liensgrille &links, std::vector<std::int16_t> values,
                                         const std::vector<std::int16_t> &solution, indice::genre &fin) {
    std::vector<bool> donnees(values.size());
    for (std::size_t i = 1; i < values.size(); ++i)
        donnees[i] = values[i] != 0;
    std::vector<std::int16_t> placees;
    for (;;) {
        const indice h = prochainindice(links, values, donnees, solution);
        fin = h.quoi;
        if (h.quoi != indice::genre::deduction)
            return placees;
        const etape &pose = h.etapes.back();
        EXPECT_EQ(values[static_cast<std::size_t>(pose.cell)], 0);
        values[static_cast<std::size_t>(pose.cell)] = pose.value;
        placees.push_back(pose.cell);
        if (std::count(values.begin() + 1, values.end(), 0) == 0)
            return placees;
    }
}

} // namespace

// Every built-in grid at level 7, hints played one after the other from the givens: each value
// placed is the solution's, and the grid ends full.
TEST(Hints, FinishEveryBuiltInGridAtLevelSeven) {
    clagripagebase page;
    int septs = 0;
    for (const grilleinterne &g : grillesinternes) {
        lichati lines;
        ASSERT_TRUE(lignesgrilleinterne(g.nom, lines));
        notesdesniveaux(page, g.nom, lines,
                        [&](std::int16_t level, const liensgrille &links, const std::vector<std::int16_t> &values,
                            const bilan &b) {
                            if (level != 7)
                                return;
                            ++septs;
                            const std::vector<std::int16_t> solution = solutiondesdonnees(links, values);
                            ASSERT_EQ(solution, b.valeurs) << g.nom;
                            indice::genre fin = indice::genre::aucun;
                            const std::vector<std::int16_t> placees = suitdesindices(links, values, solution, fin);
                            EXPECT_EQ(fin, indice::genre::deduction) << g.nom;
                            EXPECT_EQ(static_cast<long>(placees.size()), std::count(values.begin() + 1, values.end(), 0))
                                << g.nom;
                        });
    }
    EXPECT_EQ(septs, nbgrillesinternes);
}

// Wrong values come first, whatever deduction there is; a position without one solution gives
// no hint; the reasoning before a placement comes with it.
TEST(Hints, MistakesFirstThenReasoning) {
    clagripagebase page;
    bool vu = false;
    lichati lines;
    ASSERT_TRUE(lignesgrilleinterne("1251-1", lines));
    notesdesniveaux(page, "1251-1", lines,
                    [&](std::int16_t level, const liensgrille &links, const std::vector<std::int16_t> &values,
                        const bilan &) {
                        if (level != 7)
                            return;
                        vu = true;
                        const std::vector<std::int16_t> solution = solutiondesdonnees(links, values);
                        std::vector<bool> donnees(values.size());
                        std::vector<std::int16_t> played = values;
                        std::size_t libre = 1;
                        while (values[libre] != 0)
                            ++libre;
                        for (std::size_t i = 1; i < values.size(); ++i)
                            donnees[i] = values[i] != 0;
                        played[libre] = static_cast<std::int16_t>(solution[libre] % 6 + 1);
                        const indice faux = prochainindice(links, played, donnees, solution);
                        EXPECT_EQ(faux.quoi, indice::genre::erreurs);
                        EXPECT_EQ(faux.fausses, std::vector<std::int16_t>{static_cast<std::int16_t>(libre)});
                        // Level 7 of this grid needs overlaps: its first hint has removals before
                        // its placement.
                        const indice h = prochainindice(links, values, donnees, solution);
                        ASSERT_EQ(h.quoi, indice::genre::deduction);
                        EXPECT_NE(h.etapes.back().cell, 0);
                        for (std::size_t k = 0; k + 1 < h.etapes.size(); ++k)
                            EXPECT_EQ(h.etapes[k].cell, 0);
                        // No givens at all: no single solution, no hint.
                        const std::vector<std::int16_t> vide(values.size(), 0);
                        EXPECT_EQ(prochainindice(links, vide, std::vector<bool>(values.size()), {}).quoi,
                                  indice::genre::aucun);
                    });
    EXPECT_TRUE(vu);
}
