#include "platform/facemetrics.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>

#include <climits>
#include <map>

namespace {

class facemeasure {
  public:
    qreal cell = 0;
    // The average character width in font units over the units per em; 0 when not known.
    int averagewidth = 0;
    int unitsperem = 0;
};

// The average width at an em of so many pixels in 64ths of a pixel, rounded half up as the font
// engine's fixed-point division does; -1 where its arithmetic would overflow.
long long averagewidth64(const facemeasure &face, int em) {
    const long long scaled = static_cast<long long>(face.averagewidth) * em * 64;
    return scaled > INT_MAX ? -1 : (2 * scaled + face.unitsperem) / (2LL * face.unitsperem);
}

facemeasure measure(const QFont &reference) {
    const QFontMetricsF metrics(reference);
    facemeasure face;
    face.cell = metrics.ascent() + metrics.descent();
    // The table is read from the font already loaded for the cell.
    const QRawFont raw = QRawFont::fromFont(reference);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < 4)
        return face;
    facemeasure table = face;
    table.averagewidth = qFromBigEndian<qint16>(os2.constData() + 2);
    table.unitsperem = qRound(raw.unitsPerEm());
    if (table.averagewidth <= 0 || table.unitsperem <= 0)
        return face;
    // Trusted only when it gives exactly what the loaded font answers (not so for bitmap strikes).
    if (averagewidth64(table, referenceem) != qRound64(metrics.averageCharWidth() * 64))
        return face;
    return table;
}

// Fonts that differ only in size share their face. Never destroyed: the fonts kept as keys hold
// on to the font engines, which go with the application.
const facemeasure &measured(const QFont &font) {
    static auto *faces = new std::map<QFont, facemeasure>;
    QFont reference(font);
    reference.setPixelSize(referenceem);
    const auto found = faces->find(reference);
    if (found != faces->end())
        return found->second;
    return faces->emplace(reference, measure(reference)).first->second;
}

} // namespace

qreal referencecell(const QFont &font) {
    return measured(font).cell;
}

int averagecharwidth(const QFont &font) {
    const int em = font.pixelSize();
    if (em > 0 && (font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched)) {
        const facemeasure &face = measured(font);
        const long long width = face.averagewidth > 0 ? averagewidth64(face, em) : -1;
        if (width >= 0)
            return static_cast<int>((width + 32) / 64);
    }
    return QFontMetrics(font).averageCharWidth();
}
