#include "platform/window.h"

#include "platform/process.h"
#include "platform/qtext.h"
#include "platform/qtstart.h"
#include "platform/screen.h"
#include "platform/windowobject.h"
#include "platform/windowviews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QLabel>
#include <QPalette>
#include <QRegion>
#include <QWindow>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int16_t frameborder = 6;   // left, right and bottom frame width
constexpr std::int16_t captionheight = 26; // caption band below the top frame

class winclass {
public:
    winproc proc;
    unsigned background;
};

std::map<std::string, winclass>& winclasses()
{
    static std::map<std::string, winclass> classes;
    return classes;
}

std::vector<std::unique_ptr<winobject>>& objects()
{
    static std::vector<std::unique_ptr<winobject>> all;
    return all;
}

QColor backgroundcolour(unsigned colour)
{
    const unsigned c = colour == colour_buttonface ? buttonfacecolour() : colour;
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool istoplevel(winhandle window)
{
    return window->parent == nullptr;
}

// The caption band shows the title and, at the right end of what the outline keeps of it, the
// boxes; the client area needs no paint for either.
void repaintcaption(winhandle window)
{
    window->widget->update(0, 0, window->widget->width(), window->dy);
}

// The client area inside the frame; done here since a hidden window gets no resize events.
void fitclient(winhandle window)
{
    const QWidget* frame = window->widget;
    window->client->setGeometry(window->dx, window->dy, std::max(0, frame->width() - 2 * window->dx),
                                std::max(0, frame->height() - window->dy - window->dx));
}

} // namespace

winhandle newwinobject()
{
    objects().push_back(std::make_unique<winobject>());
    return objects().back().get();
}

bool alive(winhandle window)
{
    return window != nullptr && window->widget != nullptr;
}

QWidget* clientwidget(winhandle window)
{
    return alive(window) ? window->client.data() : nullptr;
}

QWidget* windowwidget(winhandle window)
{
    return alive(window) ? window->widget.data() : nullptr;
}

void platformstart(int& argc, char** argv)
{
    recordcommandline(argc, argv);
    if (QApplication::instance() == nullptr)
        startqt(argc, argv);
}

void setprogramidentity(const char* name)
{
    const QString program = QString::fromLatin1(name);
    QCoreApplication::setApplicationName(program);
    QGuiApplication::setDesktopFileName(program);
    // Every window carries its icon, decoded, in all its sizes: up to 64 pixels, as taskbars and
    // window switchers show it; launchers take the larger ones from the installed icon theme.
    // Read as the PNGs they are, without Qt's probing of every picture format plugin.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(program).arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

int runmessageloop()
{
    return QApplication::exec();
}

void postquit(int code)
{
    QCoreApplication::exit(code);
}

bool registerwinclass(const char* name, winproc proc, unsigned background)
{
    if (name == nullptr || name[0] == 0 || proc == nullptr)
        return false;
    winclasses()[name] = winclass{proc, background};
    return true;
}

winhandle createwin(const char* classname, const char* title, winstyle style,
                    std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height)
{
    if (classname == nullptr || QApplication::instance() == nullptr)
        return nullptr;
    const auto found = winclasses().find(classname);
    if (found == winclasses().end())
        return nullptr;
    winhandle window = newwinobject();
    window->proc = found->second.proc;
    const bool framed = style == style_framed;
    const std::int16_t border = style == style_popupbordered ? 1 : 0;
    window->dx = framed ? frameborder : border;
    window->dy = framed ? static_cast<std::int16_t>(frameborder + captionheight) : border;

    auto* frame = new frameview(window, framed);
    if (framed) {
        frame->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    } else {
        // A tooltip window: above every other window without the window manager's stacking,
        // which would put it under the main window once that is activated.
        frame->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                              | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        frame->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    auto* client = new clientview(window);
    client->setParent(frame);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, backgroundcolour(found->second.background));
    client->setPalette(palette);
    client->setFocusPolicy(framed ? Qt::StrongFocus : Qt::NoFocus);
    // Keys go to the client area as soon as the window is active, without a click first.
    if (framed)
        frame->setFocusProxy(client);
    window->widget = frame;
    window->client = client;
    frame->setWindowTitle(qtext(title));
    window->placed = QPoint(x, y);
    frame->setGeometry(x, y, std::max<int>(width, 1), std::max<int>(height, 1));
    fitclient(window);
    sendmsg(window, msg_create, 0, 0);
    return window;
}

void destroywin(winhandle window)
{
    if (!alive(window) || window->dying)
        return;
    window->dying = true;
    sendmsg(window, msg_destroy, 0, 0);
    if (!alive(window))
        return;
    QWidget* widget = window->widget;
    if (window->client != nullptr)
        for (const auto& [ident, timer] : window->timers)
            window->client->killTimer(timer.qtimer);
    window->timers.clear();
    window->proc = nullptr;
    window->widget = nullptr;
    window->client = nullptr;
    widget->hide();
    // The destroy may come from inside one of the widget's own events.
    widget->deleteLater();
}

bool iswindow(winhandle window)
{
    return alive(window);
}

long sendmsg(winhandle window, unsigned message, wparam w, lparam l)
{
    if (!alive(window) || window->proc == nullptr)
        return 0;
    return window->proc(window, message, w, l);
}

void postmsg(winhandle window, unsigned message, wparam w, lparam l)
{
    QObject* const application = QCoreApplication::instance();
    if (application != nullptr)
        QMetaObject::invokeMethod(
            application, [window, message, w, l] { sendmsg(window, message, w, l); }, Qt::QueuedConnection);
}

long defwinproc(winhandle window, unsigned message, wparam, lparam)
{
    if (message == msg_close)
        destroywin(window);
    return 0;
}

void setwintext(winhandle window, const char* text)
{
    if (!alive(window))
        return;
    const QString t = qtext(text);
    if (istoplevel(window)) {
        window->widget->setWindowTitle(t);
        repaintcaption(window);
    } else if (auto* button = qobject_cast<QAbstractButton*>(window->widget.data())) {
        button->setText(t);
    } else if (auto* label = qobject_cast<QLabel*>(window->widget.data())) {
        label->setText(t);
    }
}

winrect getwinrect(winhandle window)
{
    if (!alive(window))
        return winrect{0, 0, 0, 0};
    const QWidget* widget = window->widget;
    const QPoint origin = istoplevel(window) ? widget->pos() : widget->mapToGlobal(QPoint(0, 0));
    return winrect{origin.x(), origin.y(), origin.x() + widget->width(), origin.y() + widget->height()};
}

void getclientsize(winhandle window, std::int16_t& width, std::int16_t& height)
{
    width = 0;
    height = 0;
    if (!alive(window))
        return;
    width = static_cast<std::int16_t>(window->client->width());
    height = static_cast<std::int16_t>(window->client->height());
}

void clienttoscreen(winhandle window, std::int16_t& x, std::int16_t& y)
{
    if (!alive(window))
        return;
    const QPoint p = window->client->mapToGlobal(QPoint(x, y));
    x = static_cast<std::int16_t>(p.x());
    y = static_cast<std::int16_t>(p.y());
}

void screentoclient(winhandle window, std::int16_t& x, std::int16_t& y)
{
    if (!alive(window))
        return;
    const QPoint p = window->client->mapFromGlobal(QPoint(x, y));
    x = static_cast<std::int16_t>(p.x());
    y = static_cast<std::int16_t>(p.y());
}

void setwinpos(winhandle window, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
               unsigned flags)
{
    if (!alive(window))
        return;
    QWidget* widget = window->widget;
    const QPoint at = (flags & pos_nomove) != 0 ? widget->pos() : QPoint(x, y);
    const QSize size = (flags & pos_nosize) != 0 ? widget->size()
                                                 : QSize(std::max<int>(width, 1), std::max<int>(height, 1));
    // Known before the move, which the window system may report at once.
    if (istoplevel(window))
        window->placed = at;
    widget->setGeometry(QRect(at, size));
    if (istoplevel(window))
        fitclient(window);
    if ((flags & pos_show) != 0)
        widget->show();
    else if ((flags & pos_hide) != 0)
        widget->hide();
}

void showwin(winhandle window, bool show)
{
    if (alive(window))
        window->widget->setVisible(show);
}

void releasewinbuffer(winhandle window)
{
    if (!alive(window) || window->widget->isVisible())
        return;
    if (auto* frame = dynamic_cast<frameview*>(window->widget.data()))
        frame->releasenative();
}

bool iswinvisible(winhandle window)
{
    return alive(window) && window->widget->isVisible();
}

void enablewin(winhandle window, bool enable)
{
    if (alive(window))
        window->widget->setEnabled(enable);
}

bool iswinenabled(winhandle window)
{
    return alive(window) && window->widget->isEnabled();
}

void invalidate(winhandle window)
{
    if (alive(window))
        window->client->update();
}

void paintnow(winhandle window)
{
    if (alive(window))
        window->client->repaint();
}

void invalidaterect(winhandle window, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height)
{
    if (alive(window) && width > 0 && height > 0)
        window->client->update(x, y, width, height);
}

void updatewin(winhandle window)
{
    // Qt asks the window for its paint with one posted event.
    if (alive(window))
        QCoreApplication::sendPostedEvents(window->widget, QEvent::UpdateRequest);
}

void setwinopaque(winhandle window)
{
    if (alive(window))
        window->client->setAttribute(Qt::WA_OpaquePaintEvent);
}

void givefocus(winhandle window)
{
    if (alive(window))
        window->client->setFocus(Qt::OtherFocusReason);
}

bool hasfocus(winhandle window)
{
    if (!alive(window))
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus == window->client || focus == window->widget;
}

void settimer(winhandle window, std::uint16_t ident, std::int32_t period)
{
    if (!alive(window))
        return;
    killtimer(window, ident);
    const std::int32_t every = std::max<std::int32_t>(period, 1);
    // Precise: a coarse timer may come early, before the moment it was set for.
    const int qtimer = window->client->startTimer(every, Qt::PreciseTimer);
    if (qtimer != 0)
        window->timers[ident] = armedtimer{qtimer, every};
}

void killtimer(winhandle window, std::uint16_t ident)
{
    if (!alive(window))
        return;
    const auto found = window->timers.find(ident);
    if (found == window->timers.end())
        return;
    window->client->killTimer(found->second.qtimer);
    window->timers.erase(found);
}

std::int32_t timerperiod(winhandle window, std::uint16_t ident)
{
    if (!alive(window))
        return 0;
    const auto found = window->timers.find(ident);
    return found == window->timers.end() ? 0 : found->second.period;
}

void setwinregion(winhandle window, const QRegion& region)
{
    if (!alive(window))
        return;
    // An empty mask means none at all to Qt; a pixel outside the window hides all of it.
    const QRegion outline = region.isEmpty() ? QRegion(-2, -2, 1, 1) : region;
    if (outline == window->outline)
        return;
    window->outline = outline;
    // Given to the window system alone: a widget mask would make Qt clip each paint to the
    // outline and put it on the screen one band at a time. The window system shows what a new
    // outline uncovers from the window's own picture.
    window->widget->winId();
    window->widget->windowHandle()->setMask(outline);
    repaintcaption(window);
}

void clearwinregion(winhandle window)
{
    if (!alive(window) || window->outline.isEmpty())
        return;
    window->outline = QRegion();
    window->widget->windowHandle()->setMask(QRegion());
    repaintcaption(window);
}

QRegion winregion(winhandle window)
{
    return alive(window) ? window->outline : QRegion();
}

void setwincursor(winhandle window, const QCursor& cursor)
{
    if (alive(window))
        window->client->setCursor(cursor);
}

// Read by LeakSanitizer in sanitized builds: fontconfig keeps its caches for the whole process
// and never frees them, which is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
