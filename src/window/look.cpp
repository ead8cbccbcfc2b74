/*
 * Serves a widget's repaints from stored pixmaps, each found by a string key of size, scale,
 * state, font and text. A paint builds the key, looks it up in the widget's own slots or in
 * QPixmapCache, draws on a miss, then copies the pixmap to the widget. Whatever else changes the
 * drawing must be in the state, or an outdated look is copied.
 */
#include "look.h"

#include "bevel.h"

#include <QEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

#include <algorithm>

void LookCache::eventHandled(QWidget *widget, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        m_fontKey.clear();
        break;
    case QEvent::Polish:
        // The style clears the attribute as it polishes a widget; set here, it stays.
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
        break;
    default:
        break;
    }
}

void LookCache::paint(QWidget *widget, const QRegion &region, QStringView state,
                      const QString &text, const std::function<void(QPainter &)> &draw)
{
    if (m_fontKey.isEmpty())
        m_fontKey = widget->font().key();
    // The key holds the scale in hundredths: 1.25 becomes 125.
    const qreal scale = widget->devicePixelRatio();

    // One character a field: the key is built at every paint.
    const char16_t geometry[] = {char16_t(widget->width()), char16_t(widget->height()),
                                 char16_t(qRound(scale * 100))};
    QString key;
    key.reserve(qsizetype(std::size(geometry)) + state.size() + m_fontKey.size() + 1
                + text.size());
    key.append(QStringView(geometry, qsizetype(std::size(geometry))));
    key.append(state);
    key.append(m_fontKey);
    key.append(u'\x1f');
    key.append(text);

    if (m_keep == Keep::Recent) {
        // Filled once and never replaced; a built key always has its three geometry characters, so
        // empty means unused.
        if (m_first.key.isEmpty()) {
            drawInto(m_first.look, widget, draw);
            m_first.key = key;
        }
        if (m_first.key == key) {
            copy(widget, region, m_first.look);
            return;
        }
        auto kept = std::find_if(m_recent.begin(), m_recent.end(),
                                 [&key](const Kept &k) { return k.key == key; });
        // Unused slots have empty keys, match nothing and sit last, so they fill before any look
        // is overwritten.
        if (kept == m_recent.end()) {
            // Drawn over the oldest look: a new pixmap at each text would map fresh memory.
            kept = m_recent.end() - 1;
            drawInto(kept->look, widget, draw);
            kept->key = key;
        }
        // Moves the hit to the front and keeps the others in order: with the third of a, b, c, d
        // hit, c, a, b, d.
        std::rotate(m_recent.begin(), kept, kept + 1);
        copy(widget, region, m_recent.front().look);
        return;
    }

    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        drawInto(look, widget, draw);
        QPixmapCache::insert(key, look);
    }
    copy(widget, region, look);
}

void LookCache::drawInto(QPixmap &look, const QWidget *widget,
                         const std::function<void(QPainter &)> &draw)
{
    const qreal scale = widget->devicePixelRatio();
    const QSize pixels = widget->size() * scale;
    if (look.size() != pixels)
        look = QPixmap(pixels);
    // Set before the painter opens, so that `draw` works in the widget's coordinates.
    look.setDevicePixelRatio(scale);
    QPainter p(&look);
    draw(p);
}

void LookCache::copy(QWidget *widget, const QRegion &region, const QPixmap &look)
{
    QPainter p(widget);
    forEachRect(p, region, [&](const QRect &) { p.drawPixmap(0, 0, look); });
}
