#pragma once
#include <QPixmap>

// The side of a message box's icon in pixels, the size of the style's own icons.
constexpr int boxiconside = 32;

// The icon of a message box's flags (stop, question, exclamation or information), drawn at ratio
// device pixels per pixel so that it stays sharp on a dense screen; null when the flags ask for
// none.
QPixmap boxicon(unsigned flags, double ratio);
