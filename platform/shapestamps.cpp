#include "platform/shapestamps.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>
#include <map>
#include <vector>

namespace {

// A shape up to a move by whole device pixels, with everything that decides its pixels.
class stampkey {
  public:
    bool ellipse = false;
    int w = 0;
    int h = 0;
    bool oddshift = false;
    QRgb pen = 0;
    qreal penwidth = 0;
    int penstyle = 0;
    int cap = 0;
    int join = 0;
    QRgb brush = 0;
    int brushstyle = 0;
    qreal ratio = 1;
    auto operator<=>(const stampkey &) const = default;
};

constexpr std::size_t moststamps = 256;
// A stamp is made by filling and scanning its whole box: beyond this many logical pixels (a long
// slanted run) that costs more at its first drawing than stroking it does at every one.
constexpr int largeststamp = 64 * 64;
constexpr int bandrows = 16;

// A few rows of a stamp cut to the columns that hold its pixels, so that copying a long slanted
// line does not blend the empty corners of its box; offset: from the stamp's corner, in device
// pixels.
class stampband {
  public:
    QPoint offset;
    QImage piece;
};

std::map<stampkey, std::vector<stampband>> &stamps() {
    static auto *cache = new std::map<stampkey, std::vector<stampband>>;
    return *cache;
}

std::vector<stampband> bandsof(const QImage &picture) {
    std::vector<stampband> bands;
    for (int top = 0; top < picture.height(); top += bandrows) {
        const int rows = std::min(bandrows, picture.height() - top);
        int left = picture.width();
        int right = -1;
        for (int y = top; y < top + rows; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (line[x] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        }
        if (right < left)
            continue;
        bands.push_back({QPoint(left, top), picture.copy(left, top, right - left + 1, rows)});
    }
    return bands;
}

bool opaque(const QColor &c) {
    return c.alpha() == 255;
}

// Only a ratio of 2 keeps every logical coordinate a whole device pixel in exact arithmetic, and
// the stamps are placed in the surface's own coordinates;
// only opaque solid pens and brushes without antialiasing cover pixels wholly or not at all.
bool stampable(const QPainter &painter) {
    const QTransform device = painter.deviceTransform();
    if (device.type() != QTransform::TxScale || device.m11() != 2 || device.m22() != 2 ||
        !painter.worldTransform().isIdentity())
        return false;
    if (painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    const bool penplain = pen.style() == Qt::NoPen ||
                          (pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
                           opaque(pen.color()) && !pen.isCosmetic());
    const bool brushplain =
        brush.style() == Qt::NoBrush || (brush.style() == Qt::SolidPattern && opaque(brush.color()));
    return penplain && brushplain;
}

stampkey keyof(const QPainter &painter) {
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    stampkey key;
    key.pen = pen.color().rgba();
    key.penwidth = pen.widthF();
    key.penstyle = static_cast<int>(pen.style());
    key.cap = static_cast<int>(pen.capStyle());
    key.join = static_cast<int>(pen.joinStyle());
    key.brush = brush.color().rgba();
    key.brushstyle = static_cast<int>(brush.style());
    key.ratio = painter.deviceTransform().m11();
    return key;
}

// The shape drawn from its anchor (a logical point); reach: how far it may go from there in
// logical pixels. The picture is made at the first place the shape is drawn and copied after.
void stampat(QPainter &painter, const stampkey &key, QPoint anchor, QRect reach,
             const std::function<void(QPainter &)> &draw) {
    const int ratio = static_cast<int>(key.ratio);
    const int margin = static_cast<int>(std::ceil(key.penwidth)) + 2;
    const QRect area = reach.adjusted(-margin, -margin, margin, margin);
    const QPoint corner = anchor + area.topLeft();
    auto found = stamps().find(key);
    if (found == stamps().end()) {
        if (stamps().size() >= moststamps)
            stamps().clear();
        QImage picture(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter maker(&picture);
        maker.setTransform(QTransform(ratio, 0, 0, ratio, -corner.x() * ratio, -corner.y() * ratio));
        maker.setPen(painter.pen());
        maker.setBrush(painter.brush());
        draw(maker);
        maker.end();
        found = stamps().emplace(key, bandsof(picture)).first;
    }
    // Undoing the ratio leaves the painter on device pixels, where Qt copies without scaling.
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    for (const stampband &band : found->second)
        painter.drawImage(corner * ratio + band.offset, band.piece);
    painter.restore();
}

} // namespace

bool stampellipse(QPainter &painter, const QRect &box) {
    if (!stampable(painter))
        return false;
    stampkey key = keyof(painter);
    key.ellipse = true;
    key.w = box.width();
    key.h = box.height();
    stampat(painter, key, box.topLeft(), QRect(0, 0, box.width() + 1, box.height() + 1),
            [box](QPainter &maker) { maker.drawEllipse(box); });
    return true;
}

bool stampline(QPainter &painter, const QLine &line, bool oddshift) {
    if (!stampable(painter) || std::abs(line.dx() * line.dy()) > largeststamp)
        return false;
    stampkey key = keyof(painter);
    key.w = line.dx();
    key.h = line.dy();
    key.oddshift = oddshift;
    const QRect reach = QRect(QPoint(0, 0), QPoint(line.dx(), line.dy())).normalized().adjusted(0, 0, 1, 1);
    stampat(painter, key, line.p1(), reach, [line, oddshift](QPainter &maker) {
        if (oddshift)
            maker.translate(0.5, 0.5);
        maker.drawLine(line);
    });
    return true;
}
