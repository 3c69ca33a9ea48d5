#pragma once
#include "platform/messages.h"

// Measuring, placing and showing the main window, and serving repaint requests.
void getsizefenetre(winhandle window);
void lancerunpaint(winhandle window);
void taillegrifen();
// Set at start-up and by a change of screen: the next layout moves the window's place up and
// left as far as needed for it to fit the usable screen, never past the screen's top-left corner.
// A place the player chose is left alone, the grid-shift arrows showing what does not fit.
extern bool aplacersurecran;
void ramenesurecran();
// Whether the window laid out for the grid fits the usable screen whole, and its grid with the
// layout's bottom reserve, so that no arrow is needed.
bool tientsurecran();
// Takes the usable screen's edges again.
void mesurecran();
void mainwinposornot();
void setgriwinposition(winhandle window);
void getwinposition(winhandle window);
void mainwinshowornot();
// The window rectangular again, at the rules pages' size.
void fenetraffiregle(winhandle window);
