#include "platform/qtstart.h"

#include "platform/displaycheck.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Qt tells a display it cannot reach, then gives up with an abort of its own. The display may have
// gone away since the game's check, while its server was still starting: that ends the game as
// no display at all does, with one line and exit code 1.
QtMessageHandler messagesqt = nullptr;
bool sansecran = false;
const char* programme = "";

void messagesdedepart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && context.category != nullptr && std::strcmp(context.category, "qt.qpa.xcb") == 0
        && message.startsWith(QLatin1String("could not connect to display"))) {
        sansecran = true;
        return;
    }
    if (sansecran) {
        // What Qt adds about its platform plugin says nothing more.
        if (type != QtFatalMsg)
            return;
        std::fprintf(stderr, "%s: %s\n", programme, unreachabledisplay().c_str());
        std::_Exit(1);
    }
    messagesqt(type, context, message);
}

} // namespace

void startqt(int& argc, char** argv)
{
    if (argc > 0) {
        const char* slash = std::strrchr(argv[0], '/');
        programme = slash != nullptr ? slash + 1 : argv[0];
    }
    messagesqt = qInstallMessageHandler(messagesdedepart);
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
    qInstallMessageHandler(messagesqt);
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::isActive();
}
