#pragma once
#include "platform/drawcontext.h"

#include <QTransform>

#include <functional>

class QPainter;

// A page context: a drawing context that draws through a painter already open on a paged device
// (a PDF file, a printer), each operation in the painter's own state, saved and given back around
// it, with place added to its transform (the context's pixels to the page's units). Pictures are
// never drawn there: no bitmap goes into it and shapes are drawn as shapes, never as stamps, so a
// page holds lines, fills and text only. The painter stays the caller's and must outlive the
// context; deletedc forgets it.
dchandle createpainterdc(QPainter *painter, const QTransform &place);

class QPagedPaintDevice;
class feuilles;

// The pages dessine draws through the painter open on the paged device, whose coordinates start
// at the sheet's corner (no margins, a printer's full page) in units of its resolution.
bool dessinefeuilles(QPainter &painter, QPagedPaintDevice &device, const std::function<bool(feuilles &)> &dessine);
