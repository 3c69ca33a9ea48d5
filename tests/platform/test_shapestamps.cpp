/*
 * Checks that stampellipse and stampline give exactly the pixels that QPainter gives when it draws
 * the same shape directly on a layer at device pixel ratio two. It also checks that they return
 * false at other ratios, with a translucent pen, with a translated painter or with antialiasing.
 * draw sets the pen and brush and tries the stamp when asked. When the stamp returns false, draw
 * lets QPainter draw the shape instead. For each shape the first test draws once at a fixed place
 * to make the stamp, then compares stamped and direct results at several places under the same
 * clip.
 */
#include "platform/shapestamps.h"

#include "offscreenapp.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A layer of 120 x 120 logical pixels at the ratio, with something already on it.
QImage layer(qreal ratio)
{
    // The size is in device pixels, 240 x 240 at ratio two, while painting uses the 120 x 120
    // logical coordinates.
    QImage image(QSize(120, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A background plus a dark rectangle means the shapes are compared over more than one colour.
    image.fill(QColor(200, 210, 220));
    QPainter painter(&image);
    painter.fillRect(QRect(30, 30, 40, 25), QColor(90, 60, 30));
    return image;
}

struct shapecase {
    int penwidth;
    Qt::BrushStyle brush;
    QRect box;   // an ellipse when not null
    QPoint step; // else a line from the place by this step
};

// The shape drawn with the game's pen at the place, through a stamp or directly.
void draw(QPainter &painter, const shapecase &shape, QPoint place, bool stamped, bool &tookstamp)
{
    painter.setPen(QPen(QColor(20, 40, 160), shape.penwidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shape.brush == Qt::NoBrush ? QBrush(Qt::NoBrush) : QBrush(QColor(0, 200, 0)));
    // At a ratio other than one, an odd-width line drawn directly is shifted half a logical pixel.
    // stampline gets the same flag so that both place the line alike.
    const bool odd = shape.penwidth % 2 == 1 && painter.device()->devicePixelRatioF() != 1;
    if (!shape.box.isNull()) {
        const QRect box = shape.box.translated(place);
        // When stamping is off, tookstamp is false and the shape is drawn directly. The same
        // happens when the stamp returns false.
        tookstamp = stamped && stampellipse(painter, box);
        if (!tookstamp)
            painter.drawEllipse(box);
        return;
    }
    const QLine line(place, place + shape.step);
    tookstamp = stamped && stampline(painter, line, odd);
    if (tookstamp)
        return;
    if (odd)
        painter.translate(0.5, 0.5);
    painter.drawLine(line);
}

const shapecase shapes[] = {
    {1, Qt::SolidPattern, QRect(0, 0, 19, 19), {}}, {1, Qt::NoBrush, QRect(0, 0, 19, 19), {}},
    {2, Qt::NoBrush, QRect(0, 0, 8, 8), {}},        {3, Qt::SolidPattern, QRect(0, 0, 13, 7), {}},
    {1, Qt::NoBrush, {}, {23, 0}},                  {1, Qt::NoBrush, {}, {11, 19}},
    {1, Qt::NoBrush, {}, {-11, 19}},                {2, Qt::NoBrush, {}, {0, -23}},
    {7, Qt::NoBrush, {}, {-20, -35}},               {12, Qt::NoBrush, {}, {35, 0}},
    // Long runs, made band by band.
    {1, Qt::NoBrush, {}, {-60, 100}},               {2, Qt::NoBrush, {}, {97, 55}},
    {1, Qt::NoBrush, {}, {3, -110}},
};

} // namespace

TEST(ShapeStamps, SamePixelsAsDrawingAtRatioTwoWhereverTheStampWasMade)
{
    startoffscreen();
    const QPoint first(40, 45);
    // The first place is where the stamp is made. The others include a one-pixel move, a place
    // past the left edge and one near the top right, where the shape meets the 100 x 110 clip.
    const QPoint places[] = {{40, 45}, {41, 44}, {57, 63}, {-3, 50}, {90, 2}};
    for (const shapecase &shape : shapes) {
        bool seen = false;
        for (const QPoint place : places) {
            SCOPED_TRACE(testing::Message() << "pen " << shape.penwidth << " box " << shape.box.width() << "x"
                                            << shape.box.height() << " step " << shape.step.x() << ","
                                            << shape.step.y() << " at " << place.x() << "," << place.y());
            bool tookstamp = false;
            QImage maker = layer(2);
            {
                QPainter painter(&maker);
                // This drawing only makes the stamp. Its image is never compared.
                draw(painter, shape, first, true, tookstamp);
            }
            QImage stamped = layer(2);
            QImage direct = layer(2);
            {
                QPainter painter(&stamped);
                // Both images get the same clip, so a stamp cut at the clip must match a direct
                // drawing cut the same way.
                painter.setClipRect(QRect(0, 0, 100, 110));
                draw(painter, shape, place, true, tookstamp);
            }
            // Every shape must be stamped at every place, or the comparison would only test direct
            // drawing against itself.
            EXPECT_TRUE(tookstamp);
            {
                QPainter painter(&direct);
                painter.setClipRect(QRect(0, 0, 100, 110));
                draw(painter, shape, place, false, tookstamp);
            }
            // seen fails the shape if it is clipped away at every place, where the equality would
            // prove nothing.
            seen = seen || direct != layer(2);
            EXPECT_EQ(stamped, direct);
        }
        EXPECT_TRUE(seen) << "pen " << shape.penwidth;
    }
}

TEST(ShapeStamps, OtherRatiosBlendedPensAndMovedPaintersAreDrawnDirectly)
{
    startoffscreen();
    // Each of these ratios is refused for both shapes, even with the odd flag set.
    for (const qreal ratio : {1.0, 1.5, 3.0}) {
        QImage image = layer(ratio);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        EXPECT_FALSE(stampellipse(painter, QRect(10, 10, 9, 9))) << ratio;
        EXPECT_FALSE(stampline(painter, QLine(10, 10, 30, 10), true)) << ratio;
    }
    QImage image = layer(2);
    QPainter painter(&image);
    // A half-transparent pen is refused at ratio two.
    painter.setPen(QPen(QColor(0, 0, 0, 128), 1));
    EXPECT_FALSE(stampline(painter, QLine(10, 10, 30, 10), true));
    painter.setPen(QPen(Qt::black, 1));
    // A translated painter is refused. resetTransform undoes the translation before the
    // antialiasing case, so each refusal has only one cause.
    painter.translate(3, 3);
    EXPECT_FALSE(stampellipse(painter, QRect(10, 10, 9, 9)));
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(stampellipse(painter, QRect(10, 10, 9, 9)));
}
