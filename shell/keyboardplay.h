#pragma once
#include "platform/window.h"

// Play with the keyboard beside the mouse: a key does what its button, the picker or a click on
// the current cell does, with the same rules, refusals and tones.
void touche(winhandle window, unsigned key, unsigned modifiers);

// The outline of the keyboard's current cell on the window device, once the keyboard has been used.
void dessinecurseurclavier();
