#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/grid/gridfixture.h"
#include "solver/comptesolutions.h"
#include "tests/solver/latticeshapes.h"

TEST(SolutionCount, SmallGridsUpToTwo) {
    struct cas {
        std::initializer_list<const char *> lines;
        std::int16_t solutions;
    };
    const cas table[] = {
        {{}, 1},
        {{"X", "WPK%100", "CVQK%100", "DWRK%100", "DVSK%100", "EWTK%100"}, 1},
        {{"X", "WPK%100", "DWQK%100"}, 2},
        {{"X", "WPK%100", "DWPK%100"}, 0},
        // Hidden below the threshold: the clash does not count.
        {{"X", "WPK%100", "DWPK%90"}, 2},
    };
    for (const cas &c : table) {
        clagritiko g;
        charge(g, c.lines);
        g.ajustepossicase();
        EXPECT_EQ(comptesolutions(g, 2), c.solutions) << g.nbcases;
    }
}

TEST(SolutionCount, LargeGridWithFewGivensIsDecided) {
    clagritiko g;
    lichati def;
    for (int i = 0; i < 11; ++i) {
        for (int j = 0; j < 11; ++j)
            def.padd(("X" + std::string(static_cast<std::size_t>(i), 'A') +
                      std::string(static_cast<std::size_t>(j), 'B'))
                         .c_str());
    }
    def.padd("WPK%100");
    def.padd("A5B5WQK%100");
    globinitticalcul();
    g.setfromgrivecdef(def);
    g.debutdaffichagrille();
    ASSERT_GT(g.nbcases, 280);
    EXPECT_EQ(comptesolutions(g, 2), 2);
    EXPECT_EQ(comptesolutions(g, 1), 1);
    EXPECT_EQ(g.getcaseval(2), 0);
}

// A disc of radius 20 with 3% of its cells given from a filling of period 3: many solutions, but
// a search that asks cell after cell for a value unlike the first solution's meets forced cells
// for a long time before one that is not.
TEST(SolutionCount, SparseGivensOfALargeDiscAreSeveral) {
    lichati def = disque(20);
    std::mt19937 rng(1);
    for (int i = -19; i <= 19; ++i) {
        for (int j = -19; j <= 19; ++j) {
            const int d = i * j >= 0 ? std::abs(i) + std::abs(j) : std::max(std::abs(i), std::abs(j));
            const int classe = ((i - j) % 3 + 3) % 3;
            for (const char orientation : {'W', 'V'}) {
                if (d > 19 || rng() % 100 >= 3)
                    continue;
                const char value = static_cast<char>('P' + (orientation == 'W' ? 0 : 3) + classe);
                def.padd((cheminpoint(i, j) + orientation + value + "K%100").c_str());
            }
        }
    }
    clagritiko g;
    globinitticalcul();
    g.setfromgrivecdef(def);
    g.debutdaffichagrille();
    ASSERT_GT(g.nbcases, 2000);
    EXPECT_EQ(comptesolutions(g, 2), 2);
    EXPECT_EQ(comptesolutions(g, 1), 1);
}
