/*
 * Turns mouse events on the main window into play on grilleram[0]. A move updates the cell label
 * and the hover state, a left press stores its point, and the left release acts on an arrow, a
 * cell, a lattice point or the number picker. Points go from client pixels to the window device's
 * frame through fenecrout. The chosen number is kept in nombractu, and posevaleur applies it to
 * casactu. gauchehaut relies on gauchebas having stored the press point first. An erasure keeps a
 * burst cursor until the timer calls finbombe.
 */
#include "shell/playinput.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "drawing/mousecursors.h"
#include "foundation/textfold.h"
#include "platform/beep.h"
#include "platform/window.h"
#include "shell/buttons.h"
#include "shell/gridshift.h"
#include "shell/numberpicker.h"
#include "shell/shellstate.h"
#include "shell/undoredo.h"

namespace {

void refus() {
    // Two short rising tones mean a refusal.
    Beep(800, 5);
    Beep(1200, 5);
}

// The tones play on their own; the burst cursor stays as long as they last.
void effacement() {
    // sourefface is set before the cursor is refreshed and cleared in finbombe before the next
    // refresh, so the cursor follows its value.
    sourefface = 1;
    fixecursouris(1);
    Beep(250, 80);
    Beep(200, 80);
    Beep(150, 80);
    // The timer runs as long as the three 80 ms tones, that is three times audiblelength(80).
    settimer(hwndmainwin, timerfinbombe, 3 * audiblelength(80));
}

} // namespace

void finbombe() {
    // The timer is killed first, so each erasure ends only once.
    killtimer(hwndmainwin, timerfinbombe);
    sourefface = 0;
    fixecursouris(1);
}

namespace {

// Client pixels to the window device's coordinates, y growing upward.
void versdevice(std::int32_t x, std::int32_t y, std::int16_t &dx, std::int16_t &dy) {
    dx = static_cast<std::int16_t>(x - fenecrout.localx);
    // The y axis is flipped: with localy 300, a client y of 100 gives dy 200.
    dy = static_cast<std::int16_t>(fenecrout.localy - y);
}

std::int16_t logique(std::int16_t v) {
    // The division truncates toward zero: at zoom 2, a device value of 25 gives 12.
    return static_cast<std::int16_t>(static_cast<float>(v) / fenecrout.zoom);
}

// A click on a lattice point: the newest marker again clears all three, another point becomes
// the newest.
void marquepoint(std::int16_t point) {
    // The three markers form a history. After clicks on points 7 and then 9, hexadernier is 9 and
    // hexavantder is 7. Clicking 9 again clears all three.
    if (point == hexadernier) {
        hexadernier = hexavantder = hexantepen = 0;
    } else {
        hexantepen = hexavantder;
        hexavantder = hexadernier;
        hexadernier = point;
    }
    reaffigri();
}

// The cell label shows the line and column of the cell under the mouse, updated only on change.
void affichelicolo(std::int16_t cell) {
    // This is static, so the last label is remembered between calls.
    static gstring gruplico;
    gstring texte;
    // With no cell under the mouse, texte stays empty and the label is cleared, once.
    if (cell > 0)
        grilleram[0].ecricalignouv(texte, 1, cell, " ");
    if (foldequal(texte.adr(), gruplico.adr()))
        return;
    gruplico = texte;
    setwintext(hbtlicolo, texte.adr());
}

bool dansfleche(std::int16_t k) {
    const winrect &r = posifleche[k];
    // The bounds are inclusive on all four sides.
    return mxup >= r.left && mxup <= r.right && myup >= r.top && myup <= r.bottom;
}

// The arrows offered under the release point; several may fire when their rectangles overlap.
bool cliquefleches() {
    bool fait = false;
    const char offertes[4] = {flechokdroite, flechokgauche, flechokhaut, flechokbas};
    // The codes passed to decalagribouton are: right 3, left 2, up 4, down 5.
    const std::int16_t codes[4] = {3, 2, 4, 5};
    for (std::int16_t k = 0; k < 4; ++k) {
        if (offertes[k] && dansfleche(k)) {
            decalagribouton(codes[k]);
            fait = true;
        }
    }
    return fait;
}

} // namespace

void nombreclic(std::int16_t n) {
    nombractu = n;
    reaffigri();
    gestafficontraintes(n);
    fixecursouris(0);
}

void cliquechiffre(char origin, std::int16_t n) {
    // Numbers outside 0 to 6 are ignored. Any origin other than 'F' or 'T' only stores the number,
    // with no redraw.
    if (n < 0 || n > 6)
        return;
    nombractu = n;
    if (origin == 'F' || origin == 'T')
        nombreclic(n);
}

void gestafficontraintes(std::int16_t n) {
    const char avant = contraffi;
    // This counts consecutive choices of 6, capped at 6, and the sixth one shows the constraints.
    // Any other number resets the count and hides them. A redraw follows only when contraffi
    // changes.
    if (n == 6) {
        contranombre = static_cast<std::int8_t>(std::min(contranombre + 1, 6));
        if (contranombre == 6)
            contraffi = 1;
    } else {
        contranombre = 0;
        contraffi = 0;
    }
    if (contraffi != avant)
        reaffigri();
}

void posevaleur() {
    clagripage &page = grilleram[0];
    const std::int16_t c = casactu;
    const std::int16_t n = nombractu;
    const std::int16_t v = page.getcaseval(c);
    // The cell is empty. The number is set only if the cell allows it, and a completed grid then
    // raises bravo.
    if (v <= 0) {
        if (page.isautorisee(c, n)) {
            page.setcaseval(c, n);
            memorisaction(1, n, c);
            if (page.cestfini()) {
                bravo = 1;
                reaffigri();
            }
        } else if (n == 0 && page.yadespossusers()) {
            page.razpuser(c);
            Beep(200, 50);
            reaffigri();
        } else {
            refus();
        }
        return;
    }
    // Clicking a fixed cell picks up its value as the current number instead of changing the cell.
    if (page.casestfixe(c)) {
        nombractu = v;
        cliquechiffre('F', v);
    } else if (v == n) {
        page.setcaseval(c, 0);
        memorisaction(0, v, c);
        effacement();
    } else if (n == 0) {
        page.setcaseval(c, 0);
        page.defixercase(c);
        memorisaction(0, v, c);
        effacement();
    } else {
        refus();
    }
}

void sourisbouge(lparam point) {
    fixecursouris(1);
    // In mode 5 the cursor is still refreshed, but nothing else happens.
    if (mode == 5)
        return;
    mxdown = pointx(point);
    mydown = pointy(point);
    versdevice(mxdown, mydown, screenmovex, screenmovey);
    clagripage &page = grilleram[0];
    const std::int16_t cell = page.caseproche(screenmovex, screenmovey);
    affichelicolo(cell);
    // souronhexa is set only when no cell is near and a hexa part is.
    souronhexa = static_cast<char>(cell <= 0 && page.hexapartproche(screenmovex, screenmovey) > 0);
}

void gauchebas(lparam point) {
    mxdown = pointx(point);
    mydown = pointy(point);
    versdevice(mxdown, mydown, screendownx, screendowny);
    logicdownx = logique(screendownx);
    logicdowny = logique(screendowny);
}

void gauchehaut(lparam point) {
    mxup = pointx(point);
    myup = pointy(point);
    versdevice(mxup, myup, screenupx, screenupy);
    logicupx = logique(screenupx);
    logicupy = logique(screenupy);
    // The arrows take precedence over everything else. Outside mode 4, only the release point is
    // stored.
    if (cliquefleches() || mode != 4)
        return;
    clagripage &page = grilleram[0];
    // The cell and the point are looked up at the press, not at the release.
    const std::int16_t cell = page.caseproche(screendownx, screendowny);
    const std::int16_t lattice = page.pointproche(screendownx, screendowny);
    if (cell > 0) {
        casactu = cell;
        reaffigri();
        page.ajustepossicase();
        posevaleur();
    } else if (lattice > 0) {
        // This is the Manhattan distance between press and release. Above 24 the grid is dragged,
        // at 5 or less the point is marked, and from 6 to 24 nothing happens: for example, a move
        // of 10 across and 8 down gives 18.
        const int d = std::abs(screendownx - screenupx) + std::abs(screendowny - screenupy);
        if (d > 24)
            decalagrisouris(static_cast<std::int16_t>(screenupx - screendownx),
                            static_cast<std::int16_t>(screenupy - screendowny));
        else if (d <= 5)
            marquepoint(lattice);
    } else {
        // The picker is looked up in client pixels, not device coordinates.
        const std::int16_t n = boutriproche(static_cast<std::int16_t>(mxup), static_cast<std::int16_t>(myup));
        if (n >= 1 && n <= 6)
            cliquechiffre('T', n);
    }
}

void droitehaut(lparam point) {
    mxup = pointx(point);
    myup = pointy(point);
    // The stored press point is converted here, not the release point.
    versdevice(mxdown, mydown, screendownx, screendowny);
    if (mode != 4)
        return;
    clagripage &page = grilleram[0];
    const std::int16_t cell = page.caseproche(screendownx, screendowny);
    if (cell <= 0)
        return;
    casactu = cell;
    reaffigri();
    // When cavipozerini is 0, the first right click on a cell with no marks sets all six low bits,
    // 63, and stops there.
    if (cavipozerini == 0 && page.tabcases[static_cast<std::size_t>(cell)].possuser == 0) {
        page.tabcases[static_cast<std::size_t>(cell)].possuser = 63;
        return;
    }
    // Otherwise the mark nearest the press is toggled, if there is one.
    const std::int16_t mark = page.possiproche(cell, screendownx, screendowny);
    if (mark > 0) {
        page.swapossuser(cell, mark);
        reaffigri();
    }
}
