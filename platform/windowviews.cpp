#include "platform/windowviews.h"

#include "platform/keys.h"
#include "platform/windowobject.h"
#include "platform/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// How often, and how many times, a shown window that is not yet exposed asks the window manager
// again: for about five seconds.
constexpr int relancedelai = 250;
constexpr int relancesmax = 20;

lparam clientpoint(const QPoint& p)
{
    return pointparam(static_cast<std::int16_t>(p.x()), static_cast<std::int16_t>(p.y()));
}

// A key press as the keydown message; keys the program has no use for go on to Qt.
void keymessage(winhandle object, QKeyEvent* event)
{
    const winkey key = keyofevent(*event);
    if (key == key_none) {
        event->ignore();
        return;
    }
    sendmsg(object, msg_keydown, key, static_cast<lparam>(modifiersofevent(*event)));
}

} // namespace

frameview::frameview(winhandle object, bool framed) : object(object), framed(framed)
{
    setMouseTracking(true);
}

QRect frameview::captionband() const
{
    return QRect(object->dx, object->dx, width() - 2 * object->dx, object->dy - object->dx);
}

// The boxes stand at the right end of what the window's outline keeps of the caption band.
QRect frameview::closebox() const
{
    const QRect band = captionband();
    int right = band.right();
    if (!object->outline.isEmpty()) {
        const QRect kept = object->outline.intersected(band).boundingRect();
        if (!kept.isEmpty())
            right = kept.right();
    }
    const int side = band.height() - 8;
    return QRect(right - side - 3, band.top() + 4, side, side);
}

QRect frameview::minimisebox() const
{
    const QRect close = closebox();
    return close.translated(-close.width() - 2, 0);
}

void frameview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!framed) {
        if (object->dx > 0) {
            painter.setPen(Qt::black);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        return;
    }
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect band = captionband();
    painter.fillRect(band, QColor(0, 0, 128));
    const QRect box = closebox();
    const QRect mini = minimisebox();
    painter.setPen(Qt::white);
    // The face the game draws its digits with: no other face is loaded for the caption.
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(12);
    painter.setFont(title);
    painter.drawText(QRect(band.left() + 24, band.top(), mini.left() - 2 - band.left() - 24, band.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
    painter.fillRect(box, QColor(192, 192, 192));
    painter.fillRect(mini, QColor(192, 192, 192));
    painter.setPen(Qt::black);
    painter.drawLine(box.topLeft() + QPoint(3, 3), box.bottomRight() - QPoint(3, 3));
    painter.drawLine(box.topRight() + QPoint(-3, 3), box.bottomLeft() + QPoint(3, -3));
    painter.drawLine(mini.bottomLeft() + QPoint(3, -3), mini.bottomRight() - QPoint(3, 3));
}

void frameview::moveEvent(QMoveEvent*)
{
    // Only the player's moves are news; the program knows where it put the window. Each one
    // becomes the known place, so a move back to where the program put it is news too. Until the
    // window shows, the moves are the window manager's taking it on: the first is often to the
    // corner of the frame it is put into, before that frame goes where the program asked.
    if (pos() == object->placed || windowHandle() == nullptr || !windowHandle()->isExposed())
        return;
    object->placed = pos();
    sendmsg(object, msg_moving, 0, 0);
}

void frameview::closeEvent(QCloseEvent* event)
{
    event->ignore();
    sendmsg(object, msg_close, 0, 0);
}

void frameview::keyPressEvent(QKeyEvent* event)
{
    keymessage(object, event);
}

void frameview::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (!framed || event->button() != Qt::LeftButton || p.y() >= object->dy || closebox().contains(p)
        || minimisebox().contains(p))
        return;
    if (windowHandle() != nullptr && windowHandle()->startSystemMove())
        return;
    // Without the window manager's help the move follows the mouse here.
    dragging = true;
    dragstart = event->globalPosition().toPoint();
    windowstart = pos();
}

void frameview::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging) {
        move(windowstart + event->globalPosition().toPoint() - dragstart);
        return;
    }
    // The frame is part of the window: the mouse over it is news to the procedure too.
    if (framed) {
        const QPoint p = event->position().toPoint() - QPoint(object->dx, object->dy);
        sendmsg(object, msg_setcursor, reinterpret_cast<wparam>(object), clientpoint(p));
    }
}

void frameview::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging) {
        dragging = false;
        return;
    }
    if (!framed || event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    if (closebox().contains(p))
        sendmsg(object, msg_close, 0, 0);
    else if (minimisebox().contains(p))
        showMinimized();
}

// Qt tells the top-level widget only when the mouse leaves the whole window, not when it goes
// into the client area or a control.
void frameview::leaveEvent(QEvent*)
{
    sendmsg(object, msg_mouseleave, 0, 0);
}

void frameview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        sendmsg(object, msg_deactivate, 0, 0);
    QWidget::changeEvent(event);
}

void frameview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!framed)
        return;
    relances = 0;
    relance.start(relancedelai, this);
}

void frameview::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != relance.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    if (!isVisible() || windowHandle() == nullptr || windowHandle()->isExposed() || ++relances > relancesmax) {
        relance.stop();
        return;
    }
    relancegestionnaire();
}

// A window manager that is starting may hold the map and the moves of a window it has not yet
// taken on until some other request of ours reaches it; the window then stays unseen meanwhile.
// A request that changes nothing, a frame width of 0 as it has, wakes it to them.
void frameview::relancegestionnaire()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    const std::uint32_t largeur = 0;
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(winId()), XCB_CONFIG_WINDOW_BORDER_WIDTH,
                         &largeur);
    xcb_flush(x11->connection());
}

bool frameview::event(QEvent* event)
{
    // Qt tells a widget of a new screen, or a new ratio on its screen, by this one event.
    if (event->type() == QEvent::ScreenChangeInternal)
        sendmsg(object, msg_displaychange, 0, 0);
    return QWidget::event(event);
}

clientview::clientview(winhandle object) : object(object)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void clientview::paintEvent(QPaintEvent* event)
{
    object->paintbox = event->rect();
    sendmsg(object, msg_paint, 0, 0);
    object->paintbox = QRect();
}

void clientview::mousePressEvent(QMouseEvent* event)
{
    const lparam at = clientpoint(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        sendmsg(object, msg_lbuttondown, 0, at);
    else if (event->button() == Qt::RightButton)
        sendmsg(object, msg_rbuttondown, 0, at);
}

void clientview::mouseReleaseEvent(QMouseEvent* event)
{
    const lparam at = clientpoint(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        sendmsg(object, msg_lbuttonup, 0, at);
    else if (event->button() == Qt::RightButton)
        sendmsg(object, msg_rbuttonup, 0, at);
}

void clientview::mouseMoveEvent(QMouseEvent* event)
{
    const lparam at = clientpoint(event->position().toPoint());
    sendmsg(object, msg_setcursor, reinterpret_cast<wparam>(object), at);
    sendmsg(object, msg_mousemove, 0, at);
}

void clientview::timerEvent(QTimerEvent* event)
{
    for (const auto& [ident, timer] : object->timers)
        if (timer.qtimer == event->timerId()) {
            // The procedure may stop timers, so nothing of the map is used after the call.
            const wparam which = ident;
            sendmsg(object, msg_timer, which, 0);
            return;
        }
}

void clientview::keyPressEvent(QKeyEvent* event)
{
    keymessage(object, event);
}

bool clientview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto found = controls.find(watched);
        if (found != controls.end() && found->second->widget != nullptr) {
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPoint p = found->second->widget->mapTo(this, move->position().toPoint());
            sendmsg(object, msg_setcursor, reinterpret_cast<wparam>(found->second), clientpoint(p));
        }
    }
    return false;
}
