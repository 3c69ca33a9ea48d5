#pragma once
#include "drawing/cladevout.h"
#include "platform/colours.h"
#include "platform/drawcontext.h"
#include "platform/messages.h"

#include <cstdint>

class clagripage;

// The main window's picture in layers: the window background (a plain frame and fill, known by
// its size and drawn only into the layer above it), the grid's background layer drawn on it, and
// the full picture on a copy of that. A layer exists only when every layer below it exists, but
// for the grid background just after the first picture on it (see ouvrecouches). The full
// picture composed before the last one is kept with it: it tells what the last composition
// changed, and the next one is made on its surface.
extern gdihandle grillefond;
extern gdihandle grilletout;
extern gdihandle grilleavant;
extern bool fenfondcreated;
extern bool grifondcreated;
extern bool gritoutcreated;
extern std::int32_t fenfondwid;
extern std::int32_t fenfondhgt;
extern colour fondecran;

void creafenetrefond(winhandle window, dchandle context);
// The window background for a client area of the given size, without a window (headless renders).
void creafenetrefondtaille(std::int32_t width, std::int32_t height);
// Drops the layers when the client size changed (answers 1 then), and makes the window background.
std::int16_t verifenetrefond(winhandle window, dchandle context);
void creagrillefond(winhandle window, dchandle context);
void creagrilletout(winhandle window, dchandle context);
void killgrilletout();
void killgrillefond();
void killfenetrefond();
// Drops the layers when they were made at another pixel ratio than the platform's drawing ratio.
void verifratiocouches();

// The two memory contexts of one paint and the context the device had before.
class peinturecouches {
  public:
    dchandle fond = 0;
    dchandle tout = 0;
    dchandle ancien = 0;
    gdihandle surface = 0; // the new full picture
};

// The start of a paint: the grid background layer copied into the full picture, which becomes
// the device's context. The caller then draws the foreground layer and the markers. When the
// layer had been dropped, the window and grid backgrounds are drawn straight into the picture and
// the layer is made later (see gardegrillefond).
peinturecouches ouvrecouches(winhandle window, dchandle context, clagripage &page, cladevout &device);
// Whether the last composition drew a new grid background without keeping it as a layer yet.
bool grillefondattendu();
// Makes that layer from the page, prepared as for a composition; nothing when none is awaited.
void gardegrillefond(clagripage &page, cladevout &device);
// The end of a composition: the new full picture kept, the part of it the context repaints copied
// there (none without a context), the device given its context back, the memory contexts deleted.
void fermecouches(peinturecouches &paint, cladevout &device);
// The part of the full picture the context repaints, copied there.
void montrecouche(dchandle context);
// Keeps the next compositions to a box of the full picture: only there is the grid background
// copied, the foreground drawn and a change looked for. An empty box: the whole picture.
void bornecouches(const pixelbox &box);
// The box of the pixels the last composition changed (the whole picture after the first); false
// when it changed none.
bool boitechangee(pixelbox &changed);
