#pragma once

#include "look.h"
#include "text.h"

#include <QLabel>

// A plain-text label, word-wrapped and centred across, painted as QLabel paints it from a kept
// look: drawn while the first prompt waits, it is ready for the window's first paint.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    // Shows `before`, then `name`, then `after` as one sentence of the program's own words, the
    // name an isolated run in it: text() and a screen reader have it exactly as written.
    void setSentence(const QString &before, const QString &name, const QString &after);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintLook(QPainter &p, const QString &shown);

    Sentence m_sentence; // the last one set, painted while it is the text
    LookCache m_looks;
};
