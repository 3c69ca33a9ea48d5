/*
 * Paints the main window from layered pictures and keeps the button column's decorations in step
 * with the screen. wpaintfenetre first readies the devices and layout, then either composes the
 * layers again or copies the composed picture. It composes again for a whole-window paint or
 * before the layers exist. It then draws the buttons or a rules page, and redraws the column
 * decorations only where the paint touches them. demandepeinture composes the layers outside a
 * paint and invalidates only the changed box, plus the decorations when their state string
 * differs; in any other situation it invalidates the whole window. Work that opens a message box
 * or saves the background is posted as msg_apreslapeinture and done in apreslapeinture, after the
 * paint.
 */
#include "shell/mainpaint.h"

#include <algorithm>
#include <string>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "drawing/drawingobjects.h"
#include "drawing/mousecursors.h"
#include "drawing/offscreenlayers.h"
#include "drawing/rulesdrawing.h"
#include "platform/beep.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/buttoncolumn.h"
#include "shell/buttons.h"
#include "shell/rulespages.h"
#include "shell/chronometre.h"
#include "shell/currentdevice.h"
#include "shell/decryptiko.h"
#include "shell/hintplay.h"
#include "shell/keyboardplay.h"
#include "shell/messages.h"
#include "shell/numberpicker.h"
#include "shell/puzzlegame.h"
#include "shell/shellstate.h"
#include "shell/startupwindow.h"
#include "storedtexts.h"
#include "shell/windowlayout.h"
#include "shell/windowplace.h"

namespace {

constexpr colour bleu = rgb(0, 0, 255);

void preparepage(clagripage &page) {
    // Points the page at the window device on each call and converts the cell size in millimetres
    // to that device's pixels.
    page.setindice(0);
    page.setdevice(0, &fenecrout);
    page.taillemilli = kasemilli;
    page.taillemillipix = fenecrout.ammxtopix(kasemilli);
}

// While a grid is played only its frame of the picture can show: the button column is drawn
// over the rest of what the outline keeps.
pixelbox cadregrille() {
    if (mode != 4)
        return pixelbox{};
    // The frame starts at margauche and spans the grid's needs; for example, besoingrigauche 200
    // plus besoingridroite 300 gives a width of 500.
    return pixelbox{margauche, 0, static_cast<std::int16_t>(besoingrigauche + besoingridroite),
                    static_cast<std::int16_t>(besoingrihaut + besoingribas)};
}

void peinscouches(winhandle window, dchandle context, clagripage &page) {
    bornecouches(cadregrille());
    peinturecouches couches = ouvrecouches(window, context, page, fenecrout);
    // Rules pages (mode 5) draw neither the grid frame nor the main rules overlay.
    if (mode != 5)
        page.dessingrifin(fenecrout, 0, bleu, bleu);
    page.setlocagrideux(0, fenecrout);
    if (mode == 4) {
        // Drawn oldest first, so the last hexagon's red lies on top where they overlap; the
        // keyboard cursor and the hint outlines come after the grid.
        hexaplacer(hexantepen, rgb(255, 165, 0));
        hexaplacer(hexavantder, rgb(0, 255, 0));
        hexaplacer(hexadernier, rgb(255, 0, 0));
        dessinecurseurclavier();
        dessineindice();
    }
    if (mode != 5)
        appliqueregprin(window);
    fermecouches(couches, fenecrout);
}

// The version, the star beside the grid in play, the level and the selected number.
void peinscolonne(dchandle context) {
    fenecrout.setgeocrayonpix(1, rgb(0, 0, 0));
    fenecrout.setcreabrosse(rgb(0, 255, 255));
    rectangle(context, static_cast<std::int16_t>(xprembou - 10), 0, static_cast<std::int16_t>(xprembou + 40),
              static_cast<std::int16_t>(ysuibou + 10));
    mapolice.create(16, 5, 0, 0, 600, "Arial");
    mapolice.useon(context);
    mapolice.colornoback(bleu);
    mapolice.setcentrage(1);
    gstring texte;
    texte.set("V.", vi(proversion).adr(), ".");
    texte.cat(vi(sousversion).adr());
    mapolice.print(xboutaxe, versy, texte.adr());
    // The star marks the row of the built-in grid played, one button height per grid from gr1y; no
    // star is drawn on a made puzzle.
    if (!puzzlenjeu)
        mapolice.print(static_cast<std::int16_t>(xboutaxe + 20),
                       static_cast<std::int16_t>(gr1y + grillenjeu * yhgtbou - static_cast<std::int16_t>(yhgtbou * 0.4)),
                       "*");
    gstring niveau;
    grilleram[0].libgriniveaubis(niveau, 11, "");
    texte.set("Niv.", niveau.adr());
    mapolice.print(xboutaxe, gr6y, texte.adr());
    // A larger font for the selected number.
    mapolice.create(24, 8, 0, 0, 600, "Arial");
    mapolice.useon(context);
    mapolice.colornoback(bleu);
    mapolice.setcentrage(1);
    mapolice.print(xboutaxe, bt3y, vi(nombractu).adr());
    mapolice.enduse();
    dessinboutri(context);
}

// What the button column's decorations show, to tell whether they changed since they were last
// put on the screen.
std::string etatcolonne() {
    gstring niveau;
    grilleram[0].libgriniveaubis(niveau, 11, "");
    std::string etat = niveau.adr();
    // Every value that changes what the decorations show or where they sit joins the string, so
    // any change, including a layout move, makes it differ from colonneecran.
    for (const int v : {static_cast<int>(grillenjeu), static_cast<int>(nombractu), static_cast<int>(xprembou),
                        static_cast<int>(xboutaxe), static_cast<int>(ysuibou), static_cast<int>(yhgtbou),
                        static_cast<int>(versy), static_cast<int>(gr1y), static_cast<int>(gr6y),
                        static_cast<int>(bt3y), static_cast<int>(boutritop), static_cast<int>(puzzlenjeu)})
        etat += "," + std::to_string(v);
    return etat;
}

// What the column on the screen shows; empty when it is not known to be whole.
std::string colonneecran;

class boite {
  public:
    int x1;
    int y1;
    int x2; // not included
    int y2;

    // contient: b lies wholly inside. touche: the two boxes share at least one pixel; edges that
    // only meet do not count, since x2 and y2 are excluded.
    bool contient(const boite &b) const { return b.x1 >= x1 && b.y1 >= y1 && b.x2 <= x2 && b.y2 <= y2; }
    bool touche(const boite &b) const { return b.x1 < x2 && x1 < b.x2 && b.y1 < y2 && y1 < b.y2; }
};

// The boxes of the button column's decorations: their rectangle, and the number picker with its
// pen and a pixel of smoothing around.
class colonne {
  public:
    boite cadre;
    boite selecteur;

    bool dans(const boite &peinte) const { return peinte.contient(cadre) && peinte.contient(selecteur); }
    bool touchee(const boite &peinte) const { return peinte.touche(cadre) || peinte.touche(selecteur); }
};

colonne boitescolonne() {
    calcuboutri();
    // The frame's right and bottom are one past those of the rectangle peinscolonne draws, because
    // boite excludes x2 and y2.
    colonne c{{xprembou - 10, 0, xprembou + 41, ysuibou + 11}, {boutrisommets[0].x, boutrisommets[0].y, 0, 0}};
    boite &b = c.selecteur;
    // Starts as a point at the first vertex and grows over every vertex: 3 pixels out on the low
    // side and 4 on the high side, since the high side is excluded. For example, a vertex at x 100
    // gives 97 to 104.
    b.x2 = b.x1;
    b.y2 = b.y1;
    for (const dcpoint &p : boutrisommets) {
        b.x1 = std::min<int>(b.x1, p.x - 3);
        b.y1 = std::min<int>(b.y1, p.y - 3);
        b.x2 = std::max<int>(b.x2, p.x + 4);
        b.y2 = std::max<int>(b.y2, p.y + 4);
    }
    return c;
}

void invalideboite(winhandle window, const boite &b) {
    invalidaterect(window, static_cast<std::int16_t>(b.x1), static_cast<std::int16_t>(b.y1),
                   static_cast<std::int16_t>(b.x2 - b.x1), static_cast<std::int16_t>(b.y2 - b.y1));
}

boite boitepeinte(dchandle context) {
    std::int16_t x = 0, y = 0, w = 0, h = 0;
    // The area this paint covers, as the context reports it, turned into a box whose high side is
    // excluded.
    paintbox(context, x, y, w, h);
    return boite{x, y, x + w, y + h};
}

// After a paint: what the column on the screen now shows.
void notecolonne(const boite &peinte) {
    const colonne c = boitescolonne();
    // Outside play the decorations are not drawn, so a paint over them leaves the screen unknown.
    if (mode != 4) {
        if (c.touchee(peinte))
            colonneecran.clear();
        return;
    }
    const std::string etat = etatcolonne();
    // A paint covering both boxes drew them whole, so the screen now shows etat. A partial one
    // over a changed state leaves them part old and part new, so nothing is known. A partial one
    // over the same state keeps what was known.
    if (c.dans(peinte))
        colonneecran = etat;
    else if (c.touchee(peinte) && etat != colonneecran)
        colonneecran.clear();
}

// The arrow help waits for the first paint with an arrow offered.
bool aidefleches() {
    return flechaide && (flechokdroite || flechokgauche || flechokhaut || flechokbas);
}

} // namespace

void apreslapeinture() {
    if (grillefondattendu()) {
        bondevactu();
        clagripage &page = grilleram[0];
        preparepage(page);
        gardegrillefond(page, fenecrout);
    }
    // Cleared before the box is shown, so a paint brought by the box's own loop does not post it
    // again.
    if (aidefleches()) {
        flechaide = 0;
        gstring texte;
        createmsg(texte, 2);
        winvalider(texte.adr(), box_iconinformation);
    }
    if (bravo) {
        // Cleared first: the box's own message loop may bring another paint.
        bravo = 0;
        Beep(800, 80);
        Beep(1200, 35);
        Beep(1600, 35);
        // The counters stop before the congratulation box opens.
        chronometrer(0);
        gstring texte;
        textebravo(texte);
        winvalider(texte.adr(), box_iconinformation);
    }
}

void wpaintgrillajouer() {
    boutaffiches();
}

void wpaintpagederegle() {
    boutaffiches();
    pagereglaffi(reglepage);
    grivide = 0;
}

void getalldevice(dchandle context) {
    // Device information is read once. Clearing posiregok makes preparepeinture compute the layout
    // again for these devices.
    if (devoutok)
        return;
    devoutok = 1;
    posiregok = 0;
    screeninfo(ecrout, context, "ecran");
    screeninfo(fenecrout, context, decryptiko(storedtext(cryptfenetre, 0)));
    // The window device's sheet and page both take the window's size in pixels before it is
    // centred.
    fenecrout.setfeuillepix(largeurfenetre, hauteurfenetre);
    fenecrout.setpagepix(largeurfenetre, hauteurfenetre);
    fenecrout.centrajuste();
}

void preparepeinture(winhandle window, dchandle context) {
    getalldevice(context);
    // The layout is computed again only when it is marked stale, for example after the devices are
    // read or a grid is loaded.
    if (!posiregok) {
        recalcureg(window);
        taillegrifen();
        mainwinposornot();
    }
}

void demandepeinture(winhandle window) {
    std::int16_t largeur = 0, hauteur = 0;
    getclientsize(window, largeur, hauteur);
    // Composing without a paint requires all of these: the message loop running, devices and
    // layout ready, no erase pending, play mode with every layer made, a visible window, and a
    // client size equal to the background's. Otherwise the whole window is invalidated.
    const bool enplace = messaboucle && devoutok && posiregok && !effacetout && mode == 4 && gritoutcreated &&
                         iswinvisible(window) && largeur == fenfondwid && hauteur == fenfondhgt;
    if (!enplace) {
        invalidate(window);
        return;
    }
    bondevactu();
    clagripage &page = grilleram[0];
    preparepage(page);
    peinscouches(window, 0, page);
    pixelbox changee;
    if (boitechangee(changee))
        invalidaterect(window, changee.x, changee.y, changee.w, changee.h);
    // The decorations are drawn only by wpaintfenetre, so a state unlike the one on screen
    // invalidates their two boxes.
    if (etatcolonne() != colonneecran) {
        const colonne c = boitescolonne();
        invalideboite(window, c.cadre);
        invalideboite(window, c.selecteur);
    }
}

void wpaintfenetre(winhandle window) {
    sablierdeb();
    const dchandle context = beginpaintdc(window);
    preparepeinture(window, context);
    bondevactu();
    // The window device draws on this paint's context until the end of the paint, when dc is reset
    // to 0.
    fenecrout.dc = context;
    if (effacetout) {
        effacetout = 0;
        // A pending erase is consumed by this paint.
        verifenetrefond(window, context);
    }
    verifratiocouches();
    clagripage &page = grilleram[0];
    preparepage(page);
    const boite peinte = boitepeinte(context);
    std::int16_t largeur = 0, hauteur = 0;
    getclientsize(window, largeur, hauteur);
    // Whole when the painted box covers the client area; for example, a client of 800 by 600 needs
    // a paint box from 0,0 to 800,600.
    const bool entiere = peinte.contient(boite{0, 0, largeur, hauteur});
    if (messaboucle) {
        // A paint of a part shows the picture composed when it was asked for; one of the whole
        // window composes it again.
        if (entiere || !gritoutcreated) {
            peinscouches(window, context, page);
            // A partial paint that had to compose invalidates the whole window, so the rest of it
            // also shows the new picture.
            if (!entiere)
                invalidate(window);
        } else {
            montrecouche(context);
        }
        setwinopaque(window);
        fenetredem.fixafficentremain(false);
        showwin(window, true);
    }
    if (mode == 5)
        wpaintpagederegle();
    else
        wpaintgrillajouer();
    // The decorations are drawn over the buttons only in play and only when this paint touches
    // their boxes.
    if (mode == 4 && boitescolonne().touchee(peinte))
        peinscolonne(context);
    // Called after drawing, so colonneecran records what this paint left on the screen.
    notecolonne(peinte);
    showwin(window, true);
    deletedc(context);
    fenecrout.dc = 0;
    sablierfin();
    // These are done in apreslapeinture once the posted message is handled, after this paint has
    // ended.
    if (bravo || aidefleches() || grillefondattendu())
        postmsg(window, msg_apreslapeinture, 0, 0);
}
