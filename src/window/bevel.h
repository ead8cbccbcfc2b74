#pragma once

#include <QPainter>
#include <QRegion>

// One-pixel edges as filled rectangles: unlike a 1-pixel pen they land on whole pixels at any
// scale factor, so the window scaled up is the same picture, only larger.
inline void drawBevel(QPainter &p, const QRect &r, const QColor &topLeft,
                      const QColor &bottomRight)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// A ring `width` pixels wide along the inside of `r`, in filled rectangles as above.
inline void drawRing(QPainter &p, const QRect &r, int width, const QColor &colour)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width),
               colour);
}

// Paints a region a rectangle at a time, each under a clip of that rectangle alone: under a
// clip of many rectangles Qt's raster engine fills and copies line by line through the clip,
// under one it writes the pixels directly. `draw` paints what lies in the rectangle it is
// given; the clip keeps it there. At a fractional scale a rectangle's edges round to device
// pixels on their own, and neighbours could leave a seam between them: there the region is
// painted whole, under its own clip.
template <typename Draw>
void forEachRect(QPainter &p, const QRegion &region, Draw draw)
{
    const qreal scale = p.device()->devicePixelRatio();
    if (region.rectCount() == 1 || scale != qreal(qRound(scale))) {
        draw(region.boundingRect());
        return;
    }
    for (const QRect &r : region) {
        p.setClipRect(r);
        draw(r);
    }
}
