#pragma once
#include "platform/messages.h"

class QKeyEvent;

// The keydown message's key and modifiers for a key press; key_none for keys the program has no
// use for. Shift with a digit-row key still gives the digit, on any keyboard layout.
winkey keyofevent(const QKeyEvent& event);
unsigned modifiersofevent(const QKeyEvent& event);
