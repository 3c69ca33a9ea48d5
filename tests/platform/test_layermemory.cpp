#include "platform/layermemory.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The process's address space, in KiB.
long mapped() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stol(line.substr(7));
    return -1;
}

} // namespace

// Small and window-sized, odd widths included: each is whole and paintable to its last pixel, at
// any device pixel ratio.
TEST(LayerMemory, ImagesAreWholeAndPaintable) {
    for (const QSize size : {QSize(7, 5), QSize(255, 255), QSize(577, 1045), QSize(1153, 2089)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        QImage image = newlayerimage(size, QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_GE(image.bytesPerLine(), size.width() * 4);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter(&image).fillRect(QRectF(QPointF(0, 0), QSizeF(size) / 2), Qt::blue);
        EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    }
    EXPECT_TRUE(newlayerimage(QSize(0, 10), QImage::Format_RGB32).isNull());
}

// The pages go back to the system with the last image sharing them, not before.
TEST(LayerMemory, PagesGoBackWithTheLastCopy) {
    const long before = mapped();
    {
        QImage copy;
        {
            QImage image = newlayerimage(QSize(1200, 900), QImage::Format_RGB32);
            image.fill(Qt::red);
            copy = image;
        }
        EXPECT_EQ(copy.pixel(1199, 899), qRgb(255, 0, 0));
    }
    for (int k = 0; k < 20; ++k)
        newlayerimage(QSize(1200, 900), QImage::Format_RGB32).fill(Qt::black);
    EXPECT_LT(mapped(), before + 8 * 1024) << "twenty 4 MiB images made and dropped";
}
