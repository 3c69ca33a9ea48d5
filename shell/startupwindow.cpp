/*
 * Runs a borderless popup window that shows a title with a number and a one-line message while a
 * grid loads, through the single global fenetredem. fixetaille sets its size and colour, then
 * creafendem registers the class, creates the window and centres it. Each placement call stores x
 * and y through fixesurecran, which moves the window only once it exists. simplaffidem shows the
 * window and paints it at once, or hides it. fendemproc paints the background and then the text
 * through dessinfendem.
 */
#include "shell/startupwindow.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/clapolice.h"
#include "platform/gdiobjects.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "shell/builtingrids.h"
#include "shell/decryptiko.h"
#include "shell/shellstate.h"
#include "storedtexts.h"

clafendemarrage fenetredem;

// Every member goes back to its default initialiser, including cree, visible and the window
// handle.
void clafendemarrage::clear() {
    *this = clafendemarrage{};
}

void clafendemarrage::fixetaille(std::int16_t width, std::int16_t height, colour background) {
    largeur = width;
    hauteur = height;
    fond = background;
}

void clafendemarrage::sethwndprin(winhandle window) {
    fenprin = window;
    princonnue = window != nullptr;
}

void clafendemarrage::creawinklassefendem() {
    // A failed class registration ends the process with status 0.
    if (!registerwinclass(classe, fendemproc, fond))
        std::exit(0);
}

void clafendemarrage::creafendem() {
    creawinklassefendem();
    // The window is made at the stored x and y and then centred; the centring moves it because
    // cree is already set.
    fenetre = createwin(classe, "", style_popupbordered, x, y, largeur, hauteur);
    cree = fenetre != nullptr;
    fixaucentrecran();
}

void clafendemarrage::repositionner() {
    if (!cree)
        return;
    // The visibility flag picks show or hide, so a move never changes whether the window is seen.
    // Before creation nothing happens and the position waits in x and y.
    setwinpos(fenetre, x, y, largeur, hauteur, visible ? pos_show : pos_hide);
    // Once the position is applied the flag is cleared; it stays true only for a position stored
    // before creation.
    deplacee = false;
}

void clafendemarrage::fixesurecran(std::int16_t left, std::int16_t top) {
    x = left;
    y = top;
    deplacee = true;
    repositionner();
}

void clafendemarrage::fixaucentrecran() {
    // The window is centred and then raised by 20 pixels: on a 1024 by 768 screen a 400 by 200
    // window goes to x 312, y 264.
    fixesurecran(static_cast<std::int16_t>((screenwidth() - largeur) / 2),
                 static_cast<std::int16_t>((screenheight() - hauteur) / 2 - 20));
}

void clafendemarrage::fixaucentremain() {
    if (!princonnue) {
        fixaucentrecran();
        return;
    }
    // Without a known main window the screen is used instead.
    const winrect r = getwinrect(fenprin);
    const std::int32_t cx = (r.left + r.right) / 2;
    const std::int32_t cy = (r.top + r.bottom) / 2 - 20;
    // Each coordinate is clamped at 0: a main window from left 0 to right 200 gives cx 100, and a
    // 400-wide window would start at -100, so it is put at 0.
    fixesurecran(static_cast<std::int16_t>(std::max<std::int32_t>(0, cx - largeur / 2)),
                 static_cast<std::int16_t>(std::max<std::int32_t>(0, cy - hauteur / 2)));
}

void clafendemarrage::simplaffidem(bool show) {
    if (!cree)
        return;
    // Only a change of state acts, so repeated calls neither repaint nor hide again.
    if (show && !visible) {
        visible = true;
        showwin(fenetre, true);
        // The window is painted at once rather than waiting for a later paint message.
        paintnow(fenetre);
    } else if (!show && visible) {
        visible = false;
        showwin(fenetre, false);
        // Shown only while a grid loads: its buffer is not kept in between.
        releasewinbuffer(fenetre);
    }
}

void clafendemarrage::fixafficentrecran(bool show) {
    // When hiding, the window goes before the move; when showing, it appears after. The move
    // therefore always happens while the window is hidden.
    if (!show)
        simplaffidem(false);
    fixaucentrecran();
    if (show)
        simplaffidem(true);
}

void clafendemarrage::fixafficentremain(bool show) {
    if (!show)
        simplaffidem(false);
    fixaucentremain();
    if (show)
        simplaffidem(true);
}

void montrefendem() {
    // The window is placed 180 pixels right of and below prinleft and printop, not centred.
    fenetredem.fixesurecran(static_cast<std::int16_t>(prinleft + 180), static_cast<std::int16_t>(printop + 180));
    fenetredem.simplaffidem(true);
}

void dessinfendem(dchandle context) {
    // Both lines are printed around this horizontal middle, with centring set on the font.
    const std::int16_t milieu = static_cast<std::int16_t>(fenetredem.largeur / 2);
    clapolice police;
    police.create(40, 20, 0, 1, 600, "Times New Roman");
    police.useon(context);
    police.colornoback(rgb(0, 0, 0));
    police.setcentrage(1);
    gstring titre(decryptiko(storedtext(cryptdemtitre, 0)));
    titre.cat(" ", vi(demonumero).adr());
    // The title sits at a fifth of the height and the line at half: for a height of 200 these are
    // y 40 and y 100.
    police.print(milieu, static_cast<std::int16_t>(fenetredem.hauteur / 5), titre.adr());
    // A nonzero globish picks the English line; 0 picks the French one.
    const gstring ligne(decryptiko(globish ? storedtext(cryptdemligneen, 0) : storedtext(cryptdemlignefr, 0)));
    police.print(milieu, static_cast<std::int16_t>(fenetredem.hauteur / 2), ligne.adr());
    police.enduse();
}

namespace {

// The background colour over the whole window, then the text.
void peinsfendem(dchandle context) {
    clagdiobjet brosse;
    // The brush and the pen both take the background colour, so the rectangle has no border of
    // another colour.
    brosse.set(context, createsolidbrush(fenetredem.fond));
    clagdiobjet crayon;
    crayon.set(context, createpen(1, fenetredem.fond));
    rectangle(context, 0, 0, fenetredem.largeur, fenetredem.hauteur);
    dessinfendem(context);
}

} // namespace

long fendemproc(winhandle window, unsigned message, wparam w, lparam l) {
    switch (message) {
    case msg_paint: {
        const dchandle context = beginpaintdc(window);
        peinsfendem(context);
        deletedc(context);
        return 0;
    }
    case msg_close:
        // A close request destroys the window directly.
        destroywin(window);
        return 0;
    // These messages get 0 without the default handling, so a click on the window does nothing.
    case msg_create:
    case msg_destroy:
    case msg_command:
    case msg_lbuttondown:
        return 0;
    default:
        return defwinproc(window, message, w, l);
    }
}
