#include <gtest/gtest.h>

#include "grid/keyboardmoves.h"
#include "tests/grid/gridfixture.h"

namespace {

// Size 40: the top row of the hexagon around the origin holds the centres (-20, 11), (0, 24),
// (20, 11), the bottom row (-20, -11), (0, -24), (20, -11).
std::int16_t at(const clagritiko &g, int x, int y) {
    return g.caseproche(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

struct pas {
    int x, y;
    sensclavier sens;
    int tox, toy;
};

void parcourt(const clagritiko &g, std::initializer_list<pas> table) {
    for (const pas &p : table) {
        const std::int16_t from = at(g, p.x, p.y);
        ASSERT_GT(from, 0) << p.x << "," << p.y;
        EXPECT_EQ(casedanslesens(g, from, p.sens), at(g, p.tox, p.toy))
            << "from " << p.x << "," << p.y << " direction " << static_cast<int>(p.sens);
    }
}

} // namespace

TEST(KeyboardMoves, RowsColumnsAndTheEdgesOfOneHexagon) {
    clagritiko g;
    charge(g, {"X"});
    using enum sensclavier;
    parcourt(g, {
                    {-20, 11, droite, 0, 24},  // along the row, triangle to triangle
                    {0, 24, droite, 20, 11},
                    {20, 11, gauche, 0, 24},
                    {20, 11, droite, 20, 11},  // nothing further right: it stays
                    {20, 11, bas, 20, -11},    // across the horizontal edge
                    {20, -11, haut, 20, 11},
                    {0, 24, bas, 0, -24},      // apex to apex through the centre
                    {0, -24, haut, 0, 24},
                    {0, 24, haut, 0, 24},      // no row above
                    {-20, -11, gauche, -20, -11},
                });
    EXPECT_EQ(casedanslesens(g, 0, droite), 1) << "no current cell: the first";
    EXPECT_EQ(casedanslesens(g, static_cast<std::int16_t>(g.nbcases + 1), bas), 1);
    clagritiko vide;
    EXPECT_EQ(casedanslesens(vide, 3, haut), 0);
}

// Two hexagons touching at one point: the row has a gap at x = 40, the cell past it is taken,
// not the nearer one of the other row.
TEST(KeyboardMoves, OverAGapTheNearestCellThatWayKeepingTheRow) {
    clagritiko g;
    charge(g, {"X", "XAA"});
    using enum sensclavier;
    parcourt(g, {
                    {20, 11, droite, 60, 11},
                    {60, -11, gauche, 20, -11},
                    {100, 11, droite, 100, 11},
                });
}
