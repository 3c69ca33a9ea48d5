/*
 * Tests the start-up window of a game started once, headless, for the whole suite. The window is
 * shown after start-up at its fixed size, hidden by the main window's first paint, and shown
 * again, offset from the main window, while a grid loads. Further tests check that a click neither
 * makes it take the focus nor hides it, that it draws its lines inside its border, and where a
 * fresh window sits when no main window is known. The TEST_F cases all act on the same global
 * fenetredem.
 */
#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/window.h"
#include "platform/windowobject.h"
#include "shell/grillecharger.h"
#include "shell/shellstate.h"
#include "shell/startup.h"
#include "shell/startupwindow.h"
#include "tests/shell/gamedriver.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The game started once, headless, in an empty folder: the main window at (60, 60).
class StartupWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(demarrejeuvide("tikodemfen"));
    }
};

} // namespace

TEST_F(StartupWindow, ShownAtStartHiddenByPaintShownAgainByEachGridLoad) {
    ASSERT_TRUE(fenetredem.cree);
    EXPECT_TRUE(iswinvisible(fenetredem.fenetre)) << "after start-up";
    const winrect taille = getwinrect(fenetredem.fenetre);
    EXPECT_EQ(taille.right - taille.left, demarrafenlarge);
    EXPECT_EQ(taille.bottom - taille.top, demarrafenhaut);
    ASSERT_TRUE(fenetreexposee());

    paintnow(hwndmainwin);
    EXPECT_FALSE(iswinvisible(fenetredem.fenetre)) << "after the first paint";
    // Both the platform's visibility and the object's own visible flag are false once the first
    // paint has hidden it.
    EXPECT_FALSE(fenetredem.visible);

    // The first layout may have moved the window's place up and left to fit the screen.
    ASSERT_LE(prinleft, 60);
    ASSERT_LE(printop, 60);
    // The place is read after the first paint because the grid load puts the window 180 pixels
    // right of and below it. For example, a prinleft of 60 gives a left of 240.
    const std::int16_t left = prinleft;
    const std::int16_t top = printop;
    ASSERT_TRUE(grillecharger(hwndmainwin, 2, "", 0));
    EXPECT_TRUE(iswinvisible(fenetredem.fenetre)) << "during a grid load";
    const winrect place = getwinrect(fenetredem.fenetre);
    EXPECT_EQ(place.left, left + 180);
    EXPECT_EQ(place.top, top + 180);

    paintnow(hwndmainwin);
    EXPECT_FALSE(iswinvisible(fenetredem.fenetre)) << "after the next paint";
    // Hidden, it waits centred on the main window.
    const winrect prin = getwinrect(hwndmainwin);
    // The window is centred on the main window, with its top 20 pixels above centre, and each
    // coordinate is clamped at 0. For example, a main window from 40 to 840 and a 300-pixel width
    // give 440 - 150 = 290.
    EXPECT_EQ(fenetredem.x, std::max(0, (prin.left + prin.right) / 2 - demarrafenlarge / 2));
    EXPECT_EQ(fenetredem.y, std::max(0, (prin.top + prin.bottom) / 2 - 20 - demarrafenhaut / 2));
}

TEST_F(StartupWindow, NeverTakesTheFocusAndIgnoresClicks) {
    // simplaffidem(true) shows the window and simplaffidem(false) hides it. In between, the click
    // must return 0 and leave the window shown.
    fenetredem.simplaffidem(true);
    EXPECT_EQ(sendmsg(fenetredem.fenetre, msg_lbuttondown, 0, pointparam(10, 10)), 0);
    EXPECT_TRUE(iswinvisible(fenetredem.fenetre));
    // Pending events are delivered first, so a focus change caused by the click would be seen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(hasfocus(fenetredem.fenetre));
    fenetredem.simplaffidem(false);
    EXPECT_FALSE(iswinvisible(fenetredem.fenetre));
}

// Both lines drawn in black on the light blue, each whole inside the window's border.
TEST_F(StartupWindow, DrawsBothLinesWhollyOnTheLightBlue) {
    // The widget is rendered at its own size, so the image is demarrafenlarge pixels wide.
    const QImage image = windowwidget(fenetredem.fenetre)->grab().toImage();
    ASSERT_EQ(image.width(), demarrafenlarge);
    EXPECT_EQ(image.pixel(2, 2), qRgb(153, 153, 255));
    // Counts the dark pixels, those with a gray level below 60, in rows [top, bottom) and columns
    // [left, right).
    const auto encre = [&image](int top, int bottom, int left, int right) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += qGray(image.pixel(x, y)) < 60;
        return n;
    };
    EXPECT_GT(encre(25, 72, 0, image.width()), 0) << "first line";
    EXPECT_GT(encre(75, 125, 0, image.width()), 0) << "second line";
    // Inside the thin black border.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(0, 0, 0));
    // Strips seven pixels wide just inside the one-pixel border must hold no ink, so no text
    // reaches the edges.
    EXPECT_EQ(encre(1, image.height() - 1, 1, 8), 0) << "cut off on the left";
    EXPECT_EQ(encre(1, image.height() - 1, image.width() - 8, image.width() - 1), 0) << "cut off on the right";
    EXPECT_EQ(encre(image.height() - 8, image.height() - 1, 1, image.width() - 1), 0) << "cut off below";
}

TEST(StartupWindowPlacement, CentresOnTheScreenWhenTheMainWindowIsUnknown) {
    // A fresh object has no main window to centre on, so it is centred on the screen instead,
    // again 20 pixels above centre.
    clafendemarrage fen;
    fen.fixetaille(demarrafenlarge, demarrafenhaut, rgb(153, 153, 255));
    fen.fixaucentremain();
    EXPECT_EQ(fen.x, (screenwidth() - demarrafenlarge) / 2);
    EXPECT_EQ(fen.y, (screenheight() - demarrafenhaut) / 2 - 20);
    // clear resets the width to 100, x to 0 and the class name.
    fen.clear();
    EXPECT_EQ(fen.largeur, 100);
    EXPECT_EQ(fen.x, 0);
    EXPECT_EQ(std::string(fen.classe), "DEMFEN");
}
