/*
 * Creates the button column's controls once, row by row from the top, by advancing ysuibou, and
 * registers a tooltip zone for each. The handles stay in globals for the rest of the shell.
 * showwinboutons and boutaffiches act on controls that createwinboutons has made, and
 * placeboutonsregles moves the three rules buttons it created. boutaffiches remembers the last
 * mode and page so that it redoes enabling and showing only when they change; undo and redo it
 * sets on every call.
 */
#include "shell/buttons.h"

#include "platform/controls.h"
#include "platform/window.h"
#include "shell/buttoncolumn.h"
#include "shell/chronometre.h"
#include "shell/hintplay.h"
#include "shell/numberpicker.h"
#include "shell/printgame.h"
#include "shell/puzzlegame.h"
#include "shell/rulesfit.h"
#include "shell/rulespages.h"
#include "shell/shellstate.h"
#include "shell/tooltip.h"

winhandle hbtrosbif = nullptr;
winhandle hbtgriun = nullptr;
winhandle hbtgrideux = nullptr;
winhandle hbtgritrois = nullptr;
winhandle hbtgriquat = nullptr;
winhandle hbtgricinq = nullptr;
winhandle hboutpetit = nullptr;
winhandle hboutgros = nullptr;
winhandle hboutregle = nullptr;
winhandle hboutinfo = nullptr;
winhandle hboutindice = nullptr;
winhandle hbtlicolo = nullptr;
winhandle hbtdefaire = nullptr;
winhandle hbtfaire = nullptr;
winhandle hbtnuzero = nullptr;
winhandle hboutrefixe = nullptr;
winhandle hboutsave = nullptr;
winhandle hboutquit = nullptr;
winhandle hboutnouvelle = nullptr;
winhandle hboutpuzzles = nullptr;
winhandle hboutimprimer = nullptr;
winhandle hboutregprec = nullptr;
winhandle hboutregsui = nullptr;
winhandle hboutfinregle = nullptr;

namespace {

// The parent of every control creabouton makes; createwinboutons sets it before making any.
winhandle fenetre = nullptr;

// The rules pages' buttons at their places on the laid-out page.
class boutonregle {
  public:
    winhandle *handle;
    std::uint16_t ident;
    const char *caption;
    std::int16_t x;
    std::int16_t y;
};
// Positions on the laid-out rules page: the buttons are first made at these raw values, and
// placeboutonsregles maps them through reglevue.
const boutonregle boutonsregles[] = {
    {&hboutregprec, 24, "<", 30, 530},
    {&hboutregsui, 25, ">", 730, 530},
    {&hboutfinregle, 22, "R", 30, 490},
};
constexpr std::int16_t coteboutonregle = 30;

// Every button registers its tooltip zone; the controls start hidden until the column is shown.
winhandle creabouton(std::uint16_t ident, const char *caption, std::int16_t x, std::int16_t y, std::int16_t width,
                     std::int16_t height) {
    const winhandle bouton = createbutton(fenetre, ident, caption, x, y, width, height, 0);
    // The zone spans the control's box: at x 30, y 20, 50 by 20 it is 30..80 across and 20..40
    // down.
    montooltip.addboutcoo(static_cast<std::int16_t>(ident), x, static_cast<std::int16_t>(x + width), y,
                          static_cast<std::int16_t>(y + height), bouton);
    return bouton;
}

// Places the control on the current row, ysuibou, with the row height yhgtbou; only ligne moves
// down to the next row.
winhandle bouton(std::uint16_t ident, const char *caption, std::int16_t x, std::int16_t width) {
    return creabouton(ident, caption, x, ysuibou, width, yhgtbou);
}

void ligne() {
    ysuibou = static_cast<std::int16_t>(ysuibou + yhgtbou);
}

// The play controls: everything of the column but the rules pages' own buttons.
winhandle *const controlesjeu[] = {&hbtrosbif, &hbtgriun,   &hbtgrideux, &hbtgritrois, &hbtgriquat,
                                   &hbtgricinq, &hboutpetit, &hboutgros,  &hboutregle,  &hboutinfo, &hboutindice,
                                   &hbtlicolo, &hbtdefaire, &hbtfaire,   &hbtnuzero,   &hboutrefixe,
                                   &hboutsave, &hboutquit,  &hbtchrono, &hboutnouvelle, &hboutpuzzles,
                                   &hboutimprimer};

} // namespace

void placeboutonsregles() {
    for (const boutonregle &b : boutonsregles) {
        const std::int16_t x = reglevue(b.x);
        const std::int16_t y = reglevue(b.y);
        // pos_nosize moves the button without changing its size, and the tooltip zone follows it
        // to the same place.
        setwinpos(*b.handle, x, y, 0, 0, pos_nosize);
        montooltip.deplacezone(*b.handle, x, y);
    }
}

void createwinboutons(winhandle window, bool show) {
    // hboutquit is made late in the layout, so a non-null one means the column already exists;
    // nothing is made before bonpourcreaboutons is set.
    if (!bonpourcreaboutons || hboutquit != nullptr)
        return;
    fenetre = window;
    // Controls are centred on x 55: the 50-wide FR/EN button spans 30..80.
    xboutaxe = 55;
    ysuibou = ytopbou;
    // The painted texts sit 4 (version, level) and 8 (selected number) pixels higher than the
    // row gaps they belong to, so that the controls below them leave their ink whole.
    versy = static_cast<std::int16_t>(ysuibou - 14);
    hbtrosbif = bouton(35, "FR/EN", static_cast<std::int16_t>(xboutaxe - 25), 50);
    ligne();
    // With a single grid there are no grid buttons, and gr1y keeps its last value.
    if (grinombre > 1) {
        gr1y = ysuibou;
        const std::int16_t x = static_cast<std::int16_t>(xboutaxe - 15);
        winhandle *grilles[] = {&hbtgriun, &hbtgrideux, &hbtgritrois, &hbtgriquat, &hbtgricinq};
        const std::uint16_t idents[] = {33, 30, 32, 31, 29};
        const char *captions[] = {"Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
        for (int k = 0; k < 5; ++k) {
            *grilles[k] = bouton(idents[k], captions[k], x, 30);
            ligne();
        }
    }
    // gr6y lies 6 below the row after the grids, and the 20-pixel gap holds the level, whose
    // tooltip zone runs from gr6y-4 to gr6y+13.
    gr6y = static_cast<std::int16_t>(ysuibou + 6);
    ysuibou = static_cast<std::int16_t>(ysuibou + 20);
    tabou = 15;
    // Minus and plus sit side by side, 15 wide each: 40..55 and 55..70.
    hboutpetit = bouton(20, "-", static_cast<std::int16_t>(xboutaxe - 15), tabou);
    hboutgros = bouton(10, "+", xboutaxe, tabou);
    ligne();
    hboutregle = bouton(23, "?", static_cast<std::int16_t>(xboutaxe - 10), 20);
    // Printing beside the rules, in the column's room on their right, as H beside I.
    hboutimprimer = bouton(commandeimprimer, "P", static_cast<std::int16_t>(xboutaxe + 10), tabou);
    ligne();
    hboutinfo = bouton(12, "I", static_cast<std::int16_t>(xboutaxe - 10), 20);
    // The hint beside I, in the column's room on its right: no control above or below moves.
    hboutindice = bouton(identindice, "H", static_cast<std::int16_t>(xboutaxe + 10), tabou);
    ligne();
    ysuibou = static_cast<std::int16_t>(ysuibou + 5);
    // The static sits 5 below the row and is 5 shorter than a row, and the row then advances by
    // yhgtbou+5, so by 25 with the default height.
    hbtlicolo = createstatic(window, 27, "", static_cast<std::int16_t>(xboutaxe - 25),
                             static_cast<std::int16_t>(ysuibou + 5), 50, static_cast<std::int16_t>(yhgtbou - 5),
                             ctl_centred);
    setguifont(hbtlicolo);
    ysuibou = static_cast<std::int16_t>(ysuibou + yhgtbou + 5);
    hbtdefaire = bouton(8, "<", static_cast<std::int16_t>(xboutaxe - 15), 15);
    hbtfaire = bouton(9, ">", xboutaxe, 15);
    ligne();
    bt3y = static_cast<std::int16_t>(ysuibou + 4);
    ysuibou = static_cast<std::int16_t>(ysuibou + 20);
    calcuboutri();
    // Room for two rows of boutrihaut height is kept from boutritop; no control is made in it
    // here.
    boutritop = ysuibou;
    ysuibou = static_cast<std::int16_t>(ysuibou + 2 * boutrihaut);
    hbtnuzero = bouton(13, "0", static_cast<std::int16_t>(xboutaxe - 15), 30);
    ligne();
    ysuibou = static_cast<std::int16_t>(ysuibou + 5);
    // Without the counter the column is yhgtbou-5 shorter below the 0 button.
    if (avechrono) {
        creechronostatic(window, static_cast<std::int16_t>(xboutaxe - 25), ysuibou, 50,
                         static_cast<std::int16_t>(yhgtbou - 5));
        ysuibou = static_cast<std::int16_t>(ysuibou + yhgtbou - 5);
    }
    ysuibou = static_cast<std::int16_t>(ysuibou + 5);
    hboutrefixe = bouton(26, "F", static_cast<std::int16_t>(xboutaxe - 10), 20);
    // Made puzzles in the free space right of F and S, so that the column keeps its height: a new
    // one, the kept ones.
    hboutnouvelle = bouton(commandenouvelle, "N", static_cast<std::int16_t>(xboutaxe + 10), tabou);
    ligne();
    hboutsave = bouton(28, "S", static_cast<std::int16_t>(xboutaxe - 10), 20);
    hboutpuzzles = bouton(commandepuzzles, "L", static_cast<std::int16_t>(xboutaxe + 10), tabou);
    ligne();
    ysuibou = static_cast<std::int16_t>(ysuibou + 10);
    hboutquit = bouton(21, "X", static_cast<std::int16_t>(xboutaxe - 10), 20);
    ligne();
    // Made after the column, these use their raw page positions until placeboutonsregles moves
    // them.
    for (const boutonregle &b : boutonsregles)
        *b.handle = creabouton(b.ident, b.caption, b.x, b.y, coteboutonregle, coteboutonregle);
    // The level shown has a tooltip zone too, after every button's.
    zoneniveau(static_cast<std::int16_t>(xboutaxe - 25), static_cast<std::int16_t>(gr6y - 4),
               static_cast<std::int16_t>(xboutaxe + 25), static_cast<std::int16_t>(gr6y + 13));
    // Until prinafficher is set the controls stay hidden and their state unset.
    if (prinafficher) {
        showwinboutons(show);
        boutaffiches();
    }
}

void showwinboutons(bool show) {
    for (winhandle *control : controlesjeu)
        showwin(*control, show);
    // Only boutaffiches shows these again, outside the modes where saufreg holds.
    for (winhandle control : {hboutregprec, hboutregsui, hboutfinregle})
        showwin(control, false);
}

void boutaffiches() {
    // The first call always refreshes; later calls compare with the state of the previous one.
    static bool premier = true;
    static bool saufregavant = false;
    static bool sijouavant = false;
    static std::int16_t pageavant = 0;
    const bool saufreg = mode != 5;
    const bool sijou = mode == 4;
    // A refresh also runs when raffiboutons was already set elsewhere; it is cleared once used.
    if (premier || saufreg != saufregavant || sijou != sijouavant || reglepage != pageavant)
        raffiboutons = 1;
    premier = false;
    saufregavant = saufreg;
    sijouavant = sijou;
    pageavant = reglepage;
    if (raffiboutons) {
        raffiboutons = 0;
        for (winhandle control : {hbtchrono, hbtlicolo, hbtrosbif, hbtgriun, hbtgrideux, hbtgritrois, hbtgriquat,
                                  hbtgricinq})
            enablewin(control, saufreg);
        enablewin(hboutregle, true);
        enablewin(hboutfinregle, true);
        // Plus only while the cell size is below tacasemax, minus only while it is above
        // tacasemin.
        enablewin(hboutgros, saufreg && taillechoisie < tacasemax);
        enablewin(hboutpetit, saufreg && taillechoisie > tacasemin);
        for (winhandle control :
             {hbtnuzero, hboutinfo, hboutindice, hboutrefixe, hboutsave, hboutnouvelle, hboutpuzzles, hboutimprimer})
            enablewin(control, sijou);
        // Next only before the last page, previous only after the first.
        showwin(hboutregsui, !saufreg && reglepage < reglepafin);
        showwin(hboutregprec, !saufreg && reglepage > reglepadeb);
        showwin(hboutfinregle, !saufreg);
    }
    // Undo and redo follow the history on every call, since a move can change it without any
    // refresh.
    enablewin(hbtdefaire, boutondefaire.peutreculer() && sijou);
    enablewin(hbtfaire, boutondefaire.peutavancer() && sijou);
}
