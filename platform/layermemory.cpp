#include "platform/layermemory.h"

#include <sys/mman.h>

#include <cstddef>

namespace {

// Below this an image is an ordinary allocation: the saving is in pages, and a mapping of its own
// rounds up to one.
constexpr std::size_t mappedfrom = 256 * 1024;

class mapping {
  public:
    void *start;
    std::size_t bytes;
};

void unmap(void *info) {
    const auto *m = static_cast<mapping *>(info);
    munmap(m->start, m->bytes);
    delete m;
}

} // namespace

QImage newlayerimage(QSize pixels, QImage::Format format) {
    if (pixels.isEmpty())
        return QImage();
    const int depth = static_cast<int>(QImage::toPixelFormat(format).bitsPerPixel());
    if (depth % 8 != 0)
        return QImage(pixels, format);
    // Rows on 4-byte boundaries, as Qt lays out its own images.
    const std::size_t bpl = (static_cast<std::size_t>(pixels.width()) * (depth / 8) + 3) / 4 * 4;
    const std::size_t bytes = bpl * static_cast<std::size_t>(pixels.height());
    if (bytes < mappedfrom)
        return QImage(pixels, format);
    void *start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED)
        return QImage();
    auto *m = new mapping{start, bytes};
    QImage image(static_cast<uchar *>(start), pixels.width(), pixels.height(), static_cast<qsizetype>(bpl),
                 format, unmap, m);
    if (image.isNull())
        unmap(m);
    return image;
}
