/*
 * Answers the screen queries from the primary screen's usable area, read afresh at every call, and
 * the mouse and colour queries from Qt, each narrowed to 16 bits or packed into one integer.
 */
#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace {

QRect usable()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 0, 0);
}

} // namespace

std::int16_t screenleft()
{
    return static_cast<std::int16_t>(usable().x());
}

std::int16_t screentop()
{
    return static_cast<std::int16_t>(usable().y());
}

std::int16_t screenwidth()
{
    const QRect area = usable();
    // An edge, not a size: an area at x 1920 that is 1920 wide gives 3840.
    return static_cast<std::int16_t>(area.x() + area.width());
}

std::int16_t screenheight()
{
    const QRect area = usable();
    return static_cast<std::int16_t>(area.y() + area.height());
}

void cursorpos(std::int16_t& x, std::int16_t& y)
{
    const QPoint p = QCursor::pos();
    x = static_cast<std::int16_t>(p.x());
    y = static_cast<std::int16_t>(p.y());
}

unsigned buttonfacecolour()
{
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    // Red sits in the low byte: red 1, green 2, blue 3 gives 0x030201.
    return static_cast<unsigned>(face.red()) | static_cast<unsigned>(face.green()) << 8
        | static_cast<unsigned>(face.blue()) << 16;
}
