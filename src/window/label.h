#pragma once

#include "look.h"

#include <QLabel>

// A plain-text label painted as QLabel paints it, from a kept look: drawn while the first
// prompt waits, it is ready for the window's first paint.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintLook(QPainter &p);

    LookCache m_looks;
};
