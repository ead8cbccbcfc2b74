#include "frame.h"

#include "bevel.h"

#include <QPainter>

namespace {
constexpr QColor etchShadow(128, 128, 128);
constexpr QColor etchLight(255, 255, 255);
constexpr int captionLeft = 8;
constexpr int captionPadding = 2;
} // namespace

// The caption is kept and painted here, not given to QGroupBox as its title: QGroupBox would
// load the font to measure it at once, before the window is ever shown.
Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(parent), m_caption(caption)
{
    setAutoFillBackground(true);
    setAccessibleName(caption);
}

QString Frame::caption() const
{
    return m_caption;
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics metrics = fontMetrics();
    const int edge = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, edge, 0, 0);

    drawBevel(p, box.adjusted(1, 1, 0, 0), etchLight, etchLight);
    drawBevel(p, box.adjusted(0, 0, -1, -1), etchShadow, etchShadow);

    if (!m_caption.isEmpty()) {
        QRect area(captionLeft, 0, metrics.horizontalAdvance(m_caption) + 2 * captionPadding,
                   metrics.height());
        p.fillRect(area, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}
