/*
 * Sizes the main window around the grid in play, places the grid's origin on the window device,
 * and builds the window's outline from the grid's hexagons, its shift arrows and the button
 * column. recalcureg runs the steps in their needed order: it takes the frame offsets into
 * regionprin, then calcuposiregion sizes and places the window, then crearegiongrille builds
 * hexaregion, and composeregionprin finally replaces regionprin. All the state is shared through
 * globals. The grid's geometry is kept in client pixels, and the outlines in window pixels,
 * shifted by regionprin's dx and dy.
 */
#include "shell/windowlayout.h"

#include <algorithm>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "drawing/drawingobjects.h"
#include "drawing/offscreenlayers.h"
#include "lattice/clatichemin.h"
#include "platform/regions.h"
#include "platform/window.h"
#include "shell/buttoncolumn.h"
#include "shell/gridshift.h"
#include "shell/numberpicker.h"
#include "shell/settingsfile.h"
#include "shell/shellstate.h"
#include "shell/windowplace.h"

clawinregion regionprin;
clawinregion hexaregion;
std::int16_t besoingrigauche = 0;
std::int16_t besoingridroite = 0;
std::int16_t besoingrihaut = 0;
std::int16_t besoingribas = 0;
std::int16_t margauche = 80;
std::int16_t centregrillx = 0;
std::int16_t centregrilly = 0;
std::int16_t maxifenlarg = 0;
std::int16_t maxifenhaut = 0;
dcpoint grifledroite[4] = {};
dcpoint griflegauche[4] = {};
dcpoint griflehaut[4] = {};
dcpoint griflebas[4] = {};
std::int16_t largecranpix = 0;
std::int16_t hautecranpix = 0;
std::int16_t gauchecranpix = 0;
std::int16_t hautbordecranpix = 0;

namespace {

// Magnitude of a 16-bit value, used for the grid's left and bottom extents, which lie on the
// negative side of the origin.
std::int16_t absolu(std::int16_t v) {
    return static_cast<std::int16_t>(v < 0 ? -v : v);
}

// Narrows 32-bit arithmetic back to the 16-bit points the regions take.
dcpoint point(std::int32_t x, std::int32_t y) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// The fourth point repeats the first, so the triangle is drawn and outlined as a closed figure.
void triangle(dcpoint *out, dcpoint a, dcpoint b, dcpoint c) {
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = a;
}

// The arrows' rectangles for the click test and their triangles for the drawing and the outline.
void calculefleches() {
    // The arrow size follows the window's size: for 800 by 600, l is 35, h is 17 and q is 8.
    // Horizontal arrows get a 2q by 2l rectangle and vertical arrows a 2l by 2q one, each set half
    // an arrow in from the visible edge and centred on the visible part of the grid.
    const std::int32_t l = (fenetregriwid + fenetregrihgt) / 40;
    const std::int32_t h = l / 2;
    const std::int32_t q = l / 4;
    const std::int32_t cx = (besoingrigauche + besoingridroite - manquedroite) / 2 + margauche;
    const std::int32_t cy = (besoingrihaut + besoingribas - manquebas) / 2;
    // The visible right edge, less half an arrow. With margauche 80, needs of 300 and 300,
    // manquedroite 100 and h 17, xr is 563, so the rectangle runs from x 555 to 571.
    const std::int32_t xr = margauche + besoingrigauche + besoingridroite - (manquedroite + h);
    posifleche[0] = {xr - q, cy - l, xr + q, cy + l};
    triangle(grifledroite, point(xr - q, cy - l), point(xr - q, cy + l), point(xr + q, cy));
    const std::int32_t xl = margauche + h;
    posifleche[1] = {xl - q, cy - l, xl + q, cy + l};
    triangle(griflegauche, point(xl + q, cy - l), point(xl + q, cy + l), point(xl - q, cy));
    const std::int32_t yu = h;
    posifleche[2] = {cx - l, yu - q, cx + l, yu + q};
    triangle(griflehaut, point(cx + l, yu + q), point(cx - l, yu + q), point(cx, yu - q));
    const std::int32_t yd = besoingrihaut + besoingribas - (manquebas + h);
    posifleche[3] = {cx - l, yd - q, cx + l, yd + q};
    triangle(griflebas, point(cx + l, yd - q), point(cx - l, yd - q), point(cx, yd + q));
}

// A triangle moved into window coordinates, added to the grid's outline.
void ajoutefleche(const dcpoint *fleche) {
    dcpoint points[4];
    for (int k = 0; k < 4; ++k)
        points[k] = point(fleche[k].x + regionprin.dx, fleche[k].y + regionprin.dy);
    hexaregion.addpolygone(points, 4);
}

} // namespace

// Client origin in screen pixels, less the window's top-left corner, gives the frame's offsets. On
// an invalid handle the previous offsets (6 and 32 by default) stay.
void clawinregion::decalaset(winhandle window) {
    if (!iswindow(window))
        return;
    const winrect outer = getwinrect(window);
    std::int16_t x = 0;
    std::int16_t y = 0;
    clienttoscreen(window, x, y);
    dx = static_cast<std::int16_t>(x - outer.left);
    dy = static_cast<std::int16_t>(y - outer.top);
}

void clawinregion::add(const QRegion &other) {
    region = region.united(other);
}

void clawinregion::intersec(const QRegion &other) {
    region = region.intersected(other);
}

void clawinregion::addrectanglen(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    add(QRegion(x, y, w, h));
}

void clawinregion::addpolygone(const dcpoint *points, std::int16_t n) {
    add(polygonregion(points, n));
}

void windecalagautres(winhandle window) {
    regionprin.decalaset(window);
}

void appliqueregprin(winhandle window) {
    setwinregion(window, regionprin.region);
}

// Marks the layout as done and sets regionprin, as it stands after taking the frame offsets, as
// the window's shape.
void calcuregmini(winhandle window) {
    posiregok = 1;
    windecalagautres(window);
    appliqueregprin(window);
}

void crearegiongrille() {
    clagripage &page = *ptgriactu;
    // The coordinate tables are brought up to date first: the hexagons' centres are read from
    // them.
    page.fautcoordentableaux();
    hexaregion = clawinregion();
    hexaregion.dx = regionprin.dx;
    hexaregion.dy = regionprin.dy;
    // Without built tables the grid's outline stays empty, with the offsets kept.
    if (!page.tabcasesfaite || !page.tabhexasfaite)
        return;
    clatidirections vecteurs;
    // The outline's hexagon has a radius of 1.2 cells (a 30-pixel cell gives 36), so that
    // neighbouring hexagons overlap and leave no gaps.
    vecteurs.settaillangle(static_cast<std::int16_t>(page.taillepix * 12 / 10), 0);
    const cladevout &device = *pdevactu;
    // Entries from 1 to nbhexacomplets, bounded by the table's size; entry 0 is not used.
    for (std::int16_t h = 1; h <= page.nbhexacomplets && static_cast<std::size_t>(h) < page.tabhexas.size(); ++h) {
        const structhexa &hexa = page.tabhexas[static_cast<std::size_t>(h)];
        const auto cx = static_cast<std::int16_t>(regionprin.dx + device.localx + hexa.x);
        // Lattice y grows upwards while window y grows downwards, so hexa.y is subtracted.
        const auto cy = static_cast<std::int16_t>(regionprin.dy + device.localy - hexa.y);
        dcpoint points[7];
        // The k % 6 makes the seventh point the first again, which closes the polygon.
        for (int k = 0; k < 7; ++k)
            points[k] = {static_cast<std::int16_t>(cx + vecteurs.x[k % 6]),
                         static_cast<std::int16_t>(cy + vecteurs.y[k % 6])};
        hexaregion.addpolygone(points, 7);
    }
    // Arrows come in pairs: one allowed direction on an axis adds both of that axis's triangles to
    // the outline.
    if (flechokdroite || flechokgauche) {
        ajoutefleche(grifledroite);
        ajoutefleche(griflegauche);
    }
    if (flechokhaut || flechokbas) {
        ajoutefleche(griflehaut);
        ajoutefleche(griflebas);
    }
    // Nothing of the grid reaches into the button column or beyond the grid's own frame.
    hexaregion.intersec(QRegion(regionprin.dx + margauche, regionprin.dy, besoingrigauche + besoingridroite,
                                besoingrihaut + besoingribas));
}

// Must run after crearegiongrille, whose hexaregion it unites. It keeps regionprin's offsets,
// which crearegiongrille reads on the next pass.
void composeregionprin() {
    const std::int16_t dx = regionprin.dx;
    const std::int16_t dy = regionprin.dy;
    clawinregion outline;
    outline.dx = dx;
    outline.dy = dy;
    // A strip above the client area, in the title bar's height dy, around the button column; then
    // the column itself, from dy down for ysuibou plus 10.
    outline.addrectanglen(dx + xprembou - 20, 0, 110, dy);
    outline.addrectanglen(dx + xprembou - 10, dy, 50, ysuibou + 10);
    // The picker is wider than the column: its whole hexagon, with its pen.
    clatidirections picker;
    picker.settaillangle(static_cast<std::int16_t>(boutrilarge + 1), 0);
    dcpoint corners[7];
    for (int k = 0; k < 7; ++k)
        corners[k] = {static_cast<std::int16_t>(dx + boutriposx + picker.x[k % 6]),
                      static_cast<std::int16_t>(dy + boutriposy + picker.y[k % 6])};
    outline.addpolygone(corners, 7);
    // The column's bottom in window pixels, read by the window's height computation.
    fenetrebouthgt = static_cast<std::int16_t>(dy + ysuibou + 10);
    outline.add(hexaregion.region);
    regionprin = outline;
}

namespace {

// The room the grid needs around its lattice origin, and the window's size around it.
void calculebesoins(clagripage &page, cladevout &device) {
    // cadreblocsel fills blokadre, the grid's frame around its lattice origin. Its xa and ya lie
    // on the negative side, hence absolu.
    page.cadreblocsel(device);
    besoingrigauche = absolu(device.ammxtopix(blokadre.xa));
    besoingridroite = device.ammxtopix(blokadre.xb);
    besoingrihaut = device.ammytopix(blokadre.yb);
    besoingribas = absolu(device.ammytopix(blokadre.ya));
    margauche = static_cast<std::int16_t>(xprembou + 40);
    centregrillx = static_cast<std::int16_t>(margauche + besoingrigauche);
    centregrilly = besoingrihaut;
    // The width includes the frame on both sides (2 dx). The height includes the title bar (dy)
    // and a bottom frame taken as thick as a side frame (dx).
    fenetregriwid =
        static_cast<std::int16_t>(margauche + besoingrigauche + besoingridroite + 2 * regionprin.dx);
    fenetregrihgt = static_cast<std::int16_t>(besoingrihaut + besoingribas + regionprin.dy + regionprin.dx);
}

// At start-up and after a change of screen: the largest cell size the game offers, not above the
// one the player asked for, at which the whole window fits the usable screen (the smallest when
// none does, the arrows then showing the rest). The settings file keeps its size until a save.
void tailleajusteecran(clagripage &page, cladevout &device) {
    // The size drops by 10 at each pass and never goes below tacasemin. With a wish of 48 and a
    // minimum of 20, the tries are 48, 38, 28 and 20. The page's tables are rebuilt only when the
    // size really changes.
    std::int16_t taille = taillesouhaitee;
    for (;;) {
        if (taille != page.taillepix) {
            settailleprin(taille);
            page.setmodaffi(page.modeaffi);
            page.fautcoordentableaux();
        }
        calculebesoins(page, device);
        if (taille <= tacasemin || tientsurecran())
            break;
        taille = static_cast<std::int16_t>(std::max<int>(tacasemin, taille - 10));
    }
    // A new size is recorded and raffiboutons is raised; an unchanged size leaves both alone.
    if (taille != taillechoisie) {
        taillechoisie = taille;
        raffiboutons = 1;
    }
}

} // namespace

void calcuposiregion() {
    clagripage &page = *ptgriactu;
    // Nothing is laid out until the hexagon table exists.
    if (!page.tabhexasfaite)
        return;
    cladevout &device = *pdevactu;
    if (aplacersurecran)
        tailleajusteecran(page, device);
    else
        calculebesoins(page, device);
    // Moves the window's place onto the screen only once after aplacersurecran is set, and clears
    // the flag.
    ramenesurecran();
    // The window's room below its top, less a 30-pixel reserve. With a screen bottom of 1040 and a
    // top of 100, that room is 910; a 1000-pixel window then misses 90, which is shown through the
    // down arrow.
    maxifenhaut = static_cast<std::int16_t>(hautecranpix - printop - 30);
    maxifenlarg = static_cast<std::int16_t>(largecranpix - prinleft);
    manquebas = static_cast<std::int16_t>(std::max(0, fenetregrihgt - maxifenhaut));
    manquedroite = static_cast<std::int16_t>(std::max(0, fenetregriwid - maxifenlarg));
    decalaccordfleches();
    const std::int16_t u = page.taillepix;
    // The device's centre is the grid's centre shifted by whole cells: a right shift moves it
    // right, and an up shift lowers y.
    device.centrex = static_cast<std::int16_t>(centregrillx + static_cast<std::int32_t>(u * decalagrilladroite));
    device.centrey = static_cast<std::int16_t>(centregrilly - static_cast<std::int32_t>(u * decalagrillenhaut));
    device.setlocal(0, 0);
    // Arrows are placed after manquebas and manquedroite are known, as their positions depend on
    // them.
    calculefleches();
    setgriwinposition(hwndmainwin);
}

void recalcureg(winhandle window) {
    // Tables first, then the offsets that every outline uses, then the size and place, the grid's
    // outline and finally the whole outline. composeregionprin needs hexaregion, and hexaregion
    // needs the arrows.
    ptgriactu->fautcoordentableaux();
    windecalagautres(window);
    killfenetrefond();
    calcuposiregion();
    crearegiongrille();
    composeregionprin();
    posiregok = 1;
}
