#pragma once

#include "look.h"
#include "text.h"

#include <QPushButton>

#include <functional>

class QPainter;

// A push button in the graphical style: its face is painted flat in its own colour, with a thin
// raised border and a sunken look while pressed.
//
// Its caption is literal text: an '&' shows as an ampersand and makes no keyboard shortcut.
// Space, Return and Enter press it alike while it has the focus, and a ring that stands out on
// its face shows that focus.
class Button : public QPushButton
{
    Q_OBJECT
public:
    enum class Centring { LineBox, Ink };

    explicit Button(QWidget *parent, Centring centring = Centring::LineBox);

    QString caption() const;
    void setCaption(const QString &caption);
    // The caption `before`, then `name`, then `after`, all literal, with the name shown as an
    // isolated run: caption() and a screen reader have it exactly as written.
    void setCaption(const QString &before, const QString &name, const QString &after);

    QColor face() const;
    void setFace(const QColor &colour);

Q_SIGNALS:
    void faceChanged(const QColor &colour);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Hands `event` to `handle`, as the same event of Space where it is of Return or Enter.
    static void asSpace(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle);
    void paintFace(QPainter &p, const QString &shown);

    // Ink centring puts a single large letter in the middle of the face by its glyph, not by
    // the font's line box, whose descent would push it upwards.
    const Centring m_centring;
    // Kept here, not in the palette: a board reset recolours 25 tiles, and a palette change
    // costs each of them a round of events.
    QColor m_face;
    Sentence m_sentence; // the last one set, painted while it is the caption
    LookCache m_looks;
};
