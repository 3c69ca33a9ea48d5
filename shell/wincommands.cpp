/*
 * Carries out a window command chosen by its identifier. Every command except the hint first puts
 * the hint away through rangeindice. The small handlers in the unnamed namespace wrap each dialog
 * in chronometrer(0) and chronometrer(1), and they switch between play and the rules pages.
 * Identifiers 13 to 19 and the five grid buttons are handled after the switch.
 */
#include "shell/wincommands.h"

#include <algorithm>

#include "drawing/clagripage.h"
#include "drawing/offscreenlayers.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/buttons.h"
#include "shell/chronometre.h"
#include "shell/grillecharger.h"
#include "shell/hintplay.h"
#include "shell/gridshift.h"
#include "shell/messages.h"
#include "shell/playinput.h"
#include "shell/printgame.h"
#include "shell/puzzlegame.h"
#include "shell/rulesparking.h"
#include "shell/rulespages.h"
#include "shell/settingsfile.h"
#include "shell/shellstate.h"
#include "shell/tooltiptexts.h"
#include "shell/undoredo.h"
#include "shell/windowplace.h"

namespace {

// The chosen and the wished size both change. The grid is redrawn, the buttons are flagged for
// redrawing, the background window is dropped, and the current display mode is applied again.
void changetaille(std::int16_t size) {
    taillechoisie = size;
    taillesouhaitee = size;
    reaffigri();
    raffiboutons = 1;
    settailleprin(taillechoisie);
    killfenetrefond();
    ptgriactu->setmodaffi(ptgriactu->modeaffi);
}

void retourfixes() {
    chronometrer(0);
    gstring texte;
    createmsg(texte, 8);
    // The second button is the default. Only a yes resets the grid to its fixed cells, clears the
    // history and clears the chronometer's stake when there is one.
    if (winboxouinon(texte.adr(), box_iconexclamation | box_defbutton2)) {
        grilleram[0].retourafixe();
        reaffigri();
        boutondefaire.clear();
        if (durelapsed *enjeu = chronoenjeu())
            enjeu->clear();
    }
    chronometrer(1);
}

void sauvegarde() {
    chronometrer(0);
    gstring texte;
    createmsg(texte, 9);
    // The box always shows first. Nothing is saved unless the answer is yes and grillenjeu is
    // above 0.
    if (winboxouinon(texte.adr(), box_iconquestion) && grillenjeu > 0) {
        if (puzzlenjeu) {
            sauvepuzzle();
        } else {
            gstring data;
            grilleram[0].getactudata(3, data);
            memogrilluser(grillenjeu, data.adr());
        }
        ecriparamusernew();
    }
    chronometrer(1);
}

// Pages 1 to 5 go on with OK and end with Cancel; the last page ends the sequence.
void pagesinfo() {
    chronometrer(0);
    const std::int16_t messages[] = {6, 12, 11, 3, 10, 2};
    for (int page = 0; page < 6; ++page) {
        gstring texte;
        // Each page's message gets the grid's name and its number of cells.
        createmsg(texte, messages[page], grilleram[0].nom.adr(), vi(grilleram[0].nbcases).adr());
        if (page == 5)
            winvalider(texte.adr(), box_iconinformation);
        else if (!winboxokcancel(texte.adr(), box_iconinformation))
            break;
    }
    chronometrer(1);
}

void changelangue() {
    // globish swaps between 0 and 1, and the tooltip texts are reloaded in the new language.
    globish = static_cast<char>(1 - globish);
    textipenvoi();
    chronometrer(0);
    winvalider(globish ? "English" : "Fran\xE7" "ais", box_iconinformation);
    chronometrer(1);
}

// Grid buttons Gr1 to Gr5 carry identifiers 33, 30, 32, 31, 29.
std::int16_t grilledubouton(std::uint16_t ident) {
    switch (ident) {
    case 33: return 1;
    case 30: return 2;
    case 32: return 3;
    case 31: return 4;
    case 29: return 5;
    default: return 0;
    }
}

void ouvreregles(winhandle window) {
    contraffi = 0;
    garerjeu();
    reglepage = reglepadeb;
    // Mode 5 is set before textipenvoi, which reads the mode to load the rules-page button texts.
    setmode(5);
    flechokdroite = flechokgauche = flechokhaut = flechokbas = 0;
    textipenvoi();
    showwinboutons(false);
    fenetraffiregle(window);
    reaffigri();
}

void quitteregles(winhandle window) {
    lacherpagereg();
    if (grillenjeu >= 1) {
        // A puzzle is reloaded by rechargepuzzle and a stored grid by grillecharger; mgridraw
        // becomes 1 on success.
        mgridraw = (puzzlenjeu ? rechargepuzzle() : grillecharger(window, grillenjeu, "", 0)) ? 1 : 0;
        reprendrejeu();
        // textipenvoi runs after reprendrejeu, so it reads whatever mode is then in force.
        textipenvoi();
        showwinboutons(true);
    } else {
        reprendrejeu();
        textipenvoi();
    }
    reaffigri();
}

} // namespace

void wincommande(winhandle window, std::uint16_t ident) {
    // The hint command is the only one that skips rangeindice.
    if (ident == identindice) {
        demandeindice(window);
        return;
    }
    rangeindice();
    switch (ident) {
    case 2:
    case 3:
    case 4:
    case 5:
        decalagribouton(static_cast<std::int16_t>(ident));
        return;
    case 8:
    case 9:
        // Identifier 8 undoes (0) and 9 redoes (1).
        refaitaction(static_cast<std::int16_t>(ident - 8));
        reaffigri();
        return;
    case 10:
        // A step of 10, capped at tacasemax; identifier 20 goes down, floored at tacasemin.
        changetaille(std::min<std::int16_t>(static_cast<std::int16_t>(taillechoisie + 10), tacasemax));
        return;
    case 20:
        changetaille(std::max<std::int16_t>(static_cast<std::int16_t>(taillechoisie - 10), tacasemin));
        return;
    case 21:
        // Closing is sent as a message, so it goes through the window's own close handling.
        sendmsg(window, msg_close, 0, 0);
        return;
    case 26:
        retourfixes();
        return;
    case 28:
        sauvegarde();
        return;
    case 35:
        changelangue();
        return;
    case 12:
        pagesinfo();
        return;
    case 22:
        // Only the rules pages have a grid to return to; elsewhere a reload would drop the play.
        if (mode == 5)
            quitteregles(window);
        return;
    case 23:
        ouvreregles(window);
        return;
    case commandenouvelle:
        // New grid, puzzle list and printing act only in mode 4.
        if (mode == 4)
            nouvellegrille();
        return;
    case commandepuzzles:
        if (mode == 4)
            listepuzzles();
        return;
    case commandeimprimer:
        if (mode == 4)
            imprimegrille();
        return;
    case 24:
        pagereglepreced();
        return;
    case 25:
        pagereglesuivante();
        return;
    default:
        break;
    }
    if (ident >= 13 && ident <= 19) {
        // Identifiers 13 to 19 give nombreclic 0 to 6.
        nombreclic(static_cast<std::int16_t>(ident - 13));
        return;
    }
    const std::int16_t n = grilledubouton(ident);
    // Only the five grid buttons give a nonzero n; any other identifier does nothing.
    if (n > 0)
        mgridraw = grillecharger(window, n, "", 1) ? 1 : 0;
}
