/*
 * Turns key presses into the actions the mouse gives. Commands are sent to the window as a
 * button's click sends them, digits go through the picker's handler, arrows move the current cell
 * and Shift with a digit toggles a mark. touche filters in a fixed order: first H for the hint in
 * play mode, then any other key puts a shown hint away. After that come the Control shortcuts,
 * then F1, the rules keys in mode 5 or the play keys in mode 4. Keyboard actions set
 * curseurclavier, so the orange outline appears only once the keyboard has been used.
 */
#include "shell/keyboardplay.h"

#include <algorithm>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "grid/keyboardmoves.h"
#include "shell/buttons.h"
#include "shell/hintplay.h"
#include "shell/playinput.h"
#include "shell/printgame.h"
#include "shell/puzzlegame.h"
#include "shell/shellstate.h"

namespace {

// A command as its button's click sends it, so the guard against commands in progress holds.
void commandeclavier(winhandle window, std::uint16_t ident) {
    sendmsg(window, msg_command, commandparam(ident, 0), 0);
}

// A key acts only on a button the player could click: one that is visible and enabled.
bool cliquable(winhandle button) {
    return iswinvisible(button) && iswinenabled(button);
}

void deplace(sensclavier sens) {
    // The neighbour in that direction, as casedanslesens finds it, becomes the current cell, and
    // the grid is redrawn with the cursor.
    casactu = casedanslesens(grilleram[0], casactu, sens);
    curseurclavier = 1;
    reaffigri();
}

void poseclavier() {
    clagripage &page = grilleram[0];
    // Nothing happens when the current position is not a cell of the grid.
    if (!page.estcase(casactu))
        return;
    curseurclavier = 1;
    // The grid is redrawn with the cursor on the cell before the cell's position is adjusted and
    // posevaleur places the selected number there.
    reaffigri();
    page.ajustepossicase();
    posevaleur();
}

void marqueclavier(std::int16_t n) {
    clagripage &page = grilleram[0];
    if (!page.estcase(casactu))
        return;
    curseurclavier = 1;
    page.swapossuser(casactu, n);
    reaffigri();
}

void toucheregles(winhandle window, unsigned key) {
    if (key == key_pageup && cliquable(hboutregprec))
        commandeclavier(window, 24);
    else if (key == key_pagedown && cliquable(hboutregsui))
        commandeclavier(window, 25);
    else if (key == key_escape && cliquable(hboutfinregle))
        commandeclavier(window, 22);
}

void touchejeu(unsigned key, bool shift) {
    // Digits 1 to 6 map to their value; for example, '3' gives n = 3. Alone, a digit selects that
    // number as the picker does; with Shift, it toggles that number as a mark in the current cell.
    if (key >= '1' && key <= '6') {
        const auto n = static_cast<std::int16_t>(key - '0');
        if (shift)
            marqueclavier(n);
        else
            cliquechiffre('T', n);
        return;
    }
    switch (key) {
    // 0, Delete and Backspace all select the empty number, as the picker's zero does.
    case '0':
    case key_delete:
    case key_backspace:
        cliquechiffre('T', 0);
        break;
    case key_left: deplace(sensclavier::gauche); break;
    case key_right: deplace(sensclavier::droite); break;
    case key_up: deplace(sensclavier::haut); break;
    case key_down: deplace(sensclavier::bas); break;
    case key_space:
    case key_enter: poseclavier(); break;
    default: break;
    }
}

} // namespace

void touche(winhandle window, unsigned key, unsigned modifiers) {
    const bool shift = (modifiers & mod_shift) != 0;
    // H asks for the hint, and again plays it; any other key, Escape among them, puts it away.
    if (mode == 4 && key == 'H' && (modifiers & mod_control) == 0) {
        commandeclavier(window, identindice);
        return;
    }
    // Only key_none leaves a shown hint in place.
    if (key != key_none)
        rangeindice();
    // Every Control combination returns here, matched or not, so a Control+digit never reaches
    // play.
    if ((modifiers & mod_control) != 0) {
        if (key == 'Q')
            commandeclavier(window, 21);
        else if (mode == 4 && key == 'N')
            commandeclavier(window, commandenouvelle);
        else if (mode == 4 && key == 'L')
            commandeclavier(window, commandepuzzles);
        else if (mode == 4 && key == 'P')
            commandeclavier(window, commandeimprimer);
        else if (mode == 4 && key == 'Z' && !shift)
            commandeclavier(window, 8);
        else if (mode == 4 && (key == 'Y' || (key == 'Z' && shift)))
            commandeclavier(window, 9);
        return;
    }
    // F1 sends command 23 everywhere but mode 5; in mode 5 it goes to toucheregles, which ignores
    // it.
    if (key == key_f1 && mode != 5)
        commandeclavier(window, 23);
    else if (mode == 5)
        toucheregles(window, key);
    else if (mode == 4)
        touchejeu(key, shift);
}

void dessinecurseurclavier() {
    clagripage &page = grilleram[0];
    // Drawn only after keyboard use, in play mode, and on a real cell.
    if (!curseurclavier || mode != 4 || !page.estcase(casactu))
        return;
    pointpix points[5];
    page.givecasepoints(casactu, points);
    dcpoint corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k] = {static_cast<std::int16_t>(points[k].x), static_cast<std::int16_t>(points[k].y)};
    pdevactu->transpabrosse();
    // The pen width follows the cell size with a floor of 3 pixels; for example, a 60-pixel cell
    // gives 60/12 = 5.
    pdevactu->setgeocrayonpix(static_cast<std::int16_t>(std::max(3, page.taillecase / 12)), rgb(255, 128, 0));
    pdevactu->devepolygopix(0, 0, corners, 4);
}
