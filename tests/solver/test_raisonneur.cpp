#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "grid/clagripagebase.h"
#include "shell/builtingrids.h"
#include "solver/bits.h"
#include "solver/gridmaker.h"
#include "solver/notation.h"
#include "tests/grid/gridfixture.h"
#include "tests/solver/latticeshapes.h"
#include "tools/tikogrid/definitiontext.h"
#include "tools/tikogrid/gridload.h"
#include "tools/tikogrid/levelgrades.h"

namespace {

// Solutions up to two by plain backtracking: the open cell with the fewest values no neighbour
// holds, each of them in turn.
int reference(const liensgrille &links, std::vector<std::int16_t> &val, std::vector<std::int16_t> &first) {
    std::size_t best = 0;
    unsigned bestmask = 0;
    for (std::size_t i = 1; i < val.size(); ++i) {
        if (val[i] != 0)
            continue;
        unsigned mask = 63;
        for (const std::int16_t n : links.voisins[i])
            if (val[static_cast<std::size_t>(n)] != 0)
                mask &= ~(1u << (val[static_cast<std::size_t>(n)] - 1));
        if (best == 0 || nbbits(mask) < nbbits(bestmask))
            best = i, bestmask = mask;
    }
    if (best == 0) {
        if (first.empty())
            first = val;
        return 1;
    }
    int found = 0;
    for (std::int16_t v = 1; v <= 6 && found < 2; ++v) {
        if ((bestmask & bitde(v)) == 0)
            continue;
        val[best] = v;
        found += reference(links, val, first);
    }
    val[best] = 0;
    return std::min(found, 2);
}

// Every place is the value solution gives and no removal takes it away.
void expectagrees(const bilan &b, const std::vector<std::int16_t> &solution, const std::string &what) {
    for (std::size_t n = 0; n < b.etapes.size(); ++n) {
        const etape &e = b.etapes[n];
        if (e.cell != 0) {
            EXPECT_EQ(e.value, solution[static_cast<std::size_t>(e.cell)]) << what << " step " << n + 1;
        }
        for (const retrait &r : e.retraits)
            EXPECT_EQ(r.valeurs & bitde(solution[static_cast<std::size_t>(r.cell)]), 0)
                << what << " step " << n + 1 << " cell " << r.cell;
    }
}

// Every place is the solution's value and no removal takes it away; the end is the solution.
void expectsound(const liensgrille &links, const std::vector<std::int16_t> &start, const bilan &b,
                 const std::string &what) {
    std::vector<std::int16_t> work = start;
    std::vector<std::int16_t> solution;
    ASSERT_EQ(reference(links, work, solution), 1) << what;
    ASSERT_EQ(b.fin, issue::resolue) << what;
    EXPECT_EQ(b.valeurs, solution) << what;
    expectagrees(b, solution, what);
}

lichati lignesde(const std::vector<std::string> &texts) {
    std::string table;
    for (const std::string &text : texts)
        table += "M: " + text + "\n";
    lichati lines;
    lignesdutexte(table, lines);
    return lines;
}

clagripagebase page;

} // namespace

// Every built-in grid at every level: sound, complete, and no level easier than the one below.
TEST(ReasonedSolver, BuiltInGridsSoundAndMonotone) {
    std::map<echelon, int> used;
    for (const grilleinterne &g : grillesinternes) {
        lichati lines;
        ASSERT_TRUE(lignesgrilleinterne(g.nom, lines));
        const std::vector<std::int16_t> notes =
            notesdesniveaux(page, g.nom, lines, [&](std::int16_t level, const liensgrille &links,
                                                    const std::vector<std::int16_t> &values, const bilan &b) {
                expectsound(links, values, b, std::string(g.nom) + " level " + std::to_string(level));
                for (const etape &e : b.etapes)
                    ++used[e.rung];
            });
        for (std::size_t k = 1; k < notes.size(); ++k)
            EXPECT_GE(notes[k], notes[k - 1]) << g.nom << " level " << k + 1;
    }
    // The grids between them need every rung, so every rung is checked above.
    for (echelon e = premierechelon; e <= dernierechelon; e = static_cast<echelon>(static_cast<int>(e) + 1))
        EXPECT_GT(used[e], 0) << nomechelon(e);
}

// Levels that show the same values share one solve: each level's values are those of the game's
// reload of the grid at that level, one level after the other through one page, and its solve
// that of those values alone.
TEST(ReasonedSolver, LevelsSolvedAsLoaded) {
    const auto verifie = [](const std::string &name, const lichati &lines) {
        // A page keeps the grid it holds when given the name of the grid built last.
        std::vector<std::vector<std::int16_t>> loaded;
        grilledeja.clear();
        clagripagebase reloaded;
        for (std::int16_t level = 1; level <= 7; ++level) {
            chargepremieraffichage(reloaded, name.c_str(), lines, level, nullptr);
            if (level == 7 && reloaded.niveauaffiche != 7)
                break;
            loaded.push_back(valeursdescases(reloaded));
        }
        std::size_t levels = 0;
        grilledeja.clear();
        notesdesniveaux(page, name.c_str(), lines,
                        [&](std::int16_t level, const liensgrille &links, const std::vector<std::int16_t> &values,
                            const bilan &b) {
                            ASSERT_LT(levels, loaded.size()) << name;
                            EXPECT_EQ(values, loaded[levels++]) << name << " level " << level;
                            const bilan alone = resousposition(links, values);
                            EXPECT_EQ(b.fin, alone.fin) << name << " level " << level;
                            EXPECT_EQ(b.note, alone.note) << name << " level " << level;
                            EXPECT_EQ(b.valeurs, alone.valeurs) << name << " level " << level;
                            ASSERT_EQ(b.etapes.size(), alone.etapes.size()) << name << " level " << level;
                            for (std::size_t k = 0; k < b.etapes.size(); ++k) {
                                EXPECT_EQ(b.etapes[k].cell, alone.etapes[k].cell);
                                EXPECT_EQ(b.etapes[k].rung, alone.etapes[k].rung);
                            }
                        });
        EXPECT_EQ(levels, loaded.size()) << name;
        grilledeja.clear();
    };
    for (const grilleinterne &g : grillesinternes) {
        lichati lines;
        ASSERT_TRUE(lignesgrilleinterne(g.nom, lines));
        verifie(g.nom, lines);
    }
    lichati shape;
    ASSERT_TRUE(lignesgrilleinterne("1605-5", shape));
    for (const std::uint32_t seed : {1u, 2u}) {
        grillefabriquee made;
        ASSERT_TRUE(fabriquegrille(shape, seed, made, 2));
        verifie("made" + std::to_string(seed), lignesde(made.texts));
    }
}

// Givens on 6% of a disc of 1900 cells, from the lattice's filling of period 3: many solutions,
// and the cell trial asks about first can need a proof over the whole disc where a short search
// for another solution tells at once that there are several, before trial places anything. A value
// placed is in every solution, so it is the filling's, and no removal takes the filling's value
// away.
TEST(ReasonedSolver, SparseGivensOfALargeDisc) {
    const grilleforme disc(18);
    std::mt19937 rng(3);
    std::vector<std::int16_t> filling(disc.cases() + 1, 0);
    std::vector<std::int16_t> givens(disc.cases() + 1, 0);
    for (std::size_t c = 1; c <= disc.cases(); ++c) {
        ASSERT_GE(disc.liens.classes[c], 0);
        filling[c] = static_cast<std::int16_t>(disc.liens.classes[c] + 1);
        if (rng() % 100 < 6)
            givens[c] = filling[c];
    }
    const bilan b = resousposition(disc.liens, givens);
    EXPECT_EQ(b.fin, issue::plusieurs);
    EXPECT_TRUE(std::none_of(b.etapes.begin(), b.etapes.end(),
                             [](const etape &e) { return e.rung == echelon::trial; }));
    expectagrees(b, filling, "sparse givens");
}

// Positions that are no puzzle: two solutions, none from clashing givens, none found only by
// search, and a player's value that leads nowhere.
TEST(ReasonedSolver, SeveralOrNoSolutions) {
    struct cas {
        std::initializer_list<const char *> lines;
        issue fin;
    };
    const cas table[] = {
        {{"X", "WPK%100", "DWQK%100"}, issue::plusieurs},
        {{"X", "WPK%100", "DWPK%100"}, issue::aucune},
        {{"X", "XA"}, issue::plusieurs},
        // Five values around one hexagon and the sixth ruled out from its last cell.
        {{"X", "XA", "WPK%100", "CVQK%100", "DWRK%100", "DVSK%100", "EWTK%100", "AWUK%100"}, issue::aucune},
    };
    for (const cas &c : table) {
        clagritiko g;
        charge(g, c.lines);
        const liensgrille links(g);
        const bilan b = resousposition(links, valeursdescases(g));
        EXPECT_EQ(b.fin, c.fin) << g.nbcases;
        EXPECT_EQ(b.note, 0);
    }
}

// The same input gives the same steps.
TEST(ReasonedSolver, Deterministic) {
    lichati lines;
    ASSERT_TRUE(lignesgrilleinterne("1803-12", lines));
    clagritiko g;
    globinitticalcul();
    g.setfromgrivecdef(lines);
    g.debutdaffichagrille();
    const liensgrille links(g);
    const bilan a = resousposition(links, valeursdescases(g));
    const bilan b = resousposition(links, valeursdescases(g));
    ASSERT_EQ(a.etapes.size(), b.etapes.size());
    for (std::size_t n = 0; n < a.etapes.size(); ++n) {
        EXPECT_EQ(a.etapes[n].rung, b.etapes[n].rung);
        EXPECT_EQ(a.etapes[n].cell, b.etapes[n].cell);
        EXPECT_EQ(a.etapes[n].retraits.size(), b.etapes[n].retraits.size());
    }
}

// A graded make: the grade asked at its highest level, every level sound with one solution, no
// level easier than the one below; as graded again through the game's own load of its lines.
TEST(GradedMaker, MadePuzzlesHaveTheirGrade) {
    lichati shape;
    ASSERT_TRUE(lignesgrilleinterne("1239-1", shape));
    for (std::int16_t note = 1; note <= 4; ++note) {
        grillefabriquee made;
        ASSERT_TRUE(fabriquegrille(shape, 3, made, note)) << note;
        EXPECT_TRUE(gradue(made, note));
        const lichati lines = lignesde(made.texts);
        // A name of its own: the page keeps the records of a grid loaded again under its name.
        const std::string name = "M" + std::to_string(note);
        const std::vector<std::int16_t> notes =
            notesdesniveaux(page, name.c_str(), lines, [&](std::int16_t level, const liensgrille &links,
                                                           const std::vector<std::int16_t> &values, const bilan &b) {
                expectsound(links, values, b, "grade " + std::to_string(note) + " level " + std::to_string(level));
            });
        ASSERT_EQ(static_cast<int>(notes.size()), made.niveaux);
        for (std::size_t k = 0; k < notes.size(); ++k)
            EXPECT_EQ(notes[k], made.notes[k]) << "grade " << note << " level " << k + 1;
        EXPECT_EQ(notes.back(), note);
    }
}

// The README's table of the built-in grids' grades is what the solver says.
TEST(ReasonedSolver, ReadmeTableOfGrades) {
    std::ifstream readme(TIKO_README);
    ASSERT_TRUE(readme);
    std::map<std::string, std::string> table;
    for (std::string line; std::getline(readme, line);) {
        // | 1805-18 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | easy |
        if (line.rfind("| ", 0) != 0)
            continue;
        std::istringstream cells(line.substr(2));
        std::string name;
        cells >> name;
        table[name] = line;
    }
    for (const grilleinterne &g : grillesinternes) {
        lichati lines;
        ASSERT_TRUE(lignesgrilleinterne(g.nom, lines));
        const std::vector<std::int16_t> notes = notesdesniveaux(page, g.nom, lines);
        std::string expected = std::string("| ") + g.nom + " |";
        for (std::size_t k = 0; k < 7; ++k)
            expected += k < notes.size() ? " " + std::to_string(notes[k]) + " |" : " - |";
        expected += std::string(" ") + nomnote(notes.back()) + " |";
        EXPECT_EQ(table[g.nom], expected);
    }
}
