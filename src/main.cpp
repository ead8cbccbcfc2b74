#include "board/board.h"
#include "display.h"
#include "platform/platform.h"
#include "scoreboard/scoreboard.h"
#include "window/form1.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    platform::prepareApplication();
    display::explainFailure();
    QApplication app(argc, argv);
    display::opened();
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
    display::endNow(app.exec());
}
