#include "board/board.h"
#include "platform/platform.h"
#include "scoreboard/scoreboard.h"
#include "window/form1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler qtHandler = nullptr;

// While the application object is made, the platform plugin reports a missing display with a
// few lines of its own and then aborts. A host is better served by one plain line and an
// ordinary failure status.
void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs("kestrelix: cannot open a graphical display; it needs a desktop session "
                   "(an X11 or Wayland display) to run\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (!context.category || qstrncmp(context.category, "qt.qpa.", 7) != 0)
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    platform::prepareApplication();
    qtHandler = qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    // The desktop entry's name: the desktop shows the window with that entry's icon.
    QGuiApplication::setDesktopFileName(u"org.kestrelix.Kestrelix"_s);

    Form1 window;
    board::connect(window);
    scoreboard::connect(window);

    window.load(askWithDialog);
    window.show();
    // With no window manager nothing else would give the window the focus, and the captains'
    // names are written when it becomes active.
    window.activateWindow();
    return app.exec();
}
