/*
 * Tests the main window's painting and grid loading by driving the started game through WindProc
 * messages, commande numbers and the click helpers, then checking its globals, its undo history
 * and the pixels of peinture or of a screen grab. Each test begins from a game shown by jeuaffiche
 * and painted once, with beeps recorded and the message-box log empty. The helpers find a playable
 * empty cell, look for a colour in an image rectangle, build the expected box text, log paint
 * events and grab the client area. Every test shares the game's global state, so several put back
 * the fixed values, the undo history or grid 2's saved play before they return.
 */
#include <gtest/gtest.h>

#include "drawing/clagripage.h"
#include "drawing/offscreenlayers.h"
#include "platform/beep.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/buttoncolumn.h"
#include "shell/grillecharger.h"
#include "shell/messages.h"
#include "shell/playinput.h"
#include "shell/settingsfile.h"
#include "shell/shellstate.h"
#include "tests/shell/gamedriver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>

#include <vector>

namespace {

class MainPaint : public ::testing::Test {
  protected:
    // A full paint before each test means the layers and layout exist, and clearing the two logs
    // lets each test count tones and boxes from zero.
    void SetUp() override {
        ASSERT_TRUE(jeuaffiche("tikopaint"));
        paintnow(hwndmainwin);
        beeprecorder().recording = true;
        beeprecorder().tones.clear();
        messageboxhook().calls.clear();
    }
    void TearDown() override {
        // Clearing the answer callback and stopping the recorder keeps this fixture's answers and
        // logging out of later tests.
        messageboxhook().answer = nullptr;
        beeprecorder().recording = false;
    }
};

// The first empty cell of the grid in play and a value it allows; false when there is none.
bool caselibre(std::int16_t &cell, std::int16_t &value) {
    // On success cell and value hold the result; on failure cell ends at nbcases + 1.
    clagripage &page = grilleram[0];
    page.ajustepossicase();
    // The inner condition skips filled cells at once; for an empty one values 1 to 6 are tried,
    // and the first that isautorisee accepts returns.
    for (cell = 1; cell <= page.nbcases; ++cell)
        for (value = 1; value <= 6 && page.getcaseval(cell) == 0; ++value)
            if (page.isautorisee(cell, value))
                return true;
    return false;
}

// Whether some pixel of the rectangle is of the colour.
bool couleurdans(const QImage &image, int x, int y, int w, int h, colour c) {
    // Rows y to y + h - 1 and columns x to x + w - 1 are scanned; a zero width or height finds
    // nothing.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (pixel(image, i, j) == c)
                return true;
    return false;
}

// The expected text comes from createmsg itself, so a box's text is compared with the game's own
// wording in the current language.
std::string question(std::int16_t number, const char *grid) {
    gstring text;
    createmsg(text, number, grid);
    return text.adr();
}

} // namespace

// The congratulations box runs its own message loop: a paint that comes meanwhile (a click on the
// grid asks for one) must not congratulate a second time.
TEST_F(MainPaint, APaintWhileTheCongratulationsAreShownDoesNotRepeatThem) {
    clagripage &page = grilleram[0];
    // After the last placement bravo is 1, meaning the congratulations are still to be given.
    ASSERT_TRUE(placeladerniere());
    ASSERT_EQ(bravo, 1);
    // Only while the first box is open does the hook send a paint, as if one arrived during the
    // box's own loop; the size check stops a second box from sending another.
    messageboxhook().answer = [](const boxcall &) {
        if (messageboxhook().calls.size() == 1)
            WindProc(hwndmainwin, msg_paint, 0, 0);
        return short{answer_ok};
    };
    peintettraite();
    QCoreApplication::sendPostedEvents(); // and what the paint inside the box may have left
    // Once the congratulations are given bravo is back to 0, and one box with three tones shows
    // that the nested paint added neither.
    EXPECT_EQ(bravo, 0);
    EXPECT_EQ(messageboxhook().calls.size(), 1u);
    EXPECT_EQ(beeprecorder().tones.size(), 3u);
    // Putting back the fixed values and emptying the history keeps the finished grid out of later
    // tests.
    page.retourafixe();
    boutondefaire.clear();
}

TEST_F(MainPaint, AGridLoadAsksTakesBackThatGridsSavedValuesAndForgetsTheOldPlay) {
    short reponse = answer_yes;
    messageboxhook().answer = [&reponse](const boxcall &) { return reponse; };
    // With 0 as the last argument no question is asked: the first box counted below comes from
    // loading grid 3.
    ASSERT_TRUE(grillecharger(hwndmainwin, 2, "", 0));
    paintnow(hwndmainwin);
    std::int16_t cell = 0, value = 0;
    ASSERT_TRUE(caselibre(cell, value));
    nombreclic(value);
    cliccase(cell);
    ASSERT_EQ(grilleram[0].getcaseval(cell), value);
    gstring saved;
    // The played grid is saved as grid 2's user values, and marker 1 is set so the test can see
    // whether a load forgets it.
    grilleram[0].getactudata(3, saved);
    memogrilluser(2, saved.adr());
    hexadernier = 1;

    // Answering no makes the load return false and keeps everything: grid 2, the played value, the
    // one undo entry and the marker.
    reponse = answer_no;
    EXPECT_FALSE(grillecharger(hwndmainwin, 3, "", 1));
    ASSERT_EQ(messageboxhook().calls.size(), 1u);
    EXPECT_EQ(messageboxhook().calls[0].text, question(4, "3"));
    EXPECT_EQ(grillenjeu, 2);
    EXPECT_EQ(grilleram[0].getcaseval(cell), value) << "no keeps the play";
    EXPECT_EQ(boutondefaire.effectif(), 1);
    EXPECT_EQ(hexadernier, 1);

    // This paint builds the background layer, so the next check can see that a load drops it.
    paintnow(hwndmainwin);
    ASSERT_TRUE(fenfondcreated);
    reponse = answer_yes;
    // Answering yes drops the layers, resets posiregok, empties the history and clears the marker.
    EXPECT_TRUE(grillecharger(hwndmainwin, 3, "", 1));
    EXPECT_EQ(grillenjeu, 3);
    EXPECT_FALSE(fenfondcreated || grifondcreated || gritoutcreated) << "the layers dropped";
    EXPECT_EQ(posiregok, 0);
    EXPECT_EQ(boutondefaire.effectif(), 0);
    EXPECT_EQ(hexadernier, 0);
    paintnow(hwndmainwin);

    // This third box asks to load grid 2, which brings back its saved values with an empty
    // history.
    EXPECT_TRUE(grillecharger(hwndmainwin, 2, "", 1));
    paintnow(hwndmainwin);
    EXPECT_EQ(grilleram[0].getcaseval(cell), value) << "grid 2's saved values";
    EXPECT_EQ(boutondefaire.effectif(), 0);

    reponse = answer_no;
    // Asking for the grid already in play uses message 1 instead of 4, and no keeps the play.
    EXPECT_FALSE(grillecharger(hwndmainwin, 2, "", 1));
    ASSERT_EQ(messageboxhook().calls.size(), 4u);
    EXPECT_EQ(messageboxhook().calls[3].text, question(1, "2")) << "the grid in play";
    EXPECT_EQ(grilleram[0].getcaseval(cell), value);

    // Grid 2's saved play is cleared and grid 1 loaded without a question.
    memogrilluser(2, "");
    reponse = answer_yes;
    EXPECT_TRUE(grillecharger(hwndmainwin, 1, "", 0));
    paintnow(hwndmainwin);
}

TEST_F(MainPaint, ASavedGameThatIsNotOfTheGridIsDroppedWhole) {
    ASSERT_TRUE(grillecharger(hwndmainwin, 2, "", 0));
    paintnow(hwndmainwin);
    gstring givens;
    // The givens are read before anything is played, so they can be compared after the reload.
    grilleram[0].getactudata(3, givens);
    std::int16_t cell = 0, value = 0;
    ASSERT_TRUE(caselibre(cell, value));
    grilleram[0].setcaseval(cell, value);
    gstring played;
    grilleram[0].getactudata(3, played);
    // One character more than the grid has cells: written for another grid.
    memogrilluser(2, (std::string(played.adr()) + "A").c_str());
    // Reloaded without a question, the grid shows only its givens: the played value is dropped
    // with the extra character.
    ASSERT_TRUE(grillecharger(hwndmainwin, 2, "", 0));
    paintnow(hwndmainwin);
    gstring shown;
    grilleram[0].getactudata(3, shown);
    EXPECT_STREQ(shown.adr(), givens.adr());
    memogrilluser(2, "");
}

TEST_F(MainPaint, NoGridLayerBeforeTheMessageLoopRuns) {
    // With the background layer killed and messaboucle at 0, a paint builds no grid layer at all.
    killfenetrefond();
    messaboucle = 0;
    paintnow(hwndmainwin);
    EXPECT_FALSE(grifondcreated || gritoutcreated);
    // Once the loop runs, a paint builds the whole-grid layer at once and leaves the background
    // layer pending until events are processed.
    messaboucle = 1;
    paintnow(hwndmainwin);
    EXPECT_TRUE(gritoutcreated);
    EXPECT_TRUE(grillefondattendu()) << "the first picture does not wait for the background layer";
    QCoreApplication::processEvents();
    EXPECT_TRUE(grifondcreated) << "kept once the picture is shown";
    EXPECT_FALSE(grillefondattendu());
}

TEST_F(MainPaint, TheStarStandsBesideTheButtonOfTheGridInPlay) {
    constexpr colour bleu = rgb(0, 0, 255);
    ASSERT_TRUE(grillecharger(hwndmainwin, 3, "", 0));
    paintnow(hwndmainwin);
    // The star is sought in a 9 by 16 box at xboutaxe + 16; its row is 40 + n x 20 - 8, so 52 for
    // grid 1 and 92 for grid 3, and each load must also clear the other row.
    const int x = xboutaxe + 20 - 4;
    QImage image = peinture();
    EXPECT_TRUE(couleurdans(image, x, 92, 9, 16, bleu)) << "beside Gr3: 40 + 3 x 20 - 8";
    EXPECT_FALSE(couleurdans(image, x, 52, 9, 16, bleu));
    ASSERT_TRUE(grillecharger(hwndmainwin, 1, "", 0));
    paintnow(hwndmainwin);
    image = peinture();
    EXPECT_TRUE(couleurdans(image, x, 52, 9, 16, bleu));
    EXPECT_FALSE(couleurdans(image, x, 92, 9, 16, bleu));
}

namespace {

// The paint boxes the client area receives.
class paintspy : public QObject {
  public:
    std::vector<QRect> boxes;

  protected:
    // Each Paint event's rectangle is kept, and false lets the widget still paint.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            boxes.push_back(static_cast<QPaintEvent *>(event)->rect());
        return false;
    }
};

// What the window has put on the (offscreen) screen, its client area only.
QImage ecran() {
    // The grab is in device pixels while pos and size are logical, so the crop is scaled by the
    // ratio; RGB32 makes two grabs comparable pixel by pixel.
    const QImage window = QGuiApplication::primaryScreen()->grabWindow(windowwidget(hwndmainwin)->winId()).toImage();
    const QWidget *client = clientwidget(hwndmainwin);
    const qreal ratio = window.devicePixelRatio();
    return window.copy(QRect(client->pos() * ratio, client->size() * ratio)).convertToFormat(QImage::Format_RGB32);
}

// A message as the platform delivers it, then the paint it asked for.
void message(unsigned m, int x, int y) {
    // pointparam takes 16-bit coordinates, so x and y must fit in std::int16_t; updatewin then
    // runs the paint the message asked for.
    WindProc(hwndmainwin, m, 0, pointparam(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
    updatewin(hwndmainwin);
}

void choisit(std::int16_t n) {
    // Number n is command 13 + n, so 14 for 1 and 13 for 0.
    commande(static_cast<std::uint16_t>(13 + n));
    updatewin(hwndmainwin);
}

} // namespace

TEST_F(MainPaint, AClickOnACellRepaintsOnlyThatCellAndTheScreenStaysAsAWholePaintWouldDrawIt) {
    ASSERT_TRUE(grillecharger(hwndmainwin, 2, "", 0));
    paintnow(hwndmainwin);
    std::int16_t cell = 0, value = 0;
    ASSERT_TRUE(caselibre(cell, value));
    choisit(value);
    int x = 0, y = 0;
    centrecase(cell, x, y);
    const int u = grilleram[0].taillepix;

    // The spy sees only the two clicks' messages, so every box it logs comes from them.
    paintspy spy;
    clientwidget(hwndmainwin)->installEventFilter(&spy);
    message(msg_lbuttondown, x, y);
    message(msg_lbuttonup, x, y);
    clientwidget(hwndmainwin)->removeEventFilter(&spy);
    ASSERT_EQ(grilleram[0].getcaseval(cell), value);
    ASSERT_EQ(spy.boxes.size(), 1u) << "one paint";
    const QRect box = spy.boxes[0];
    EXPECT_TRUE(box.contains(x, y));
    // A box inside the 2u square centred on the click, with u the cell size in pixels, is one
    // cell's repaint rather than the window's.
    EXPECT_TRUE(QRect(x - u, y - u, 2 * u, 2 * u).contains(box)) << "the cell's box, not the window";

    // Placing, erasing, marks, other numbers, undo and redo: what is on the screen after each is
    // what a paint of the whole window shows.
    const auto pareil = [](const char *after) {
        // Grabs the screen as the clicks left it, repaints the whole window and grabs again; any
        // difference is a pixel the partial repaint got wrong.
        const QImage vu = ecran();
        paintnow(hwndmainwin);
        EXPECT_TRUE(vu == ecran()) << "stale pixels after " << after;
    };
    // At most six rounds, ending early when caselibre finds no free cell.
    for (int k = 0; k < 6 && caselibre(cell, value); ++k) {
        choisit(value);
        centrecase(cell, x, y);
        message(msg_lbuttondown, x, y);
        message(msg_lbuttonup, x, y);
        pareil("a placed number");
        // Right clicks 40 pixels right of the centre, then also 30 lower, change the cell's marks.
        message(msg_rbuttondown, x + 40, y);
        message(msg_rbuttonup, x + 40, y);
        message(msg_rbuttondown, x + 40, y + 30);
        message(msg_rbuttonup, x + 40, y + 30);
        pareil("candidate marks");
    }
    // Two more left clicks on the loop's last cell, with its number still chosen.
    centrecase(cell, x, y);
    message(msg_lbuttondown, x, y);
    message(msg_lbuttonup, x, y);
    message(msg_lbuttondown, x, y);
    message(msg_lbuttonup, x, y);
    pareil("an erased number");
    for (const std::uint16_t c : {8, 8, 9, 8}) {
        commande(c);
        updatewin(hwndmainwin);
    }
    pareil("undo and redo");
    choisit(0);
    pareil("another number chosen");
}
