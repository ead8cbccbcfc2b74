#include "display.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler qtHandler = nullptr;

// One platform plugin that Qt tried and could not start.
struct Attempt
{
    QString platform;
    bool found = false;     // the plugin is installed
    bool noDisplay = false; // it could not reach its display
    QString reason;         // the plugin's last message, or Qt's line about it
};

QList<Attempt> attempts;
QStringList attemptMessages; // the plugin's messages since the last attempt ended
bool attemptNoDisplay = false;

// Where Debian 12 ships each of Qt's platform plugins.
constexpr std::pair<const char *, const char *> pluginPackages[] = {
    {"wayland", "qt6-wayland"},    {"wayland-egl", "qt6-wayland"},
    {"xcb", "libqt6gui6"},         {"offscreen", "libqt6gui6"},
    {"minimal", "libqt6gui6"},     {"linuxfb", "libqt6gui6"},
    {"vkkhrdisplay", "libqt6gui6"}, {"eglfs", "libqt6opengl6"},
    {"minimalegl", "libqt6opengl6"}, {"vnc", "qt6-qpa-plugins"},
};

bool isNoDisplay(const QString &message)
{
    return message.startsWith(u"Failed to create wl_display"_s)
           || message.startsWith(u"could not connect to display"_s);
}

bool isPlatformMessage(const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrncmp(context.category, "qt.qpa.", 7) == 0)
        return true;
    // The Wayland plugin reports a display it cannot reach without a category of its own.
    return isNoDisplay(message);
}

QString variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return QString::fromLatin1(name) + u" (not set)"_s;
    return QString::fromLatin1(name) + u" (\""_s + qEnvironmentVariable(name) + u"\")"_s;
}

QString missingPlugin(const QString &platform, const QString &available)
{
    QString line = qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                           ? u"QT_QPA_PLATFORM asks for the platform \""_s + platform + u"\""_s
                           : u"the platform \""_s + platform + u"\" was tried"_s;
    line += u", but Qt has no plugin for it (available: "_s
            + (available.isEmpty() ? u"none"_s : available) + u')';
    for (const auto &[name, package] : pluginPackages) {
        if (platform == QLatin1StringView(name))
            line += u"; Debian's package "_s + QLatin1StringView(package) + u" provides it"_s;
    }
    return line;
}

QString noDisplay()
{
    // Which variables Qt looked at: those of the platforms it tried, and, when it chose the
    // platform itself, also one that is not set.
    const bool chosenByQt = !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    bool wayland = chosenByQt && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    bool x11 = chosenByQt && !qEnvironmentVariableIsSet("DISPLAY");
    for (const Attempt &attempt : std::as_const(attempts)) {
        if (attempt.noDisplay && attempt.platform.startsWith(u"wayland"_s))
            wayland = true;
        else if (attempt.noDisplay && attempt.platform == u"xcb"_s)
            x11 = true;
    }
    QStringList tried;
    if (wayland)
        tried << variable("WAYLAND_DISPLAY");
    if (x11)
        tried << variable("DISPLAY");
    if (tried.isEmpty())
        return u"cannot open a graphical display"_s;
    return u"cannot open a graphical display: tried "_s + tried.join(u" and "_s)
           + u"; none could be opened"_s;
}

// One line for each cause, the most telling first.
QStringList causes(const QString &fatal)
{
    static const QRegularExpression availableList(u"Available platform plugins are: (.*)\\."_s);
    QStringList available =
            availableList.match(fatal).captured(1).split(u", "_s, Qt::SkipEmptyParts);
    available.sort();

    QStringList missing, other;
    bool displays = false;
    for (const Attempt &attempt : std::as_const(attempts)) {
        if (!attempt.found)
            missing << missingPlugin(attempt.platform, available.join(u", "_s));
        else if (attempt.noDisplay)
            displays = true;
        else
            other << attempt.reason;
    }
    // Any other fatal message, from a plugin as it starts or from Qt, is a reason of its own.
    if (!fatal.contains(u"no Qt platform plugin could be initialized"_s))
        other << fatal;
    QStringList lines = missing;
    if (displays)
        lines << noDisplay();
    return lines << other;
}

// While the application object is made, the platform plugins report their failures in lines of
// their own, and Qt then aborts. A host is better served by the cause in plain words and an
// ordinary failure status.
void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression pluginLine(
            u"^Could not (find|load) the Qt platform plugin \"([^\"]*)\""_s);
    if (type == QtFatalMsg) {
        for (const QString &line : causes(message))
            std::fprintf(stderr, "kestrelix: %s\n", qUtf8Printable(line.simplified()));
        std::_Exit(EXIT_FAILURE);
    }
    if (!isPlatformMessage(context, message)) {
        qtHandler(type, context, message);
        return;
    }
    if (const QRegularExpressionMatch plugin = pluginLine.match(message); plugin.hasMatch()) {
        const QString platform = plugin.captured(2);
        attempts.append({platform, plugin.captured(1) == u"load"_s, attemptNoDisplay,
                         attemptMessages.isEmpty() ? message
                                                   : u"the platform \""_s + platform
                                                             + u"\" could not start: "_s
                                                             + attemptMessages.last()});
        attemptMessages.clear();
        attemptNoDisplay = false;
        return;
    }
    if (isNoDisplay(message))
        attemptNoDisplay = true;
    attemptMessages << message;
}

} // namespace

void display::explainFailure()
{
    qtHandler = qInstallMessageHandler(startupMessage);
}

void display::opened()
{
    qInstallMessageHandler(qtHandler);
    attempts.clear();
    attemptMessages.clear();
}

void display::endNow(int status)
{
    // Qt 6.4's Wayland teardown can wait for ever on its event thread; nothing here needs it.
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // Exit handlers do not run, so the leak check runs here, over what the program still holds.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
