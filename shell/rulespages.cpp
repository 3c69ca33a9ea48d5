/*
 * Draws a rules page: a cyan background, the page's picture stretched over the rules area, the
 * page's overlay of texts and marks, then the page number. devicereglee switches the current
 * device to the rules resolution and centre for the drawing and restores both when pagereglaffi
 * returns. One page's decoded picture is cached in pageregvue until lacherpagereg frees it. The
 * previous and next commands keep reglepage between reglepadeb and reglepafin.
 */
#include "shell/rulespages.h"

#include <algorithm>
#include <string>

#include "drawing/devices.h"
#include "platform/gdiobjects.h"
#include "drawing/rulesdrawing.h"
#include "resources/rulespictures.h"
#include "shell/currentdevice.h"
#include "shell/decryptiko.h"
#include "shell/rulesfit.h"
#include "shell/rulesoverlay.h"
#include "shell/shellstate.h"

std::int16_t reglepage = 1;
std::int16_t reglepadeb = 1;
std::int16_t reglepafin = 9;
claminibitmap pageregvue;
std::int16_t pageregnum = 0;
char grivide = 0;

namespace {
constexpr colour cyan = rgb(0, 255, 255);
constexpr colour noir = rgb(0, 0, 0);
// Index of the page number's face in the stored font list.
constexpr std::int16_t policenumero = 2;

void changepolice(std::int16_t k) {
    reglepoli.set(decryptiko(storedtext(policesregles(), k)));
}

// The window device set for the rules pages; what it held before is given back afterwards, so the
// grid is drawn at the screen's resolution again once the pages are left.
class devicereglee {
  public:
    cladevout &device;
    std::int16_t dpix;
    std::int16_t dpiy;
    std::int16_t centrex;
    std::int16_t centrey;

    explicit devicereglee(cladevout &d)
        : device(d), dpix(d.dpix), dpiy(d.dpiy), centrex(d.centrex), centrey(d.centrey) {
        // locapush comes first so that the destructor's locapop, run after the saved dpi and
        // centre are put back, returns the device to what it held.
        device.locapush();
        device.setdpi(dpireglesvue, dpireglesvue);
        device.centrex = static_cast<std::int16_t>(reglewidvue() / 2);
        device.centrey = static_cast<std::int16_t>(reglehgtvue() / 2);
        device.setlocal(0, 0);
    }
    ~devicereglee() {
        device.setdpi(dpix, dpiy);
        device.centrex = centrex;
        device.centrey = centrey;
        device.locapop();
    }
    devicereglee(const devicereglee &) = delete;
    devicereglee &operator=(const devicereglee &) = delete;
};
} // namespace

void pagereglaffi(std::int16_t page) {
    if (page < 1 || page > nbimagesregles)
        return;
    bondevactu();
    devicereglee reglee(*pdevactu);
    cladevout &device = reglee.device;
    device.setcreabrosse(cyan);
    device.setgeocrayonpix(1, cyan);
    const std::int16_t largeur = reglewidvue();
    const std::int16_t hauteur = reglehgtvue();
    rectangle(device.dc, 0, 0, largeur, hauteur);
    // Only the page in view is kept, decoded once at the size and ratio it is drawn at.
    if (pageregnum != page || !pageregvue.charge || bitmapratio(pageregvue.bitmap) != drawingratio() ||
        pageregvue.largeur != largeur || pageregvue.hauteur != hauteur) {
        pageregvue.loadbmpressource(page, largeur, hauteur);
        pageregnum = page;
    }
    pageregvue.stretchblt(device.dc, 0, 0, largeur, hauteur, 0, 0, 0, 0);
    pageregledef(page);
    changepolice(policenumero);
    reglecrayon(1, noir);
    // Drawn last, in the face at policenumero, so the number sits over the picture and the
    // overlay.
    regletexte(95, 70, 0, 10, 1, 0, 1, std::to_string(page).c_str());
}

void lacherpagereg() {
    pageregvue.clear();
    // No page is numbered 0, so the next draw decodes the picture again.
    pageregnum = 0;
}

void pageregledef(std::int16_t page) {
    // Reset to the page count on every draw, so stepping is bounded by the pictures there are.
    reglepafin = nbimagesregles;
    const overlayregle *overlay = overlaypage(page);
    if (overlay == nullptr)
        return;
    const storedlist &textes = globish != 0 ? *overlay->textesen : *overlay->textesfr;
    // k counts only text elements: elements police, texte, crayon, texte read stored texts 0 and
    // 1.
    std::int16_t k = 0;
    for (std::int16_t i = 0; i < overlay->nombre; ++i) {
        const elementregle &e = overlay->elements[i];
        switch (e.sorte) {
        case sorteregle::police:
            changepolice(e.police);
            break;
        case sorteregle::crayon:
            reglecrayon(1, e.couleur);
            break;
        case sorteregle::texte:
            regletexte(e.x, e.y, e.angle, e.hauteur, e.italique, e.graisse, e.centre,
                       decryptiko(storedtext(textes, k++)));
            break;
        case sorteregle::deposee:
            pdevactu->deveregistredmmbon(e.x, e.y, e.hauteur);
            break;
        }
    }
}

void pagereglepreced() {
    // Clamped on both sides: with pages 1 to 9, page 1 gives min(9, 0) = 0, then max(1, 0) = 1, so
    // it stays on the first page.
    reglepage =
        static_cast<std::int16_t>(std::max(reglepadeb, std::min<std::int16_t>(reglepafin, reglepage - 1)));
    reaffigri();
}

void pagereglesuivante() {
    // On page 9 of 1 to 9 this gives max(1, 10) = 10, then min(9, 10) = 9, so stepping stops at
    // the last page.
    reglepage =
        static_cast<std::int16_t>(std::min(reglepafin, std::max<std::int16_t>(reglepadeb, reglepage + 1)));
    reaffigri();
}
