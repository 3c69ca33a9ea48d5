/*
 * Tests how clicks and chosen numbers change the grid in play: markers on lattice points, dragging
 * shifts, eraser beeps and bursts, right-click marks, the constraint display, shift limits and the
 * number picker's geometry. The fixture shows a game in mode 4, records beeps and answers no to
 * any box; TearDown clears user marks, the undo history and the three markers, since these are
 * global and shared by every test. Clicks go through WindProc or the driver helpers, and results
 * are read straight from the game's globals.
 */
#include <gtest/gtest.h>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "drawing/gamecolours.h"
#include "platform/beep.h"
#include "platform/messagebox.h"
#include "shell/buttoncolumn.h"
#include "shell/gridshift.h"
#include "shell/numberpicker.h"
#include "shell/playinput.h"
#include "shell/shellstate.h"
#include "tests/shell/gamedriver.h"


#include <QImage>

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace {

class PlayInput : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(jeuaffiche("tikoplay"));
        paintnow(hwndmainwin);
        ASSERT_EQ(mode, 4);
        beeprecorder().recording = true;
        beeprecorder().tones.clear();
        messageboxhook().answer = [](const boxcall &) { return short{answer_no}; };
    }
    void TearDown() override {
        grilleram[0].razallpuser();
        boutondefaire.clear();
        hexadernier = hexavantder = hexantepen = 0;
        messageboxhook().answer = nullptr;
        beeprecorder().recording = false;
    }

    // Tones become (frequency, milliseconds) pairs so a whole sequence compares with one vector
    // literal.
    static std::vector<std::pair<int, int>> tons() {
        std::vector<std::pair<int, int>> t;
        for (const auto &tone : beeprecorder().tones)
            t.emplace_back(tone.frequency, tone.milliseconds);
        return t;
    }
};

// Where lattice point p (its position in the page's point list) is in the client area.
void pointclient(std::int16_t p, int &x, int &y) {
    // The page's y grows upward and client y grows downward: x = centrex + px, y = centrey - py.
    clagripage &page = grilleram[0];
    page.fautunelitipoint();
    std::int16_t px = 0, py = 0;
    page.giveposipoint(page.lipoints.adr(p), px, py);
    x = fenecrout.centrex + px;
    y = fenecrout.centrey - py;
}

// Down and up at separate points, with no paint between, make a drag of their difference.
void gauche(int xdown, int ydown, int xup, int yup) {
    WindProc(hwndmainwin, msg_lbuttondown, 0,
             pointparam(static_cast<std::int16_t>(xdown), static_cast<std::int16_t>(ydown)));
    WindProc(hwndmainwin, msg_lbuttonup, 0, pointparam(static_cast<std::int16_t>(xup), static_cast<std::int16_t>(yup)));
}

// An empty cell of the grid in play, or 0.
std::int16_t premierevide() {
    // The lowest cell from 1 to nbcases holding 0.
    for (std::int16_t c = 1; c <= grilleram[0].nbcases; ++c)
        if (grilleram[0].getcaseval(c) == 0)
            return c;
    return 0;
}

} // namespace

TEST_F(PlayInput, ALatticePointIsMarkedWithinFivePixelsAndDraggedBeyondTwentyFour) {
    ASSERT_GE(grilleram[0].nbpoints, 3);
    int x = 0, y = 0;
    pointclient(1, x, y);
    // From (3, 2), about 3.6 pixels, point 1 is marked; 6 pixels marks nothing; 24 neither marks
    // nor shifts; 25 left shifts the grid.
    struct cas {
        int dx, dy;
        std::int16_t marque;
        bool decale;
    };
    for (const cas &c : {cas{3, 2, 1, false}, cas{6, 0, 0, false}, cas{0, 24, 0, false}, cas{-25, 0, 0, true}}) {
        hexadernier = 0;
        decalagrilladroite = decalagrillenhaut = 0;
        gauche(x, y, x + c.dx, y + c.dy);
        EXPECT_EQ(hexadernier, c.marque) << c.dx << "," << c.dy;
        EXPECT_EQ(decalagrilladroite != 0, c.decale) << c.dx << "," << c.dy;
    }
    // The shift is in cells: -25 pixels over taillepix.
    EXPECT_FLOAT_EQ(decalagrilladroite, -25.0f / static_cast<float>(grilleram[0].taillepix));
    EXPECT_EQ(decalagrillenhaut, 0.0f);
    paintnow(hwndmainwin);
    EXPECT_EQ(decalagrilladroite, 0.0f) << "the window fits: the layout takes the shift back";
}

// After points 1, 2, 3 the newest is 3; clicking 1 again makes it newest and pushes 2 down, and
// clicking the newest once more clears all three.
TEST_F(PlayInput, MarkersMoveDownOnePlaceAndTheNewestClickedAgainClearsThem) {
    int x[4] = {}, y[4] = {};
    for (std::int16_t p = 1; p <= 3; ++p) {
        pointclient(p, x[p], y[p]);
        gauche(x[p], y[p], x[p], y[p]);
    }
    EXPECT_EQ(hexadernier, 3);
    EXPECT_EQ(hexavantder, 2);
    EXPECT_EQ(hexantepen, 1);
    gauche(x[1], y[1], x[1], y[1]);
    EXPECT_EQ(hexantepen, 2);
    EXPECT_EQ(hexadernier, 1);
    gauche(x[1], y[1], x[1], y[1]);
    EXPECT_EQ(hexadernier + hexavantder + hexantepen, 0);
}

TEST_F(PlayInput, TheEraserOnAnEmptyCellClearsItsMarksOnlyWhenTheGridHasMarks) {
    clagripage &page = grilleram[0];
    // nombreclic(0) picks the eraser; with no marks anywhere its click on an empty cell is refused
    // with two short tones.
    const std::int16_t cell = premierevide();
    ASSERT_GT(cell, 0);
    page.razallpuser();
    nombreclic(0);
    cliccase(cell);
    EXPECT_EQ(tons(), (std::vector<std::pair<int, int>>{{800, 5}, {1200, 5}})) << "no marks anywhere: refused";
    beeprecorder().tones.clear();
    const std::int16_t autre = static_cast<std::int16_t>(cell == 1 ? 2 : 1);
    // With a mark elsewhere the click sounds one 200 Hz tone for 50 ms and leaves that mark, then
    // a mark on the cell itself is cleared and the cell becomes current.
    page.swapossuser(autre, 2);
    cliccase(cell);
    EXPECT_EQ(tons(), (std::vector<std::pair<int, int>>{{200, 50}}));
    EXPECT_EQ(page.tabcases[static_cast<std::size_t>(autre)].possuser, 2);
    page.swapossuser(cell, 5);
    cliccase(cell);
    EXPECT_EQ(page.tabcases[static_cast<std::size_t>(cell)].possuser, 0);
    EXPECT_EQ(casactu, cell);
}

TEST_F(PlayInput, TheEraserEmptiesAPlayedCellWithThreeFallingBeeps) {
    clagripage &page = grilleram[0];
    page.ajustepossicase();
    const std::int16_t cell = premierevide();
    ASSERT_GT(cell, 0);
    // The first value from 1 to 6 the empty cell allows.
    std::int16_t v = 1;
    while (v <= 6 && !page.isautorisee(cell, v))
        ++v;
    ASSERT_LE(v, 6);
    nombreclic(v);
    cliccase(cell);
    ASSERT_EQ(page.getcaseval(cell), v);
    nombreclic(0);
    cliccase(cell);
    EXPECT_EQ(page.getcaseval(cell), 0);
    EXPECT_EQ(tons(), (std::vector<std::pair<int, int>>{{250, 80}, {200, 80}, {150, 80}}));
    // The burst stays until the timerfinbombe timer message, and undo nets to nothing.
    EXPECT_EQ(sourefface, 1) << "the burst stays while the tones play";
    WindProc(hwndmainwin, msg_timer, timerfinbombe, 0);
    EXPECT_EQ(sourefface, 0);
    EXPECT_EQ(boutondefaire.effectif(), 0) << "the placement and its erasure cancel";
}

TEST_F(PlayInput, TheErasureIsPaintedWhileItsTonesStillPlay) {
    // A sound device that keeps every tone until the test lets it end.
    std::mutex guard;
    // Each tone waits until over is set, so the test can look at the screen while the first tone
    // is held.
    std::condition_variable changed;
    std::vector<std::pair<int, int>> heard;
    bool over = false;
    settonesink([&](int f, int ms) {
        std::unique_lock lock(guard);
        heard.emplace_back(f, ms);
        changed.notify_all();
        changed.wait(lock, [&] { return over; });
        return true;
    });
    // Recording is turned off so the tones go to the sink above.
    beeprecorder().recording = false;
    clagripage &page = grilleram[0];
    page.ajustepossicase();
    const std::int16_t cell = premierevide();
    ASSERT_GT(cell, 0);
    std::int16_t v = 1;
    while (v <= 6 && !page.isautorisee(cell, v))
        ++v;
    int x = 0, y = 0;
    centrecase(cell, x, y);
    // Counts the pixels of the played-digit colour in the 17 by 17 square around the cell's
    // centre, after a full paint.
    const auto magenta = [x, y] {
        paintnow(hwndmainwin);
        const QImage image = peinture();
        int n = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                n += pixel(image, x + dx, y + dy) == grischiffrejoue;
        return n;
    };
    nombreclic(v);
    cliccase(cell);
    ASSERT_GT(magenta(), 0);
    nombreclic(0);
    cliccase(cell);
    EXPECT_EQ(magenta(), 0) << "the erasure is painted";
    {
        // At most one tone heard shows the painting did not wait for the three tones; setting over
        // lets them all finish.
        std::unique_lock lock(guard);
        EXPECT_LE(heard.size(), 1u) << "the first tone still plays";
        over = true;
        changed.notify_all();
    }
    waittones();
    settonesink(nullptr);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{250, 80}, {200, 80}, {150, 80}}));
    finbombe();
}

TEST_F(PlayInput, SixSixesInARowShowTheConstraintsAnyOtherNumberHidesThem) {
    // Choosing 1 first breaks any run of sixes: the constraints show from the sixth 6 in a row on,
    // and stay for the seventh.
    nombreclic(1);
    for (int k = 1; k <= 7; ++k) {
        nombreclic(6);
        EXPECT_EQ(contraffi, k >= 6 ? 1 : 0) << k;
    }
    EXPECT_EQ(contranombre, 6);
    // 7 is no number, so it is ignored; 5 hides the constraints and resets the count.
    cliquechiffre('T', 7);
    EXPECT_EQ(nombractu, 6) << "no such number";
    cliquechiffre('T', 5);
    EXPECT_EQ(nombractu, 5);
    EXPECT_EQ(contraffi, 0);
    EXPECT_EQ(contranombre, 0);
}

TEST_F(PlayInput, RightClicksSetAllSixMarksThenToggleTheNearest) {
    clagripage &page = grilleram[0];
    const std::int16_t cell = premierevide();
    ASSERT_GT(cell, 0);
    // Right-clicks where mark v sits and returns the cell's possuser bits, bit v - 1 for value v.
    const auto marque = [&](std::int16_t v) {
        std::int16_t mx = 0, my = 0;
        page.givepossofuser(cell, v, mx, my);
        clic(msg_rbuttondown, msg_rbuttonup, fenecrout.centrex + mx, fenecrout.centrey - my);
        return page.tabcases[static_cast<std::size_t>(cell)].possuser;
    };
    // An unmarked cell gets all six bits, 63; the next click toggles 4's bit, 8, giving 55, and
    // then back.
    EXPECT_EQ(marque(4), 63);
    EXPECT_EQ(marque(4), 63 - 8);
    EXPECT_EQ(marque(4), 63);
    // With cavipozerini at 1 the first click toggles value 2's bit alone, 2.
    page.razpuser(cell);
    cavipozerini = 1;
    EXPECT_EQ(marque(2), 2) << "without the fill, the first right click toggles one mark";
    cavipozerini = 0;
}

TEST_F(PlayInput, ShiftsAreKeptWithinWhatTheScreenHidesAndTheArrowsFollow) {
    const float u = static_cast<float>(ptgriactu->taillepix);
    struct cas {
        std::int16_t manque;
        float avant, apres;
        char recule, avance;
    };
    // Horizontal shifts run from -manquedroite / u to 0, vertical ones from 0 to manquebas / u.
    for (const cas &c : {cas{0, -2, 0, 0, 0}, cas{100, 5, 0, 0, 1}, cas{100, -1, -1, 1, 1},
                         cas{100, -9, -100 / u, 1, 0}}) {
        // manque 100 with -9 clamps to -100 / u and keeps only the backward arrows; 5 clamps to 0
        // and keeps only the forward ones; -1 is inside and keeps all four.
        manquedroite = c.manque;
        manquebas = c.manque;
        decalagrilladroite = c.avant;
        decalagrillenhaut = -c.avant;
        decalaccordfleches();
        EXPECT_FLOAT_EQ(decalagrilladroite, c.apres) << c.manque << " " << c.avant;
        EXPECT_FLOAT_EQ(decalagrillenhaut, -c.apres) << c.manque << " " << c.avant;
        EXPECT_EQ(flechokgauche, c.recule);
        EXPECT_EQ(flechokdroite, c.avance);
        EXPECT_EQ(flechokhaut, c.recule);
        EXPECT_EQ(flechokbas, c.avance);
    }
    // With posiregok at 0 the paint redoes the layout, and a window that fits leaves no arrow.
    posiregok = 0;
    paintnow(hwndmainwin);
    EXPECT_EQ(flechokdroite + flechokgauche + flechokhaut + flechokbas, 0);
}

TEST(NumberPicker, PointsAreThoseOfTheThirtyAndSixtyPixelVectors) {
    // The picker's centre is at xboutaxe, 30 below boutritop.
    calcuboutri();
    EXPECT_EQ(boutriposx, xboutaxe);
    EXPECT_EQ(boutriposy, boutritop + 30);
    // The first six centres lie about 17 pixels out, and the last six twice as far in the same
    // directions, to within a pixel.
    const int centres[12][2] = {{15, -8},  {0, -17},  {-15, -8}, {-15, 8}, {0, 17}, {15, 8},
                                {30, -17}, {0, -34}, {-30, -17}, {-30, 17}, {0, 34}, {30, 17}};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(boutricentres[k].x - boutriposx, centres[k][0]) << k;
        EXPECT_EQ(boutricentres[k].y - boutriposy, centres[k][1]) << k;
    }
    // Each digit sits 8 above its triangle's centre; each triangle's first vertex is on the
    // picker's centre x, and its third shares x with the next triangle's second.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(boutrichiffres[i].x, boutricentres[i].x);
        EXPECT_EQ(boutrichiffres[i].y, boutricentres[i].y - 8);
        EXPECT_EQ(boutrisommets[3 * i].x, boutriposx);
        EXPECT_EQ(boutrisommets[3 * i + 2].x, boutrisommets[3 * ((i + 1) % 6) + 1].x);
    }
    EXPECT_EQ(boutrisommets[1].x - boutriposx, 30);
    EXPECT_EQ(boutrisommets[4].y - boutriposy, 26);
}
