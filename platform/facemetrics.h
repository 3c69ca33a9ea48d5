#pragma once
#include <QFont>

// What a face measures at every size, taken once per face (a font but for its size: family,
// weight, slant...) from one font at a reference em and kept for the run: each new size of a face
// then loads only the font that is drawn. Needs a GUI application.

constexpr int referenceem = 1000;

// Ascent + descent of the font's face at an em of referenceem pixels; 0 when it has none.
qreal referencecell(const QFont &font);

// QFontMetrics(font).averageCharWidth() of an unstretched font at its pixel size, worked out from
// the face's own table where that gives the same answer as the face's font, measured otherwise.
int averagecharwidth(const QFont &font);
