#include "shell/windowplace.h"

#include <algorithm>

#include "platform/screen.h"
#include "platform/window.h"
#include "shell/buttoncolumn.h"
#include "shell/buttons.h"
#include "shell/mainpaint.h"
#include "shell/rulesfit.h"
#include "shell/shellstate.h"
#include "shell/windowlayout.h"

void getsizefenetre(winhandle window) {
    getclientsize(window, largeurfenetre, hauteurfenetre);
    xmidfenetre = static_cast<std::int16_t>(largeurfenetre / 2);
    ymidfenetre = static_cast<std::int16_t>(hauteurfenetre / 2);
}

void lancerunpaint(winhandle window) {
    demandepeinture(window);
    mgridraw = 0;
}

namespace {

// A window's edge moved so that the window lies between the two screen edges, the first one
// winning when it is too large.
std::int16_t dansecran(std::int16_t bord, std::int16_t taille, std::int16_t debut, std::int16_t fin) {
    return static_cast<std::int16_t>(std::max<int>(std::min<int>(bord, fin - taille), debut));
}

std::int16_t hauteurfenetregrille() {
    return std::max({ysuibou, fenetregrihgt, static_cast<std::int16_t>(fenetrebouthgt + 15)});
}

} // namespace

void taillegrifen() {
    craleft = prinleft;
    cratop = printop;
    crawid = fenetregriwid;
    crahgt = hauteurfenetregrille();
}

namespace {

// The window's height, with the button column's as the outline about to be made will take it.
int hauteurpourecran() {
    const int colonne = regionprin.dy + ysuibou + 10 + 15;
    return std::max({static_cast<int>(ysuibou), static_cast<int>(fenetregrihgt), colonne});
}

} // namespace

bool aplacersurecran = true;

bool tientsurecran() {
    const int hauteur = hautecranpix - hautbordecranpix;
    return fenetregriwid <= largecranpix - gauchecranpix && hauteurpourecran() <= hauteur &&
           fenetregrihgt + 30 <= hauteur;
}

void ramenesurecran() {
    if (!aplacersurecran)
        return;
    aplacersurecran = false;
    // The bottom keeps the layout's 30-pixel reserve, so a grid that can fit shows no arrows.
    printop = dansecran(printop, static_cast<std::int16_t>(hauteurpourecran() + 30), hautbordecranpix,
                        hautecranpix);
    prinleft = dansecran(prinleft, fenetregriwid, gauchecranpix, largecranpix);
}

void mesurecran() {
    gauchecranpix = screenleft();
    hautbordecranpix = screentop();
    largecranpix = screenwidth();
    hautecranpix = screenheight();
}

void mainwinposornot() {
    const unsigned show = prinafficher ? pos_show : pos_hide;
    if (mode == 5) {
        ajustereglesecran(largecranpix - gauchecranpix - 2 * regionprin.dx,
                          hautecranpix - hautbordecranpix - regionprin.dy - regionprin.dx);
        placeboutonsregles();
        const auto largeur = static_cast<std::int16_t>(2 * regionprin.dx + reglewidvue());
        const auto hauteur = static_cast<std::int16_t>(regionprin.dy + reglehgtvue() + regionprin.dx);
        // At the grid's place, moved onto the screen as far as needed; the grid's place is kept
        // for the return.
        setwinpos(hwndmainwin, dansecran(prinleft, largeur, gauchecranpix, largecranpix),
                  dansecran(printop, hauteur, hautbordecranpix, hautecranpix), largeur, hauteur, show);
        return;
    }
    taillegrifen();
    setwinpos(hwndmainwin, craleft, cratop, crawid, crahgt, show);
}

void setgriwinposition(winhandle) {
    ++bloquegripaint;
    mainwinposornot();
    --bloquegripaint;
}

void getwinposition(winhandle window) {
    const winrect r = getwinrect(window);
    printop = static_cast<std::int16_t>(r.top);
    prinleft = static_cast<std::int16_t>(r.left);
}

void mainwinshowornot() {
    if (!prinafficher)
        showwin(hwndmainwin, false);
}

void fenetraffiregle(winhandle window) {
    clearwinregion(window);
    mainwinposornot();
}
