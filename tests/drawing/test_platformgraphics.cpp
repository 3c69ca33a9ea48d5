/*
 * Tests the drawing layer built on Qt: regions with their edges and fill rule, memory contexts and
 * objects after deletion, copies that clip or overlap, text extents, painting a window's client
 * area, the box where two bitmaps differ in logical pixels, PNG saving and loading, and cursors
 * built from and/xor masks at several drawing ratios. Tests that use contexts, windows or cursors
 * start the offscreen platform first.
 */
#include "platform/cursors.h"
#include "platform/drawcontext.h"
#include "platform/regions.h"
#include "platform/window.h"
#include "platform/windowobject.h"
#include "tests/platform/offscreenapp.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

TEST(regions, boxesExcludeTheirRightAndBottomEdges) {
    // The corners are 10,10 and 20,20: 19,19 is the last pixel inside, and 20 on either axis is
    // outside.
    const QRegion box = rectregion(10, 10, 20, 20);
    EXPECT_TRUE(inregion(box, 10, 10));
    EXPECT_TRUE(inregion(box, 19, 19));
    EXPECT_FALSE(inregion(box, 20, 15));
    const QRegion round = ellipseregion(0, 0, 40, 40);
    EXPECT_TRUE(inregion(round, 20, 20));
    // 2,2 lies inside the 40 by 40 bounding box but outside the circle, near its corner.
    EXPECT_FALSE(inregion(round, 2, 2));
}

TEST(regions, polygonsUseAlternateFillAndCombine) {
    // A five-pointed star: its middle is enclosed twice and stays out.
    const dcpoint star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    const QRegion shape = polygonregion(star, 5);
    EXPECT_FALSE(inregion(shape, 50, 50));
    EXPECT_TRUE(inregion(shape, 50, 10));
    // Two points enclose no area, so the region comes back empty.
    EXPECT_TRUE(polygonregion(star, 2).isEmpty());
    // Union and intersection are QRegion's own: 25,5 lies in the second box, 15,5 in the gap
    // between the boxes, and the clip from 5,5 keeps 22,7 but drops 2,7.
    const QRegion both = rectregion(0, 0, 10, 10).united(rectregion(20, 0, 30, 10));
    EXPECT_TRUE(inregion(both, 25, 5));
    EXPECT_FALSE(inregion(both, 15, 5));
    EXPECT_TRUE(inregion(both.intersected(rectregion(5, 5, 25, 25)), 22, 7));
    EXPECT_FALSE(inregion(both.intersected(rectregion(5, 5, 25, 25)), 2, 7));
}

TEST(drawcontext, aDeletedContextOrObjectIsHarmless) {
    startoffscreen();
    const dchandle dc = creatememdc();
    const gdihandle bitmap = createbitmap(10, 10);
    selectobject(dc, bitmap);
    // The bitmap goes while selected; the context keeps drawing on its own surface.
    EXPECT_TRUE(deleteobject(bitmap));
    // Nothing is checked here except that the call returns.
    rectangle(dc, 0, 0, 10, 10);
    deletedc(dc);
    // After deletedc the handle is stale: drawing does nothing, selecting returns 0 and the caps
    // read 0.
    rectangle(dc, 0, 0, 10, 10);
    EXPECT_EQ(selectobject(dc, stock_blackpen), 0u);
    EXPECT_EQ(devicecaps(dc, cap_logpixelsx), 0);
    // Stock objects refuse deletion.
    EXPECT_FALSE(deleteobject(stock_whitebrush));
    // A zero side, or a 32767 by 32767 bitmap, is refused with 0.
    EXPECT_EQ(createbitmap(0, 5), 0u);
    EXPECT_EQ(createbitmap(32767, 32767), 0u);
    std::int16_t w = 1;
    std::int16_t h = 1;
    // The deleted bitmap has no size, and bitmapsize writes 0 over the caller's 1.
    EXPECT_FALSE(bitmapsize(bitmap, w, h));
    EXPECT_EQ(w, 0);
}

TEST(drawcontext, copiesClipToTheSourceAndMayOverlapThemselves) {
    startoffscreen();
    const dchandle dc = creatememdc();
    const gdihandle bitmap = createbitmap(20, 20);
    selectobject(dc, bitmap);
    selectobject(dc, stock_whitebrush);
    rectangle(dc, 0, 0, 10, 10);
    // The copy overlaps its own source, landing at 5..14 from 0..9; 7,7 must still read white
    // afterwards.
    EXPECT_TRUE(bitblt(dc, 5, 5, 10, 10, dc, 0, 0));
    EXPECT_EQ(bitmappixel(bitmap, 14, 14), rgb(0, 0, 0));
    EXPECT_EQ(bitmappixel(bitmap, 7, 7), rgb(255, 255, 255));
    // A source origin of 40,40 lies wholly outside the 20 by 20 bitmap, so nothing is copied and
    // false comes back.
    EXPECT_FALSE(bitblt(dc, 0, 0, 5, 5, dc, 40, 40));
    // Hanging over the source's edge: only the part inside arrives.
    const dchandle small = creatememdc();
    // The call reports success although small has no bitmap selected, and 7,7 stays white.
    EXPECT_TRUE(bitblt(dc, 0, 0, 20, 20, small, 0, 0));
    EXPECT_EQ(bitmappixel(bitmap, 7, 7), rgb(255, 255, 255));
    deletedc(small);
    // A zero source width is refused.
    EXPECT_FALSE(stretchblt(dc, 0, 0, 5, 5, dc, 0, 0, 0, 5));
    deletedc(dc);
    deleteobject(bitmap);
}

TEST(drawcontext, textExtentGrowsWithTheFontAndEmptyTextHasNoWidth) {
    startoffscreen();
    const dchandle dc = creatememdc();
    const gdihandle small = createfont(12, 0, 0, false, 400, "Arial");
    const gdihandle large = createfont(36, 0, 0, false, 700, "Arial");
    // w3 starts at 1 so the check can see that empty text writes 0; the larger, bolder font must
    // grow both width and height of the same text.
    std::int16_t w1 = 0, h1 = 0, w2 = 0, h2 = 0, w3 = 1, h3 = 0;
    selectobject(dc, small);
    textextent(dc, "TIKO", w1, h1);
    selectobject(dc, large);
    textextent(dc, "TIKO", w2, h2);
    textextent(dc, "", w3, h3);
    EXPECT_GT(w2, w1);
    EXPECT_GT(h2, h1);
    EXPECT_EQ(w3, 0);
    deletedc(dc);
    deleteobject(small);
    deleteobject(large);
}

} // namespace

namespace {

// On a paint request, draws a red square from 10 to 29; every other message goes to the default
// handler.
long paintred(winhandle window, unsigned message, wparam w, lparam l) {
    if (message != msg_paint)
        return defwinproc(window, message, w, l);
    const dchandle dc = beginpaintdc(window);
    const gdihandle red = createsolidbrush(rgb(255, 0, 0));
    selectobject(dc, red);
    rectangle(dc, 10, 10, 30, 30);
    deletedc(dc);
    deleteobject(red);
    return 0;
}

TEST(drawcontext, aPaintContextDrawsOnTheClientArea) {
    startoffscreen();
    ASSERT_TRUE(registerwinclass("GRAPHICSTEST", paintred, rgb(255, 255, 255)));
    const winhandle window = createwin("GRAPHICSTEST", "", style_popup, 0, 0, 60, 60);
    ASSERT_NE(window, nullptr);
    // grab makes Qt paint the widget through paintred: 20,20 is inside the square, and 10,10 on
    // its border, which is drawn black.
    const QImage shot = clientwidget(window)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(0, 0, 0));
    // A null window yields 0 instead of a context.
    EXPECT_EQ(beginpaintdc(nullptr), 0u);
    destroywin(window);
}

} // namespace

namespace {

// Two copies of a bitmap, the second marked with a line; the box where they differ, looked for
// in a box (empty: everywhere).
pixelbox differencede(double ratio, dcpoint from, dcpoint to, pixelbox within) {
    // The ratio is set before the bitmaps are made and put back to 1 at the end, so later tests
    // draw at 1.
    setdrawingratio(ratio);
    const gdihandle one = createbitmap(60, 40);
    const gdihandle two = createbitmap(60, 40);
    const dchandle dc = creatememdc();
    selectobject(dc, two);
    const gdihandle pen = createpen(1, rgb(255, 255, 255));
    selectobject(dc, pen);
    line(dc, from.x, from.y, to.x, to.y);
    deletedc(dc);
    deleteobject(pen);
    pixelbox changed;
    // two, the marked copy, is compared with one, the unmarked copy, only inside within.
    bitmapdifference(two, one, within, changed);
    deleteobject(one);
    deleteobject(two);
    setdrawingratio(1);
    return changed;
}

TEST(gdiobjects, theDifferenceOfTwoBitmapsIsTheBoxOfTheLogicalPixelsThatChanged) {
    startoffscreen();
    const pixelbox nowhere{};
    // A line from 10,5 to 20,5 changes x 10..20 in one row, giving the box 10,5 with width 11 and
    // height 1; the result is the same at ratio 2 because the box counts logical pixels.
    EXPECT_EQ(differencede(1, {10, 5}, {20, 5}, nowhere), (pixelbox{10, 5, 11, 1}));
    EXPECT_EQ(differencede(2, {10, 5}, {20, 5}, nowhere), (pixelbox{10, 5, 11, 1})) << "whole logical pixels";
    // A vertical line over rows 5..30, clipped to rows 0..19, keeps rows 5..19, a height of 15.
    EXPECT_EQ(differencede(1, {10, 5}, {10, 30}, pixelbox{0, 0, 60, 20}), (pixelbox{10, 5, 1, 15}))
        << "only inside the box";
    // The box starting at x 30 misses the line, which ends at 20.
    EXPECT_TRUE(differencede(1, {10, 5}, {20, 5}, pixelbox{30, 0, 30, 40}).empty());

    const gdihandle same = createbitmap(60, 40);
    const gdihandle other = createbitmap(60, 40);
    const gdihandle bigger = createbitmap(61, 40);
    // changed starts non-empty, to show that a false result clears it.
    pixelbox changed{1, 1, 1, 1};
    EXPECT_FALSE(bitmapdifference(same, other, nowhere, changed));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(bitmapdifference(same, bigger, nowhere, changed));
    EXPECT_EQ(changed, (pixelbox{0, 0, 60, 40})) << "another size: all of it";
    // A null second bitmap counts as different everywhere.
    EXPECT_TRUE(bitmapdifference(same, 0, nowhere, changed));
    EXPECT_EQ(changed, (pixelbox{0, 0, 60, 40}));
    for (const gdihandle b : {same, other, bigger})
        deleteobject(b);
}

TEST(gdiobjects, pngPicturesLoadWithTheirSizeAndPixels) {
    startoffscreen();
    const dchandle dc = creatememdc();
    const gdihandle bitmap = createbitmap(7, 5);
    selectobject(dc, bitmap);
    const gdihandle pen = createpen(1, rgb(10, 200, 30));
    selectobject(dc, pen);
    line(dc, 0, 2, 7, 2);
    // The process id in the name keeps parallel runs from sharing a file.
    const std::string file = "/tmp/tiko-drawing-" + std::to_string(getpid()) + ".png";
    const char *path = file.c_str();
    ASSERT_TRUE(savebitmappng(bitmap, path));
    const gdihandle loaded = loadbitmapfile(path);
    std::int16_t w = 0;
    std::int16_t h = 0;
    ASSERT_TRUE(bitmapsize(loaded, w, h));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(bitmappixel(loaded, 3, 2), rgb(10, 200, 30));
    // Row 3 was not drawn and reads black; x 7 is past the 7-pixel width and reads 0.
    EXPECT_EQ(bitmappixel(loaded, 3, 3), rgb(0, 0, 0));
    EXPECT_EQ(bitmappixel(loaded, 7, 2), 0u);
    EXPECT_EQ(loadbitmapfile("/nonexistent/picture.png"), 0u);
    std::remove(path);
    deletedc(dc);
    deleteobject(bitmap);
    deleteobject(pen);
    deleteobject(loaded);
}

TEST(cursors, drawnCursorsShowBlackWhiteAndTransparentPixelsAsTheirMasksSayAtEachRatio) {
    startoffscreen();
    // Row 0: black, white, transparent, screen-inverting in the first four pixels; the rest
    // transparent. Inverting cannot be shown by a colour picture and leaves the screen as it is.
    std::uint8_t andmask[cursorshape::masksize];
    std::uint8_t xormask[cursorshape::masksize] = {};
    std::fill(std::begin(andmask), std::end(andmask), 0xFF);
    andmask[0] = 0x3F;
    xormask[0] = 0x50;
    const cursorhandle cursor = createcursor(0, 0, andmask, xormask);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        setdrawingratio(ratio);
        setcursor(cursor);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        const QPixmap picture = QGuiApplication::overrideCursor()->pixmap();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        // The width in device pixels is the mask side times the ratio, rounded up for 1.5.
        EXPECT_EQ(picture.width(), static_cast<int>(std::ceil(cursorshape::side * ratio)));
        const QImage image = picture.toImage();
        // The device pixel in the middle of mask pixel x of row 0.
        const auto at = [&](int x) {
            // At ratio 1.5, mask pixel 1 is read at device x 2, from 1.5 times 1.5 = 2.25, and at
            // device row 0.
            return image.pixel(static_cast<int>((x + 0.5) * ratio), static_cast<int>(0.5 * ratio));
        };
        EXPECT_EQ(at(0), qRgba(0, 0, 0, 255)) << ratio;
        EXPECT_EQ(at(1), qRgba(255, 255, 255, 255)) << ratio;
        EXPECT_EQ(qAlpha(at(2)), 0) << ratio;
        EXPECT_EQ(qAlpha(at(3)), 0) << ratio;
        EXPECT_EQ(qAlpha(at(20)), 0) << ratio;
    }
    // Ratio back to 1 for the tests that follow.
    setdrawingratio(1);
    destroycursor(cursor);
}

} // namespace
