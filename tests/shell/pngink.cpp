// pngink FILE X Y WIDTH HEIGHT RRGGBB [TOLERANCE]: the box of the pixels of one colour inside a
// rectangle of a screenshot, as "left top right bottom count" (inclusive), or "none".
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (argc < 7) {
        // Only pixels inside the image are read, so the rectangle may run past its edges without
        // harm; a rectangle wholly outside prints "none".
        std::fprintf(stderr, "usage: pngink FILE X Y WIDTH HEIGHT RRGGBB [TOLERANCE]\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "pngink: cannot read %s\n", argv[1]);
        return 1;
    }
    const int x0 = std::atoi(argv[2]);
    const int y0 = std::atoi(argv[3]);
    const int w = std::atoi(argv[4]);
    const int h = std::atoi(argv[5]);
    // RRGGBB is read as hex: "ff00ff" gives 0xFF00FF, and the shifts at the comparison split it
    // into red 255, green 0 and blue 0xFF = 255.
    const long wanted = std::strtol(argv[6], nullptr, 16);
    const int tolerance = argc > 7 ? std::atoi(argv[7]) : 60;
    int left = 0, top = 0, right = -1, bottom = -1, count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (!image.valid(x, y))
                continue;
            const QRgb p = image.pixel(x, y);
            // The distance is the sum of the three channel differences: with the default tolerance
            // of 60, a pixel 20 off in each channel (60) still counts, one 61 off in red alone
            // does not.
            const int d = std::abs(qRed(p) - int(wanted >> 16 & 255)) + std::abs(qGreen(p) - int(wanted >> 8 & 255)) +
                          std::abs(qBlue(p) - int(wanted & 255));
            if (d > tolerance)
                continue;
            // The first match seeds all four edges with its own position, so the min and max below
            // never start from the 0 and -1 placeholders.
            if (count++ == 0) {
                left = right = x;
                top = bottom = y;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (count == 0)
        std::printf("none\n");
    else
        std::printf("%d %d %d %d %d\n", left, top, right, bottom, count);
    return 0;
}
