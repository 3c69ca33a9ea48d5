#include "drawing/offscreenlayers.h"

#include "drawing/clagripage.h"
#include "drawing/drawingobjects.h"
#include "platform/window.h"

gdihandle grillefond = 0;
gdihandle grilletout = 0;
gdihandle grilleavant = 0;
bool fenfondcreated = false;
bool grifondcreated = false;
bool gritoutcreated = false;
bool fondattendu = false;
std::int32_t fenfondwid = 0;
std::int32_t fenfondhgt = 0;
colour fondecran = rgb(0, 255, 255);

namespace {

constexpr colour bleu = rgb(0, 0, 255);

// The box the next compositions are kept to, and those the two full pictures were made with.
pixelbox bornes;
pixelbox bornestout;
pixelbox bornesavant;

std::int16_t largeur() {
    return static_cast<std::int16_t>(fenfondwid);
}

std::int16_t hauteur() {
    return static_cast<std::int16_t>(fenfondhgt);
}

// A new layer of the recorded size holding a plain copy of another; it is not cleared first,
// since the copy covers it whole.
gdihandle copiecouche(gdihandle source) {
    const gdihandle layer = createbitmapunfilled(largeur(), hauteur());
    const dchandle from = creatememdc();
    const dchandle to = creatememdc();
    selectobject(from, source);
    selectobject(to, layer);
    bitblt(to, 0, 0, largeur(), hauteur(), from, 0, 0);
    deletedc(to);
    deletedc(from);
    return layer;
}

// The surface of the next full picture and the box of it to cover with the grid background: the
// previous picture's surface when it has the picture's size and ratio, where only the box changed
// if it was made with the same one; else a new surface, covered whole.
gdihandle surfacesuivante(pixelbox &acouvrir) {
    const pixelbox tout{0, 0, largeur(), hauteur()};
    std::int16_t w = 0;
    std::int16_t h = 0;
    if (bitmapsize(grilleavant, w, h) && w == largeur() && h == hauteur() &&
        bitmapratio(grilleavant) == drawingratio()) {
        const gdihandle surface = grilleavant;
        grilleavant = 0;
        acouvrir = !bornes.empty() && bornesavant == bornes ? bornes : tout;
        return surface;
    }
    deleteobject(grilleavant);
    grilleavant = 0;
    acouvrir = tout;
    return createbitmapunfilled(largeur(), hauteur());
}

// The window background, the screen colour inside a 1-pixel black frame, drawn over the whole
// bitmap in a context of its own, with the grid background on it when a page (and its device) is
// given. It is drawn afresh under each grid background rather than kept, since it costs a layer's
// memory. The foreground is drawn in another context: it counts on a context's first pen and brush.
void dessinefond(gdihandle layer, clagripage *page, cladevout *device) {
    const dchandle dc = creatememdc();
    selectobject(dc, layer);
    mabrosse.set(dc, createsolidbrush(fondecran));
    rectangle(dc, 0, 0, largeur(), hauteur());
    if (page != nullptr) {
        const dchandle ancien = device->dc;
        device->dc = dc;
        page->dessingrifond(*device, 0, bleu, bleu);
        device->dc = ancien;
    }
    deletedc(dc);
}

// A new grid background layer, drawn from the page when one is given.
void nouveaufond(clagripage *page, cladevout *device) {
    killgrillefond();
    grillefond = createbitmapunfilled(largeur(), hauteur());
    grifondcreated = true;
    dessinefond(grillefond, page, device);
}

void supprime(gdihandle &layer, bool &created) {
    deleteobject(layer);
    layer = 0;
    created = false;
}

} // namespace

void creafenetrefond(winhandle window, dchandle) {
    std::int16_t width = 0;
    std::int16_t height = 0;
    getclientsize(window, width, height);
    creafenetrefondtaille(width, height);
}

void creafenetrefondtaille(std::int32_t width, std::int32_t height) {
    fenfondwid = width;
    fenfondhgt = height;
    killfenetrefond();
    fenfondcreated = true;
}

std::int16_t verifenetrefond(winhandle window, dchandle context) {
    std::int16_t width = 0;
    std::int16_t height = 0;
    getclientsize(window, width, height);
    std::int16_t changed = 0;
    if (width != fenfondwid || height != fenfondhgt) {
        fenfondwid = width;
        fenfondhgt = height;
        killfenetrefond();
        changed = 1;
    }
    if (!fenfondcreated)
        creafenetrefond(window, context);
    return changed;
}

void creagrillefond(winhandle window, dchandle context) {
    if (!fenfondcreated)
        creafenetrefond(window, context);
    nouveaufond(nullptr, nullptr);
}

void creagrilletout(winhandle window, dchandle context) {
    killgrilletout();
    if (!fenfondcreated)
        creafenetrefond(window, context);
    if (!grifondcreated)
        creagrillefond(window, context);
    grilletout = copiecouche(grillefond);
    gritoutcreated = true;
}

void killgrilletout() {
    deleteobject(grilleavant);
    grilleavant = 0;
    bornestout = bornesavant = pixelbox{};
    if (gritoutcreated)
        supprime(grilletout, gritoutcreated);
}

void killgrillefond() {
    fondattendu = false;
    if (!grifondcreated)
        return;
    supprime(grillefond, grifondcreated);
    killgrilletout();
}

void killfenetrefond() {
    if (!fenfondcreated)
        return;
    fenfondcreated = false;
    killgrilletout();
    killgrillefond();
}

peinturecouches ouvrecouches(winhandle window, dchandle context, clagripage &page, cladevout &device) {
    if (!fenfondcreated)
        creafenetrefond(window, context);
    // A second composition on the same background needs it as a layer.
    gardegrillefond(page, device);
    peinturecouches paint;
    paint.ancien = device.dc;
    pixelbox acouvrir;
    paint.surface = surfacesuivante(acouvrir);
    if (!grifondcreated) {
        // The first picture on a new background is drawn on it straight: the background layer
        // is made afterwards, when there is time or when the next composition needs it.
        dessinefond(paint.surface, &page, &device);
        fondattendu = true;
    }
    paint.tout = creatememdc();
    selectobject(paint.tout, paint.surface);
    if (grifondcreated) {
        paint.fond = creatememdc();
        selectobject(paint.fond, grillefond);
        bitblt(paint.tout, acouvrir.x, acouvrir.y, acouvrir.w, acouvrir.h, paint.fond, acouvrir.x, acouvrir.y);
    }
    device.dc = paint.tout;
    setcliprect(paint.tout, bornes.x, bornes.y, bornes.w, bornes.h);
    return paint;
}

bool grillefondattendu() {
    return fondattendu;
}

void gardegrillefond(clagripage &page, cladevout &device) {
    if (fondattendu)
        nouveaufond(&page, &device);
}

void fermecouches(peinturecouches &paint, cladevout &device) {
    if (gritoutcreated) {
        grilleavant = grilletout;
        bornesavant = bornestout;
    }
    grilletout = paint.surface;
    bornestout = bornes;
    gritoutcreated = true;
    montrecouche(paint.ancien);
    device.dc = paint.ancien;
    deletedc(paint.fond);
    deletedc(paint.tout);
    paint.fond = paint.tout = 0;
    paint.surface = 0;
}

void montrecouche(dchandle context) {
    if (context == 0 || !gritoutcreated)
        return;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t w = 0;
    std::int16_t h = 0;
    paintbox(context, x, y, w, h);
    const dchandle from = creatememdc();
    selectobject(from, grilletout);
    bitblt(context, x, y, w, h, from, x, y);
    deletedc(from);
}

void bornecouches(const pixelbox &box) {
    bornes = box;
}

bool boitechangee(pixelbox &changed) {
    if (!gritoutcreated) {
        changed = pixelbox{};
        return false;
    }
    // Outside the box both pictures are the grid background, when they were kept to one box.
    const pixelbox within = bornestout == bornesavant ? bornestout : pixelbox{};
    return bitmapdifference(grilletout, grilleavant, within, changed);
}

void verifratiocouches() {
    const gdihandle made = grifondcreated ? grillefond : gritoutcreated ? grilletout : 0;
    if (made != 0 && bitmapratio(made) != drawingratio())
        killfenetrefond();
}
