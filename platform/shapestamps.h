#pragma once
#include <QLine>
#include <QRect>

class QPainter;

// On a surface of pixel ratio 2 Qt strokes thick round-ended pens slowly, and the grid draws
// the same dots and edge runs at every paint. Each such shape is drawn once into a cached
// picture and copied to whole device pixels, which gives the very pixels drawing it would.
// False: the painter's state does not allow it, and the shape is to be drawn directly.
bool stampellipse(QPainter &painter, const QRect &box);
bool stampline(QPainter &painter, const QLine &line, bool oddshift);
