/*
 * Turns a Qt key press into the keydown message's key code and modifier bits. On the X and Wayland
 * platforms the native scan code names the digit row first, so the digit comes back whatever the
 * layout or Shift makes of the key; keypad keys skip that test and go by Qt's key code, like all
 * other keys.
 */
#include "platform/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// X keycodes of the digit row, '1' to '9' then '0', on the X and Wayland platforms.
constexpr quint32 firstdigitkeycode = 10;
constexpr quint32 zerokeycode = 19;

// Native scan codes are read as X keycodes only on these platforms.
bool scancodesknown()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

winkey digitrow(quint32 keycode)
{
    if (keycode == zerokeycode)
        return winkey('0');
    // Keycodes 10 up to 18 give '1' to '9' in order.
    if (keycode >= firstdigitkeycode && keycode < zerokeycode)
        return winkey('1' + (keycode - firstdigitkeycode));
    return key_none;
}

// What Shift gives on the digit row of a US keyboard, where no keycode says better.
winkey shifteddigit(int key)
{
    // Indexed by digit: the symbol at index d is Shift with d, so ParenRight sits at 0 and Exclam
    // at 1.
    static const int symbols[10] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign,
                                    Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                    Qt::Key_Asterisk, Qt::Key_ParenLeft};
    for (int d = 0; d < 10; ++d)
        if (symbols[d] == key)
            return winkey('0' + d);
    return key_none;
}

} // namespace

winkey keyofevent(const QKeyEvent& event)
{
    const int key = event.key();
    if ((event.modifiers() & Qt::KeypadModifier) == 0 && scancodesknown()) {
        const winkey digit = digitrow(event.nativeScanCode());
        if (digit != key_none)
            return digit;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return winkey('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return winkey('A' + (key - Qt::Key_A));
    switch (key) {
    case Qt::Key_Backspace: return key_backspace;
    case Qt::Key_Return:
    // The main Return key and the keypad Enter both give key_enter.
    case Qt::Key_Enter: return key_enter;
    case Qt::Key_Escape: return key_escape;
    case Qt::Key_Space: return key_space;
    case Qt::Key_PageUp: return key_pageup;
    case Qt::Key_PageDown: return key_pagedown;
    case Qt::Key_Left: return key_left;
    case Qt::Key_Up: return key_up;
    case Qt::Key_Right: return key_right;
    case Qt::Key_Down: return key_down;
    case Qt::Key_Delete: return key_delete;
    case Qt::Key_F1: return key_f1;
    // Anything unmatched goes to the shifted-symbol table, which gives key_none for the rest.
    default: return shifteddigit(key);
    }
}

unsigned modifiersofevent(const QKeyEvent& event)
{
    // Only Shift and Control are reported; Alt and other modifiers are dropped.
    unsigned held = 0;
    if ((event.modifiers() & Qt::ShiftModifier) != 0)
        held |= mod_shift;
    if ((event.modifiers() & Qt::ControlModifier) != 0)
        held |= mod_control;
    return held;
}
