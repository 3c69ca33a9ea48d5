// The given digits of a rendered grid: their ink is as tall as the platform's fonts draw it, times
// the picture's scale.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

bool ink(QRgb p) {
    return qRed(p) + qGreen(p) + qBlue(p) < 300;
}

// Heights of the 8-connected blobs of dark pixels.
std::vector<int> blobheights(const QImage &image) {
    const int w = image.width();
    const int h = image.height();
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<int> heights;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || !ink(image.pixel(x0, y0)))
                continue;
            int top = y0;
            int bottom = y0;
            stack.assign(1, {x0, y0});
            seen[y0 * w + x0] = 1;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx] ||
                            !ink(image.pixel(nx, ny)))
                            continue;
                        seen[ny * w + nx] = 1;
                        stack.push_back({nx, ny});
                    }
            }
            heights.push_back(bottom - top + 1);
        }
    return heights;
}

QImage render(const char *scale) {
    QTemporaryDir folder;
    const QString out = folder.filePath("grid.png");
    QProcess tool;
    tool.start(TIKOGRID, {"render", "--builtin", "1251-1", "--size", "70", "--level", "1", "--scale", scale,
                          "--out", out});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << scale;
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

int medianheight(const QImage &image, double scale) {
    std::vector<int> heights = blobheights(image);
    // Only digits are black; specks of anti-aliasing are not digits.
    std::erase_if(heights, [&](int height) { return height < 8 * scale; });
    EXPECT_GE(heights.size(), 10u);
    if (heights.empty())
        return 0;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

TEST(RenderDigits, GivenDigitsAtSize70AreAsTallAsThePlatformDrawsThemTimesTheScale) {
    const QImage plain = render("1");
    ASSERT_FALSE(plain.isNull());
    const int median = medianheight(plain, 1);
    EXPECT_GE(median, 23);
    EXPECT_LE(median, 25);
    for (const auto &[text, scale] : {std::pair{"1.5", 1.5}, std::pair{"2", 2.0}}) {
        const QImage dense = render(text);
        ASSERT_FALSE(dense.isNull());
        EXPECT_NEAR(dense.width(), plain.width() * scale, 1) << text;
        EXPECT_NEAR(medianheight(dense, scale), median * scale, 2) << text;
    }
}

// The grid's inner lines are one pixel wide: at scale 2 each covers the two device rows of its
// pixel, in the line's own colour, not one row and not three.
TEST(RenderDigits, AOnePixelLineCoversItsWholePixelAtScale2) {
    const QImage plain = render("1");
    const QImage dense = render("2");
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(dense.isNull());
    const QRgb blue = qRgb(0, 0, 255);
    int checked = 0;
    for (int x = 100; x < plain.width() - 100; x += 7) {
        for (int y = 1; y + 1 < plain.height(); ++y) {
            // A horizontal run of a one-pixel line with cell background above and below.
            if (plain.pixel(x, y) != blue || plain.pixel(x - 1, y) != blue || plain.pixel(x + 1, y) != blue ||
                plain.pixel(x, y - 1) == blue || plain.pixel(x, y + 1) == blue)
                continue;
            ++checked;
            for (int dx = 0; dx < 2; ++dx) {
                EXPECT_EQ(dense.pixel(2 * x + dx, 2 * y), blue) << x << "," << y;
                EXPECT_EQ(dense.pixel(2 * x + dx, 2 * y + 1), blue) << x << "," << y;
                EXPECT_NE(dense.pixel(2 * x + dx, 2 * y - 1), blue) << x << "," << y;
                EXPECT_NE(dense.pixel(2 * x + dx, 2 * y + 2), blue) << x << "," << y;
            }
        }
    }
    EXPECT_GE(checked, 3);
}

} // namespace
