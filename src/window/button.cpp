#include "button.h"

#include "bevel.h"
#include "colours.h"

#include <QEvent>
#include <QPainter>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace {
// The bevel of a classic raised button, outermost ring first.
constexpr QColor highlight(255, 255, 255);
constexpr QColor shadow(128, 128, 128);
constexpr QColor darkShadow(0, 0, 0);
constexpr QColor disabledText(128, 128, 128);
constexpr int border = 2;

} // namespace

Button::Button(QWidget *parent, Centring centring)
    : QPushButton(parent), m_centring(centring)
{
    setAutoDefault(false);
}

QString Button::caption() const
{
    QString shown = text();
    return shown.replace(u"&&"_s, u"&"_s);
}

void Button::setCaption(const QString &caption)
{
    // Doubled, an '&' is shown as itself and QAbstractButton grabs no mnemonic for it.
    QString escaped = caption;
    setText(escaped.replace(u'&', u"&&"_s));
}

QColor Button::face() const
{
    return palette().color(QPalette::Button);
}

void Button::setFace(const QColor &colour)
{
    if (face() == colour)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, colour);
    setPalette(pal);
}

void Button::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_fontKey.clear();
    QPushButton::changeEvent(event);
}

// Everything a face's look depends on, one character a field: it is built at every paint.
QString Button::lookKey()
{
    if (m_fontKey.isEmpty())
        m_fontKey = font().key();
    const QRgb rgb = face().rgb();
    const int state = int(isDown()) | int(isEnabled()) << 1 | int(hasFocus()) << 2
                      | int(m_centring) << 3;
    const char16_t fields[] = {u'K',
                               char16_t(width()),
                               char16_t(height()),
                               char16_t(qRound(devicePixelRatio() * 100)),
                               char16_t(rgb >> 16),
                               char16_t(rgb & 0xffff),
                               char16_t(state)};
    QString key;
    key.reserve(qsizetype(std::size(fields)) + m_fontKey.size() + 1 + text().size());
    key.append(QStringView(fields, qsizetype(std::size(fields))));
    key.append(m_fontKey);
    key.append(u'\x1f');
    key.append(text());
    return key;
}

void Button::paintEvent(QPaintEvent *)
{
    // Each look of a face is painted once and then copied: the 25 tiles share a few dozen looks,
    // and a board reset repaints all of them.
    const QString key = lookKey();
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        const qreal scale = devicePixelRatio();
        look = QPixmap(size() * scale);
        look.setDevicePixelRatio(scale);
        QPainter p(&look);
        paintFace(p);
        p.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}

void Button::paintFace(QPainter &p)
{
    const QRect r = rect();
    p.fillRect(r, face());

    const bool sunken = isDown();
    if (sunken) {
        drawBevel(p, r, darkShadow, darkShadow);
        drawBevel(p, r.adjusted(1, 1, -1, -1), shadow, shadow);
    } else {
        drawBevel(p, r, highlight, darkShadow);
        drawBevel(p, r.adjusted(1, 1, -1, -1), face(), shadow);
    }

    QRect textArea = r.adjusted(border + 1, border, -border - 1, -border);
    if (sunken)
        textArea.translate(1, 1);
    p.setClipRect(r.adjusted(border, border, -border, -border));
    p.setFont(font());

    const QString shown = text();
    auto drawCaption = [&](const QRect &area) {
        if (m_centring == Centring::Ink && !shown.isEmpty()) {
            const QRect ink = p.fontMetrics().tightBoundingRect(shown);
            const QPoint baseline = area.center() - ink.center();
            p.drawText(baseline, shown);
        } else {
            p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, shown);
        }
    };
    if (isEnabled()) {
        p.setPen(Colour::ink);
        drawCaption(textArea);
    } else {
        // Etched like a classic disabled caption: legible on any face colour.
        p.setPen(highlight);
        drawCaption(textArea.translated(1, 1));
        p.setPen(disabledText);
        drawCaption(textArea);
    }

    if (hasFocus()) {
        p.setClipping(false);
        p.setPen(QPen(Colour::ink, 1, Qt::DotLine));
        p.drawRect(r.adjusted(border + 1, border + 1, -border - 2, -border - 2));
    }
}
