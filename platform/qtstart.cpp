#include "platform/qtstart.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>

namespace {

// An environment variable set, when asked, for as long as the object lives, then given back its
// old value.
class envpourqt {
public:
    envpourqt(const char* name, const char* value, bool wanted = true)
        : name(name), wanted(wanted), had(qEnvironmentVariableIsSet(name)), old(qgetenv(name))
    {
        if (wanted)
            qputenv(name, value);
    }
    ~envpourqt()
    {
        if (!wanted)
            return;
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }
    envpourqt(const envpourqt&) = delete;
    envpourqt& operator=(const envpourqt&) = delete;

private:
    const char* name;
    bool wanted;
    bool had;
    QByteArray old;
};

} // namespace

void startqt(int& argc, char** argv)
{
    // The game reads keys, never text: no input method, whose module would connect to its bus.
    const envpourqt clavier("QT_IM_MODULE", "none");
    // Everything the game shows is drawn, so an assistive technology reads nothing of the play.
    // Qt's accessibility bridge would wait on the session bus at the first window shown, the
    // start-up window; it is made here against a bus address that fails at once, and so stays
    // off. Qt's own switch to force it on still does.
    const envpourqt bus("DBUS_SESSION_BUS_ADDRESS", "disabled:",
                        !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    // Never deleted: taking Qt down among the static destructors crashes. The instance stays
    // reachable through QCoreApplication::instance().
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::isActive();
}
