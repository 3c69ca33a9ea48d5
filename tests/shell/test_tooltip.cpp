/*
 * Tests the main window's tooltip against a game started once and shown, feeding WindProc the
 * cursor, press, leave and deactivate messages the platform would send. Each test starts with the
 * mouse at (5, 5), outside every zone, and with message boxes answered OK through a hook that
 * TearDown removes. montre tells whether montooltip's popup exists and is visible, and texte reads
 * its label's trimmed text. The tests cover grid buttons, number-picker triangles, hiding on a
 * press, on leaving the window or on losing the activation, a language change and the rules pages.
 */
#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "platform/window.h"
#include "platform/windowobject.h"
#include "shell/buttons.h"
#include "shell/numberpicker.h"
#include "shell/rulespages.h"
#include "shell/shellstate.h"
#include "shell/startup.h"
#include "shell/tooltip.h"
#include "shell/windproc.h"
#include "tests/shell/gamedriver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The game started once, headless, in an empty folder; its tooltips are tested through WindProc.
class Tooltips : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(jeuaffiche("tikotip"));
    }
    void SetUp() override {
        // Lets commands that raise a message box go on without waiting for an answer.
        messageboxhook().answer = [](const boxcall &) { return short{answer_ok}; };
        // Resets the hover, so a zone entered by an earlier test does not count as still entered.
        survole(5, 5);
    }
    void TearDown() override { messageboxhook().answer = nullptr; }

    // The mouse over client point (x, y), as the platform reports it.
    static void survole(std::int16_t x, std::int16_t y) {
        // The wparam is the main window's handle and the client point is packed by pointparam.
        WindProc(hwndmainwin, msg_setcursor, reinterpret_cast<wparam>(hwndmainwin), pointparam(x, y));
    }
    static void peint() {
        paintnow(hwndmainwin);
        QCoreApplication::processEvents();
    }
    // The popup is null until a tooltip has first been made.
    static bool montre() { return montooltip.popup != nullptr && iswinvisible(montooltip.popup); }
    static std::string texte() {
        const auto *label = qobject_cast<QLabel *>(windowwidget(montooltip.textcontrol));
        // Gives an empty string when the text control is absent or not a QLabel.
        return label == nullptr ? std::string() : label->text().trimmed().toStdString();
    }
};

// A point of the picker over which boutriproche answers n.
bool pointdutriangle(std::int16_t n, std::int16_t &x, std::int16_t &y) {
    // Scans rows 270 to 369 and columns 0 to 109 and stops at the first match. If none matches it
    // returns false, with x and y left past the scanned range.
    for (y = 270; y < 370; ++y)
        for (x = 0; x < 110; ++x)
            if (boutriproche(x, y) == n)
                return true;
    return false;
}

} // namespace

TEST_F(Tooltips, HoveringAButtonShowsItsTextBesideTheMouseAndLeavingHidesIt) {
    // globish 0 means the French texts.
    ASSERT_EQ(globish, 0);
    survole(50, 185);
    ASSERT_TRUE(montre());
    EXPECT_EQ(texte(), "R\u00e8gle du jeu");
    // The stored text is a Latin-1 byte string padded with two spaces on each side, while the
    // label shows it trimmed and in Unicode.
    EXPECT_EQ(montooltip.texteactu.adr(), std::string("  R\xE8gle du jeu  "));
    std::int16_t sx = 50, sy = 185;
    clienttoscreen(hwndmainwin, sx, sy);
    // The popup's left is 25 pixels right of the mouse's screen point, and its top is level with
    // it.
    EXPECT_EQ(getwinrect(montooltip.popup).left, sx + 25);
    EXPECT_EQ(getwinrect(montooltip.popup).top, sy);

    // The text control holds the whole text inside its border.
    const auto *label = qobject_cast<QLabel *>(windowwidget(montooltip.textcontrol));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text().trimmed()));

    // Moving inside the zone leaves the popup where it is.
    survole(60, 195);
    EXPECT_TRUE(montre());
    EXPECT_EQ(getwinrect(montooltip.popup).left, sx + 25);

    // Another zone replaces the text; a point outside every zone hides it.
    survole(47, 165);
    EXPECT_EQ(texte(), "Diminuer");
    survole(5, 5);
    EXPECT_FALSE(montre());
    // identactu returns to 0 once no zone is under the mouse.
    EXPECT_EQ(montooltip.identactu, 0);
}

TEST_F(Tooltips, PickerTrianglesShowTheirNumberAndALeftPressHidesTheTooltip) {
    std::int16_t x = 0, y = 0;
    ASSERT_TRUE(pointdutriangle(6, x, y));
    survole(x, y);
    ASSERT_TRUE(montre());
    EXPECT_EQ(texte(), "S\u00e9lec. chiffre 6");
    // A left press hides the tooltip and keeps it away for as long as the mouse stays over the
    // same triangle.
    WindProc(hwndmainwin, msg_lbuttondown, 0, pointparam(x, y));
    EXPECT_FALSE(montre());
    // It stays away while the mouse stays over the triangle; another zone brings a text again.
    survole(x, y);
    EXPECT_FALSE(montre());
    survole(50, 185);
    EXPECT_TRUE(montre());
    survole(x, y);
    EXPECT_EQ(texte(), "S\u00e9lec. chiffre 6");
}

TEST_F(Tooltips, AButtonClickLeavingTheWindowOrLosingTheActivationHidesIt) {
    // Unlike a press, leaving the window or losing the activation lets the same button show its
    // text again on the next hover.
    for (const unsigned message : {unsigned(msg_mouseleave), unsigned(msg_deactivate)}) {
        survole(50, 185);
        ASSERT_TRUE(montre());
        WindProc(hwndmainwin, message, 0, 0);
        EXPECT_FALSE(montre()) << message;
        // Coming back over the same button shows it again.
        survole(50, 185);
        EXPECT_TRUE(montre()) << message;
    }
    survole(50, 205);
    ASSERT_TRUE(montre());
    // A real Qt click on the widget, not a WindProc call.
    QTest::mouseClick(static_cast<QWidget *>(windowwidget(hboutinfo)), Qt::LeftButton);
    EXPECT_FALSE(montre());
    survole(52, 207);
    EXPECT_FALSE(montre()) << "not back while the mouse stays over the button";
}

TEST_F(Tooltips, ChangingTheLanguageHidesTheTooltipAndTheNextHoverUsesTheNewLanguage) {
    survole(50, 30);
    ASSERT_TRUE(montre());
    EXPECT_EQ(texte(), "Langue");
    // The first commande(35) switches globish from 0 to 1. The second one switches it back, so the
    // later tests find French.
    commande(35);
    EXPECT_EQ(globish, 1);
    EXPECT_FALSE(montre());
    // Moves out first so that the next hover enters the zone afresh.
    survole(5, 5);
    survole(50, 30);
    EXPECT_EQ(texte(), "Language");
    std::int16_t x = 0, y = 0;
    ASSERT_TRUE(pointdutriangle(6, x, y));
    survole(x, y);
    EXPECT_EQ(texte(), "Select number 6");
    commande(35);
    EXPECT_EQ(globish, 0);
}

TEST_F(Tooltips, RulesPagesShowOnlyTheirOwnButtonsTexts) {
    survole(47, 165);
    ASSERT_TRUE(montre());
    // The rules pages (mode 5) drop the tooltip, and afterwards the grid's buttons, such as the
    // one at (47, 165), give no text.
    commande(23);
    ASSERT_EQ(mode, 5);
    EXPECT_FALSE(montre());
    peint();
    survole(5, 5);
    survole(47, 165);
    EXPECT_FALSE(montre());
    survole(45, 505);
    ASSERT_TRUE(montre());
    EXPECT_EQ(texte(), "Retour \u00e0 la grille");
    commande(22);
    ASSERT_EQ(mode, 4);
    EXPECT_FALSE(montre());
    survole(5, 5);
    survole(47, 165);
    EXPECT_EQ(texte(), "Diminuer");
}

TEST_F(Tooltips, AHiddenRulesPageButtonShowsNoText) {
    commande(23);
    // On the first page the previous-page button is hidden, so hovering its place gives nothing.
    // After commande(25) and a paint, the same place shows its text.
    ASSERT_EQ(reglepage, reglepadeb);
    peint();
    ASSERT_FALSE(iswinvisible(hboutregprec));
    survole(45, 545);
    EXPECT_FALSE(montre());
    commande(25);
    peint();
    survole(5, 5);
    survole(45, 545);
    ASSERT_TRUE(montre());
    EXPECT_EQ(texte(), "Page pr\u00e9c\u00e9dente");
    // Returns to mode 4 so the suite's shared game is back on the grid.
    commande(22);
    ASSERT_EQ(mode, 4);
}
