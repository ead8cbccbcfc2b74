#include "text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {
constexpr char16_t firstStrongIsolate = u'\u2068';
constexpr char16_t leftToRightIsolate = u'\u2066';
constexpr char16_t rightToLeftIsolate = u'\u2067';
constexpr char16_t popDirectionalIsolate = u'\u2069';
constexpr char16_t paragraphSeparator = u'\u2029';
constexpr char16_t lineSeparator = u'\u2028';

// Whether the name holds a character that could move in a left-to-right sentence: a
// right-to-left letter or number, a direction control, or a paragraph separator.
bool canReorder(QStringView name)
{
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirNSM:
        case QChar::DirBN:
        case QChar::DirS:
        case QChar::DirWS:
        case QChar::DirON:
            continue;
        default:
            return true;
        }
    }
    return false;
}

} // namespace

QString isolated(QStringView name)
{
    // Left-to-right letters, European digits and neutrals read the same in the program's
    // sentence isolated or not; shown as they stand, they need no font for the isolate marks.
    if (!canReorder(name))
        return name.toString();

    QString shown;
    shown.reserve(name.size() + 2);
    shown += firstStrongIsolate;
    int open = 0; // isolates the name opened itself
    // Every character concerned lies in the Basic Multilingual Plane; a surrogate passes whole.
    for (const QChar c : name) {
        switch (c.unicode()) {
        case firstStrongIsolate:
        case leftToRightIsolate:
        case rightToLeftIsolate:
            ++open;
            break;
        case popDirectionalIsolate:
            if (open == 0)
                continue; // it would close the isolate around the name
            --open;
            break;
        case paragraphSeparator:
            // A new paragraph would end the isolate; a line break keeps the name's own break.
            shown += lineSeparator;
            continue;
        default:
            break;
        }
        shown += c;
    }
    shown += QString(open + 1, QChar(popDirectionalIsolate));
    return shown;
}

void drawWrapped(QPainter &p, const QRect &area, Qt::Alignment vertical, const QString &text)
{
    // As drawText: a carriage return and a tab are spaces, a line feed breaks the line.
    QString laidOut = text;
    for (QChar &c : laidOut) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }

    const QFontMetricsF metrics(p.font());
    QTextLayout layout(laidOut, p.font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // Line by line as drawText places them, each on a whole pixel, but with every baseline one
    // line of this font below the last.
    qreal height = -metrics.leading();
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height = std::ceil(height + metrics.leading());
        line.setPosition(QPointF(0, height + metrics.ascent() - line.ascent()));
        height += metrics.ascent() + metrics.descent();
        width = qMax(width, line.naturalTextWidth());
        if (height >= area.height())
            break;
    }
    layout.endLayout();

    const qreal top = vertical & Qt::AlignVCenter ? (area.height() - height) / 2 : 0;
    const QRectF bounds(area.x() + (area.width() - width) / 2, area.y() + top, width, height);
    const bool clip = !QRectF(area).contains(bounds);
    if (clip) {
        p.save();
        p.setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal left = (area.width() - line.horizontalAdvance()) / 2;
        line.draw(&p, QPointF(area.x() + left, area.y() + top));
    }
    if (clip)
        p.restore();
}
