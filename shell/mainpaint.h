#pragma once
#include "platform/drawcontext.h"
#include "platform/messages.h"

// Sets up the screen and window devices from the first paint context after the window's creation.
void getalldevice(dchandle context);
// The devices at their first use, then the window's outline, layout, size and place when they
// are out of date.
void preparepeinture(winhandle window, dchandle context);
// The buttons brought up to date for the grid in play.
void wpaintgrillajouer();
// The paint of the main window while the rules pages are shown: the buttons, then the page.
void wpaintpagederegle();
// Posted by the paint when work waits for the picture to be on the screen: a message box cannot
// run inside the platform's paint, and the first picture should not wait for a layer only later
// pictures use.
constexpr unsigned msg_apreslapeinture = msg_user;
// The grid background layer the paint drew without keeping, the arrow help once, and the
// congratulations after a completed grid.
void apreslapeinture();
// Serves a repaint request. While a grid is played in place, the picture is composed now and
// only the box where it differs from the one on the screen is repainted, with the button column
// when its texts changed; otherwise the whole window is.
void demandepeinture(winhandle window);
// The main window's paint message: the grid through the off-screen layers, then the button
// column's texts, then the messages that wait for a paint.
void wpaintfenetre(winhandle window);
