/*
 * Tries the X display with a short xcb connection, so that a missing or unreachable display is
 * reported as one line before Qt starts.
 */
#include "platform/displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != 0;
}

} // namespace

std::string nodisplayreason()
{
    // A platform the user chose, or a Wayland session, is Qt's to open.
    if (set("QT_QPA_PLATFORM") || set("WAYLAND_DISPLAY"))
        return {};
    if (!set("DISPLAY"))
        return "no display to open (DISPLAY is not set); start it from a desktop session";
    // With a null name xcb_connect uses DISPLAY; the connection is closed at once, since only its
    // error state matters.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return unreachabledisplay();
    return {};
}

std::string unreachabledisplay()
{
    const char* display = std::getenv("DISPLAY");
    // When DISPLAY is unset, the line ends after its fixed text.
    return std::string("cannot open the display ") + (display != nullptr ? display : "");
}
