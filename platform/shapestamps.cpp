#include "platform/shapestamps.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>
#include <map>
#include <utility>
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

// The columns of a stamp's rows [top, top + rows) that may hold pixels of its shape, in device
// pixels from the stamp's corner; null: all of them.
using bandcolumns = std::function<std::pair<int, int>(int top, int rows)>;

// The shape drawn into a picture of the given size in device pixels whose corner is at the given
// logical point; origin: where the picture starts within it.
QImage drawnpiece(const QPainter &painter, int ratio, QPoint corner, QPoint origin, QSize size,
                  const std::function<void(QPainter &)> &draw) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter maker(&picture);
    maker.setTransform(
        QTransform(ratio, 0, 0, ratio, -corner.x() * ratio - origin.x(), -corner.y() * ratio - origin.y()));
    maker.setPen(painter.pen());
    maker.setBrush(painter.brush());
    draw(maker);
    return picture;
}

// The bands of a stamp drawn band by band, each only over the columns that may hold its pixels:
// a long slanted run would otherwise fill and scan its whole box. A whole-pixel move leaves Qt's
// pixels as they are, so each band holds what the whole drawing has there.
std::vector<stampband> drawnbands(const QPainter &painter, int ratio, QPoint corner, QSize size,
                                  const bandcolumns &columns, const std::function<void(QPainter &)> &draw) {
    std::vector<stampband> bands;
    for (int top = 0; top < size.height(); top += bandrows) {
        const int rows = std::min(bandrows, size.height() - top);
        const auto [from, to] = columns(top, rows);
        const int left = std::max(0, from);
        const int right = std::min(size.width() - 1, to);
        if (right < left)
            continue;
        const QPoint origin(left, top);
        const QImage piece = drawnpiece(painter, ratio, corner, origin, QSize(right - left + 1, rows), draw);
        for (stampband &band : bandsof(piece)) {
            band.offset += origin;
            bands.push_back(std::move(band));
        }
    }
    return bands;
}

// The shape drawn from its anchor (a logical point); reach: how far it may go from there in
// logical pixels. The picture is made at the first place the shape is drawn and copied after.
void stampat(QPainter &painter, const stampkey &key, QPoint anchor, QRect reach,
             const std::function<void(QPainter &)> &draw, const bandcolumns &columns = nullptr) {
    const int ratio = static_cast<int>(key.ratio);
    const int margin = static_cast<int>(std::ceil(key.penwidth)) + 2;
    const QRect area = reach.adjusted(-margin, -margin, margin, margin);
    const QPoint corner = anchor + area.topLeft();
    auto found = stamps().find(key);
    if (found == stamps().end()) {
        if (stamps().size() >= moststamps)
            stamps().clear();
        const QSize size = area.size() * ratio;
        std::vector<stampband> bands =
            columns ? drawnbands(painter, ratio, corner, size, columns, draw)
                    : bandsof(drawnpiece(painter, ratio, corner, QPoint(0, 0), size, draw));
        found = stamps().emplace(key, std::move(bands)).first;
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
    if (!stampable(painter))
        return false;
    stampkey key = keyof(painter);
    key.w = line.dx();
    key.h = line.dy();
    key.oddshift = oddshift;
    const QRect reach = QRect(QPoint(0, 0), QPoint(line.dx(), line.dy())).normalized().adjusted(0, 0, 1, 1);
    // In device pixels from the stamp's corner: the run's ends, and how far its pixels may stray
    // from the segment between them (the pen, its round ends, the half-pixel shift).
    const int ratio = static_cast<int>(key.ratio);
    const int margin = static_cast<int>(std::ceil(key.penwidth)) + 2;
    const QPointF start = QPointF(margin - reach.left(), margin - reach.top()) * ratio;
    const QPointF end = start + QPointF(line.dx(), line.dy()) * ratio;
    const int stray = (margin + 1) * ratio;
    const bandcolumns columns = [start, end, stray](int top, int rows) {
        qreal from = std::min(start.x(), end.x());
        qreal to = std::max(start.x(), end.x());
        if (start.y() != end.y()) {
            // Where the segment is at the rows' reach above and below the band.
            const auto xat = [&](qreal y) {
                y = std::clamp(y, std::min(start.y(), end.y()), std::max(start.y(), end.y()));
                return start.x() + (end.x() - start.x()) * (y - start.y()) / (end.y() - start.y());
            };
            from = std::min(xat(top - stray), xat(top + rows + stray));
            to = std::max(xat(top - stray), xat(top + rows + stray));
        }
        return std::pair<int, int>(static_cast<int>(std::floor(from)) - stray, static_cast<int>(std::ceil(to)) + stray);
    };
    stampat(
        painter, key, line.p1(), reach,
        [line, oddshift](QPainter &maker) {
            if (oddshift)
                maker.translate(0.5, 0.5);
            maker.drawLine(line);
        },
        columns);
    return true;
}
