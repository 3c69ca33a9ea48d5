// The given digits of a rendered grid: their ink is as tall as the platform's fonts draw it.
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

TEST(RenderDigits, GivenDigitsAtSize70AreAsTallAsThePlatformDrawsThem) {
    QTemporaryDir folder;
    const QString out = folder.filePath("grid.png");
    QProcess tool;
    tool.start(TIKOGRID, {"render", "--builtin", "1251-1", "--size", "70", "--level", "1", "--out", out});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0);
    const QImage image(out);
    ASSERT_FALSE(image.isNull());
    std::vector<int> heights = blobheights(image.convertToFormat(QImage::Format_RGB32));
    // Only digits are black; specks of anti-aliasing are not digits.
    std::erase_if(heights, [](int height) { return height < 8; });
    ASSERT_GE(heights.size(), 10u);
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    const int median = heights[heights.size() / 2];
    EXPECT_GE(median, 23);
    EXPECT_LE(median, 25);
}

} // namespace
