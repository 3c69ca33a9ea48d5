/*
 * Puts a page's grid on a sheet by pointing the shared renderer at a temporary device sized to the
 * grid's ink box, then restoring everything it changed; it also places text and grids in
 * millimetres. encredelagrille gives the box that sizes both the device and the layout.
 * disposegrilles chooses columns and rows from that box, and grilledansboite centres one grid and
 * its caption in a slot through dessinegrillepapier and textepapier. Each drawing call opens its
 * own context on the sheet and deletes it before it returns.
 */
#include "drawing/paperdrawing.h"

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "drawing/drawingobjects.h"
#include "drawing/gridview.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr colour noir = rgb(0, 0, 0);
constexpr colour bleu = rgb(0, 0, 255);
// Text is drawn in hundredths of a millimetre: a sheet's whole height stays within 16 bits.
constexpr double textepixmm = 0.01;

// The view the renderer reads while a grid goes on paper: a grid in play, at the page's size,
// without constraint view or arrows.
etatvue vuepapier;
etatvue lirevuepapier() {
    return vuepapier;
}

// Clamps to ±32000 and then rounds, so a huge or negative value still fits a 16-bit coordinate
// instead of wrapping.
std::int16_t pix16(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -32000.0, 32000.0)));
}

} // namespace

encregrille encredelagrille(clagripage &page) {
    encregrille encre;
    bool first = true;
    // Cells are numbered from 1, and only the first four points of each cell widen the box; bottom
    // is the smallest y and top the largest, since y points up.
    for (std::int16_t i = 1; i <= page.nbcases; ++i) {
        if (!page.estcase(i))
            continue;
        pointpix points[5];
        page.givecasepoints(i, points);
        for (int k = 0; k < 4; ++k) {
            encre.left = first ? points[k].x : std::min(encre.left, points[k].x);
            encre.right = first ? points[k].x : std::max(encre.right, points[k].x);
            encre.bottom = first ? points[k].y : std::min(encre.bottom, points[k].y);
            encre.top = first ? points[k].y : std::max(encre.top, points[k].y);
            first = false;
        }
    }
    if (first) {
        encre.left = encre.bottom = -page.taillecase;
        encre.right = encre.top = page.taillecase;
    }
    // The outline is drawn taillecase / 6 + 1 wide on the cells' edges.
    const std::int32_t bord = (page.taillecase / 6 + 1) / 2 + 1;
    encre.left -= bord;
    encre.bottom -= bord;
    encre.right += bord;
    encre.top += bord;
    return encre;
}

void dessinegrillepapier(clagripage &page, feuilles &sheets, double xmm, double ymm, double mmparpixel,
                         bool fixesseuls) {
    const encregrille encre = encredelagrille(page);
    cladevout device;
    device.setdpi(screenxdpi, screenydpi);
    device.setfeuillepix(pix16(encre.largeur()), pix16(encre.hauteur()));
    device.setpagepix(device.feuillewidpix, device.feuillehgtpix);
    // The grid's origin where its ink box's top-left corner is the pixel (0, 0).
    device.centrex = static_cast<std::int16_t>(-encre.left - device.ammxtopix(page.posgrillex));
    device.centrey = static_cast<std::int16_t>(encre.top + device.ammytopix(page.posgrilley));

    // The view hook, the current device and the page's device are saved here and restored in
    // reverse order at the end.
    const lecturevue vueavant = lireetatvue;
    cladevout *const devavant = pdevactu;
    cladevout *const pageavant = page.devpage;
    vuepapier = etatvue{};
    vuepapier.mainone = true;
    vuepapier.taillechoisie = page.taillecase;
    vuepapier.fixesseuls = fixesseuls;
    lireetatvue = lirevuepapier;
    pdevactu = &device;
    page.setdevice(page.indice, &device);

    // The background, then the foreground in a context of its own, as the window's layers are:
    // the foreground counts on a context's first pen and brush.
    device.dc = sheets.contexte(xmm, ymm, mmparpixel);
    page.dessingrifond(device, 0, bleu, bleu);
    // Each context is deleted before the next one is made, and dc is zeroed at the end so the
    // device keeps no deleted handle.
    deletedc(device.dc);
    device.dc = sheets.contexte(xmm, ymm, mmparpixel);
    page.dessingrifin(device, 0, bleu, bleu);
    deletedc(device.dc);
    device.dc = 0;

    page.setdevice(page.indice, pageavant);
    pdevactu = devavant;
    lireetatvue = vueavant;
}

double textepapier(feuilles &sheets, double xmm, double ymm, double hauteurmm, const char *text, calage where,
                   bool gras) {
    // One unit of this context is 0.01 mm, so millimetres are divided by it: a 5 mm height becomes
    // 500 units.
    const dchandle dc = sheets.contexte(0, 0, textepixmm);
    if (dc == 0)
        return 0;
    const std::int16_t hauteur = pix16(hauteurmm / textepixmm);
    mapolice.create(hauteur, 0, 0, 0, gras ? 700 : 400, "Arial");
    mapolice.useon(dc);
    mapolice.colornoback(noir);
    std::int16_t largeur = 0;
    std::int16_t haut = 0;
    textextent(dc, text, largeur, haut);
    std::int16_t x = pix16(xmm / textepixmm);
    // Right-aligned text starts its measured width to the left of x. Centred text keeps x and is
    // centred by the font.
    if (where == calage::droite)
        x = static_cast<std::int16_t>(x - largeur);
    mapolice.setcentrage(where == calage::centre ? 1 : 0);
    mapolice.print(x, pix16(ymm / textepixmm), text);
    mapolice.enduse();
    deletedc(dc);
    return largeur * textepixmm;
}

dispositionpapier disposegrilles(double largeur, double hauteur, const encregrille &encre, std::int16_t taillecase,
                                 double legendemm, double ecartmm, double casemin, double casemax, int combien) {
    const double w = std::max<std::int32_t>(1, encre.largeur());
    const double h = std::max<std::int32_t>(1, encre.hauteur());
    const double taille = std::max<std::int16_t>(1, taillecase);
    const auto essai = [&](int colonnes, int lignes) {
        dispositionpapier d;
        d.colonnes = colonnes;
        d.lignes = lignes;
        // Each slot gets its share of the box once the gaps are taken out. The scale is the
        // tightest of three limits: slot width, slot height less the caption band, and the largest
        // cell allowed. For example, 180 mm over 2 columns with a 10 mm gap gives 85 mm slots.
        d.slotlargeur = (largeur - (colonnes - 1) * ecartmm) / colonnes;
        d.slothauteur = (hauteur - (lignes - 1) * ecartmm) / lignes;
        d.mmparpixel = std::min({d.slotlargeur / w, (d.slothauteur - legendemm) / h, casemax / taille});
        return d;
    };
    // The 1×1 layout stands as the answer when no layout reaches casemin.
    dispositionpapier meilleure = essai(1, 1);
    int place = 1;
    for (int colonnes = 1; colonnes <= 8; ++colonnes)
        for (int lignes = 1; lignes <= 10; ++lignes) {
            const dispositionpapier d = essai(colonnes, lignes);
            if (d.mmparpixel * taille < casemin)
                continue;
            // Slots beyond the grids asked for gain nothing: with combien 4, a 3×2 layout holds no
            // more grids than a 2×2 one.
            const int tient = std::min(d.parfeuille(), std::max(1, combien));
            const bool plus = tient > place;
            // A tie on the number of grids placed goes to the larger scale, compared within 1e-9,
            // and then to fewer slots per sheet.
            const bool aussi = tient == place && (d.mmparpixel > meilleure.mmparpixel + 1e-9 ||
                                                  (std::abs(d.mmparpixel - meilleure.mmparpixel) <= 1e-9 &&
                                                   d.parfeuille() < meilleure.parfeuille()));
            if (plus || aussi) {
                meilleure = d;
                place = tient;
            }
        }
    return meilleure;
}

double entetepapier(feuilles &sheets, const char *gauche, const char *droite) {
    textepapier(sheets, margepapier, margepapier, hauteurentete, gauche, calage::gauche, true);
    if (droite != nullptr && droite[0] != 0)
        textepapier(sheets, sheets.largeurmm - margepapier, margepapier, hauteurentete, droite, calage::droite,
                    false);
    // Content starts 5 mm below the heading: 15 + 5 + 5 = 25 mm from the top.
    return margepapier + hauteurentete + 5;
}

void grilledansboite(clagripage &page, feuilles &sheets, double x, double y, double largeur, double hauteur,
                     double mmparpixel, const char *legende, bool fixesseuls) {
    const encregrille encre = encredelagrille(page);
    const double w = encre.largeur() * mmparpixel;
    const double h = encre.hauteur() * mmparpixel;
    const bool legendee = legende != nullptr && legende[0] != 0;
    const double bande = legendee ? bandelegende : 0;
    // The grid and its caption band are centred together vertically, but they never start above y
    // when taller than the box.
    const double haut = y + std::max(0.0, (hauteur - h - bande) / 2);
    dessinegrillepapier(page, sheets, x + (largeur - w) / 2, haut, mmparpixel, fixesseuls);
    if (legendee)
        textepapier(sheets, x + largeur / 2, haut + h + ecartlegende, hauteurlegende, legende, calage::centre, false);
}
