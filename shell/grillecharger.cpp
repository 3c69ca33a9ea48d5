/*
 * Loads a grid into play: the given definition if it is not empty, else the offered grid whose
 * number is n, optionally after a yes/no question asked with the counters stopped. On a yes it
 * switches to mode 4, drops the start window and the background, loads the grid, ends any made
 * puzzle and resets the last-hexagon marks and undo list. It then restores the saved play for
 * number n and marks the layout stale. The wait cursor covers the whole call, and the chronometer
 * restarts whether or not the grid changed.
 */
#include "shell/grillecharger.h"

#include "drawing/clagripage.h"
#include "drawing/mousecursors.h"
#include "drawing/offscreenlayers.h"
#include "platform/messagebox.h"
#include "shell/builtingrids.h"
#include "shell/chronometre.h"
#include "shell/messages.h"
#include "shell/puzzlegame.h"
#include "shell/settingsfile.h"
#include "shell/shellstate.h"
#include "shell/startupwindow.h"

namespace {

// The n-th word of the offered grids' list.
gstring nomgrilleofferte(std::int16_t n) {
    gstring list(nomdegrinu);
    gstring word;
    // Pops n words from a copy of the list, so the last word popped is the n-th; if n is 0 or
    // less, the result is an empty word.
    for (std::int16_t k = 1; k <= n; ++k)
        word.depilefrom(list);
    return word;
}

} // namespace

bool grillecharger(winhandle, std::int16_t n, const char *definition, char ask) {
    sablierdeb();
    gstring grille;
    if (definition != nullptr && definition[0] != 0)
        grille.set(definition);
    else
        grille = nomgrilleofferte(n);
    bool result = true;
    if (ask) {
        chronometrer(0);
        gstring question;
        // Message 1 asks about reloading the built-in grid already in play; message 4 covers every
        // other case.
        createmsg(question, n == grillenjeu && !puzzlenjeu ? 1 : 4, vi(n).adr());
        result = winboxouinon(question.adr(), box_iconquestion);
    }
    if (result) {
        setmode(4);
        montrefendem();
        killfenetrefond();
        grilleload(grilleram[0], grille.adr());
        grillenjeu = n;
        if (puzzlenjeu) {
            puzzlenjeu = 0;
            textipuzzles();
        }
        affichronocourt();
        posiregok = 0;
        hexadernier = hexavantder = hexantepen = 0;
        gstring saved;
        grilluserfromram(saved, n);
        grilleram[0].setactudatabis(saved.adr());
        boutondefaire.clear();
    }
    ptgriactu->setmodaffi(grafficher);
    chronometrer(1);
    sablierfin();
    return result;
}
