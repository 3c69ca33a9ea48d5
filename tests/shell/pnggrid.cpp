// pnggrid FILE blocks X Y WIDTH HEIGHT: the 2x2 pixel blocks of a rectangle that are not of one
// colour, at each of the four block alignments, as four counts. A picture drawn at one pixel and
// stretched to two has none at one alignment; one drawn at two pixels has about as many at each.
// pnggrid FILE empty X Y WIDTH HEIGHT RADIUS: up to ten points of the rectangle, one a line, whose
// disc of that radius is all cell background (light yellow): inside empty cells.
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool background(const QImage &image, int x, int y) {
    return image.valid(x, y) && image.pixel(x, y) == qRgb(255, 255, 153);
}

bool emptydisc(const QImage &image, int cx, int cy, int r) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r && !background(image, cx + x, cy + y))
                return false;
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: pnggrid FILE (blocks | empty) X Y WIDTH HEIGHT [RADIUS]\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "pnggrid: cannot read %s\n", argv[1]);
        return 1;
    }
    const int x0 = std::atoi(argv[3]);
    const int y0 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]);
    const int h = std::atoi(argv[6]);
    if (std::strcmp(argv[2], "blocks") == 0) {
        for (int oy = 0; oy < 2; ++oy)
            for (int ox = 0; ox < 2; ++ox) {
                long count = 0;
                for (int y = y0 + oy; y + 1 < y0 + h; y += 2)
                    for (int x = x0 + ox; x + 1 < x0 + w; x += 2) {
                        if (!image.valid(x, y) || !image.valid(x + 1, y + 1))
                            continue;
                        const QRgb p = image.pixel(x, y);
                        if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                            ++count;
                    }
                std::printf("%ld ", count);
            }
        std::printf("\n");
        return 0;
    }
    const int r = argc > 7 ? std::atoi(argv[7]) : 10;
    int found = 0;
    for (int y = y0; y < y0 + h && found < 10; y += r)
        for (int x = x0; x < x0 + w && found < 10; x += r)
            if (emptydisc(image, x, y, r)) {
                std::printf("%d %d\n", x, y);
                ++found;
                y += 2 * r;
                break;
            }
    return 0;
}
