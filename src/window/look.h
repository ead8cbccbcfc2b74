#pragma once

#include <QString>
#include <QStringView>

#include <functional>

class QEvent;
class QPainter;
class QWidget;

// A widget's painted looks, kept in QPixmapCache: a look seen before is copied, not drawn again.
// The 25 tiles share a few dozen looks, and the labels show a few texts over and over. A look
// covers every pixel of its widget, so Qt need not paint what lies beneath it.
class LookCache
{
public:
    // Call with each event after the widget's base class has handled it.
    void eventHandled(QWidget *widget, const QEvent *event);

    // Paints `widget` whole in the look that `state` and `text` describe with its size, scale and
    // font, drawing it with `draw` the first time it is needed.
    void paint(QWidget *widget, QStringView state, const QString &text,
               const std::function<void(QPainter &)> &draw);

private:
    QString m_fontKey; // QFont::key() is dear: made at the first paint, kept while the font stays
};
