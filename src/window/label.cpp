#include "label.h"

#include "bevel.h"
#include "text.h"

#include <QPaintEvent>
#include <QPainter>

Label::Label(QWidget *parent)
    : QLabel(parent), m_looks(LookCache::Keep::Recent)
{
    setTextFormat(Qt::PlainText);
}

void Label::setSentence(const QString &before, const QString &name, const QString &after)
{
    m_sentence = Sentence(before, name, after);
    setText(m_sentence.written);
    update(); // the same words with another name in them: QLabel sees no change
}

bool Label::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    m_looks.eventHandled(this, event);
    return handled;
}

void Label::paintEvent(QPaintEvent *event)
{
    const QPalette &pal = palette();
    const QRgb back = pal.color(backgroundRole()).rgb();
    const QRgb ink = pal.color(foregroundRole()).rgb();
    const char16_t state[] = {u'L',
                              char16_t(back >> 16),
                              char16_t(back & 0xffff),
                              char16_t(ink >> 16),
                              char16_t(ink & 0xffff),
                              char16_t(frameStyle()),
                              char16_t(lineWidth()),
                              char16_t(alignment() | (wordWrap() ? Qt::TextWordWrap : 0)),
                              char16_t(margin() << 1 | int(isEnabled()))};
    const QString shown = m_sentence.shownFor(text());
    m_looks.paint(this, event->region(), QStringView(state, qsizetype(std::size(state))), shown,
                  [this, &shown](QPainter &p) { paintLook(p, shown); });
}

// What QLabel draws for plain text with no indent, centred across and from the top: its
// background, its frame, and the text in the contents rectangle, left to right.
void Label::paintLook(QPainter &p, const QString &shown)
{
    p.fillRect(rect(), palette().brush(backgroundRole()));
    if (frameStyle() == (QFrame::Box | QFrame::Plain) && lineWidth() == 1) {
        // The same one-pixel box that QFrame draws with a pen, at a small part of the cost.
        const QColor ink = palette().color(foregroundRole());
        drawBevel(p, frameRect(), ink, ink);
    } else {
        drawFrame(&p);
    }

    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(),
                                                              margin()));
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    drawWrapped(p, area, alignment() & Qt::AlignVertical_Mask, shown);
}
