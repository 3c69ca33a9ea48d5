/*
 * Plays the real game headless through its window procedure and commands and checks the outcome on
 * the painted image, the shell's globals, the recorded beeps and the recorded message boxes. The
 * GameWindow fixture calls jeuaffiche and paints before each test, answers every box no unless a
 * test says otherwise, and empties the beep and box records so counts and indices start at zero.
 * Tests that fake a screen, move the window or change the cell size put them back at the end,
 * since all tests share the process's globals. Helpers find an empty cell with both an allowed and
 * a refused number, the picker triangle of a number and the box of one colour's pixels; two tests
 * run without the fixture.
 */
#include <gtest/gtest.h>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "platform/beep.h"
#include "platform/messagebox.h"
#include "platform/regions.h"
#include "platform/ticks.h"
#include "platform/window.h"
#include "platform/windowobject.h"
#include "shell/shellstate.h"
#include "shell/buttoncolumn.h"
#include "shell/buttons.h"
#include "shell/gridshift.h"
#include "shell/messages.h"
#include "shell/numberpicker.h"
#include "shell/playinput.h"
#include "shell/rulespages.h"
#include "shell/startup.h"
#include "shell/windowlayout.h"
#include "shell/windowplace.h"
#include "shell/windproc.h"
#include "tests/shell/gamedriver.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QPixmap>

#include <filesystem>
#include <vector>
#include <fstream>
#include <unistd.h>

namespace {

// Background of an empty cell; cyan is painted outside the grid, below and right of it.
constexpr colour jauneclair = rgb(255, 255, 153);
constexpr colour cyan = rgb(0, 255, 255);

class GameWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(jeuaffiche("tikogame"));
        // A loaded grid gets its given values when it is first painted.
        paintnow(hwndmainwin);
        // Beeps are recorded from an empty list, so tones[0] is this test's first.
        beeprecorder().recording = true;
        beeprecorder().tones.clear();
        messageboxhook().answer = [](const boxcall &) { return short{answer_no}; };
        messageboxhook().calls.clear();
    }
    void TearDown() override {
        messageboxhook().answer = nullptr;
        beeprecorder().recording = false;
    }
};

} // namespace

TEST_F(GameWindow, StartsOnGridOneAndPaintsItsCellsWhereTheyAre) {
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(grillenjeu, 1);
    EXPECT_EQ(nombractu, 1);
    EXPECT_TRUE(iswinvisible(hwndmainwin));
    EXPECT_EQ(goodname.adr(), std::string("TIKO101"));
    const QImage image = peinture();
    int empties = 0;
    // Cells are numbered from 1 to nbcases; a value of 0 marks an empty cell.
    for (std::int16_t cell = 1; cell <= grilleram[0].nbcases; ++cell) {
        if (grilleram[0].getcaseval(cell) != 0)
            continue;
        int x = 0, y = 0;
        centrecase(cell, x, y);
        // Asserted so that the colour is never read outside the image.
        ASSERT_TRUE(image.rect().contains(x, y)) << "cell " << cell;
        EXPECT_EQ(pixel(image, x, y), jauneclair) << "cell " << cell;
        ++empties;
    }
    EXPECT_GT(empties, 0);
    EXPECT_EQ(pixel(image, image.width() - 3, image.height() - 3), cyan) << "below and right of the grid";
}

TEST_F(GameWindow, CellSizeMovesByTensWithinItsBoundsAndTheWindowFollows) {
    // Paints first, so the window has taken the current cell size before its width is read.
    const auto largeur = [] {
        paintnow(hwndmainwin);
        const winrect r = getwinrect(hwndmainwin);
        return r.right - r.left;
    };
    const std::int32_t at40 = largeur();
    // Command 10 ("+") raises the cell size by ten from 40; the fourth press stays at the upper
    // bound of 70.
    for (std::int16_t expected : {50, 60, 70, 70}) {
        commande(10);
        EXPECT_EQ(taillechoisie, expected);
    }
    EXPECT_GT(largeur(), at40);
    // Command 20 ("-") lowers it back, and the fourth press stays at 40.
    for (std::int16_t expected : {60, 50, 40, 40}) {
        commande(20);
        EXPECT_EQ(taillechoisie, expected);
    }
    // Back at 40, the window has its first width again.
    EXPECT_EQ(largeur(), at40);
    const QImage image = peinture();
    for (std::int16_t cell = 1; cell <= grilleram[0].nbcases; ++cell) {
        int x = 0, y = 0;
        centrecase(cell, x, y);
        if (grilleram[0].getcaseval(cell) == 0) {
            EXPECT_EQ(pixel(image, x, y), jauneclair) << "cell " << cell;
        }
    }
}

// On a screen too narrow for the asked cell size, the layout that follows start-up or a change of
// screen takes the largest offered size at which the window fits, the smallest when none does;
// the asked size comes back on a screen that holds it, and nothing is written to the settings.
TEST_F(GameWindow, TheCellSizeIsTheLargestAskedThatFitsTheScreen) {
    // The window's place, to put back at the end.
    const std::int16_t left = prinleft, top = printop;
    const auto largeur = [] {
        paintnow(hwndmainwin);
        return static_cast<int>(fenetregriwid);
    };
    std::vector<int> largeurs; // the window's width at 40, 50, 60, 70
    largeurs.push_back(largeur());
    for (int k = 0; k < 3; ++k) {
        commande(10);
        largeurs.push_back(largeur());
    }
    // Three presses took the size from 40 to 70.
    ASSERT_EQ(taillechoisie, 70);
    // Fakes a screen of the given width and 2000 pixels high at the origin, asks for the window to
    // be placed on it, paints, and returns the size taken.
    const auto ecran = [](int width) {
        gauchecranpix = 0;
        hautbordecranpix = 0;
        largecranpix = static_cast<std::int16_t>(width);
        hautecranpix = 2000;
        aplacersurecran = true;
        posiregok = 0;
        paintnow(hwndmainwin);
        return taillechoisie;
    };
    const struct {
        int width;
        std::int16_t size;
    } cases[] = {{largeurs[1], 50}, {largeurs[2] - 1, 50}, {largeurs[2], 60}, {largeurs[0] - 1, 40},
                 {largeurs[3], 70}};
    for (const auto &c : cases) {
        EXPECT_EQ(ecran(c.width), c.size) << "screen " << c.width;
        // The asked size stays 70 throughout; only the size in use follows the screen.
        EXPECT_EQ(taillesouhaitee, 70);
        EXPECT_EQ(grilleram[0].taillepix, c.size);
    }
    // No settings file appears in the current folder.
    EXPECT_FALSE(std::filesystem::exists("TIKO101.TXT"));
    mesurecran();
    prinleft = left;
    printop = top;
    // Back from 70 to 40 for the tests that follow.
    for (int k = 0; k < 3; ++k)
        commande(20);
    paintnow(hwndmainwin);
}

// On a usable screen too small for the 800 x 600 pages (a dense screen at scale 2), the pages are
// drawn smaller, whole on the screen with their buttons; the grid comes back at its own place.
TEST_F(GameWindow, RulesPagesFitTheScreenWhole) {
    const std::int16_t left = prinleft, top = printop;
    const winrect grille = getwinrect(hwndmainwin);
    const struct {
        int width, height;
        std::int16_t clientwidth, clientheight;
    } cases[] = {{1920, 1080, 800, 600}, {960, 540, 664, 498}, {700, 2000, 688, 516}};
    for (const auto &c : cases) {
        gauchecranpix = 0;
        hautbordecranpix = 0;
        largecranpix = static_cast<std::int16_t>(c.width);
        hautecranpix = static_cast<std::int16_t>(c.height);
        commande(23);
        ASSERT_EQ(mode, 5);
        paintnow(hwndmainwin);
        std::int16_t w = 0, h = 0;
        getclientsize(hwndmainwin, w, h);
        EXPECT_EQ(w, c.clientwidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.clientheight) << c.width << "x" << c.height;
        const winrect r = getwinrect(hwndmainwin);
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, c.width);
        EXPECT_LE(r.bottom, c.height);
        // The next page and "R" buttons lie across inside the window and end above its bottom.
        for (winhandle control : {hboutregsui, hboutfinregle}) {
            const winrect b = getwinrect(control);
            EXPECT_GE(b.left, r.left);
            EXPECT_LE(b.right, r.right);
            EXPECT_LE(b.bottom, r.bottom) << control->ident;
        }
        commande(22);
        ASSERT_EQ(mode, 4);
        paintnow(hwndmainwin);
        // The print place is unchanged by a visit to the pages.
        EXPECT_EQ(prinleft, left);
        EXPECT_EQ(printop, top);
    }
    // The window comes back to the left and top it had before the first case.
    const winrect retour = getwinrect(hwndmainwin);
    EXPECT_EQ(retour.left, grille.left);
    EXPECT_EQ(retour.top, grille.top);
    mesurecran();
}

// "+" clicked while the grid button's question is open is turned away; afterwards it works.
TEST_F(GameWindow, CommandWhileAnotherIsInProgressBeepsTwiceAndDoesNothing) {
    messageboxhook().answer = [](const boxcall &) {
        commande(10);
        return short{answer_no};
    };
    commande(30);
    EXPECT_EQ(grillenjeu, 1);
    EXPECT_EQ(taillechoisie, 40);
    // boutignore is 0 once the command ends, so the next command is taken.
    EXPECT_EQ(boutignore, 0);
    commande(10);
    EXPECT_EQ(taillechoisie, 50);
    // Each size change here is taken without a beep, so the two recorded tones, 800 then 1200, are
    // those of the turned-away "+".
    commande(20);
    ASSERT_EQ(beeprecorder().tones.size(), 2u);
    EXPECT_EQ(beeprecorder().tones[0].frequency, 800);
    EXPECT_EQ(beeprecorder().tones[1].frequency, 1200);
}

TEST_F(GameWindow, ClosingAnsweredNoKeepsTheGameAndAsksLikeTheXButton) {
    // Both the close message and command 21 ask a yes/no question, and answered no, the window
    // remains.
    WindProc(hwndmainwin, msg_close, 0, 0);
    commande(21);
    ASSERT_EQ(messageboxhook().calls.size(), 2u);
    EXPECT_EQ(messageboxhook().calls[0].text, messageboxhook().calls[1].text);
    EXPECT_TRUE(messageboxhook().calls[0].flags & box_yesno);
    EXPECT_TRUE(iswindow(hwndmainwin));
    EXPECT_EQ(boutignore, 0);
}

TEST_F(GameWindow, GridButtonAnsweredNoKeepsTheGridAndYesLoadsIt) {
    // Answered no, grid 1 stays; answered yes, command 30 loads grid 2 and command 33 loads grid 1
    // again, one box each.
    commande(30);
    EXPECT_EQ(grillenjeu, 1);
    messageboxhook().answer = [](const boxcall &) { return short{answer_yes}; };
    commande(30);
    EXPECT_EQ(grillenjeu, 2);
    commande(33);
    EXPECT_EQ(grillenjeu, 1);
    ASSERT_EQ(messageboxhook().calls.size(), 3u);
    EXPECT_NE(messageboxhook().calls[0].text.find('2'), std::string::npos) << "the grid's number";
}

// A "killexe=" command line deletes an earlier copy of this program in the current folder and
// nothing else.
TEST(ControleNomExe, DeletesOnlyAnEarlierCopyOfThisProgram) {
    setsteppedticks(0);
    // The folder name carries the process number, so concurrent runs do not share it.
    const auto folder = std::filesystem::temp_directory_path() / ("tikokill" + std::to_string(getpid()));
    // Emptied first: an earlier run with the same process number may have left it.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "dossier");
    const auto ici = std::filesystem::current_path();
    // The test works in this folder, since only a copy in the current folder may be deleted.
    std::filesystem::current_path(folder);
    std::ofstream(folder / "dossier" / "OLDTIKO", std::ios::binary) << "program bytes";
    const std::string ailleurs = (folder / "dossier" / "OLDTIKO").string();
    const auto write = [&](const char *name, const char *bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    const std::string programme = write("TIKO101", "program bytes");
    const std::string copie = write("OLDTIKO", "program bytes");
    const std::string autre = write("notes.txt", "something else");
    // The running program, the one whose bytes a copy must match.
    programmexe.set(programme.c_str());
    struct cas {
        std::string ligne;
        std::string fichier;
        bool supprime;
    };
    // Cases: a file of other bytes, the program itself, a folder, and a copy in a subfolder all
    // stay; only the copy under another name in the current folder goes. The deleted case comes
    // last so the earlier files still exist for their checks.
    for (const cas &c : {cas{"killexe=" + autre, autre, false}, cas{"killexe=" + programme, programme, false},
                         cas{"killexe=" + (folder / "dossier").string(), (folder / "dossier").string(), false},
                         cas{"killexe=" + ailleurs, ailleurs, false}, cas{"killexe=" + copie, copie, true}}) {
        licommande.set(c.ligne.c_str());
        controlenomexe("TIKO101", 0);
        EXPECT_EQ(std::filesystem::exists(c.fichier), !c.supprime) << c.ligne;
    }
    // The working folder and real ticks come back before the test folder is removed.
    std::filesystem::current_path(ici);
    setrealticks();
    std::filesystem::remove_all(folder);
}

namespace {

// Whether a magenta (played) digit is painted near the cell's centre.
bool chiffrejoue(std::int16_t cell) {
    paintnow(hwndmainwin);
    const QImage image = peinture();
    int x = 0, y = 0;
    centrecase(cell, x, y);
    // Looks for magenta in a 13 x 17 pixel box around the cell's centre.
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            if (pixel(image, x + dx, y + dy) == rgb(255, 0, 255))
                return true;
    return false;
}

// An empty cell and a number it allows (first found), or 0.
std::int16_t casevide(std::int16_t &allowed, std::int16_t &refused) {
    clagripage &page = grilleram[0];
    page.ajustepossicase();
    for (std::int16_t c = 1; c <= page.nbcases; ++c) {
        if (page.getcaseval(c) != 0)
            continue;
        allowed = refused = 0;
        // Each number from 1 to 6 overwrites allowed or refused, so each ends at its largest:
        // allowed {2, 5} and refused {1, 3, 4, 6} give 5 and 6.
        for (std::int16_t v = 1; v <= 6; ++v)
            (page.isautorisee(c, v) ? allowed : refused) = v;
        // Both are needed: tests place the allowed number and are refused the other.
        if (allowed > 0 && refused > 0)
            return c;
    }
    return 0;
}

// The picker triangle of number n, by its centre.
dcpoint triangle(std::int16_t n) {
    // The six triangles are searched by index; no triangle for n gives a default point.
    for (std::int16_t i = 0; i < 6; ++i)
        if (valeurboutri(i) == n)
            return boutricentres[i];
    return {};
}

} // namespace

TEST_F(GameWindow, PickingANumberAndClickingACellPlacesItUndoTakesItBack) {
    std::int16_t allowed = 0, refused = 0;
    const std::int16_t cell = casevide(allowed, refused);
    ASSERT_GT(cell, 0);
    const dcpoint t = triangle(allowed);
    // Clicking a triangle selects its number.
    clic(msg_lbuttondown, msg_lbuttonup, t.x, t.y);
    EXPECT_EQ(nombractu, allowed);
    cliccase(cell);
    EXPECT_EQ(casactu, cell);
    EXPECT_EQ(grilleram[0].getcaseval(cell), allowed);
    // An accepted placement makes no sound.
    EXPECT_TRUE(beeprecorder().tones.empty());
    EXPECT_TRUE(chiffrejoue(cell));
    // Command 8 undoes the placement and command 9 redoes it.
    commande(8);
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0);
    EXPECT_FALSE(chiffrejoue(cell));
    commande(9);
    EXPECT_EQ(grilleram[0].getcaseval(cell), allowed);
    cliccase(cell);
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0) << "its own number empties a played cell";
    // Clicking the played cell again with its own number empties it, and the third tone recorded
    // is a 150 Hz one.
    ASSERT_EQ(beeprecorder().tones.size(), 3u);
    EXPECT_EQ(beeprecorder().tones[2].frequency, 150);
}

TEST_F(GameWindow, ANumberTheCellDoesNotAllowIsRefusedWithTwoBeeps) {
    std::int16_t allowed = 0, refused = 0;
    const std::int16_t cell = casevide(allowed, refused);
    ASSERT_GT(cell, 0);
    // The "0" button, ident 13, clears the selected number.
    WindProc(hwndmainwin, msg_command, commandparam(13, 0), 0);
    EXPECT_EQ(nombractu, 0);
    nombreclic(refused);
    cliccase(cell);
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0);
    ASSERT_EQ(beeprecorder().tones.size(), 2u);
    EXPECT_EQ(beeprecorder().tones[0].frequency, 800);
    EXPECT_EQ(beeprecorder().tones[1].frequency, 1200);
    // A refused placement leaves the undo history empty.
    EXPECT_EQ(boutondefaire.effectif(), 0);
}

TEST_F(GameWindow, ClickingAFixedCellSelectsItsNumber) {
    clagripage &page = grilleram[0];
    std::int16_t fixed = 0;
    for (std::int16_t c = 1; c <= page.nbcases && fixed == 0; ++c)
        if (page.casestfixe(c))
            fixed = c;
    ASSERT_GT(fixed, 0);
    // The selection is cleared first, so the number checked can only come from the fixed cell.
    nombreclic(0);
    cliccase(fixed);
    EXPECT_EQ(nombractu, page.getcaseval(fixed));
    EXPECT_TRUE(page.casestfixe(fixed));
}

TEST_F(GameWindow, RightClickOnAnUnmarkedEmptyCellSetsAllSixMarks) {
    std::int16_t allowed = 0, refused = 0;
    const std::int16_t cell = casevide(allowed, refused);
    ASSERT_GT(cell, 0);
    // The cell's marks are cleared before and after; a right click on an unmarked empty cell sets
    // all six bits, 63.
    grilleram[0].razpuser(cell);
    int x = 0, y = 0;
    centrecase(cell, x, y);
    clic(msg_rbuttondown, msg_rbuttonup, x, y);
    EXPECT_EQ(grilleram[0].tabcases[static_cast<std::size_t>(cell)].possuser, 63);
    grilleram[0].razpuser(cell);
}

TEST(NumberPicker, HitTestsFollowTheTrianglesAndTheirOrder) {
    // Without the fixture, the triangles are laid out first.
    calcuboutri();
    const std::int16_t cx = boutriposx, cy = boutriposy;
    struct cas {
        int dx, dy;
        std::int16_t n;
    };
    // Around the centre, with y growing downwards, numbers go 1 upper right, 2 lower right, 3
    // bottom, 4 lower left, 5 upper left, 6 top; points past the triangles hit none, 0.
    for (const cas &c : {cas{15, -8, 1}, cas{0, -17, 6}, cas{-15, -8, 5}, cas{-15, 8, 4}, cas{0, 17, 3},
                         cas{15, 8, 2}, cas{15, 0, 1}, cas{30, -17, 0}, cas{46, -8, 0}}) {
        EXPECT_EQ(boutriproche(static_cast<std::int16_t>(cx + c.dx), static_cast<std::int16_t>(cy + c.dy)), c.n)
            << c.dx << "," << c.dy;
    }
    // Indices outside 0 to 5 give 0.
    EXPECT_EQ(valeurboutri(6), 0);
    EXPECT_EQ(valeurboutri(-1), 0);
}

TEST_F(GameWindow, SizeButtonsAreDisabledAtTheBoundsAndUndoFollowsTheHistory) {
    paintnow(hwndmainwin);
    // At 40 "-" is disabled, at 70 "+".
    EXPECT_FALSE(iswinenabled(hboutpetit)) << "at 40";
    EXPECT_TRUE(iswinenabled(hboutgros));
    for (int k = 0; k < 3; ++k)
        commande(10);
    paintnow(hwndmainwin);
    EXPECT_TRUE(iswinenabled(hboutpetit));
    EXPECT_FALSE(iswinenabled(hboutgros)) << "at 70";
    for (int k = 0; k < 3; ++k)
        commande(20);
    std::int16_t allowed = 0, refused = 0;
    const std::int16_t cell = casevide(allowed, refused);
    ASSERT_GT(cell, 0);
    paintnow(hwndmainwin);
    // With no history undo is disabled; after a placement undo is enabled and redo not; after an
    // undo it is the other way round.
    EXPECT_FALSE(iswinenabled(hbtdefaire));
    nombreclic(allowed);
    cliccase(cell);
    paintnow(hwndmainwin);
    EXPECT_TRUE(iswinenabled(hbtdefaire));
    EXPECT_FALSE(iswinenabled(hbtfaire));
    commande(8);
    paintnow(hwndmainwin);
    EXPECT_FALSE(iswinenabled(hbtdefaire));
    EXPECT_TRUE(iswinenabled(hbtfaire));
}

// "R" outside the rules pages changes nothing; through them, the play comes back whole.
TEST_F(GameWindow, RulesPagesRoundTripGivesBackValuesAndHistory) {
    std::int16_t allowed = 0, refused = 0;
    const std::int16_t cell = casevide(allowed, refused);
    ASSERT_GT(cell, 0);
    nombreclic(allowed);
    cliccase(cell);
    // The history level, to compare after the round trip.
    const std::int16_t niveau = boutondefaire.niveau;
    // Command 22 outside the rules pages neither reloads the grid nor changes the history.
    commande(22);
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(grilleram[0].getcaseval(cell), allowed) << "not reloaded";
    EXPECT_EQ(boutondefaire.niveau, niveau);
    commande(23);
    EXPECT_EQ(mode, 5);
    EXPECT_FALSE(iswinvisible(hbtgriun));
    paintnow(hwndmainwin);
    EXPECT_TRUE(iswinvisible(hboutfinregle));
    // A page is turned before returning, so the play comes back from another page than the first.
    commande(25);
    commande(22);
    EXPECT_EQ(mode, 4);
    EXPECT_TRUE(iswinvisible(hbtgriun));
    paintnow(hwndmainwin);
    EXPECT_EQ(grilleram[0].getcaseval(cell), allowed);
    EXPECT_EQ(boutondefaire.niveau, niveau);
    commande(8);
    // Undo still takes back the placement made before the rules pages.
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0) << "the history came back with the grid";
}

// The book opens at page 1 without "<", turns to page 9 where ">" goes, and back; "R" always shows.
TEST_F(GameWindow, RulesPagesTurnFromOneToNineAndBackWithTheirButtons) {
    // Turns once and checks the page and which arrow buttons show: "<" from page 2, ">" up to page
    // 8.
    const auto turn = [this](std::uint16_t command, std::int16_t expected) {
        commande(command);
        paintnow(hwndmainwin);
        EXPECT_EQ(reglepage, expected);
        EXPECT_EQ(iswinvisible(hboutregprec), expected > 1) << "page " << expected;
        EXPECT_EQ(iswinvisible(hboutregsui), expected < 9) << "page " << expected;
        EXPECT_TRUE(iswinvisible(hboutfinregle)) << "page " << expected;
    };
    turn(23, 1);
    for (std::int16_t page = 2; page <= 9; ++page)
        turn(25, page);
    // ">" on page 9 and "<" on page 1 leave the page as it is.
    turn(25, 9);
    for (std::int16_t page = 8; page >= 1; --page)
        turn(24, page);
    turn(24, 1);
    commande(22);
    EXPECT_EQ(mode, 4);
}

// Thousands of random clicks over the buttons, the picker, the grid and around it, with boxes
// answered at random (never closing the game), leave a window that still paints its grid.
TEST_F(GameWindow, RandomClicksEndClean) {
    // The close question in both languages, since the language button is clicked too.
    std::string questions[2];
    // The language, put back once both questions are read.
    const char langue = globish;
    for (char g : {0, 1}) {
        globish = g;
        gstring fermer;
        // Message 7 in the language of this pass.
        createmsg(fermer, 7);
        questions[static_cast<int>(g)] = fermer.adr();
    }
    globish = langue;
    // A fixed seed makes every run click the same way; each call steps a linear congruential
    // generator and takes bits from 16 up, modulo n.
    unsigned graine = 12345;
    const auto hasard = [&graine](unsigned n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    messageboxhook().answer = [&](const boxcall &call) {
        // The close question is always answered no, so the game stays open.
        if (call.text == questions[0] || call.text == questions[1])
            return short{answer_no};
        return short{hasard(2) == 0 ? answer_yes : answer_no};
    };
    // Commands 2 and 99 come with no button in the column.
    const std::uint16_t commandes[] = {8, 9, 10, 20, 12, 13, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 35, 2, 99};
    const unsigned souris[] = {msg_lbuttondown, msg_lbuttonup, msg_rbuttondown, msg_rbuttonup, msg_mousemove,
                               msg_setcursor};
    for (int k = 0; k < 5000; ++k) {
        if (hasard(4) == 0) {
            commande(commandes[hasard(sizeof commandes / sizeof commandes[0])]);
        } else {
            // x from -10 to 409 and y from -10 to 609, so some clicks fall outside the client
            // area.
            const auto x = static_cast<std::int16_t>(static_cast<int>(hasard(420)) - 10);
            const auto y = static_cast<std::int16_t>(static_cast<int>(hasard(620)) - 10);
            WindProc(hwndmainwin, souris[hasard(6)], 0, pointparam(x, y));
        }
        // A paint about once every 50 steps.
        if (hasard(50) == 0)
            paintnow(hwndmainwin);
    }
    // Leaving the rules pages, so the last paint is of the grid.
    if (mode == 5)
        commande(22);
    paintnow(hwndmainwin);
    EXPECT_TRUE(iswindow(hwndmainwin));
    EXPECT_EQ(boutignore, 0);
    EXPECT_TRUE(mode == 4 || mode == 1);
}

TEST_F(GameWindow, InformationPagesGoOnWithOkAndStopAtCancel) {
    messageboxhook().answer = [](const boxcall &) { return short{answer_ok}; };
    // Answered OK, command 12 shows six boxes: the first tells the number of cells, and the last
    // has no OK/Cancel flags.
    commande(12);
    ASSERT_EQ(messageboxhook().calls.size(), 6u);
    EXPECT_NE(messageboxhook().calls[0].text.find(std::to_string(grilleram[0].nbcases)), std::string::npos);
    EXPECT_EQ(messageboxhook().calls[5].flags & box_okcancel, 0u);
    messageboxhook().calls.clear();
    messageboxhook().answer = [](const boxcall &) { return short{answer_cancel}; };
    commande(12);
    // Cancel on the first box stops there.
    EXPECT_EQ(messageboxhook().calls.size(), 1u);
}

TEST_F(GameWindow, OutlineHoldsTheHexagonsTheColumnAndTheCaptionStripOnly) {
    // The region uses the client coordinates moved by dx and dy; every cell centre lies in it.
    const std::int16_t dx = regionprin.dx, dy = regionprin.dy;
    for (std::int16_t cell = 1; cell <= grilleram[0].nbcases; ++cell) {
        int x = 0, y = 0;
        centrecase(cell, x, y);
        EXPECT_TRUE(inregion(regionprin.region, static_cast<std::int16_t>(x + dx), static_cast<std::int16_t>(y + dy)))
            << "cell " << cell;
    }
    // The column begins at x 30 and the caption strip at y 2 ends at x 129.
    EXPECT_TRUE(inregion(regionprin.region, static_cast<std::int16_t>(dx + 30), static_cast<std::int16_t>(dy + 100)));
    EXPECT_TRUE(inregion(regionprin.region, static_cast<std::int16_t>(dx + 129), 2));
    EXPECT_FALSE(inregion(regionprin.region, static_cast<std::int16_t>(dx + 130), 2));
    EXPECT_FALSE(inregion(regionprin.region, static_cast<std::int16_t>(dx + 29), static_cast<std::int16_t>(dy + 100)));
    const winrect r = getwinrect(hwndmainwin);
    // Two pixels in from the window's bottom right corner lies outside.
    EXPECT_FALSE(inregion(regionprin.region, static_cast<std::int16_t>(r.right - r.left - 2),
                          static_cast<std::int16_t>(r.bottom - r.top - 2)));
}

TEST_F(GameWindow, OnASmallScreenArrowsWalkTheGridAndTheirHelpComesOnce) {
    const std::int16_t left = prinleft, top = printop;
    flechaide = 1;
    // The window placed 150 pixels from the screen's right and bottom, so the grid runs past them;
    // "+" then "-" lays it out again at the same size.
    prinleft = static_cast<std::int16_t>(largecranpix - 150);
    printop = static_cast<std::int16_t>(hautecranpix - 150);
    commande(10);
    commande(20);
    peintettraite();
    EXPECT_GT(manquedroite, 0);
    EXPECT_GT(manquebas, 0);
    // Only the right and down arrows apply while the grid's left and top show.
    EXPECT_TRUE(flechokdroite && flechokbas);
    EXPECT_FALSE(flechokgauche || flechokhaut);
    ASSERT_EQ(messageboxhook().calls.size(), 1u) << "the arrow help";
    // Clicking the middle of the first arrow's rectangle shifts the grid one cell left.
    const winrect r = posifleche[0];
    const auto x = static_cast<std::int16_t>((r.left + r.right) / 2);
    const auto y = static_cast<std::int16_t>((r.top + r.bottom) / 2);
    const std::int16_t avant = fenecrout.centrex;
    clic(msg_lbuttondown, msg_lbuttonup, x, y);
    EXPECT_EQ(decalagrilladroite, -1.0f);
    peintettraite();
    // The grid's centre moves left by one cell size.
    EXPECT_EQ(fenecrout.centrex, avant - grilleram[0].taillepix) << "one side left";
    EXPECT_TRUE(flechokgauche);
    EXPECT_EQ(messageboxhook().calls.size(), 1u) << "the help only once";
    EXPECT_TRUE(inregion(regionprin.region, static_cast<std::int16_t>(x + regionprin.dx),
                         static_cast<std::int16_t>(y + regionprin.dy)));
    // The place comes back and a new layout removes every arrow and the shift.
    prinleft = left;
    printop = top;
    commande(10);
    commande(20);
    paintnow(hwndmainwin);
    EXPECT_FALSE(flechokdroite || flechokgauche || flechokhaut || flechokbas);
    EXPECT_EQ(decalagrilladroite, 0.0f);
}

TEST_F(GameWindow, PlacingTheLastValueCongratulatesOnceWithRisingTones) {
    clagripage &page = grilleram[0];
    // placeladerniere fills the last cell; bravo stays 1 until the posted events run.
    ASSERT_TRUE(placeladerniere());
    EXPECT_EQ(bravo, 1);
    paintnow(hwndmainwin);
    // The box does not open inside the paint but when posted events are sent.
    EXPECT_TRUE(messageboxhook().calls.empty()) << "no box inside the paint itself";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(bravo, 0);
    // Three rising tones: 800, 1200 and 1600.
    ASSERT_EQ(beeprecorder().tones.size(), 3u);
    EXPECT_EQ(beeprecorder().tones[0].frequency, 800);
    EXPECT_EQ(beeprecorder().tones[1].frequency, 1200);
    EXPECT_EQ(beeprecorder().tones[2].frequency, 1600);
    ASSERT_EQ(messageboxhook().calls.size(), 1u);
    EXPECT_NE(messageboxhook().calls[0].text.find("BRAVO"), std::string::npos);
    peintettraite();
    EXPECT_EQ(messageboxhook().calls.size(), 1u) << "once";
    // The page returns to its fixed values and the history is emptied before the next test.
    page.retourafixe();
    boutondefaire.clear();
}

TEST_F(GameWindow, TheCellLabelShowsTheLineAndColumnUnderTheMouse) {
    int x = 0, y = 0;
    centrecase(1, x, y);
    // Over cell 1 the label shows its line and column, as ecricalignouv writes them, starting with
    // 'L'.
    WindProc(hwndmainwin, msg_mousemove, 0, pointparam(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
    gstring attendu;
    grilleram[0].ecricalignouv(attendu, 1, 1, " ");
    const auto *label = qobject_cast<QLabel *>(windowwidget(hbtlicolo));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), attendu.adr());
    EXPECT_EQ(attendu.adr()[0], 'L');
    // At (2, 2), away from any cell, the label is empty.
    WindProc(hwndmainwin, msg_mousemove, 0, pointparam(2, 2));
    EXPECT_TRUE(label->text().isEmpty());
}

namespace {

// The bounding box of the pixels of one colour in a part of the client area.
QRect encadre(const QImage &image, const QRect &zone, colour couleur) {
    // Each matching pixel is joined to the box as a 1 x 1 rectangle; with none the box stays
    // empty.
    QRect box;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (pixel(image, x, y) == couleur)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(GameWindow, ColumnTextsAndPickerDigitsAreDrawnInTheNarrowFont) {
    constexpr colour bleu = rgb(0, 0, 255);
    // Number 4 is selected, so it shows in the column and its triangle in magenta.
    nombreclic(4);
    paintnow(hwndmainwin);
    const QImage image = peinture();
    // The blue version text above y 20 is at most 26 pixels wide.
    const QRect version = encadre(image, QRect(xboutaxe - 25, versy, 50, 20 - versy), bleu);
    ASSERT_FALSE(version.isEmpty());
    EXPECT_LE(version.width(), 26) << "five pixels a character";
    EXPECT_FALSE(encadre(image, QRect(xboutaxe - 20, bt3y, 40, 10), bleu).isEmpty()) << "the selected number";
    const QRect quatre = encadre(image, QRect(xboutaxe - 30, boutritop, 60, 60), rgb(255, 0, 255));
    ASSERT_FALSE(quatre.isEmpty());
    // The picker's 4 is at most 6 pixels wide.
    EXPECT_LE(quatre.width(), 6) << "the picker's 4";
}

TEST_F(GameWindow, ColumnTextsEndAboveTheControlsUnderThem) {
    constexpr colour bleu = rgb(0, 0, 255);
    // Without the controls the texts' whole ink shows; it must end above where they stand.
    showwinboutons(false);
    paintnow(hwndmainwin);
    const QImage image = peinture();
    showwinboutons(true);
    // The picker's top is the higher of vertices 1 and 2.
    const int pickertop = boutrisommets[1].y < boutrisommets[2].y ? boutrisommets[1].y : boutrisommets[2].y;
    const struct {
        const char *what;
        int top;
        int below;
    } textes[] = {
        {"version", versy, 20},
        {"level", gr6y, 160},
        {"selected number", bt3y, pickertop - 1},
    };
    for (const auto &t : textes) {
        const QRect ink = encadre(image, QRect(xboutaxe - 25, t.top, 50, 30), bleu);
        ASSERT_FALSE(ink.isEmpty()) << t.what;
        // Each text must end above the control under it and be at least 9 pixels high.
        EXPECT_LT(ink.bottom(), t.below) << t.what;
        EXPECT_GE(ink.height(), 9) << t.what;
    }
}
