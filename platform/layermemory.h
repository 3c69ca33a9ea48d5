#pragma once
#include <QImage>
#include <QSize>

// A new image of the given size in device pixels, contents undefined. A large one (a window-sized
// layer) gets its pages from the system at once: it is covered whole right after, and one request
// for all its pages costs far less than a fault at the first touch of each. Null when there is no
// memory for it.
QImage newlayerimage(QSize pixels, QImage::Format format);
