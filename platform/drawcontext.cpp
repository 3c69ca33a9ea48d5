#include "platform/drawcontext.h"

#include "platform/gditable.h"
#include "platform/paintercontext.h"
#include "platform/qtext.h"
#include "platform/shapestamps.h"
#include "platform/windowobject.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>

namespace {

constexpr std::int16_t defaultdpi = 96;

} // namespace

// The selected objects are kept as values, so a deleted handle leaves the context drawing with
// what it had; a painter opens for each operation, as a widget allows only inside its paint.
class drawcontext {
  public:
    QWidget *widget = nullptr;     // a paint context's client area
    QPainter *outside = nullptr;   // a page context's painter, open on a paged device
    QTransform place;              // where a page context's pixels go on its page
    QRect box;                     // the part of it the paint repaints
    QRect clip;                    // what drawing is kept to; null: no limit
    std::shared_ptr<QImage> image; // a memory context's surface
    gdihandle pen = stock_blackpen;
    gdihandle brush = stock_whitebrush;
    gdihandle font = stock_systemfont;
    gdihandle bitmap = stock_defaultbitmap;
    gdiobject penobject = *findobject(stock_blackpen);
    gdiobject brushobject = *findobject(stock_whitebrush);
    gdiobject fontobject = *findobject(stock_systemfont);
    colour textcolour = rgb(0, 0, 0);
    colour backcolour = rgb(255, 255, 255);
    bool opaque = true;
    bool centred = false;

    QPaintDevice *surface() const {
        if (widget != nullptr)
            return widget;
        if (outside != nullptr)
            return outside->device();
        return image.get();
    }
    QSize logicalsize() const {
        if (widget != nullptr)
            return widget->size();
        if (outside != nullptr) {
            const QPaintDevice *device = outside->device();
            return device != nullptr ? QSize(device->width(), device->height()) : QSize();
        }
        const QSizeF size = image->deviceIndependentSize();
        return QSize(qRound(size.width()), qRound(size.height()));
    }
};

namespace {

class dctable {
  public:
    std::map<dchandle, std::unique_ptr<drawcontext>> contexts;
    dchandle next = 1;
};

// Never destroyed: the program-wide drawing objects let go of their handles at exit.
dctable &contexts() {
    static dctable *instance = new dctable;
    return *instance;
}

dchandle addcontext(std::unique_ptr<drawcontext> dc) {
    const dchandle handle = contexts().next++;
    contexts().contexts[handle] = std::move(dc);
    return handle;
}

drawcontext *findcontext(dchandle dc) {
    const auto found = contexts().contexts.find(dc);
    return found == contexts().contexts.end() ? nullptr : found->second.get();
}

// A painter on the context's surface with its pen, brush and font, or an inactive one. A page
// context's painter is the one open on its device, its state saved here and given back after the
// operation, with the context's placing on the page added to its transform.
class dcpainter {
    QPainter own;
    bool saved = false;

  public:
    QPainter &painter;

    explicit dcpainter(const drawcontext *dc) : painter(dc != nullptr && dc->outside != nullptr ? *dc->outside : own) {
        if (dc == nullptr || dc->surface() == nullptr)
            return;
        if (dc->outside != nullptr) {
            if (!painter.isActive())
                return;
            painter.save();
            saved = true;
            painter.setTransform(dc->place, true);
        } else if (!painter.begin(dc->surface())) {
            return;
        }
        painter.setPen(dc->penobject.pen);
        painter.setBrush(dc->brushobject.brush);
        painter.setFont(dc->fontobject.font);
        if (!dc->clip.isNull())
            painter.setClipRect(dc->clip);
    }
    dcpainter(const dcpainter &) = delete;
    dcpainter &operator=(const dcpainter &) = delete;
    ~dcpainter() {
        if (saved)
            painter.restore();
    }
    bool active() const { return painter.isActive() && (saved || &painter == &own); }
};

// A page context draws every shape itself: stamps are pictures.
bool onpage(dchandle dc) {
    const drawcontext *found = findcontext(dc);
    return found != nullptr && found->outside != nullptr;
}

QScreen *primaryscreen() {
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

// Qt outlines a box one pixel right of and below its mathematical edges with a thin pen, so the
// box for pixels x1 up to, not including, x2 is one pixel narrower.
QRect boxof(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    return QRect(box.x(), box.y(), box.width() - 2, box.height() - 2);
}

// A line of an odd width covers the pixels right of and below its coordinates; on a denser
// surface its middle goes there too, so it fills whole pixels of the picture as at ratio 1.
bool oddpen(const QPainter &painter) {
    const int width = std::max(1, qRound(painter.pen().widthF()));
    return painter.device()->devicePixelRatioF() != 1 && width % 2 == 1;
}

void oddpenshift(QPainter &painter) {
    if (oddpen(painter))
        painter.translate(0.5, 0.5);
}

} // namespace

dchandle creatememdc() {
    auto dc = std::make_unique<drawcontext>();
    dc->image = findobject(stock_defaultbitmap)->image;
    return addcontext(std::move(dc));
}

dchandle createpainterdc(QPainter *painter, const QTransform &place) {
    if (painter == nullptr)
        return 0;
    auto dc = std::make_unique<drawcontext>();
    dc->outside = painter;
    dc->place = place;
    return addcontext(std::move(dc));
}

dchandle beginpaintdc(winhandle window) {
    QWidget *widget = clientwidget(window);
    if (widget == nullptr)
        return 0;
    // The layers made for this paint match the window's screen.
    setdrawingratio(widget->devicePixelRatioF());
    auto dc = std::make_unique<drawcontext>();
    dc->widget = widget;
    dc->box = window->paintbox.isNull() ? widget->rect() : window->paintbox;
    return addcontext(std::move(dc));
}

void deletedc(dchandle dc) {
    contexts().contexts.erase(dc);
}

void paintbox(dchandle handle, std::int16_t &x, std::int16_t &y, std::int16_t &w, std::int16_t &h) {
    x = y = w = h = 0;
    const drawcontext *dc = findcontext(handle);
    if (dc == nullptr || dc->surface() == nullptr)
        return;
    const QRect box = dc->widget != nullptr ? dc->box : QRect(QPoint(0, 0), dc->logicalsize());
    x = static_cast<std::int16_t>(box.x());
    y = static_cast<std::int16_t>(box.y());
    w = static_cast<std::int16_t>(box.width());
    h = static_cast<std::int16_t>(box.height());
}

void setcliprect(dchandle handle, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h) {
    drawcontext *dc = findcontext(handle);
    if (dc != nullptr)
        dc->clip = w > 0 && h > 0 ? QRect(x, y, w, h) : QRect();
}

gdihandle selectobject(dchandle handle, gdihandle object) {
    // Without a context the object table is left alone: program-wide objects that were never
    // selected let go of nothing when they are destroyed at exit, after Qt's own data.
    drawcontext *dc = findcontext(handle);
    if (dc == nullptr)
        return 0;
    const gdiobject *found = findobject(object);
    if (found == nullptr)
        return 0;
    gdihandle displaced = 0;
    switch (found->kind) {
    case gdikind::pen:
        displaced = dc->pen;
        dc->pen = object;
        dc->penobject = *found;
        break;
    case gdikind::brush:
        displaced = dc->brush;
        dc->brush = object;
        dc->brushobject = *found;
        break;
    case gdikind::font:
        displaced = dc->font;
        dc->font = object;
        dc->fontobject = *found;
        break;
    case gdikind::bitmap:
        if (dc->widget != nullptr || dc->outside != nullptr)
            return 0;
        displaced = dc->bitmap;
        dc->bitmap = object;
        dc->image = found->image;
        break;
    }
    return displaced;
}

std::int16_t devicecaps(dchandle handle, capability which) {
    const drawcontext *dc = findcontext(handle);
    if (dc == nullptr)
        return 0;
    const QScreen *screen = primaryscreen();
    switch (which) {
    case cap_logpixelsx:
        if (dc->widget != nullptr)
            return static_cast<std::int16_t>(dc->widget->logicalDpiX());
        if (dc->outside != nullptr)
            return defaultdpi;
        return screen != nullptr ? static_cast<std::int16_t>(screen->logicalDotsPerInchX()) : defaultdpi;
    case cap_logpixelsy:
        if (dc->widget != nullptr)
            return static_cast<std::int16_t>(dc->widget->logicalDpiY());
        if (dc->outside != nullptr)
            return defaultdpi;
        return screen != nullptr ? static_cast<std::int16_t>(screen->logicalDotsPerInchY()) : defaultdpi;
    case cap_horzres:
        if (screen != nullptr)
            return static_cast<std::int16_t>(screen->geometry().width());
        return static_cast<std::int16_t>(dc->logicalsize().width());
    case cap_vertres:
        if (screen != nullptr)
            return static_cast<std::int16_t>(screen->geometry().height());
        return static_cast<std::int16_t>(dc->logicalsize().height());
    }
    return 0;
}

void settextcolour(dchandle handle, colour c) {
    drawcontext *dc = findcontext(handle);
    if (dc != nullptr)
        dc->textcolour = c;
}

void setbackcolour(dchandle handle, colour c) {
    drawcontext *dc = findcontext(handle);
    if (dc != nullptr)
        dc->backcolour = c;
}

void setbackopaque(dchandle handle, bool opaque) {
    drawcontext *dc = findcontext(handle);
    if (dc != nullptr)
        dc->opaque = opaque;
}

void settextcentred(dchandle handle, bool centred) {
    drawcontext *dc = findcontext(handle);
    if (dc != nullptr)
        dc->centred = centred;
}

void textout(dchandle handle, std::int16_t x, std::int16_t y, const char *text) {
    const drawcontext *dc = findcontext(handle);
    dcpainter p(dc);
    if (!p.active() || text == nullptr)
        return;
    const QString shown = qtext(text);
    const QFontMetrics metrics(dc->fontobject.font, dc->surface());
    const int width = metrics.horizontalAdvance(shown);
    const int left = dc->centred ? -width / 2 : 0;
    // The reference point is the top of the line; the text runs along its escapement.
    p.painter.translate(x, y);
    p.painter.rotate(-dc->fontobject.escapement / 10.0);
    if (dc->opaque)
        p.painter.fillRect(QRect(left, 0, width, metrics.height()), qcolour(dc->backcolour));
    p.painter.setPen(qcolour(dc->textcolour));
    p.painter.drawText(left, metrics.ascent(), shown);
}

void textextent(dchandle handle, const char *text, std::int16_t &width, std::int16_t &height) {
    const drawcontext *dc = findcontext(handle);
    width = 0;
    height = 0;
    if (dc == nullptr || dc->surface() == nullptr || text == nullptr ||
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    const QFontMetrics metrics(dc->fontobject.font, dc->surface());
    width = static_cast<std::int16_t>(metrics.horizontalAdvance(qtext(text)));
    height = static_cast<std::int16_t>(metrics.height());
}

void polygon(dchandle dc, const dcpoint *points, std::int16_t count) {
    dcpainter p(findcontext(dc));
    if (!p.active() || points == nullptr || count < 2)
        return;
    QPolygon shape;
    for (std::int16_t k = 0; k < count; ++k)
        shape << QPoint(points[k].x, points[k].y);
    if (p.painter.device()->devicePixelRatioF() == 1) {
        p.painter.drawPolygon(shape, Qt::OddEvenFill);
        return;
    }
    // Filled where it is at ratio 1, outlined where its lines are.
    const QPen pen = p.painter.pen();
    p.painter.setPen(Qt::NoPen);
    p.painter.drawPolygon(shape, Qt::OddEvenFill);
    p.painter.setPen(pen);
    p.painter.setBrush(Qt::NoBrush);
    oddpenshift(p.painter);
    p.painter.drawPolygon(shape, Qt::OddEvenFill);
}

void ellipse(dchandle dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    const QRect box = boxof(x1, y1, x2, y2);
    dcpainter p(findcontext(dc));
    if (p.active() && box.width() >= 0 && box.height() >= 0 && (onpage(dc) || !stampellipse(p.painter, box)))
        p.painter.drawEllipse(box);
}

void rectangle(dchandle dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    const QRect box = boxof(x1, y1, x2, y2);
    dcpainter p(findcontext(dc));
    if (p.active() && box.width() >= 0 && box.height() >= 0)
        p.painter.drawRect(box);
}

void line(dchandle dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    dcpainter p(findcontext(dc));
    if (!p.active() || (!onpage(dc) && stampline(p.painter, QLine(x1, y1, x2, y2), oddpen(p.painter))))
        return;
    oddpenshift(p.painter);
    p.painter.drawLine(x1, y1, x2, y2);
}

bool stretchblt(dchandle dest, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h, dchandle from,
                std::int16_t sx, std::int16_t sy, std::int16_t sw, std::int16_t sh) {
    const drawcontext *source = findcontext(from);
    if (source == nullptr || source->image == nullptr || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return false;
    // Only the part of the block inside the source is copied, to the matching part of the target;
    // the source is addressed in its own device pixels.
    const qreal scale = source->image->devicePixelRatio();
    const QRectF asked(sx * scale, sy * scale, sw * scale, sh * scale);
    const QRectF part = asked.intersected(QRectF(source->image->rect()));
    if (part.isEmpty())
        return false;
    const qreal kx = w / asked.width();
    const qreal ky = h / asked.height();
    const QRectF target(x + (part.x() - asked.x()) * kx, y + (part.y() - asked.y()) * ky, part.width() * kx,
                        part.height() * ky);
    const drawcontext *cible = findcontext(dest);
    dcpainter p(cible);
    if (!p.active())
        return false;
    p.painter.setCompositionMode(QPainter::CompositionMode_Source);
    // A context copying onto itself copies from a snapshot of the block.
    const bool same = cible->surface() == source->image.get();
    if (same)
        p.painter.drawImage(target, source->image->copy(part.toAlignedRect()));
    else
        p.painter.drawImage(target, *source->image, part);
    return true;
}

bool bitblt(dchandle dest, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h, dchandle source,
            std::int16_t sx, std::int16_t sy) {
    return stretchblt(dest, x, y, w, h, source, sx, sy, w, h);
}
