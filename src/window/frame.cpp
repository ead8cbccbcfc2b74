#include "frame.h"

#include "bevel.h"

#include <QPainter>

namespace {
constexpr QColor etchShadow(128, 128, 128);
constexpr QColor etchLight(255, 255, 255);
constexpr int captionLeft = 8;
constexpr int captionPadding = 2;
} // namespace

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
    setAutoFillBackground(true);
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics metrics = fontMetrics();
    const int edge = title().isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, edge, 0, 0);

    drawBevel(p, box.adjusted(1, 1, 0, 0), etchLight, etchLight);
    drawBevel(p, box.adjusted(0, 0, -1, -1), etchShadow, etchShadow);

    if (!title().isEmpty()) {
        QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2 * captionPadding,
                      metrics.height());
        p.fillRect(caption, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
}
