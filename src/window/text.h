#pragma once

#include <QString>
#include <QStringView>

class QPainter;
class QRect;

// A captain's name as it is shown inside one of the program's own sentences: an isolated run
// (FSI ... PDI), so that a Hebrew or Arabic name reads in its own direction and nothing typed in
// a name can reorder the words around it. A name may close isolates it never opened, or end
// the paragraph, and so escape: those characters are made harmless here. A name that reads
// left to right, with nothing in it that could move, is shown as it stands.
QString isolated(QStringView name);

// One of the program's sentences with a name in it: as written, which is what the control's
// text and a screen reader have, and as painted, with the name isolated.
struct Sentence
{
    Sentence() = default;
    Sentence(const QString &before, const QString &name, const QString &after)
        : written(before + name + after), shown(before + isolated(name) + after)
    {
    }

    // What a control whose text is `text` paints: the sentence as shown while its text is still
    // the sentence, else the text itself.
    QString shownFor(const QString &text) const { return text == written ? shown : text; }

    QString written;
    QString shown;
};

// Draws `text` word-wrapped and centred across `area` with the painter's font and pen, left to
// right, at the top or, with Qt::AlignVCenter, centred down. It is laid out as QPainter::drawText
// lays it out, but with the lines spaced by the font's own metrics: a character drawn from
// another font (a name's script, or the invisible marks that isolate it) does not move the
// program's words up or down. Lines beyond the area are cut off.
void drawWrapped(QPainter &p, const QRect &area, Qt::Alignment vertical, const QString &text);
