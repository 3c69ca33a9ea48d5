/*
 * Creates push buttons and static texts as child widgets of a top-level window's client area, and
 * measures text in the shared small interface font. Each creator refuses a parent without a client
 * view or a parent that is itself a child. adopt wraps the widget in a new window object and sets
 * its geometry, font and visibility. A button is also entered in the client's control map and
 * filtered by the client, and its clicks go to the parent as command messages.
 */
#include "platform/controls.h"

#include "platform/qtext.h"
#include "platform/windowobject.h"
#include "platform/windowviews.h"
#include "platform/window.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

// The system's default user-interface font is a narrow sans serif of an 11-pixel em: the
// column's 50-pixel statics are measured for it.
QFont guifont()
{
    QFont font;
    // Qt uses the first of these families that is installed, so the narrow faces are tried in this
    // order.
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(11);
    return font;
}

winhandle adopt(winhandle parent, QWidget* control, std::uint16_t ident, std::int16_t x, std::int16_t y,
                std::int16_t width, std::int16_t height, unsigned flags)
{
    winhandle handle = newwinobject();
    handle->widget = control;
    handle->client = control;
    handle->parent = parent;
    handle->ident = ident;
    // A zero or negative size becomes one pixel, so a width of 0 still gives a 1-pixel-wide
    // control.
    control->setGeometry(x, y, std::max<int>(width, 1), std::max<int>(height, 1));
    control->setFont(guifont());
    control->setVisible((flags & ctl_visible) != 0);
    return handle;
}

clientview* clientof(winhandle parent)
{
    // The cast takes the client widget to be a clientview; a null widget stays null.
    return static_cast<clientview*>(clientwidget(parent));
}

} // namespace

winhandle createbutton(winhandle parent, std::uint16_t ident, const char* caption, std::int16_t x,
                       std::int16_t y, std::int16_t width, std::int16_t height, unsigned flags)
{
    clientview* client = clientof(parent);
    // Controls go only into a top-level window's client area: a child window as parent gives null.
    if (client == nullptr || parent->parent != nullptr)
        return nullptr;
    auto* button = new QPushButton(qtext(caption), client);
    // The buttons never keep the focus: it stays with the window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMouseTracking(true);
    // Over a button the window hears only the set-cursor message, not the move itself.
    button->setAttribute(Qt::WA_NoMousePropagation);
    winhandle handle = adopt(parent, button, ident, x, y, width, height, flags);
    // The client finds a button's handle from its widget through this map and sees its events
    // through the filter.
    client->controls[button] = handle;
    button->installEventFilter(client);
    // The identifier is read at click time from the handle, and the handle itself travels as the
    // lparam.
    QObject::connect(button, &QPushButton::clicked, [parent, handle] {
        sendmsg(parent, msg_command, commandparam(handle->ident, 0), reinterpret_cast<lparam>(handle));
    });
    return handle;
}

winhandle createstatic(winhandle parent, std::uint16_t ident, const char* text, std::int16_t x,
                       std::int16_t y, std::int16_t width, std::int16_t height, unsigned flags)
{
    clientview* client = clientof(parent);
    if (client == nullptr || parent->parent != nullptr)
        return nullptr;
    auto* label = new QLabel(qtext(text), client);
    label->setTextFormat(Qt::PlainText);
    // Clicks and moves over the label reach the client underneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without ctl_centred the text sits at the left, centred vertically in the box.
    label->setAlignment((flags & ctl_centred) != 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap((flags & ctl_wrap) != 0);
    if ((flags & ctl_border) != 0)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return adopt(parent, label, ident, x, y, width, height, flags);
}

void setguifont(winhandle control)
{
    if (QWidget* widget = windowwidget(control))
        widget->setFont(guifont());
}

std::int16_t guitextwidth(const char* text)
{
    // Font metrics need an application object, so without one the width is 0.
    if (QApplication::instance() == nullptr)
        return 0;
    return static_cast<std::int16_t>(QFontMetrics(guifont()).horizontalAdvance(qtext(text)));
}

std::int16_t guitextheight(const char* text, std::int16_t width)
{
    if (QApplication::instance() == nullptr)
        return 0;
    // The 32000-pixel height only keeps the box from cutting off lines; the width alone sets where
    // the text wraps.
    const QRect box = QFontMetrics(guifont()).boundingRect(QRect(0, 0, width, 32000), Qt::TextWordWrap, qtext(text));
    return static_cast<std::int16_t>(box.height());
}
