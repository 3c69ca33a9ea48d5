/*
 * Checks that averagecharwidth and createfont agree with Qt's own font metrics for each listed
 * face, weight and slant. The first tests compare average widths over pixel sizes 1 to 200 and a
 * few very large ones, and on one stretched font. The last test rebuilds by hand the pixel size
 * and stretch that createfont should give, then compares them with the font stored under the
 * returned handle, found through findobject.
 */
#include "platform/facemetrics.h"
#include "platform/gditable.h"
#include "tests/platform/offscreenapp.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cstdlib>

namespace {

// Every face the game and its tools ask for, at the weights and slants they use.
constexpr const char *faces[] = {"Arial", "Times New Roman", "Helvetica"};
// The same numbers go to QFont::setWeight and to createfont, so both sides use one weight scale.
constexpr int weights[] = {200, 400, 600, 700, 900};

QFont faceof(const char *face, int weight, bool italic) {
    QFont font(QString::fromLatin1(face));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

TEST(facemetrics, averageWidthIsWhatTheFontOfThatSizeAnswers) {
    startoffscreen();
    for (const char *face : faces)
        for (const int weight : weights)
            for (const bool italic : {false, true}) {
                QFont font = faceof(face, weight, italic);
                // Every size up to 200 uses ASSERT, so the first mismatch stops the test instead
                // of flooding the log.
                for (int em = 1; em <= 200; ++em) {
                    font.setPixelSize(em);
                    ASSERT_EQ(averagecharwidth(font), QFontMetrics(font).averageCharWidth())
                        << face << " weight " << weight << (italic ? " italic" : "") << " em " << em;
                }
                // Sizes past 255 and around the 16-bit limit, checked with EXPECT so each one is
                // reported.
                for (const int em : {255, 256, 1000, 4000, 20000, 32767, 40000}) {
                    font.setPixelSize(em);
                    EXPECT_EQ(averagecharwidth(font), QFontMetrics(font).averageCharWidth())
                        << face << " weight " << weight << (italic ? " italic" : "") << " em " << em;
                }
            }
}

TEST(facemetrics, stretchedFontsAreMeasured) {
    startoffscreen();
    QFont font = faceof("Arial", 400, false);
    font.setPixelSize(30);
    font.setStretch(150);
    EXPECT_EQ(averagecharwidth(font), QFontMetrics(font).averageCharWidth());
}

// A font sized by its cell and stretched to a width comes out as when every size of a face was
// measured on a font of its own.
TEST(facemetrics, fontsKeepTheirSizeAndStretch) {
    startoffscreen();
    for (const char *face : faces)
        for (const int weight : weights)
            for (const bool italic : {false, true}) {
                const QFont plain = faceof(face, weight, italic);
                QFont reference(plain);
                // Measuring at 1000 pixels gives an ascent plus descent precise enough to turn a
                // cell height into a pixel size.
                reference.setPixelSize(1000);
                const QFontMetricsF metrics(reference);
                const qreal cell = metrics.ascent() + metrics.descent();
                for (int height = 1; height <= 120; height += 7) {
                    QFont expected(plain);
                    // The pixel size is the height scaled by 1000 over the measured cell, never
                    // below 1; with a cell of 1150, a height of 36 gives qRound(36000 / 1150) =
                    // 31.
                    expected.setPixelSize(std::max(1, qRound(height * 1000 / cell)));
                    const int width = height / 2;
                    const int natural = QFontMetrics(expected).averageCharWidth();
                    // The stretch in percent makes the average width come out at the asked width,
                    // kept within 1 to 4000; height 1 gives width 0, which keeps the natural
                    // stretch.
                    if (width != 0 && natural > 0)
                        expected.setStretch(std::clamp(width * 100 / natural, 1, 4000));
                    const gdihandle made = createfont(static_cast<std::int16_t>(height),
                                                      static_cast<std::int16_t>(width), 0, italic,
                                                      static_cast<std::int16_t>(weight), face);
                    // The font is read from the object stored under the handle, and the handle is
                    // freed after each check.
                    const QFont &font = findobject(made)->font;
                    EXPECT_EQ(font.pixelSize(), expected.pixelSize()) << face << " height " << height;
                    EXPECT_EQ(font.stretch(), expected.stretch()) << face << " height " << height;
                    deleteobject(made);
                }
            }
}

} // namespace
