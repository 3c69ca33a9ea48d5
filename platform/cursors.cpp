#include "platform/cursors.h"

#include "platform/gdiobjects.h"

#include <QPixmap>
#include <QtMath>
#include <QCursor>
#include <QGuiApplication>

#include <cstring>
#include <map>

namespace {

cursorhandle shown = nullptr;

QCursor dessine(const cursorshape &shape) {
    if (shape.stock == cursor_arrow)
        return QCursor(Qt::ArrowCursor);
    if (shape.stock == cursor_wait)
        return QCursor(Qt::WaitCursor);
    // Drawn at the drawing ratio, each mask pixel a block, so the cursor keeps its size on a
    // dense screen: and 0 is opaque (xor 0 black, 1 white), and 1 leaves the screen as it is.
    const qreal ratio = drawingratio();
    const int side = qCeil(cursorshape::side * ratio);
    QImage picture(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int mx = static_cast<int>(x / ratio);
            const int my = static_cast<int>(y / ratio);
            const QRgb ink = shape.xorbit(mx, my) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            picture.setPixel(x, y, shape.andbit(mx, my) ? qRgba(0, 0, 0, 0) : ink);
        }
    }
    picture.setDevicePixelRatio(ratio);
    return QCursor(QPixmap::fromImage(picture), shape.hotx, shape.hoty);
}

// The drawn cursors by shape, each made once per ratio: the hourglass comes and goes at every
// paint, and the window system keeps a cursor it has already seen.
class cursorcache {
  public:
    qreal ratio = 0;
    QCursor cursor;
};

std::map<const cursorshape *, cursorcache> &drawncursors() {
    static auto *cache = new std::map<const cursorshape *, cursorcache>;
    return *cache;
}

QCursor qcursor(const cursorshape &shape) {
    if (shape.stock != 0)
        return dessine(shape);
    cursorcache &kept = drawncursors()[&shape];
    if (kept.ratio != drawingratio()) {
        kept.cursor = dessine(shape);
        kept.ratio = drawingratio();
    }
    return kept.cursor;
}

bool bitat(const std::uint8_t *mask, int x, int y) {
    if (x < 0 || y < 0 || x >= cursorshape::side || y >= cursorshape::side)
        return false;
    return (mask[y * 4 + x / 8] >> (7 - x % 8)) & 1;
}

} // namespace

bool cursorshape::andbit(int x, int y) const {
    return bitat(andmask, x, y);
}

bool cursorshape::xorbit(int x, int y) const {
    return bitat(xormask, x, y);
}

cursorhandle loadstockcursor(stockcursor which) {
    static cursorshape arrow;
    static cursorshape wait;
    arrow.stock = cursor_arrow;
    wait.stock = cursor_wait;
    return which == cursor_wait ? &wait : &arrow;
}

cursorhandle createcursor(std::int16_t hotx, std::int16_t hoty, const std::uint8_t *andmask,
                          const std::uint8_t *xormask) {
    if (andmask == nullptr || xormask == nullptr)
        return nullptr;
    auto *shape = new cursorshape;
    std::memcpy(shape->andmask, andmask, cursorshape::masksize);
    std::memcpy(shape->xormask, xormask, cursorshape::masksize);
    shape->hotx = hotx;
    shape->hoty = hoty;
    return shape;
}

void destroycursor(cursorhandle cursor) {
    if (cursor == nullptr || cursor->stock != 0)
        return;
    if (shown == cursor)
        shown = nullptr;
    drawncursors().erase(cursor);
    delete cursor;
}

void setcursor(cursorhandle cursor) {
    if (cursor == nullptr)
        return;
    shown = cursor;
    // The program's one cursor, over all its windows, as long as it runs.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    if (QGuiApplication::overrideCursor() == nullptr)
        QGuiApplication::setOverrideCursor(qcursor(*cursor));
    else
        QGuiApplication::changeOverrideCursor(qcursor(*cursor));
}

cursorhandle currentcursor() {
    return shown;
}
