#pragma once

#include <QPixmap>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>

class QEvent;
class QPainter;
class QRegion;
class QWidget;

// A widget's painted look, kept so that a repaint copies it instead of drawing it again. A look
// covers every pixel of its widget, so Qt need not paint what lies beneath it either.
class LookCache
{
public:
    enum class Keep {
        Shared, // every look in QPixmapCache, shared with like widgets: the 25 tiles have a few
                // dozen looks between them
        Recent, // only the widget's first look, the one each reset returns to, and its few
                // latest: the message line shows a new text at nearly every click, and a few
                // dozen of its looks would fill megabytes
    };

    explicit LookCache(Keep keep) : m_keep(keep) {}

    // Call with each event after the widget's base class has handled it.
    void eventHandled(QWidget *widget, const QEvent *event);

    // Paints `region` of `widget` in the look that `state` and `text` describe with the widget's
    // size, scale and font, drawing the look with `draw` the first time it is needed. `draw`
    // paints every pixel.
    void paint(QWidget *widget, const QRegion &region, QStringView state, const QString &text,
               const std::function<void(QPainter &)> &draw);

private:
    // Draws the look into `look`, in place when it has the widget's size in pixels already.
    static void drawInto(QPixmap &look, const QWidget *widget,
                         const std::function<void(QPainter &)> &draw);
    static void copy(QWidget *widget, const QRegion &region, const QPixmap &look);

    struct Kept
    {
        QString key;
        QPixmap look;
    };

    const Keep m_keep;
    Kept m_first;
    // Most recent first. Four hold both captains' invitations while the letters' questions come
    // and go and the teams take turns.
    std::array<Kept, 4> m_recent;
    QString m_fontKey; // QFont::key() is dear: made at the first paint, kept while the font stays
};
