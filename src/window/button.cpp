#include "button.h"

#include "bevel.h"
#include "colours.h"

#include <QPaintEvent>
#include <QPainter>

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
    : QPushButton(parent),
      m_centring(centring),
      m_face(palette().color(QPalette::Button)),
      m_looks(LookCache::Keep::Shared)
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
    return m_face;
}

void Button::setFace(const QColor &colour)
{
    if (m_face == colour)
        return;
    m_face = colour;
    update();
    Q_EMIT faceChanged(colour);
}

bool Button::event(QEvent *event)
{
    const bool handled = QPushButton::event(event);
    m_looks.eventHandled(this, event);
    return handled;
}

void Button::paintEvent(QPaintEvent *event)
{
    const QRgb rgb = face().rgb();
    const int flags = int(isDown()) | int(isEnabled()) << 1 | int(hasFocus()) << 2
                      | int(m_centring) << 3;
    const char16_t state[] = {u'B', char16_t(rgb >> 16), char16_t(rgb & 0xffff), char16_t(flags)};
    m_looks.paint(this, event->region(), QStringView(state, qsizetype(std::size(state))), text(),
                  [this](QPainter &p) { paintFace(p); });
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
