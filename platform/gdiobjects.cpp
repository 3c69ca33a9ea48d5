/*
 * Keeps every pen, brush, font and bitmap in one program-wide table keyed by handle, with the
 * stock objects made up front and new ones numbered upward so a handle is never reused. The
 * creation functions turn their parameters into Qt objects: font heights become em sizes through
 * the face's reference metrics, and bitmaps are sized in logical pixels times the current drawing
 * ratio and stored as RGB32 images. The queries (size, pixel, difference) convert back from device
 * to logical pixels through each bitmap's own device pixel ratio, so a bitmap keeps its ratio
 * after setdrawingratio changes the one for new bitmaps.
 */
#include "platform/gditable.h"

#include "platform/facemetrics.h"
#include "platform/layermemory.h"
#include "platform/qtext.h"

#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <map>

namespace {

// The em in pixels for a font asked with height 0, and the pixel size of the stock system font.
constexpr std::int16_t defaultfontheight = 16;
// Larger bitmaps are refused rather than risk the memory (the largest picture is 2364 x 1771).
constexpr long long maxbitmappixels = 64LL * 1024 * 1024;

// Read only when a bitmap is made, so existing bitmaps keep the ratio they were made with.
double ratio = 1;

// Holds the objects by value in an ordered map; a pointer from findobject stays valid until that
// handle is erased, since map insertions do not move elements.
class gditable {
  public:
    std::map<gdihandle, gdiobject> objects;
    // The first handle after the stock ones; only ever incremented, so a deleted handle is never
    // handed out again.
    gdihandle next = stock_defaultbitmap + 1;

    // Fills the stock slots once, before any other handle exists; the stock pen has width 0, Qt's
    // cosmetic one-pixel pen.
    gditable() {
        gdiobject pen;
        pen.kind = gdikind::pen;
        pen.pen = QPen(Qt::black, 0);
        objects[stock_blackpen] = pen;
        gdiobject white;
        white.kind = gdikind::brush;
        white.brush = QBrush(Qt::white);
        objects[stock_whitebrush] = white;
        gdiobject hollow;
        hollow.kind = gdikind::brush;
        hollow.brush = QBrush(Qt::NoBrush);
        objects[stock_hollowbrush] = hollow;
        gdiobject font;
        font.kind = gdikind::font;
        font.font.setPixelSize(defaultfontheight);
        objects[stock_systemfont] = font;
        gdiobject bitmap;
        bitmap.kind = gdikind::bitmap;
        bitmap.image = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
        bitmap.image->fill(Qt::black);
        objects[stock_defaultbitmap] = bitmap;
    }

    // Each call gets a fresh handle, even for an object equal to one already stored.
    gdihandle add(gdiobject object) {
        const gdihandle handle = next++;
        objects[handle] = std::move(object);
        return handle;
    }
};

// Never destroyed: the program-wide drawing objects let go of their handles at exit.
gditable &table() {
    static gditable *instance = new gditable;
    return *instance;
}

// Relies on the stock handles being consecutive, from stock_blackpen to stock_defaultbitmap.
bool isstock(gdihandle object) {
    return object >= stock_blackpen && object <= stock_defaultbitmap;
}

// Without a GUI application there is no font database to measure with.
bool canmeasure() {
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// A positive height is the character cell (ascent + descent of the face the font resolves to), a
// negative one the em; Qt sizes by the em.
int empixels(const QFont &font, std::int16_t height) {
    if (height == 0)
        return defaultfontheight;
    const int asked = std::abs(static_cast<int>(height));
    if (height < 0 || !canmeasure())
        return asked;
    const qreal cell = referencecell(font);
    // A face without metrics, like any height when nothing can be measured, falls back to taking
    // the height as the em.
    if (cell <= 0)
        return asked;
    // Scales the cell by em over cell: height 20 with a reference cell of 1200 gives 20 * 1000 /
    // 1200 = 16.67, rounded to 17, and never below 1.
    return std::max(1, qRound(asked * referenceem / cell));
}

gdihandle addbitmap(QImage image) {
    if (image.isNull())
        return 0;
    gdiobject object;
    object.kind = gdikind::bitmap;
    object.image = std::make_shared<QImage>(image.convertToFormat(QImage::Format_RGB32));
    return table().add(std::move(object));
}

} // namespace

QColor qcolour(colour c) {
    return QColor(redof(c), greenof(c), blueof(c));
}

const gdiobject *findobject(gdihandle object) {
    const auto found = table().objects.find(object);
    return found == table().objects.end() ? nullptr : &found->second;
}

gdihandle createpen(std::int16_t width, colour c) {
    gdiobject object;
    object.kind = gdikind::pen;
    object.pen =
        QPen(qcolour(c), std::max<std::int16_t>(width, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return table().add(std::move(object));
}

gdihandle createsolidbrush(colour c) {
    gdiobject object;
    object.kind = gdikind::brush;
    object.brush = QBrush(qcolour(c));
    return table().add(std::move(object));
}

gdihandle createfont(std::int16_t height, std::int16_t width, std::int16_t escapement, bool italic,
                     std::int16_t weight, const char *face) {
    gdiobject object;
    object.kind = gdikind::font;
    QFont font(qtext(face));
    font.setItalic(italic);
    // Weights at or below 0 become normal; larger ones pass through as the Qt weight, capped at
    // 1000.
    font.setWeight(weight <= 0 ? QFont::Normal : static_cast<QFont::Weight>(std::min<int>(weight, 1000)));
    font.setPixelSize(empixels(font, height));
    // A nonzero width is an average character width; the natural one is measured after the pixel
    // size is set, so it belongs to that size.
    if (width != 0 && canmeasure()) {
        const int natural = averagecharwidth(font);
        if (natural > 0)
            font.setStretch(std::clamp(std::abs(static_cast<int>(width)) * 100 / natural, 1, 4000));
    }
    object.font = font;
    // The remainder keeps the sign, so -4500 becomes -900.
    object.escapement = static_cast<std::int16_t>(escapement % 3600);
    return table().add(std::move(object));
}

gdihandle createbitmapunfilled(std::int16_t width, std::int16_t height) {
    if (width <= 0 || height <= 0)
        return 0;
    // Qt's own rounding of a logical size to device pixels, as for a window's back buffer.
    const QSize pixels = QSize(width, height) * ratio;
    // The product is taken in long long so that two large sides cannot overflow int before the
    // limit is checked.
    if (static_cast<long long>(pixels.width()) * pixels.height() > maxbitmappixels)
        return 0;
    QImage image = newlayerimage(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A null image, when there is no memory for it, makes addbitmap return 0.
    return addbitmap(std::move(image));
}

gdihandle createbitmap(std::int16_t width, std::int16_t height) {
    const gdihandle bitmap = createbitmapunfilled(width, height);
    // Fills through the stored shared image, so the handle's bitmap itself turns black.
    if (bitmap != 0)
        findobject(bitmap)->image->fill(Qt::black);
    return bitmap;
}

void setdrawingratio(double asked) {
    // Anything outside 0.125..8, NaN included since it fails both comparisons, resets to 1.
    ratio = asked >= 0.125 && asked <= 8 ? asked : 1;
}

double drawingratio() {
    return ratio;
}

double bitmapratio(gdihandle bitmap) {
    const gdiobject *object = findobject(bitmap);
    if (object == nullptr || object->kind != gdikind::bitmap)
        return 0;
    return object->image->devicePixelRatio();
}

gdihandle loadbitmapresource(std::int16_t id) {
    // A missing resource reads as a null image, so 0.
    return addbitmap(QImage(QStringLiteral(":/bitmaps/%1.png").arg(id)));
}

gdihandle loadbitmapresource(std::int16_t id, std::int16_t width, std::int16_t height) {
    if (width <= 0 || height <= 0)
        return 0;
    const QSize pixels = QSize(width, height) * ratio;
    if (static_cast<long long>(pixels.width()) * pixels.height() > maxbitmappixels)
        return 0;
    QImageReader reader(QStringLiteral(":/bitmaps/%1.png").arg(id));
    // Decodes straight at the device size; the ratio set just after lets the logical size be
    // recovered.
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    image.setDevicePixelRatio(ratio);
    return addbitmap(std::move(image));
}

gdihandle loadbitmapfile(const char *path) {
    return path == nullptr ? 0 : addbitmap(QImage(QString::fromLocal8Bit(path)));
}

bool deleteobject(gdihandle object) {
    if (isstock(object))
        return false;
    // erase returns how many entries went, so an unknown or already deleted handle gives false.
    return table().objects.erase(object) > 0;
}

bool objectexists(gdihandle object) {
    return findobject(object) != nullptr;
}

bool bitmapsize(gdihandle bitmap, std::int16_t &width, std::int16_t &height) {
    width = 0;
    height = 0;
    const gdiobject *object = findobject(bitmap);
    if (object == nullptr || object->kind != gdikind::bitmap)
        return false;
    // A device size is within half a device pixel of the logical size times the ratio.
    const QSizeF logical = object->image->deviceIndependentSize();
    width = static_cast<std::int16_t>(qRound(logical.width()));
    height = static_cast<std::int16_t>(qRound(logical.height()));
    return true;
}

colour bitmappixel(gdihandle bitmap, std::int16_t x, std::int16_t y) {
    const gdiobject *object = findobject(bitmap);
    if (object == nullptr || object->kind != gdikind::bitmap)
        return 0;
    const qreal scale = object->image->devicePixelRatio();
    // The centre of logical pixel (x, y) in device pixels, truncated: x = 3 at ratio 1.5 reads
    // device column 3.5 * 1.5 = 5.25, so 5.
    const QPoint at(static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale));
    // The sign test is needed besides valid(): x = -1 at ratio 1 gives -0.5, truncated toward zero
    // to column 0, which lies inside the image.
    if (x < 0 || y < 0 || !object->image->valid(at))
        return 0;
    const QRgb pixel = object->image->pixel(at);
    return rgb(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel)));
}

bool bitmapdifference(gdihandle bitmap, gdihandle other, const pixelbox &within, pixelbox &changed) {
    changed = pixelbox{};
    const gdiobject *a = findobject(bitmap);
    if (a == nullptr || a->kind != gdikind::bitmap || a->image->isNull())
        return false;
    const QImage &one = *a->image;
    const qreal scale = one.devicePixelRatio();
    const gdiobject *b = findobject(other);
    QRect found;
    // A handle that is no bitmap, or any mismatch of size, format or ratio, reports the whole
    // first bitmap as changed without comparing.
    if (b == nullptr || b->kind != gdikind::bitmap || b->image->size() != one.size() ||
        b->image->format() != one.format() || b->image->devicePixelRatio() != scale) {
        found = one.rect();
    } else {
        const QImage &two = *b->image;
        // The device pixels of the box, whole logical pixels.
        QRect zone = one.rect();
        // The box is widened to whole device pixels and clipped to the image: x 1, w 3 at ratio 2
        // covers device columns 2 to 7.
        if (!within.empty())
            zone &= QRect(QPoint(static_cast<int>(std::floor(within.x * scale)), static_cast<int>(std::floor(within.y * scale))),
                          QPoint(static_cast<int>(std::ceil((within.x + within.w) * scale)) - 1,
                                 static_cast<int>(std::ceil((within.y + within.h) * scale)) - 1));
        // Bytes per pixel, 4 for the RGB32 images this table stores; rows are compared as raw
        // bytes.
        const int depth = one.depth() / 8;
        const auto bytes = static_cast<std::size_t>(zone.width() * depth);
        // The bounds start inverted, left past the right edge and right before the left one, so
        // the first differing row sets both.
        int left = zone.right() + 1;
        int right = zone.left() - 1;
        int top = -1;
        int bottom = -1;
        for (int row = zone.top(); row <= zone.bottom() && bytes > 0; ++row) {
            const uchar *p = one.constScanLine(row) + zone.left() * depth;
            const uchar *q = two.constScanLine(row) + zone.left() * depth;
            if (std::memcmp(p, q, bytes) == 0)
                continue;
            if (top < 0)
                top = row;
            bottom = row;
            int first = 0;
            // Each side is scanned inward only as far as the bounds found so far, since pixels
            // already inside them cannot widen the box.
            while (zone.left() + first < left && std::memcmp(p + first * depth, q + first * depth, depth) == 0)
                ++first;
            int last = zone.width() - 1;
            while (zone.left() + last > right && std::memcmp(p + last * depth, q + last * depth, depth) == 0)
                --last;
            left = std::min(left, zone.left() + first);
            right = std::max(right, zone.left() + last);
        }
        // No row differs: false, with the empty box set at the start.
        if (top < 0)
            return false;
        found = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // Whole logical pixels covering the changed device pixels.
    const int x1 = static_cast<int>(std::floor(found.left() / scale));
    const int y1 = static_cast<int>(std::floor(found.top() / scale));
    const int x2 = static_cast<int>(std::ceil((found.right() + 1) / scale));
    const int y2 = static_cast<int>(std::ceil((found.bottom() + 1) / scale));
    changed = pixelbox{static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1), static_cast<std::int16_t>(x2 - x1),
                       static_cast<std::int16_t>(y2 - y1)};
    return true;
}

bool savebitmappng(gdihandle bitmap, const char *path) {
    const gdiobject *object = findobject(bitmap);
    if (object == nullptr || object->kind != gdikind::bitmap || path == nullptr)
        return false;
    return object->image->save(QString::fromLocal8Bit(path), "PNG");
}
