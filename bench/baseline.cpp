// Qt's own floor for Kestrelix's start-up: the same two prompts, then an empty window of the
// same size and background, and nothing else.
#include <QApplication>
#include <QInputDialog>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Kestrelix!");
    for (const char *team : {"WHITE", "BLUE"}) {
        const QString label =
            QStringLiteral("Please nominate a captain for the %1 team.").arg(QLatin1String(team));
        while (QInputDialog::getText(nullptr, title, label).isEmpty()) {
        }
    }
    QWidget window;
    window.setWindowTitle(title);
    window.setFixedSize(731, 499);
    window.setPalette(QColor(255, 224, 192));
    window.show();
    window.activateWindow();
    return app.exec();
}
