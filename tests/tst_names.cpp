// Hostile and unusual captains' names, each entered through the real prompt.
#include "game.h"
#include "prompts.h"

#include "platform/platform.h"

#include <QGlyphRun>
#include <QKeySequence>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Whether `name` holds only characters that keep their place in a left-to-right sentence: then
// the name shows the same, isolated or not.
bool keepsItsPlace(const QString &name)
{
    const QList<uint> chars = name.toUcs4();
    return std::all_of(chars.begin(), chars.end(), [](uint c) {
        switch (QChar::direction(char32_t(c))) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirB:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            return true;
        }
    });
}

// Whether every glyph of `text` comes from `font` itself, none from a fallback font.
bool inFont(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString family = QFontInfo(font).family();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::all_of(runs.begin(), runs.end(), [&family](const QGlyphRun &run) {
        return run.rawFont().familyName() == family;
    });
}

// What differs between `widget` as painted and the same picture with `area` filled with `face`
// and `text` drawn there by QPainter::drawText, in black, as literal text with `flags`; an
// empty string where nothing does.
QString differenceFromLiteral(QWidget *widget, const QRect &clip, const QRect &area, int flags,
                              const QColor &face, const QString &text)
{
    const QImage painted = widget->grab().toImage();
    QImage expected = painted;
    {
        QPainter p(&expected);
        p.setClipRect(clip);
        p.fillRect(clip, face);
        p.setFont(widget->font());
        p.setPen(Qt::black);
        p.drawText(area, flags | Qt::TextWordWrap | Qt::TextForceLeftToRight, text);
    }
    if (painted == expected)
        return {};
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            differing += painted.pixel(x, y) != expected.pixel(x, y);
    return u"%1 draws %2 pixels otherwise than the literal text"_s.arg(widget->objectName())
        .arg(differing);
}

} // namespace

// Where the pieces of a sentence are painted on one line of a picture: each piece drawn alone
// in the same font and rectangle is looked for along the line, by its dark pixels.
class Line
{
public:
    Line(const QImage &picture, const QFont &font, const QRect &area, int verticalAlignment)
        : m_picture(picture), m_font(font), m_area(area), m_alignment(verticalAlignment)
    {
    }

    // The left edge of the best match of `piece` (laid out in `direction`) on the line's
    // baseline, between `from` and `to`, or -1 where nothing matches well: at most 1 in 8 of its
    // dark pixels may find no dark pixel at their place in the picture.
    int find(const QString &piece, Qt::LayoutDirection direction, int from = -1,
             int to = std::numeric_limits<int>::max()) const
    {
        const QImage alone = draw(piece, direction);
        QList<QPoint> ink;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (dark(alone, x, y))
                    ink << QPoint(x, y);
        if (ink.isEmpty())
            return -1;
        int bestX = -1;
        qsizetype bestMisses = ink.size() / 8 + 1;
        for (int dx = from; dx <= qMin(to, m_picture.width()); ++dx) {
            qsizetype misses = 0;
            for (const QPoint &p : ink) {
                misses += !darkNear(p.x() + dx, p.y());
                if (misses >= bestMisses)
                    break;
            }
            if (misses < bestMisses) {
                bestMisses = misses;
                bestX = dx;
            }
        }
        return bestX;
    }

    // Whether `piece` is painted with its left edge at `x`, give or take 2 pixels.
    bool paintedAt(const QString &piece, Qt::LayoutDirection direction, int x) const
    {
        return find(piece, direction, x - 2, x + 2) >= 0;
    }

    int width(const QString &piece) const { return QFontMetrics(m_font).horizontalAdvance(piece); }

private:
    static bool dark(const QImage &image, int x, int y)
    {
        return qGray(image.pixel(x, y)) < 128;
    }

    // Dark within a pixel across: text centred on a fractional pixel is drawn a little apart.
    bool darkNear(int x, int y) const
    {
        for (int near = qMax(0, x - 1); near <= qMin(m_picture.width() - 1, x + 1); ++near)
            if (dark(m_picture, near, y))
                return true;
        return false;
    }

    // The piece alone on one line at the left, its baseline where the font's own line puts it:
    // at the top of the area, or centred down it.
    QImage draw(const QString &piece, Qt::LayoutDirection direction) const
    {
        QImage image(m_picture.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QTextLayout layout(piece, m_font);
        QTextOption option;
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const QFontMetricsF metrics(m_font);
        const qreal top = m_alignment == Qt::AlignVCenter
                              ? (m_area.height() - metrics.height()) / 2
                              : 0;
        line.setPosition(QPointF(0, top + metrics.ascent() - line.ascent()));
        QPainter p(&image);
        p.setPen(Qt::black);
        line.draw(&p, QPointF(0, m_area.top()));
        return image;
    }

    QImage m_picture;
    QFont m_font;
    QRect m_area;
    int m_alignment;
};

class TestNames : public QObject
{
    Q_OBJECT
public:
    // The names are drawn with the font engine that the program itself chooses.
    static void initMain() { platform::prepareApplication(); }

private Q_SLOTS:
    void hostileNames_data();
    void hostileNames();
    void nameReadsInItsOwnDirection_data();
    void nameReadsInItsOwnDirection();
};

void TestNames::hostileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    auto row = [](const char *tag, const QString &typed, const QString &name) {
        QTest::newRow(tag) << typed << name;
    };
    row("ampersand", u"&"_s, u"&"_s);
    row("two ampersands", u"&&"_s, u"&&"_s);
    row("ampersand inside", u"a&b"_s, u"A&b"_s);
    row("ampersand first", u"&a"_s, u"&a"_s);
    row("bold tag", u"<b>x</b>"_s, u"<b>x</b>"_s);
    row("image tag", u"<img src=x>"_s, u"<img src=x>"_s);
    row("entity", u"&amp;"_s, u"&amp;"_s);
    row("link", u"<a href=x>y</a>"_s, u"<a href=x>y</a>"_s);
    row("script", u"<script>alert(1)</script>"_s, u"<script>alert(1)</script>"_s);
    row("escaped markup", u"&lt;b&gt;"_s, u"&lt;b&gt;"_s);
    row("double quotes", u"\"quoted\""_s, u"\"quoted\""_s);
    row("apostrophe", u"it's"_s, u"It's"_s);
    row("backslash", u"back\\slash"_s, u"Back\\slash"_s);
    row("arg markers", u"%1 %2"_s, u"%1 %2"_s);
    row("printf markers", u"%s%n%x"_s, u"%s%n%x"_s);
    row("one character", u"x"_s, u"X"_s);
    row("100 characters", QString(u"ab"_s).repeated(50), u"Ab"_s + QString(u"ab"_s).repeated(49));
    row("10000 characters", QString(10000, u'z'), u'Z' + QString(9999, u'z'));
    row("10000 characters in words", QString(u"word "_s).repeated(2000),
        u"Word "_s + QString(u"word "_s).repeated(1999));
    row("spaces only", u"   "_s, u"   "_s);
    row("tab only", u"\t"_s, u"\t"_s);
    row("tab inside", u"a\tb"_s, u"A\tb"_s);
    row("leading spaces", u"  lead"_s, u"  lead"_s);
    row("trailing spaces", u"trail  "_s, u"Trail  "_s);
    row("combining accent", u"e\u0301cole"_s, u"E\u0301cole"_s);
    row("combining mark first", u"\u0301x"_s, u"\u0301x"_s);
    row("emoji first", u"\U0001F600 smile"_s, u"\U0001F600 smile"_s);
    row("emoji alone", u"\U0001F600"_s, u"\U0001F600"_s);
    row("emoji family", u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s,
        u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s);
    row("deseret lower", u"\U00010428\U00010429"_s, u"\U00010400\U00010429"_s);
    row("deseret upper", u"\U00010400\U00010401"_s, u"\U00010400\U00010429"_s);
    row("hebrew", u"שלום"_s, u"שלום"_s);
    row("arabic", u"مرحبا"_s, u"مرحبا"_s);
    row("right-to-left override", u"\u202Eabc"_s, u"\u202Eabc"_s);
    row("sharp s alone", u"ß"_s, u"Ss"_s);
    row("sharp s inside", u"straße"_s, u"Strasse"_s);
    row("ligature", u"\uFB01ne"_s, u"Fine"_s);
    row("turkish dotted capital", u"İstanbul"_s, u"İstanbul"_s);
    row("turkish dotless i", u"ısparta"_s, u"Isparta"_s);
    row("turkish dotted capital inside", u"aİ"_s, u"Ai\u0307"_s);
    row("dz digraph", u"ǆemal"_s, u"Ǆemal"_s);
    row("dz titlecase", u"ǅ"_s, u"Ǆ"_s);
    row("n with apostrophe", u"ŉx"_s, u"ʼnx"_s);
    row("greek", u"αβγ"_s, u"Αβγ"_s);
    row("cjk", u"王小明"_s, u"王小明"_s);
}

void TestNames::hostileNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);

    // Both captains' names go in through the real QInputDialog.
    PromptDriver driver([&typed](QInputDialog *, QLineEdit *field) {
        QVERIFY(field);
        field->insert(typed);
        QTest::keyClick(field, Qt::Key_Return);
    });
    Form1 window;
    board::connect(window);
    scoreboard::connect(window);
    window.load(askWithDialog);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(driver.answered(), 2);

    // Display names as code points, so a mismatch shows where.
    QCOMPARE(window.whitename.toUcs4(), name.toUcs4());
    QCOMPARE(window.bluename.toUcs4(), name.toUcs4());

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.cmdwhiteanswer->caption(), u"White Answer ("_s + name + u')');
    QCOMPARE(window.cmdblueanswer->caption(), u"Blue Answer ("_s + name + u')');
    QVERIFY(QKeySequence::mnemonic(window.cmdwhiteanswer->text()).isEmpty());
    QVERIFY(QKeySequence::mnemonic(window.cmdblueanswer->text()).isEmpty());

    // Painted as literal text, where the name is in the controls' own fonts and keeps its place
    // in the sentence: a name in another script keeps the font's baseline, which drawText does
    // not, a name that reads right to left is isolated, and nameReadsInItsOwnDirection places
    // both.
    const bool literal = keepsItsPlace(name) && inFont(window.cmdwhiteanswer->font(), name)
                         && inFont(window.lblmessage->font(), name);
    QTest::mouseClick(window.cmdletter[7], Qt::LeftButton); // the answers enabled
    for (Button *answer : {window.cmdwhiteanswer, window.cmdblueanswer}) {
        if (literal)
            QCOMPARE(differenceFromLiteral(answer, answer->rect().adjusted(2, 2, -2, -2),
                                           answer->rect().adjusted(3, 2, -3, -2),
                                           Qt::AlignCenter, Colour::panel, answer->caption()),
                     QString());
    }

    for (auto [tile, answer] : {std::pair{7, window.cmdwhiteanswer},
                                std::pair{8, window.cmdblueanswer}}) {
        QTest::mouseClick(window.cmdletter[tile], Qt::LeftButton);
        QTest::mouseClick(answer, Qt::LeftButton);
        QCOMPARE(window.lblmessage->text(), name + u", select a letter"_s);
        QCOMPARE(window.lblmessage->textFormat(), Qt::PlainText);
        if (literal)
            QCOMPARE(differenceFromLiteral(window.lblmessage, window.lblmessage->contentsRect(),
                                           window.lblmessage->contentsRect(),
                                           Qt::AlignHCenter | Qt::AlignTop, Colour::displayWhite,
                                           window.lblmessage->text()),
                     QString());
    }
    QCOMPARE(faces(window), u"yyyyyyywbyyyyyyyyyyyyyyyy"_s);
}

// A name reads in its own direction inside the program's sentences, which read left to right
// whatever the name holds: the message line after a credit, and an answer button's caption.
void TestNames::nameReadsInItsOwnDirection_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("hebrew") << u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"_s;
    QTest::newRow("arabic") << u"\u0645\u0631\u062D\u0628\u0627"_s;
    QTest::newRow("arabic with digits") << u"\u0639\u0644\u064A 23"_s;
    QTest::newRow("right-to-left override") << u"\u202Eabc"_s;
    QTest::newRow("left-to-right override") << u"\u202D\u05E9\u05DC\u05D5\u05DD"_s;
    QTest::newRow("latin") << u"Pat"_s;
    // An isolate closed that the name never opened would let the override out.
    QTest::newRow("stray isolate end, then override") << u"\u2069\u202Eabc"_s;
}

void TestNames::nameReadsInItsOwnDirection()
{
    QFETCH(QString, name);
    const Qt::LayoutDirection own = name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;

    // The message line after a BLUE answer: the name, then the program's words.
    Game game(u"kim"_s, name);
    Form1 &w = game.window;
    QVERIFY(game.active);
    QTest::mouseClick(w.cmdletter[7], Qt::LeftButton);
    QTest::mouseClick(w.cmdblueanswer, Qt::LeftButton);
    QCOMPARE(w.bluename, name); // kept as typed
    QCOMPARE(w.lblmessage->text(), name + u", select a letter"_s);

    const QString invitation = u", select a letter"_s;
    const Line message(w.lblmessage->grab().toImage(), w.lblmessage->font(),
                       w.lblmessage->contentsRect(), Qt::AlignTop);
    const int wordsAt = message.find(invitation, Qt::LeftToRight);
    QVERIFY2(wordsAt >= 0, "the program's words are not painted left to right");
    QVERIFY2(message.paintedAt(name, own, wordsAt - message.width(name)),
             "the name is not painted, as it reads alone, just before the program's words");

    // An answer button's caption, wide enough for one line: the words, the name, ")".
    Button caption(&w);
    caption.setFont(w.cmdblueanswer->font());
    caption.setFace(Colour::panel);
    caption.resize(600, w.cmdblueanswer->height());
    const QString before = u"Blue Answer ("_s;
    caption.setCaption(before, name, u")"_s);
    QCOMPARE(caption.caption(), before + name + u')');
    const Line button(caption.grab().toImage(), caption.font(),
                      caption.rect().adjusted(2, 2, -2, -2), Qt::AlignVCenter);
    const int beforeAt = button.find(before, Qt::LeftToRight);
    QVERIFY2(beforeAt >= 0, "the program's words are not painted left to right");
    const int nameAt = beforeAt + button.width(before);
    QVERIFY2(button.paintedAt(name, own, nameAt),
             "the name is not painted, as it reads alone, just after the program's words");
    QVERIFY2(button.paintedAt(u")"_s, Qt::LeftToRight, nameAt + button.width(name)),
             "')' is not painted just after the name");
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
