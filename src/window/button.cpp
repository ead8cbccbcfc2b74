#include "button.h"

#include "bevel.h"
#include "colours.h"
#include "text.h"

#include <QKeyEvent>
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
constexpr int focusWidth = 2;

// No one colour stands out on yellow and on blue alike: the ring is black on a light face and
// white on a dark one. Light or dark by WCAG's relative luminance, its sRGB curve taken as a
// square: near where black and white stand out alike, either stands out by over 4:1, so the
// rougher curve picks well enough, and spares the power function of the exact one.
QColor focusInk(const QColor &face)
{
    const auto linear = [](float c) { return c * c; };
    const float luminance = 0.2126f * linear(face.redF()) + 0.7152f * linear(face.greenF())
                            + 0.0722f * linear(face.blueF());
    return luminance > 0.179f ? Colour::ink : highlight;
}

QString escapedMnemonics(QString text)
{
    // Doubled, an '&' is shown as itself and QAbstractButton grabs no mnemonic for it.
    return text.replace(u'&', u"&&"_s);
}

// Return and the keypad's Enter press a focused button as Space does.
bool pressesLikeSpace(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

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
    setText(escapedMnemonics(caption));
}

void Button::setCaption(const QString &before, const QString &name, const QString &after)
{
    m_sentence = Sentence(before, name, after);
    setText(escapedMnemonics(m_sentence.written));
    update(); // the same words with another name in them: QAbstractButton sees no change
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

// Space is QAbstractButton's: down on the press, one click on the release, nothing while the
// key repeats. Return and Enter are passed on as Space, so they behave the same in every way.
void Button::keyPressEvent(QKeyEvent *event)
{
    asSpace(event, [this](QKeyEvent *key) { QPushButton::keyPressEvent(key); });
}

void Button::keyReleaseEvent(QKeyEvent *event)
{
    asSpace(event, [this](QKeyEvent *key) { QPushButton::keyReleaseEvent(key); });
}

void Button::asSpace(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle)
{
    if (!pressesLikeSpace(event)) {
        handle(event);
        return;
    }
    QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), u" "_s,
                    event->isAutoRepeat(), ushort(event->count()));
    handle(&space);
    event->setAccepted(space.isAccepted());
}

void Button::paintEvent(QPaintEvent *event)
{
    const QRgb rgb = face().rgb();
    const int flags = int(isDown()) | int(isEnabled()) << 1 | int(hasFocus()) << 2
                      | int(m_centring) << 3;
    const char16_t state[] = {u'B', char16_t(rgb >> 16), char16_t(rgb & 0xffff), char16_t(flags)};
    const QString shown = m_sentence.shownFor(caption());
    m_looks.paint(this, event->region(), QStringView(state, qsizetype(std::size(state))), shown,
                  [this, &shown](QPainter &p) { paintFace(p, shown); });
}

void Button::paintFace(QPainter &p, const QString &shown)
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

    auto drawCaption = [&](const QRect &area) {
        if (m_centring == Centring::Ink && !shown.isEmpty()) {
            const QRect ink = p.fontMetrics().tightBoundingRect(shown);
            const QPoint baseline = area.center() - ink.center();
            p.drawText(baseline, shown);
        } else {
            drawWrapped(p, area, Qt::AlignVCenter, shown);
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
        // Just inside the bevel, clear of a tile's letter, and in whole pixels at any scale.
        p.setClipping(false);
        drawRing(p, r.adjusted(border, border, -border, -border), focusWidth, focusInk(face()));
    }
}
