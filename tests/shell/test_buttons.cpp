/*
 * Checks the button column of the game started once for the whole suite, so every test sees the
 * window as the one before left it. One test compares each control's client rectangle, read back
 * through getwinrect and screentoclient, with its ident, caption and the tooltip zone buttons
 * register in creation order. Another measures the chronometer and line/column statics against
 * their longest texts in their own font. The last follows which controls show and are enabled in
 * play (mode 4), on the rules pages (mode 5) and back, checking the enabled states only after a
 * paint.
 */
#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "platform/window.h"
#include "platform/windowobject.h"
#include "shell/buttoncolumn.h"
#include "shell/buttons.h"
#include "shell/chronometre.h"
#include "shell/hintplay.h"
#include "shell/numberpicker.h"
#include "shell/shellstate.h"
#include "shell/printgame.h"
#include "shell/tooltip.h"
#include "tests/shell/gamedriver.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>

#include <string>
#include <vector>

namespace {

// The game started once, headless, with the chronometer in use (no settings file).
class Buttons : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(jeuaffiche("tikobut"));
    }
    void SetUp() override {
        // Every box is answered OK, so a command that opens one returns at once; TearDown drops
        // the answer so nothing outside this suite inherits it.
        messageboxhook().answer = [](const boxcall &) { return short{answer_ok}; };
    }
    void TearDown() override { messageboxhook().answer = nullptr; }
};

// One expected control: the address of the global handle, read only when checked since the game
// fills the handles in; its ident; its caption, null for the two statics, which register no
// tooltip zone; and its client rectangle.
class place {
  public:
    winhandle *control;
    std::uint16_t ident;
    const char *caption;
    int x, y, width, height;
};

// Client rectangle of a control, read back from the platform.
void rectangle(winhandle control, int &x, int &y, int &width, int &height) {
    // getwinrect gives screen coordinates; only the corner is converted, through 16-bit values
    // because screentoclient takes them, while width and height come from the unconverted
    // rectangle since they do not depend on the origin.
    const winrect r = getwinrect(control);
    std::int16_t left = static_cast<std::int16_t>(r.left), top = static_cast<std::int16_t>(r.top);
    screentoclient(hwndmainwin, left, top);
    x = left;
    y = top;
    width = static_cast<int>(r.right - r.left);
    height = static_cast<int>(r.bottom - r.top);
}

std::string caption(winhandle control) {
    // qobject_cast gives null for a widget that is not a button, such as a static's label, and the
    // caption is then empty.
    const auto *button = qobject_cast<QAbstractButton *>(windowwidget(control));
    return button == nullptr ? std::string() : button->text().toStdString();
}

void paint() {
    // Paints at once, then lets Qt handle the events pending after the paint before the test looks
    // at the controls.
    paintnow(hwndmainwin);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(Buttons, EveryControlStandsAtItsPlaceWithItsZone) {
    // The order of this table is the order in which the tooltip zones are checked, so entries with
    // a caption must stay in the order the buttons are created; the two statics both carry ident
    // 27 and no caption.
    const place places[] = {
        {&hbtrosbif, 35, "FR/EN", 30, 20, 50, 20},  {&hbtgriun, 33, "Gr1", 40, 40, 30, 20},
        {&hbtgrideux, 30, "Gr2", 40, 60, 30, 20},   {&hbtgritrois, 32, "Gr3", 40, 80, 30, 20},
        {&hbtgriquat, 31, "Gr4", 40, 100, 30, 20},  {&hbtgricinq, 29, "Gr5", 40, 120, 30, 20},
        {&hboutpetit, 20, "-", 40, 160, 15, 20},    {&hboutgros, 10, "+", 55, 160, 15, 20},
        {&hboutregle, 23, "?", 45, 180, 20, 20},    {&hboutimprimer, commandeimprimer, "P", 65, 180, 15, 20},
        {&hboutinfo, 12, "I", 45, 200, 20, 20},
        {&hboutindice, identindice, "H", 65, 200, 15, 20},
        {&hbtlicolo, 27, nullptr, 30, 230, 50, 15}, {&hbtdefaire, 8, "<", 40, 250, 15, 20},
        {&hbtfaire, 9, ">", 55, 250, 15, 20},       {&hbtnuzero, 13, "0", 40, 350, 30, 20},
        {&hbtchrono, 27, nullptr, 30, 375, 50, 15}, {&hboutrefixe, 26, "F", 45, 395, 20, 20},
        {&hboutnouvelle, 40, "N", 65, 395, 15, 20}, {&hboutsave, 28, "S", 45, 415, 20, 20},
        {&hboutpuzzles, 41, "L", 65, 415, 15, 20},  {&hboutquit, 21, "X", 45, 445, 20, 20},
        {&hboutregprec, 24, "<", 30, 530, 30, 30},  {&hboutregsui, 25, ">", 730, 530, 30, 30},
        {&hboutfinregle, 22, "R", 30, 490, 30, 30},
    };
    // Index of the next tooltip zone; it moves only for entries with a caption.
    std::size_t zone = 0;
    for (const place &p : places) {
        ASSERT_NE(*p.control, nullptr) << p.ident;
        int x = 0, y = 0, width = 0, height = 0;
        rectangle(*p.control, x, y, width, height);
        EXPECT_EQ(x, p.x) << p.ident;
        EXPECT_EQ(y, p.y) << p.ident;
        EXPECT_EQ(width, p.width) << p.ident;
        EXPECT_EQ(height, p.height) << p.ident;
        EXPECT_EQ((*p.control)->ident, p.ident);
        if (p.caption == nullptr)
            continue;
        EXPECT_EQ(caption(*p.control), p.caption) << p.ident;
        // Buttons, and only they, register their zone, in creation order.
        ASSERT_LT(zone, montooltip.zones.size());
        const zonetip &z = montooltip.zones[zone++];
        EXPECT_EQ(z.ident, p.ident);
        EXPECT_EQ(z.x1, p.x);
        EXPECT_EQ(z.x2, p.x + p.width);
        EXPECT_EQ(z.y1, p.y);
        EXPECT_EQ(z.y2, p.y + p.height);
    }
    // Then the level's zone, over the level shown.
    ASSERT_EQ(zone + 1, montooltip.zones.size());
    const zonetip &niveau = montooltip.zones[zone];
    EXPECT_EQ(niveau.ident, identniveau);
    EXPECT_EQ(niveau.x1, 30);
    EXPECT_EQ(niveau.x2, 80);
    // The level zone spans 17 rows around gr6y: with gr6y at 146, from 142 to 159.
    EXPECT_EQ(niveau.y1, gr6y - 4);
    EXPECT_EQ(niveau.y2, gr6y + 13);
    EXPECT_EQ(niveau.controle, nullptr);
    // Layout values with the chronometer in use; without it the rows below "0" are 15 pixels
    // higher.
    EXPECT_EQ(ysuibou, 465);
    EXPECT_EQ(versy, 6);
    EXPECT_EQ(gr1y, 40);
    EXPECT_EQ(gr6y, 146);
    EXPECT_EQ(bt3y, 274);
    EXPECT_EQ(boutritop, 290);
    EXPECT_EQ(tabou, 15);
}

TEST_F(Buttons, LongestTextsFitTheirStatics) {
    // The longest texts each static shows, such as a hundred hours on the chronometer and
    // two-digit line and column numbers.
    const struct {
        winhandle control;
        std::vector<const char *> texts;
    } statics[] = {
        {hbtchrono, {" 1h 02mn", "10mn 05s", " 2mn 01s", "100h 00mn"}},
        {hbtlicolo, {"L99 C99"}},
    };
    for (const auto &s : statics) {
        const QWidget *label = windowwidget(s.control);
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        // The line height must fit the label's height, and each text's advance its width.
        EXPECT_LE(metrics.height(), label->height());
        for (const char *text : s.texts)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(text)), label->width()) << text;
    }
}

TEST_F(Buttons, RulesPagesHideThePlayControlsAndDisableWhatDoesNotApply) {
    // The game is in play (mode 4) when this test starts.
    ASSERT_EQ(mode, 4);
    paint();
    // Controls of play, for which iswinvisible holds in mode 4.
    winhandle jeu[] = {hbtrosbif,  hbtgriun,  hbtgricinq, hboutregle,  hboutinfo, hbtlicolo,
                       hbtdefaire, hbtnuzero, hbtchrono,  hboutrefixe, hboutsave, hboutquit};
    for (winhandle control : jeu)
        EXPECT_TRUE(iswinvisible(control)) << control->ident;
    for (winhandle control :
         {hbtrosbif, hbtgriun, hbtgricinq, hboutinfo, hbtnuzero, hboutrefixe, hboutsave, hboutquit})
        EXPECT_TRUE(iswinenabled(control)) << control->ident;
    for (winhandle control : {hboutregprec, hboutregsui, hboutfinregle})
        EXPECT_FALSE(iswinvisible(control)) << control->ident;

    // Command 23 opens the rules pages, mode 5, where iswinvisible no longer holds for any play
    // control.
    commande(23);
    ASSERT_EQ(mode, 5);
    for (winhandle control : jeu)
        EXPECT_FALSE(iswinvisible(control)) << control->ident;
    paint();
    // After a paint on the rules pages, every control that acts on the play is disabled.
    for (winhandle control : {hbtrosbif, hbtgriun, hbtgricinq, hbtlicolo, hbtchrono, hboutpetit, hboutgros,
                              hboutinfo, hbtnuzero, hboutrefixe, hboutsave, hbtdefaire, hbtfaire})
        EXPECT_FALSE(iswinenabled(control)) << control->ident;
    // Only "?", "R" and "X" stay usable over the rules pages.
    EXPECT_TRUE(iswinenabled(hboutregle));
    EXPECT_TRUE(iswinenabled(hboutfinregle));
    EXPECT_TRUE(iswinenabled(hboutquit));

    // Back in play, the rules pages' buttons go before the next paint.
    commande(22);
    // Command 22 goes back to play, mode 4.
    ASSERT_EQ(mode, 4);
    for (winhandle control : {hboutregprec, hboutregsui, hboutfinregle})
        EXPECT_FALSE(iswinvisible(control)) << control->ident;
    for (winhandle control : jeu)
        EXPECT_TRUE(iswinvisible(control)) << control->ident;
    // The play controls are enabled again only once painted.
    paint();
    for (winhandle control : {hbtrosbif, hbtgriun, hboutinfo, hbtnuzero, hboutrefixe, hboutsave})
        EXPECT_TRUE(iswinenabled(control)) << control->ident;
}
