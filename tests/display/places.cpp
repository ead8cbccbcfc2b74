// Prints where the game window, each of its named controls and each bar around the board lie,
// in the window's pixels, one "NAME X Y WIDTH HEIGHT" a line: the window itself as Form1, the
// controls by their object names. The display tests click and probe the real window by these
// names. The window is made off screen and never shown.
#include "window/form1.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Form1 window;

    QTextStream out(stdout);
    auto print = [&out](const QString &name, const QRect &place) {
        out << name << ' ' << place.x() << ' ' << place.y() << ' ' << place.width() << ' '
            << place.height() << '\n';
    };
    print(window.objectName(), window.rect());
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty())
            print(control->objectName(),
                  QRect(control->mapTo(&window, QPoint(0, 0)), control->size()));
    }
    for (const auto &[name, place] : Form1::bars())
        print(name, place);
    return 0;
}
