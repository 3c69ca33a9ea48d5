/*
 * Routes the messages of every window through one procedure, marking each message with quellefen
 * set to 2 only when it is for the main window; most handlers act only in that case. Handled
 * messages return their result, and any other message goes to the platform's default procedure.
 * After a handled message, a pending grid redraw (mgridraw) becomes one repaint request unless
 * grid painting is blocked by bloquegripaint.
 */
#include "shell/windproc.h"

#include "drawing/mousecursors.h"
#include "drawing/offscreenlayers.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/chronometre.h"
#include "shell/commandguard.h"
#include "shell/hintplay.h"
#include "shell/keyboardplay.h"
#include "shell/mainpaint.h"
#include "shell/messages.h"
#include "shell/playinput.h"
#include "shell/shellstate.h"
#include "shell/tooltip.h"
#include "shell/wincommands.h"
#include "shell/windowplace.h"

namespace {

// Acts only on the creation that quicreafen marks with 2: it takes the client size and sets
// devoutok to 0, so the device has to be made again.
void creation(winhandle window) {
    if (quicreafen != 2)
        return;
    getsizefenetre(window);
    devoutok = 0;
    quicreafen = 0;
}

// Only the main window's destruction stops the chronometer's timer, frees the cursors and ends the
// message loop.
void destruction(winhandle window) {
    if (quellefen != 2)
        return;
    arretechronotimer(window);
    destrucursou();
    postquit(0);
}

void fermeture(winhandle window) {
    if (quellefen != 2)
        return;
    chronometrer(0);
    gstring texte;
    createmsg(texte, 7);
    if (winboxouinon(texte.adr(), box_iconstop | box_defbutton2)) {
        destroywin(window);
        return;
    }
    chronometrer(1);
}

// Another screen, or another pixel ratio: the layout follows the usable screen, and the layers
// and the cursor are made again at the new ratio.
void changementecran() {
    if (quellefen != 2)
        return;
    // The screen is measured again and a new placement is asked for. Setting posiregok to 0 makes
    // the layout run again before the grid is redrawn.
    mesurecran();
    aplacersurecran = true;
    posiregok = 0;
    killfenetrefond();
    fixecursouris(1);
    reaffigri();
}

void commande(winhandle window, wparam w) {
    // Only commands with a high word of zero are run, and only while buttons are permitted,
    // between boutonbloquer and boutonlaisser. Focus goes back to the main window in every case.
    if (highword(w) == 0 && boutonpermis()) {
        boutonbloquer();
        wincommande(window, lowword(w));
        boutonlaisser();
    }
    if (iswindow(hwndmainwin) && !hasfocus(hwndmainwin))
        givefocus(hwndmainwin);
}

// Handles a message; false for those left to the platform.
bool traite(winhandle window, unsigned message, wparam w, lparam l, long &result) {
    result = 0;
    switch (message) {
    case msg_create:
        creation(window);
        result = 1;
        return true;
    case msg_destroy:
        destruction(window);
        return true;
    case msg_paint:
        if (quellefen == 2)
            wpaintfenetre(window);
        result = 1;
        return true;
    case msg_close:
        fermeture(window);
        return true;
    case msg_setcursor:
        // The pointer's position is kept from every cursor message, and it feeds the level text
        // and the tooltip.
        mxdown = pointx(l);
        mydown = pointy(l);
        if (quellefen == 2) {
            preparetexteniveau(static_cast<std::int16_t>(mxdown), static_cast<std::int16_t>(mydown));
            montooltip.danszoclifen(window, static_cast<std::int16_t>(mxdown), static_cast<std::int16_t>(mydown));
        }
        result = 1;
        return true;
    case msg_command:
        montooltip.congedier();
        commande(window, w);
        return true;
    // Timer 1 drives the chronometer, and timerfinbombe ends the bomb; any other timer is ignored.
    case msg_timer:
        if (w == 1)
            chronotick();
        else if (w == timerfinbombe)
            finbombe();
        return true;
    case msg_mousemove:
        sourisbouge(l);
        return true;
    case msg_lbuttondown:
        montooltip.congedier();
        rangeindice();
        gauchebas(l);
        result = 1;
        return true;
    case msg_lbuttonup:
        gauchehaut(l);
        result = 1;
        return true;
    case msg_rbuttondown:
        rangeindice();
        mxdown = pointx(l);
        mydown = pointy(l);
        result = 1;
        return true;
    case msg_rbuttonup:
        droitehaut(l);
        return true;
    case msg_mouseleave:
    case msg_deactivate:
        montooltip.oublier();
        return true;
    case msg_keydown:
        touche(window, static_cast<unsigned>(w), static_cast<unsigned>(l));
        return true;
    case msg_displaychange:
        changementecran();
        return true;
    // The window's new place is recorded while it moves, so the next layout starts from it.
    case msg_moving:
        getwinposition(window);
        result = 1;
        return true;
    case msg_apreslapeinture:
        if (quellefen == 2)
            apreslapeinture();
        return true;
    default:
        return false;
    }
}

} // namespace

long WindProc(winhandle window, unsigned message, wparam w, lparam l) {
    // Computed again for every message, as the handlers below read it.
    quellefen = static_cast<std::int16_t>(window != nullptr && window == hwndmainwin ? 2 : 0);
    long result = 0;
    if (!traite(window, message, w, l, result))
        return defwinproc(window, message, w, l);
    // The flag is cleared even when the window is hidden, so a hidden window builds up no repaint.
    if (mgridraw && quellefen == 2 && bloquegripaint == 0) {
        mgridraw = 0;
        if (prinafficher)
            lancerunpaint(window);
    }
    return result;
}
