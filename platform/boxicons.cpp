/*
 * Paints the four message-box icons with QPainter: a red disc with a white cross, blue discs with
 * a question hook or an "i", and an amber triangle with a black "!". boxicon picks the painter
 * from the icon bits of the flags and draws into a transparent pixmap sized for the screen's pixel
 * ratio.
 */
#include "platform/boxicons.h"

#include "platform/messagebox.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor rouge(204, 34, 34);
const QColor bleu(38, 102, 196);
const QColor ambre(244, 184, 24);
const QColor blanc(Qt::white);
const QColor noir(28, 28, 28);

// The outline is a shade darker than the fill, and the disc is centred at (16, 16), as every
// figure here is.
void disque(QPainter& p, const QColor& fond)
{
    p.setPen(QPen(fond.darker(125), 1));
    p.setBrush(fond);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
}

// A bar from (x, top) to (x, bottom) and a dot at (x, dot), as in "i" and "!".
void barreetpoint(QPainter& p, const QColor& encre, double top, double bottom, double dot)
{
    p.setPen(QPen(encre, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, top), QPointF(16, bottom));
    p.setPen(Qt::NoPen);
    p.setBrush(encre);
    p.drawEllipse(QPointF(16, dot), 2.4, 2.4);
}

void stop(QPainter& p)
{
    disque(p, rouge);
    p.setPen(QPen(blanc, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void question(QPainter& p)
{
    disque(p, bleu);
    QPainterPath crochet;
    crochet.moveTo(11.5, 12.5);
    // The hook starts at the left of its circle, turns 250 degrees clockwise over the top, then
    // bends down to the stem end at y 19.5; the dot sits below it.
    crochet.arcTo(QRectF(11.5, 7, 9.5, 9.5), 180, -250);
    crochet.quadTo(16, 17.5, 16, 19.5);
    p.setPen(QPen(blanc, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crochet);
    p.setPen(Qt::NoPen);
    p.setBrush(blanc);
    p.drawEllipse(QPointF(16, 24.5), 2.2, 2.2);
}

void exclamation(QPainter& p)
{
    QPainterPath triangle;
    triangle.moveTo(16, 2.5);
    triangle.lineTo(30, 28.5);
    triangle.lineTo(2, 28.5);
    triangle.closeSubpath();
    p.setPen(QPen(ambre.darker(140), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ambre);
    p.drawPath(triangle);
    barreetpoint(p, noir, 11, 19.5, 24.2);
}

void information(QPainter& p)
{
    disque(p, bleu);
    // The dot lies above the bar (9 against 14.5 to 23), the reverse of the exclamation's order.
    barreetpoint(p, blanc, 14.5, 23, 9);
}

} // namespace

QPixmap boxicon(unsigned flags, double ratio)
{
    void (*dessine)(QPainter&) = nullptr;
    // Only the bits under 0xF0 choose the icon; any other value there gives an empty pixmap.
    switch (flags & 0xF0) {
    case box_iconstop:
        dessine = stop;
        break;
    case box_iconquestion:
        dessine = question;
        break;
    case box_iconexclamation:
        dessine = exclamation;
        break;
    case box_iconinformation:
        dessine = information;
        break;
    default:
        return {};
    }
    // side is in device pixels, and once the ratio is set the pixmap is side/ratio logical units
    // wide. The scale absorbs the rounding: for a boxiconside of 32 and a ratio of 1.1, side is 35
    // (35.2 rounded), the logical width is 31.8, and the scale is about 0.994, so the drawing
    // still fits.
    const int side = qRound(boxiconside * ratio);
    QPixmap icon(side, side);
    icon.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined; the transparent fill keeps everything outside the shape
    // clear.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(side) / ratio / boxiconside, double(side) / ratio / boxiconside);
    dessine(p);
    return icon;
}
