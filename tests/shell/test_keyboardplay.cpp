/*
 * Checks that key events sent to the main window's client widget place and erase numbers, move the
 * cursor, toggle marks, turn the rules pages and ask before quitting. Each test opens the grid
 * "tikokeys", records beeps and has every message box answered No, and TearDown removes the hook
 * and stops recording. The touche helper sends one key and then repaints. The casevide helper
 * finds a cell that can be filled both rightly and wrongly. The tests then read the globals that
 * the key handling writes, such as casactu, nombractu, mode and reglepage.
 */
#include <gtest/gtest.h>

#include "grid/keyboardmoves.h"
#include "platform/beep.h"
#include "platform/messagebox.h"
#include "shell/rulespages.h"
#include "tests/shell/gamedriver.h"

#include <QKeyEvent>

// The keyboard drives the game through real key events on the window, as a player's keys do.

namespace {

class KeyboardPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(jeuaffiche("tikokeys"));
        paintnow(hwndmainwin);
        beeprecorder().recording = true;
        // Tones and calls are cleared here so the exact counts asserted in the tests start at
        // zero.
        beeprecorder().tones.clear();
        messageboxhook().answer = [](const boxcall &) { return short{answer_no}; };
        messageboxhook().calls.clear();
    }
    void TearDown() override {
        messageboxhook().answer = nullptr;
        beeprecorder().recording = false;
    }
};

void touche(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(clientwidget(hwndmainwin), static_cast<Qt::Key>(key), modifiers);
    // The buttons' states follow each paint, as they do between a player's keys.
    paintnow(hwndmainwin);
}

// An empty, unfixed cell with a number it allows and one it refuses.
std::int16_t casevide(std::int16_t &allowed, std::int16_t &refused) {
    clagripage &page = grilleram[0];
    page.ajustepossicase();
    for (std::int16_t c = 1; c <= page.nbcases; ++c) {
        if (page.getcaseval(c) != 0)
            continue;
        // Reset for each cell, so values found in a rejected cell never carry over to the one
        // returned.
        allowed = refused = 0;
        // The last value of each kind wins. For example, if only 2 and 5 are allowed, allowed ends
        // as 5 and refused as 6.
        for (std::int16_t v = 1; v <= 6; ++v)
            (page.isautorisee(c, v) ? allowed : refused) = v;
        if (allowed > 0 && refused > 0)
            return c;
    }
    return 0;
}

} // namespace

TEST_F(KeyboardPlay, ANumberKeyThenSpacePlacesAtTheCursorAndTheUndoKeysWork) {
    std::int16_t allowed = 0, refused = 0;
    const std::int16_t cell = casevide(allowed, refused);
    ASSERT_GT(cell, 0);
    casactu = cell;
    // The refused digit becomes the selected number, but Space must leave the cell empty and beep
    // twice.
    touche(Qt::Key_0 + refused);
    EXPECT_EQ(nombractu, refused);
    touche(Qt::Key_Space);
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0);
    ASSERT_EQ(beeprecorder().tones.size(), 2u) << "refused as a click is";
    EXPECT_EQ(beeprecorder().tones[0].frequency, 800);

    // A keypad digit and Return place the number just as a top-row digit and Space do.
    touche(Qt::Key_0 + allowed, Qt::KeypadModifier);
    touche(Qt::Key_Return);
    EXPECT_EQ(grilleram[0].getcaseval(cell), allowed);
    EXPECT_EQ(curseurclavier, 1);
    touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0);
    touche(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(grilleram[0].getcaseval(cell), allowed);
    touche(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z works as redo and brings back the value that the Ctrl+Z before it took out.
    touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grilleram[0].getcaseval(cell), allowed);
    touche(Qt::Key_Delete);
    EXPECT_EQ(nombractu, 0);
    touche(Qt::Key_Enter);
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0) << "the eraser takes it out";
    touche(Qt::Key_Z, Qt::ControlModifier);
    touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grilleram[0].getcaseval(cell), 0);
    EXPECT_EQ(beeprecorder().tones.back().frequency, 200) << "nothing left to undo";
}

TEST_F(KeyboardPlay, ArrowsMoveTheCursorShiftDigitsToggleMarksEraserKeys) {
    clagripage &page = grilleram[0];
    casactu = 1;
    touche(Qt::Key_Right);
    EXPECT_EQ(casactu, casedanslesens(page, 1, sensclavier::droite));
    const std::int16_t depuis = casactu;
    touche(Qt::Key_Down);
    EXPECT_EQ(casactu, casedanslesens(page, depuis, sensclavier::bas));

    // Shift with a digit flips that digit's bit in the player's marks, so toggling twice restores
    // the start value.
    const std::int16_t avant = page.tabcases[static_cast<std::size_t>(casactu)].possuser;
    touche(Qt::Key_2, Qt::ShiftModifier);
    EXPECT_EQ(page.tabcases[static_cast<std::size_t>(casactu)].possuser, avant ^ 2);
    touche(Qt::Key_At, Qt::ShiftModifier); // what Shift+2 gives on a US keyboard
    EXPECT_EQ(page.tabcases[static_cast<std::size_t>(casactu)].possuser, avant);

    for (const int key : {int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_0)}) {
        // nombractu is set to 4 before each key, so a key that did nothing would fail the check.
        nombractu = 4;
        touche(key);
        EXPECT_EQ(nombractu, 0) << key;
    }
    touche(Qt::Key_7);
    touche(Qt::Key_Q);
    EXPECT_EQ(nombractu, 0) << "no meaning, no change";
}

TEST_F(KeyboardPlay, RulesPagesKeysAndQuitAsksFirst) {
    touche(Qt::Key_F1);
    ASSERT_EQ(mode, 5);
    // While the rules are shown, a digit must not select a number, and paging stops at the first
    // page.
    touche(Qt::Key_3);
    EXPECT_NE(nombractu, 3) << "numbers are for the grid";
    const std::int16_t premiere = reglepage;
    touche(Qt::Key_PageUp);
    EXPECT_EQ(reglepage, premiere) << "no page before the first";
    touche(Qt::Key_PageDown);
    EXPECT_EQ(reglepage, premiere + 1);
    touche(Qt::Key_PageUp);
    EXPECT_EQ(reglepage, premiere);
    touche(Qt::Key_Escape);
    EXPECT_EQ(mode, 4);

    // Ctrl+Q raises exactly one question, and the No set in SetUp keeps the window open.
    touche(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(messageboxhook().calls.size(), 1u) << "the quit question";
    EXPECT_TRUE(iswindow(hwndmainwin)) << "answered no";
}
