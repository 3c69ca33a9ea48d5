/*
 * Tests that each drawing mode sets the colour globals. jeucouleurs followed by bonnesdemocouleurs
 * gives the play palette; grisoubleu gives greys when vue reports no grid in play; an encrepapier
 * object swaps in paper-and-ink colours only while it lives. Every test installs vue as
 * lireetatvue and steers it through enjeu.
 */
#include <gtest/gtest.h>

#include "drawing/gamecolours.h"
#include "drawing/gridview.h"

namespace {
// vue reads this on each call, so a test sets it after installing the hook and before changing
// mode.
bool enjeu = false;
etatvue vue() {
    etatvue v;
    v.mainone = enjeu;
    return v;
}
} // namespace

TEST(GameColours, PlayColoursAfterAModeChange) {
    lireetatvue = vue;
    enjeu = true;
    jeucouleurs();
    EXPECT_EQ(cjeutourcase, rgb(0, 0, 0)) << "the start-up set ends with a black border";
    bonnesdemocouleurs();
    EXPECT_EQ(griscontour, rgb(0, 0, 255));
    EXPECT_EQ(cjeutourcase, rgb(0, 0, 255));
    EXPECT_EQ(grisinterne, rgb(153, 153, 255));
    EXPECT_EQ(grisfondcase, rgb(255, 255, 153));
    EXPECT_EQ(grischiffrefixe, rgb(0, 0, 0));
    EXPECT_EQ(grischiffrejoue, rgb(255, 0, 255));
    EXPECT_EQ(cjeucapossible, rgb(153, 255, 153));
    EXPECT_EQ(grisvingt, rgb(204, 204, 204));
    EXPECT_EQ(fuchsia, rgb(255, 0, 156));
    EXPECT_EQ(coulfondecase(0, 3, rgb(1, 2, 3)), rgb(1, 2, 3));
}

TEST(GameColours, GreysWhenNoGridIsPlayed) {
    lireetatvue = vue;
    enjeu = false;
    jeucouleurs();
    bonnesdemocouleurs();
    EXPECT_EQ(grisfondcase, rgb(255, 255, 153)) << "the start-up set makes the cells light yellow";
    // The start-up set is still the yellow one here; only grisoubleu turns the cells white and
    // both borders grisquatvingt.
    grisoubleu();
    EXPECT_EQ(grisfondcase, rgb(255, 255, 255));
    EXPECT_EQ(griscontour, grisquatvingt);
    EXPECT_EQ(cjeutourcase, grisquatvingt);
    // Cleared so that later tests do not read this file's vue.
    lireetatvue = nullptr;
}

TEST(GameColours, PaperInkWhileItLivesThenThePlayColoursBack) {
    lireetatvue = vue;
    enjeu = true;
    jeucouleurs();
    bonnesdemocouleurs();
    EXPECT_EQ(cjeumarque, rgb(0, 0, 255));
    EXPECT_FALSE(chiffresfixesgras);
    EXPECT_FALSE(centrespleins);
    {
        // Once this block ends, the play colours and both flags return, as the checks after the
        // block show.
        const encrepapier encre;
        EXPECT_EQ(grisfondcase, rgb(255, 255, 255));
        EXPECT_EQ(griscontour, rgb(0, 0, 0));
        EXPECT_EQ(cjeutourcase, rgb(0, 0, 0));
        EXPECT_EQ(grisinterne, rgb(220, 220, 220));
        EXPECT_EQ(grischiffrefixe, rgb(0, 0, 0));
        EXPECT_EQ(grischiffrejoue, rgb(80, 80, 80));
        EXPECT_EQ(cjeumarque, rgb(80, 80, 80));
        EXPECT_TRUE(chiffresfixesgras);
        EXPECT_TRUE(centrespleins);
    }
    EXPECT_EQ(grisfondcase, rgb(255, 255, 153));
    EXPECT_EQ(griscontour, rgb(0, 0, 255));
    EXPECT_EQ(cjeutourcase, rgb(0, 0, 255));
    EXPECT_EQ(grisinterne, rgb(153, 153, 255));
    EXPECT_EQ(grischiffrejoue, rgb(255, 0, 255));
    EXPECT_EQ(cjeumarque, rgb(0, 0, 255));
    EXPECT_FALSE(chiffresfixesgras);
    EXPECT_FALSE(centrespleins);
    lireetatvue = nullptr;
}
