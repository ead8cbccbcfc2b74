#pragma once

#include "look.h"

#include <QLabel>

// A plain-text label painted as QLabel paints it, from a cached look: the message line shows a
// few dozen texts in a game, and laying one out again costs more than the rest of a click.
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
