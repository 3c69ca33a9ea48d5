/*
 * Tests the three offscreen layers behind a window: the window background, the grid background and
 * the full picture. Each test runs on a hidden 120 by 90 popup and starts with the layers dropped
 * and the stored background size zeroed. The tests check that dropping a layer drops those above
 * it, and that a resize keeps only the window background until the others are made again at the
 * new width. They also check that the grid background is kept after the first paint and reused, so
 * a mark drawn on it shows through.
 */
#include <gtest/gtest.h>

#include "drawing/offscreenlayers.h"
#include "platform/window.h"
#include "tests/drawing/gridscene.h"

namespace {

constexpr colour cyan = rgb(0, 255, 255);
constexpr colour jauneclair = rgb(255, 255, 153);

// Every message goes to the default handler; the layers need only a client area.
long plainproc(winhandle window, unsigned message, wparam w, lparam l) {
    return defwinproc(window, message, w, l);
}

// A hidden window whose client area the layers follow.
class layerwindow : public ::testing::Test {
  protected:
    winhandle window = nullptr;

    void SetUp() override {
        startoffscreen();
        registerwinclass("layers", plainproc, 0);
        window = createwin("layers", "", style_popup, 0, 0, 120, 90);
        ASSERT_NE(window, nullptr);
        // Dropped before the size is zeroed, so no layer from an earlier test is carried into this
        // one.
        killfenetrefond();
        // With the size at zero, the first verifenetrefond sees a change and returns 1.
        fenfondwid = fenfondhgt = 0;
    }
    void TearDown() override {
        killfenetrefond();
        destroywin(window);
    }
};

// Only the width is returned; the tests compare it with the client width.
std::int16_t side(gdihandle bitmap) {
    std::int16_t w = 0, h = 0;
    bitmapsize(bitmap, w, h);
    return w;
}

// One paint as the window does it: the layers, the foreground, the origin put back on the grid.
void paint(winhandle window, gridscene &scene) {
    // The grid is drawn and the origin set between ouvrecouches and fermecouches, so the pair
    // brackets the whole frame.
    peinturecouches layers = ouvrecouches(window, 0, scene.page, scene.surface.device);
    scene.page.dessingrifin(scene.surface.device, 0, rgb(0, 0, 255), rgb(0, 0, 255));
    scene.page.setlocagrideux(0, scene.surface.device);
    fermecouches(layers, scene.surface.device);
}

} // namespace

TEST_F(layerwindow, FullPictureWithNoLayerMakesThemAll) {
    creagrilletout(window, 0);
    EXPECT_TRUE(fenfondcreated && grifondcreated && gritoutcreated);
    std::int16_t w = 0, h = 0;
    getclientsize(window, w, h);
    EXPECT_EQ(fenfondwid, w);
    EXPECT_EQ(fenfondhgt, h);
    for (gdihandle layer : {grillefond, grilletout}) {
        EXPECT_EQ(side(layer), w);
        EXPECT_EQ(bitmappixel(layer, 0, 0), rgb(0, 0, 0)) << "a 1-pixel black frame";
        EXPECT_EQ(bitmappixel(layer, 1, 1), cyan);
        EXPECT_EQ(bitmappixel(layer, w / 2, h / 2), cyan) << "a plain copy, without the grid";
    }
}

TEST_F(layerwindow, DroppingALayerDropsThoseAboveIt) {
    creagrilletout(window, 0);
    killgrillefond();
    EXPECT_TRUE(fenfondcreated);
    EXPECT_FALSE(grifondcreated || gritoutcreated);
    creagrilletout(window, 0);
    killgrilletout();
    EXPECT_TRUE(fenfondcreated && grifondcreated);
    EXPECT_FALSE(gritoutcreated);
    killfenetrefond();
    EXPECT_FALSE(fenfondcreated || grifondcreated || gritoutcreated);
    EXPECT_EQ(grillefond, 0u);
    EXPECT_EQ(grilletout, 0u);
}

TEST_F(layerwindow, TheGridBackgroundIsDrawnOnceAndKept) {
    gridscene scene({"X", "XA"}, 20, 120);
    const double x = scene.page.getcacentrix(1);
    const double y = scene.page.getcacentry(1);
    // Reads the centre of cell 1 in device pixels: page x grows to the right of centrex, and page
    // y grows upward, so it is subtracted from centrey.
    const auto atcell = [&](gdihandle layer) {
        return bitmappixel(layer, static_cast<std::int16_t>(scene.surface.device.centrex + x),
                           static_cast<std::int16_t>(scene.surface.device.centrey - y));
    };
    // Kept when the program has time, or by the next composition.
    for (const bool keptapart : {true, false}) {
        SCOPED_TRACE(keptapart ? "kept apart" : "kept by the next composition");
        killfenetrefond();
        // Remakes the window background so that each pass starts with no grid background kept.
        verifenetrefond(window, 0);
        paint(window, scene);
        EXPECT_FALSE(grifondcreated) << "the first picture is drawn straight";
        EXPECT_TRUE(grillefondattendu());
        EXPECT_EQ(atcell(grilletout), jauneclair);
        EXPECT_EQ(atcell(scene.surface.bitmap), jauneclair) << "copied to the paint context";
        // Keeps the grid background now; in the other pass the second paint must keep it by
        // itself, and both passes end with the same checks.
        if (keptapart)
            gardegrillefond(scene.page, scene.surface.device);
        paint(window, scene);
        EXPECT_TRUE(grifondcreated);
        EXPECT_FALSE(grillefondattendu());
        pixelbox changed;
        EXPECT_FALSE(boitechangee(changed)) << "the same picture on the kept layer";
    }

    // Marked on the kept background, the change shows at the next paint: it was not redrawn.
    const gdihandle background = grillefond;
    // Draws a red line from 4 to 20 on row 4 of the kept grid background in a separate memory
    // context. The next paint reuses the same layer and copies the line into grilletout, checked
    // at its midpoint 12,4, while the cell stays yellow.
    const dchandle dc = creatememdc();
    selectobject(dc, grillefond);
    const gdihandle pen = selectobject(dc, createpen(3, rgb(255, 0, 0)));
    line(dc, 4, 4, 20, 4);
    deleteobject(selectobject(dc, pen));
    deletedc(dc);
    paint(window, scene);
    EXPECT_EQ(grillefond, background);
    EXPECT_EQ(bitmappixel(grilletout, 12, 4), rgb(255, 0, 0));
    EXPECT_EQ(atcell(grilletout), jauneclair);
}

TEST_F(layerwindow, ResizeRemakesThemAllAtTheNewSize) {
    EXPECT_EQ(verifenetrefond(window, 0), 1);
    creagrilletout(window, 0);
    EXPECT_EQ(verifenetrefond(window, 0), 0) << "same size: kept";
    EXPECT_TRUE(gritoutcreated);
    // 150 by 100 is the outer size; the assert checks that the client width really changed from
    // 120 before the size checks run.
    setwinpos(window, 0, 0, 150, 100, 0);
    std::int16_t w = 0, h = 0;
    getclientsize(window, w, h);
    ASSERT_NE(w, 120);
    EXPECT_EQ(verifenetrefond(window, 0), 1);
    EXPECT_TRUE(fenfondcreated);
    EXPECT_FALSE(grifondcreated || gritoutcreated);
    creagrilletout(window, 0);
    EXPECT_EQ(side(grillefond), w);
    EXPECT_EQ(side(grilletout), w);
}
