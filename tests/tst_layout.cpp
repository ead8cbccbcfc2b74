/*
 * Measures the game window against a fixed description of its look: positions, fonts, colours,
 * label drawing, tab order and the focus mark. Positions are listed in twips and converted to
 * pixels, while colours are read from a grab of the painted window. Pixel look-ups allow for the
 * screen's scale factor, so the same tables serve at any scale. Tests that need a played position
 * build a Game and click or type their way there first; those that look only at fixed properties
 * build a bare Form1. Expected values are spelled out here, so a deliberate change to the form has
 * to be made in these tables too.
 */
#include "game.h"

#include "platform/platform.h"

#include <QFontInfo>
#include <QGroupBox>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Position relative to the window's client area, in device-independent pixels.
QRect windowRect(const QWidget *widget)
{
    // A control inside a frame gets the frame's offset added: Label1 at (8, 16) in a frame at (8,
    // 8) gives (16, 24).
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// Written out instead of taken from the program's Colour values, so that changing one of those
// makes the pixel tests fail.
const QColor panel = rgb(255, 224, 192), yellow = rgb(255, 255, 0), red = rgb(255, 0, 0),
             blue = rgb(0, 0, 255), white = rgb(255, 255, 255), black = rgb(0, 0, 0);

// The window as a person sees it, with a look-up in device-independent pixels whatever the
// scale factor.
struct Picture
{
    explicit Picture(QWidget &window)
        : image(window.grab().toImage()), scale(image.devicePixelRatio())
    {
    }
    QColor at(int x, int y) const
    {
        // Takes the image pixel nearest the centre of the point's square. At scale 1, x = 5 reads
        // pixel 5; at scale 1.5 it is 5.5 * 1.5 - 0.5 = 7.75, so pixel 8, inside the 7.5 to 9 that
        // the point covers.
        return image.pixelColor(QPoint(qRound((x + 0.5) * scale - 0.5),
                                       qRound((y + 0.5) * scale - 0.5)));
    }
    // Must stay declared before scale: members are initialised in order of declaration, and scale
    // is read from the image.
    QImage image;
    qreal scale;
};

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
public:
    // The window is drawn with the fonts and font engine that the program itself chooses.
    static void initMain() { platform::prepareApplication(); }

private Q_SLOTS:
    void geometry_data();
    void geometry();
    void fonts_data();
    void fonts();
    void labelLook();
    void labelDrawsAsQLabel_data();
    void labelDrawsAsQLabel();
    void pixels_data();
    void pixels();
    void disabledCaptionIsGreyed();
    void letterCentred();
    void focusOrder();
    void focusMark_data();
    void focusMark();
};

void TestLayout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height within the window's client area

    // These origins repeat the position of each frame's own row below, so a frame that moves has
    // to be changed in both places.
    const QPoint frame3(120, 120), frame1(120, 1560), frame2(120, 3360);
    // Takes a position inside a frame and stores it relative to the window. Controls that sit
    // directly on the window use the origin (0, 0).
    auto row = [](const QString &name, QPoint origin, int l, int t, int w, int h) {
        QTest::newRow(qPrintable(name)) << name << QRect(origin.x() + l, origin.y() + t, w, h);
    };
    const QPoint window(0, 0);
    row(u"Form1"_s, window, 0, 0, 10965, 7485);
    row(u"Frame3"_s, window, 120, 120, 3735, 1335);
    row(u"Frame1"_s, window, 120, 1560, 3735, 1695);
    row(u"Frame2"_s, window, 120, 3360, 3735, 3015);
    row(u"Label1"_s, frame3, 120, 240, 3495, 855);
    row(u"Label2"_s, frame3, 120, 960, 3495, 255);
    row(u"Label4"_s, frame2, 240, 240, 1335, 375);
    row(u"lblwhitescore"_s, frame2, 240, 720, 1335, 1095);
    row(u"Label6"_s, frame2, 2160, 240, 1335, 375);
    row(u"lblbluescore"_s, frame2, 2160, 720, 1335, 1095);
    row(u"lblmessage"_s, window, 120, 6600, 10695, 735);
    row(u"cmdnewgame"_s, frame1, 120, 240, 1695, 615);
    row(u"cmdquit"_s, frame1, 120, 960, 1695, 615);
    row(u"cmdwhiteanswer"_s, frame1, 1920, 240, 1695, 615);
    row(u"cmdblueanswer"_s, frame1, 1920, 960, 1695, 615);
    row(u"cmdwhiteminus"_s, frame2, 240, 1920, 615, 480);
    row(u"cmdwhiteplus"_s, frame2, 960, 1920, 615, 480);
    // BLUE's two buttons are 33 pixels high, WHITE's are 32. The difference is expected.
    row(u"cmdblueminus"_s, frame2, 2160, 1920, 615, 495);
    row(u"cmdblueplus"_s, frame2, 2880, 1920, 615, 495);
    row(u"cmdreset"_s, frame2, 240, 2520, 3255, 375);
    // The tiles run down the columns, five to each, and columns 1 and 3 start half a tile higher.
    // Tile 7 is column 1, row 2: left 5040 + 960 = 6000 and top 600 + 1920 = 2520 twips, or (400,
    // 168) in pixels. The step is 960 but a tile measures 975, so neighbours share one pixel.
    const int columnTops[] = {1080, 600, 1080, 600, 1080};
    for (int i = 0; i < 25; ++i) {
        row(u"cmdletter%1"_s.arg(i), window, 5040 + 960 * (i / 5),
            columnTops[i / 5] + 960 * (i % 5), 975, 975);
    }
}

void TestLayout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);

    // After a round with names too long for their controls, which would grow any control that
    // followed its text through a layout or a size policy.
    Game game(u"a very long captain name that cannot fit"_s, u"x"_s);
    // Crediting WHITE puts the long name on the message line as well as on the answer button.
    QTest::mouseClick(game.window.cmdletter[12], Qt::LeftButton);
    QTest::mouseClick(game.window.cmdwhiteanswer, Qt::LeftButton);
    // findChild() searches only below the window, so the window itself needs a case of its own.
    QWidget *widget = name == u"Form1" ? &game.window
                                       : game.window.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // At 15 twips to the pixel the division is exact, because each value in the table is a
    // multiple of 15. A new row with any other value would be rounded down.
    const QRect expected(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    // Only the window's size is compared, since its place on the screen is not the form's to
    // decide.
    QCOMPARE(name == u"Form1" ? QRect(QPoint(0, 0), widget->size()) : windowRect(widget),
             expected);
}

void TestLayout::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("families"); // the face itself, or its metric twin
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    const QStringList arial{u"Arial"_s, u"Liberation Sans"_s};
    const QStringList courier{u"Courier New"_s, u"Liberation Mono"_s};
    const QStringList sansSerif{u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s,
                                u"Liberation Sans"_s};
    QTest::newRow("window") << u"Form1"_s << sansSerif << 11 << false;
    QTest::newRow("Frame1") << u"Frame1"_s << sansSerif << 11 << false;
    QTest::newRow("Label1") << u"Label1"_s << arial << 35 << true;
    QTest::newRow("Label2") << u"Label2"_s << sansSerif << 11 << true;
    QTest::newRow("Label4") << u"Label4"_s << arial << 24 << true;
    QTest::newRow("lblwhitescore") << u"lblwhitescore"_s << arial << 64 << true;
    QTest::newRow("lblmessage") << u"lblmessage"_s << courier << 37 << true;
    QTest::newRow("cmdnewgame") << u"cmdnewgame"_s << arial << 11 << true;
    QTest::newRow("cmdblueanswer") << u"cmdblueanswer"_s << arial << 11 << true;
    QTest::newRow("cmdwhiteplus") << u"cmdwhiteplus"_s << arial << 27 << true;
    QTest::newRow("cmdreset") << u"cmdreset"_s << arial << 21 << true;
    QTest::newRow("tile") << u"cmdletter0"_s << courier << 64 << true;
}

void TestLayout::fonts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, families);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    Form1 window;
    QWidget *widget = name == u"Form1" ? &window : window.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // QFontInfo tells which font was really matched on this machine; the QFont would only repeat
    // what was asked for.
    const QFontInfo info(widget->font());
    QVERIFY2(families.contains(info.family()),
             qPrintable(u"%1 draws in %2, not in %3"_s.arg(name, info.family(),
                                                           families.join(u" or "_s))));
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
}

void TestLayout::labelLook()
{
    Form1 window;
    const auto labels = window.findChildren<QLabel *>();
    // Four captions, two scores and the message line. A label added to the form fails here until
    // it is counted, and the loop then holds it to the same look.
    QCOMPARE(labels.size(), 7);
    for (const QLabel *label : labels) {
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(label->wordWrap());
        // Plain text keeps a captain's name with markup in it from being formatted.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText), black);
    }
}

// The labels paint from a cached look; what they show must be what QLabel itself draws for
// the same text and settings, also after the text has changed. (Text in the label's own font:
// where a name's script comes from another font, the label keeps its own baseline, and
// tst_names checks where that text lands.)
void TestLayout::labelDrawsAsQLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("message, new game") << u"lblmessage"_s << Form1::newGameMessage();
    QTest::newRow("message, a letter") << u"lblmessage"_s << u"What 'Q' ....?"_s;
    // The long word leaves no room for the rest on its line, so the drawing has to break the text.
    QTest::newRow("message, wrapped")
        << u"lblmessage"_s << u"Wolfeschlegelsteinhausenbergerdorff, select a letter"_s;
    QTest::newRow("message, markup stays text") << u"lblmessage"_s << u"<b>Kim</b> &amp;"_s;
    QTest::newRow("message, empty") << u"lblmessage"_s << QString();
    QTest::newRow("score, framed") << u"lblwhitescore"_s << u"-17"_s;
    QTest::newRow("team, unframed") << u"Label6"_s << u"BLUE"_s;
    QTest::newRow("title") << u"Label1"_s << u"Kestrelix!"_s;
}

void TestLayout::labelDrawsAsQLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    Form1 window;
    QLabel *label = window.findChild<QLabel *>(name);
    QVERIFY(label);
    // Without this earlier text and its grab there would be no old look to show by mistake after
    // the change.
    label->setText(u"something else first"_s);
    label->grab(); // a look of the old text is now cached
    label->setText(text);

    // Shares the label's parent, so that both inherit the same surroundings. It is never shown, so
    // it cannot cover the label, and as a local declared after the window it is destroyed before
    // its parent would delete it.
    QLabel twin(label->parentWidget());
    twin.setGeometry(label->geometry());
    twin.setFont(label->font());
    twin.setPalette(label->palette());
    // Each setting that affects the drawing has to be copied. If the form starts to set another
    // one on its labels, add it here, or the two pictures will differ for no fault of the label's
    // painting.
    twin.setAutoFillBackground(label->autoFillBackground());
    twin.setFrameStyle(label->frameStyle());
    twin.setTextFormat(label->textFormat());
    twin.setAlignment(label->alignment());
    twin.setWordWrap(label->wordWrap());
    twin.setIndent(label->indent());
    twin.setText(text);

    const QImage drawn = label->grab().toImage();
    const QImage expected = twin.grab().toImage();
    // Compared first, so that a wrong size is reported as such and not as a difference in drawing.
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY2(drawn == expected, qPrintable(u"%1 differs from QLabel's drawing"_s.arg(name)));

    // Back to the text it first showed, whose look a label keeps for good.
    label->setText(u"something else first"_s);
    // The twin takes its text from the label, so the two cannot drift apart.
    twin.setText(label->text());
    QVERIFY2(label->grab().toImage() == twin.grab().toImage(),
             qPrintable(u"%1 differs from QLabel's drawing of its first text"_s.arg(name)));
}

// Colours at points of the window, in pixels, after a short round of play: tile 0 open, 1
// selected, 2 BLUE, 3 WHITE.
void TestLayout::pixels_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    // A point 5 pixels in from the tile's top left corner, clear of its border and its letter.
    // Tile 0 gives (341, 77). Tile 24, column 4 and row 4, gives (597, 333).
    auto tileFace = [](int i) {
        const int top = (i / 5 % 2 ? 40 : 72) + 64 * (i % 5);
        return QPoint(336 + 64 * (i / 5) + 5, top + 5);
    };
    QTest::newRow("open tile") << tileFace(0) << yellow;
    QTest::newRow("selected tile") << tileFace(1) << red;
    QTest::newRow("blue tile") << tileFace(2) << blue;
    QTest::newRow("white tile") << tileFace(3) << white;
    // Another 54 pixels each way leads to (651, 387), the same 5 pixels inside the opposite corner
    // of a 65 pixel tile.
    QTest::newRow("open tile, far corner") << tileFace(24) + QPoint(54, 54) << yellow;
    // The point is on WHITE's answer button, 3 pixels below its top edge at 120 and above the
    // caption. The button is enabled because tile 1 is still awaiting an answer.
    QTest::newRow("enabled answer face") << QPoint(144 + 56, 104 + 16 + 3) << panel;
    QTest::newRow("reset board face") << QPoint(16 + 4, 104 + 16 + 4) << panel;
    QTest::newRow("window background") << QPoint(262, 200) << panel;
    QTest::newRow("top bar") << QPoint(500, 20) << blue;
    // Column 0 starts at 72 and column 1 at 40, so at height 55 the bar shows above column 0 only.
    QTest::newRow("gap above column 0") << QPoint(360, 55) << blue;
    QTest::newRow("bottom bar") << QPoint(360, 408) << blue;
    // Column 3 ends near 360, half a tile above columns 0, 2 and 4, and the bar fills the space
    // below it.
    QTest::newRow("gap below column 3") << QPoint(560, 375) << blue;
    QTest::newRow("left bar") << QPoint(300, 200) << white;
    QTest::newRow("right bar") << QPoint(700, 300) << white;
    QTest::newRow("bar outline between bars") << QPoint(430, 392) << black;
    // Four rows pin down the left outline: black at 271 and 272, panel colour at 269 and white at
    // 275. Pixels 270 and 274, where the colours meet, are left untested.
    QTest::newRow("outline left, centre") << QPoint(272, 200) << black;
    QTest::newRow("outline left, 3 px") << QPoint(271, 200) << black;
    QTest::newRow("outline left, outside") << QPoint(269, 200) << panel;
    QTest::newRow("outline left, inside") << QPoint(275, 200) << white;
    QTest::newRow("outline top") << QPoint(500, 9) << black;
    QTest::newRow("outline bottom") << QPoint(500, 425) << black;
    QTest::newRow("below the outline") << QPoint(500, 428) << panel;
    QTest::newRow("outline corner") << QPoint(720, 392) << black;
    QTest::newRow("message border") << QPoint(8, 460) << black;
    QTest::newRow("message background") << QPoint(10, 442) << white;
    QTest::newRow("score background") << QPoint(24 + 4, 272 + 4) << white;
    QTest::newRow("score border") << QPoint(24, 272 + 30) << black;
    QTest::newRow("title background") << QPoint(16 + 2, 8 + 16 + 2) << panel;
}

void TestLayout::pixels()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    Game game;
    Form1 &w = game.window;
    // Tile 1 comes last because it has to stay selected: a click on another tile would undo it.
    // Tiles 2 and 3 are each answered before the next is clicked.
    for (int i : {2, 3, 1}) {
        QTest::mouseClick(w.cmdletter[i], Qt::LeftButton);
        if (i == 2)
            QTest::mouseClick(w.cmdblueanswer, Qt::LeftButton);
        if (i == 3)
            QTest::mouseClick(w.cmdwhiteanswer, Qt::LeftButton);
    }
    const Picture picture(w);
    QCOMPARE(picture.at(point.x(), point.y()), colour);
}

void TestLayout::disabledCaptionIsGreyed()
{
    Game game;
    Form1 &w = game.window;
    // Collects the different colours inside a button, leaving out 3 pixels on each side so that
    // the black border is not taken for the caption. It grabs the window afresh on each call, so
    // it shows the button's state at that moment.
    auto inks = [&w](const Button *button) {
        const Picture picture(w);
        const QRect inside = windowRect(button).adjusted(3, 3, -3, -3);
        QSet<QRgb> found;
        // QRect's bottom() and right() are the last row and column inside it, hence the <=.
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                found.insert(picture.at(x, y).rgb());
        return found;
    };
    const QSet<QRgb> disabled = inks(w.cmdwhiteanswer);
    // No tile is selected yet, so WHITE's answer is disabled. Finding no black is what proves the
    // caption was not drawn in its normal ink with grey added.
    QVERIFY(!disabled.contains(black.rgb()));
    QVERIFY(disabled.contains(rgb(128, 128, 128).rgb()));
    QVERIFY(disabled.contains(panel.rgb()));

    QTest::mouseClick(w.cmdletter[0], Qt::LeftButton);
    // The same button again, now that selecting tile 0 has enabled it.
    const QSet<QRgb> enabled = inks(w.cmdwhiteanswer);
    QVERIFY(enabled.contains(black.rgb()));
    QVERIFY(enabled.contains(panel.rgb()));
}

// The big letter's ink is centred on its tile, give or take a pixel.
void TestLayout::letterCentred()
{
    Game game;
    for (int index : {0, 7, 15, 24}) {
        Button *tile = game.window.cmdletter[index];
        const QImage face = tile->grab().toImage();
        const qreal scale = face.devicePixelRatio();
        QRect ink;
        // Builds the smallest rectangle around the dark pixels, skipping a 3 pixel margin where
        // the border is. The limit of 100 separates ink from tile: black has lightness 0, the
        // yellow face about 127.
        for (int y = 3 * scale; y < face.height() - 3 * scale; ++y)
            for (int x = 3 * scale; x < face.width() - 3 * scale; ++x)
                if (face.pixelColor(x, y).lightness() < 100)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        // QRectF keeps the halves that QRect::center() would round away. Dividing by the scale
        // makes the limit of 1.5 mean the same at any scale factor.
        const QPointF offset = (QRectF(ink).center() - QRectF(face.rect()).center()) / scale;
        QVERIFY2(qAbs(offset.x()) <= 1.5 && qAbs(offset.y()) <= 1.5,
                 qPrintable(u"tile %1 off by %2, %3"_s.arg(index).arg(offset.x()).arg(offset.y())));
    }
}

void TestLayout::focusOrder()
{
    Game game;
    Form1 &w = game.window;
    QCOMPARE(QApplication::focusWidget(), w.cmdletter[0]);

    // Frames and labels must not take the focus, or Tab would stop on something that cannot be
    // pressed.
    for (QWidget *widget : w.findChildren<QWidget *>())
        if (widget->focusPolicy() != Qt::NoFocus)
            QVERIFY2(qobject_cast<Button *>(widget), qPrintable(widget->objectName()));

    // Sends each Tab to whichever widget has the focus at that moment and notes where it lands.
    // The focus stays there afterwards, so one round starts where the last one ended.
    auto tabRound = [&w](int steps) {
        QStringList visited;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    // Starts from 1 because tile 0 already has the focus. It comes up last in both lists, which
    // shows that the order closes into a ring.
    QStringList tiles;
    for (int i = 1; i < 25; ++i)
        tiles << u"cmdletter%1"_s.arg(i);
    // The order does not follow the screen: WHITE's plus comes before its minus although it stands
    // to the right of it, while BLUE's minus comes first.
    const QStringList scores{u"cmdwhiteplus"_s, u"cmdwhiteminus"_s, u"cmdblueminus"_s,
                             u"cmdblueplus"_s, u"cmdreset"_s};

    // Idle: the disabled answer buttons are skipped.
    const QStringList idle = tiles + QStringList{u"cmdnewgame"_s, u"cmdquit"_s} + scores
                             + QStringList{u"cmdletter0"_s};
    // 24 tiles, two buttons, five for the scores and tile 0 again make 32 steps.
    QCOMPARE(tabRound(32), idle);

    // Space on the focused tile selects it, which enables the answer buttons.
    QTest::keyClick(w.cmdletter[0], Qt::Key_Space);
    // The key reached tile 0 with the focus on it, because the round before ended there.
    QCOMPARE(w.cmdletter[0]->face(), Colour::selectedTile);
    const QStringList awaiting = tiles
                                 + QStringList{u"cmdwhiteanswer"_s, u"cmdblueanswer"_s,
                                               u"cmdnewgame"_s, u"cmdquit"_s}
                                 + scores + QStringList{u"cmdletter0"_s};
    // Two steps more than the idle round, for the two answer buttons.
    QCOMPARE(tabRound(34), awaiting);
}

// The focus mark must stand out on every face it can sit on, by WCAG's measure of contrast
// (3:1 for a focus indicator), be at least 2 pixels thick at any scale, and leave a tile's
// letter uncovered.
void TestLayout::focusMark_data()
{
    QTest::addColumn<QString>("keys"); // pressed at start, with tile 0 focused: s Space, t Tab
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QColor>("face");

    // Tile 0, then Tab 25 times to WHITE's answer, or 26 to BLUE's.
    const QString toWhite = u"s"_s + QString(25, u't') + u's';
    QTest::newRow("open tile") << QString() << u"cmdletter0"_s << yellow;
    QTest::newRow("selected tile") << u"s"_s << u"cmdletter0"_s << red;
    // Drops the last Space from the way to WHITE, then goes one Tab further and presses BLUE's
    // answer instead.
    QTest::newRow("BLUE tile") << toWhite.chopped(1) + u"ts"_s << u"cmdletter0"_s << blue;
    // No Tab back is needed: the credit disables the answer button, and the focus passes to the
    // tile just credited.
    QTest::newRow("WHITE tile") << toWhite << u"cmdletter0"_s << white;
    // 24 Tabs reach tile 24. The next one skips the disabled answers and lands on the new game
    // button.
    QTest::newRow("panel button") << QString(24 + 1, u't') << u"cmdnewgame"_s << panel;
}

void TestLayout::focusMark()
{
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QColor, face);

    Game game;
    Form1 &w = game.window;
    QVERIFY(game.active);
    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key == u's' ? Qt::Key_Space : Qt::Key_Tab);
    auto *button = w.findChild<Button *>(focused);
    QVERIFY(button);
    // These checks make sure the keys led to the intended button and colour, since the
    // measurements below mean nothing on another face.
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(button->face(), face);

    const QImage marked = button->grab().toImage();
    // The first picture has to be taken before the focus moves away. cmdquit can take it because
    // no row measures that button.
    w.cmdquit->setFocus();
    const QImage plain = button->grab().toImage();
    QCOMPARE(marked.size(), plain.size());
    const qreal scale = marked.devicePixelRatio();

    // Relative luminance, from 0 for black to 1 for white. Each channel is first turned from its
    // stored sRGB value into linear light.
    auto luminance = [](QColor c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF())
               + 0.0722 * linear(c.blueF());
    };
    // Black on red gives about 5.3, but black on blue only about 2.4, while white on blue gives
    // about 8.6. One black mark would therefore fail on a BLUE tile.
    auto contrast = [&](QColor a, QColor b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };

    // The mark is what focus changes; the letter's ink is what differs from the face.
    QRect mark, ink;
    // Leaves out the outer 2 pixels, so that the button's border is not counted as ink.
    const QRect inside = plain.rect().adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                mark |= QRect(x, y, 1, 1);
                // Each changed pixel is measured against the face, blended ones included, so a
                // mark with soft edges can fail even if its core stands out.
                const double ratio = contrast(marked.pixelColor(x, y), face);
                QVERIFY2(ratio >= 3, qPrintable(u"mark pixel %1,%2 has contrast %3:1"_s.arg(x)
                                                    .arg(y).arg(ratio, 0, 'f', 2)));
            } else if (inside.contains(x, y) && plain.pixelColor(x, y) != face) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    QVERIFY2(!mark.isEmpty(), "no focus mark painted");

    // Thick enough on each side: count the mark's pixels across the middle of each edge.
    auto run = [&](QPoint from, QPoint step) {
        // Walks inwards from an edge, passes over unmarked pixels until the mark begins, then
        // counts until it ends. A mark set in from the edge is measured correctly, and a side
        // without one gives 0, or the far side's thickness if the walk gets that far.
        int length = 0;
        for (QPoint p = from; plain.rect().contains(p); p += step) {
            if (marked.pixel(p) != plain.pixel(p))
                ++length;
            else if (length)
                break;
        }
        return length;
    };
    const int midX = plain.width() / 2, midY = plain.height() / 2;
    const int thickness[] = {run({midX, 0}, {0, 1}), run({midX, plain.height() - 1}, {0, -1}),
                             run({0, midY}, {1, 0}), run({plain.width() - 1, midY}, {-1, 0})};
    // Rounded down to whole pixels: at scale 1.25 the mark needs 2, at 1.5 it needs 3.
    for (int t : thickness)
        QVERIFY2(t >= qFloor(2 * scale), qPrintable(u"an edge of the mark is %1 pixels thick at scale %2"_s
                                                .arg(t).arg(scale)));

    // Credited tiles are left out because their caption is blank: there would be no ink, and the
    // next check would fail.
    if (focused.startsWith(u"cmdletter") && face != blue && face != white) {
        QVERIFY(!ink.isEmpty());
        // Goes over the whole rectangle around the letter, not just its strokes, so a mark that
        // reaches into a gap of the letter fails too.
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                QVERIFY2(marked.pixel(x, y) == plain.pixel(x, y),
                         qPrintable(u"the mark covers the letter at %1,%2"_s.arg(x).arg(y)));
    }
}

// The generated main() calls initMain() before it creates the QApplication, so the choice of fonts
// is in place before any window exists.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
