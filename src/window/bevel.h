#pragma once

#include <QPainter>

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
