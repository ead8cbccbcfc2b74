// Qt's floor for a window of the game window's widgets: the same two prompts, then a window with
// as many widgets as the game window, of the same sizes, in the same places and stacking order,
// each an empty QWidget that paints nothing. Beside the empty window of baseline.cpp, it tells
// what Qt itself spends on showing that many widgets, before any of them draws a pixel.
#include "window/form1.h"

#include <QApplication>
#include <QBackingStore>
#include <QInputDialog>
#include <QWidget>

namespace {
// Children come in stacking order, lowest first.
void mirror(const QWidget &from, QWidget &to)
{
    for (QObject *child : from.children()) {
        if (const auto *widget = qobject_cast<const QWidget *>(child)) {
            auto *copy = new QWidget(&to);
            copy->setGeometry(widget->geometry());
            copy->setAttribute(Qt::WA_OpaquePaintEvent);
            mirror(*widget, *copy);
        }
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    {
        const Form1 game;
        mirror(game, window);
        window.setFixedSize(game.size());
    }
    const QString title = QStringLiteral("Kestrelix!");
    window.setWindowTitle(title);
    window.setPalette(QColor(255, 224, 192));
    // Prepared as the game window is while the prompts wait (here before them, where no figure
    // is taken): polished, its native window and backing store made, and drawn into that store.
    window.winId();
    QBackingStore *store = window.backingStore();
    store->resize(window.size());
    store->beginPaint(QRegion(window.rect()));
    window.render(store->paintDevice());
    store->endPaint();

    for (const char *team : {"WHITE", "BLUE"}) {
        const QString label =
            QStringLiteral("Please nominate a captain for the %1 team.").arg(QLatin1String(team));
        while (QInputDialog::getText(nullptr, title, label).isEmpty()) {
        }
    }
    window.show();
    window.activateWindow();
    return app.exec();
}
