/*
 * Plays scripts of mouse clicks on a real game window and compares what they leave behind: tile
 * colours, captions, the message line and whether the answers are enabled. The board is written as
 * two strings with one character per tile, so a whole position fits in a table row. play() checks
 * the rules that hold after each click, and transitions() then checks the final position. Each row
 * builds its own Game, so no selection or credit passes from one row to the next. The remaining
 * tests walk one full question with its score, and check that captains' names with '&' or markup
 * appear exactly as text.
 */
#include "game.h"

#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

// Clicks with the mouse, as a host would: a disabled button swallows the click.
void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Plays a script of clicks: a number clicks that tile; B and W the answers; N resets the board.
// After every click both answer buttons must share one enabled state, and the scores stand.
void play(Form1 &window, const QString &script)
{
    // An empty script clicks nothing, which leaves the starting position to be checked.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        Button *button = buttonNamed(window, step);
        if (!button)
            QFAIL(qPrintable(u"unknown step "_s + step));
        click(button);

        QCOMPARE(window.cmdwhiteanswer->isEnabled(), window.cmdblueanswer->isEnabled());
        // Crediting a tile gives no points by itself. Scores change through the plus and minus
        // buttons, which no script here clicks.
        QCOMPARE(window.lblwhitescore->text(), u"0"_s);
        QCOMPARE(window.lblbluescore->text(), u"0"_s);
    }
}

// The home board with some tiles changed: {index, character}.
QString with(QString board, std::initializer_list<std::pair<int, QChar>> changes)
{
    // The board is taken by value, so the shared home strings stay as they are. Changes apply in
    // order and each index must lie on the board: with(Y, {{7, u'b'}}) is the home board with the
    // eighth character 'b'.
    for (const auto &[index, character] : changes)
        board[index] = character;
    return board;
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eventWalk();
    void transitions_data();
    void transitions();
    void namesShowLiterally_data();
    void namesShowLiterally();
};

// Tile 7, BLUE answer, BLUE "+", end to end on the real widgets.
void TestBoard::eventWalk()
{
    Game game(u"kim"_s, u"pat"_s);
    Form1 &w = game.window;
    QVERIFY(game.active);

    click(w.cmdletter[7]);
    QCOMPARE(w.cmdletter[7]->face(), Colour::selectedTile);
    QCOMPARE(w.selectedletter, 7);
    // The form keeps the caption from the moment of selection; the credit below blanks the tile
    // itself.
    QCOMPARE(w.selectedcaption, u"Z"_s);
    QCOMPARE(w.lblmessage->text(), u"What 'Z' ....?"_s);
    QVERIFY(w.cmdblueanswer->isEnabled() && w.cmdwhiteanswer->isEnabled());

    QCOMPARE(w.cmdblueanswer->caption(), u"Blue Answer (Pat)"_s);
    click(w.cmdblueanswer);
    QCOMPARE(w.cmdletter[7]->face(), Colour::blueTeam);
    QCOMPARE(w.cmdletter[7]->caption(), QString());
    // The captain of the team just credited chooses next. Here that is Pat for BLUE; in the
    // transitions table, with the default names, Pat is WHITE's captain and Sam is BLUE's.
    QCOMPARE(w.lblmessage->text(), u"Pat, select a letter"_s);
    QVERIFY(!w.cmdblueanswer->isEnabled() && !w.cmdwhiteanswer->isEnabled());

    click(w.cmdblueplus);
    QCOMPARE(w.lblbluescore->text(), u"1"_s);
    QCOMPARE(w.lblwhitescore->text(), u"0"_s);
}

void TestBoard::transitions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("awaiting");

    // In the faces, 'y' is open, 'r' selected, 'b' BLUE and 'w' WHITE. In the captions, '.' stands
    // for a blank tile.
    const QString Y = homeFaces, C = homeCaptions;
    const QString fresh = u"New game, select first letter"_s;

    QTest::newRow("nothing clicked") << u""_s << Y << C << fresh << false;
    QTest::newRow("answers disabled at start") << u"B W"_s << Y << C << fresh << false;
    QTest::newRow("first click undoes nothing")
        << u"3"_s << with(Y, {{3, u'r'}}) << C << u"What 'T' ....?"_s << true;
    QTest::newRow("blue answer") << u"7 B"_s << with(Y, {{7, u'b'}}) << with(C, {{7, u'.'}})
                                 << u"Sam, select a letter"_s << false;
    QTest::newRow("white answer") << u"7 W"_s << with(Y, {{7, u'w'}}) << with(C, {{7, u'.'}})
                                  << u"Pat, select a letter"_s << false;
    // W disables both answers, so the click on B is swallowed and the tile stays WHITE.
    QTest::newRow("answer twice credits once")
        << u"7 W B"_s << with(Y, {{7, u'w'}}) << with(C, {{7, u'.'}})
        << u"Pat, select a letter"_s << false;
    QTest::newRow("A then W undoes A") << u"15 17"_s << with(Y, {{17, u'r'}}) << C
                                       << u"What 'W' ....?"_s << true;
    QTest::newRow("pending tile again") << u"7 7"_s << with(Y, {{7, u'r'}}) << C
                                        << u"What 'Z' ....?"_s << true;
    // The quotes are empty because the credit blanked the caption, and selecting the tile again
    // does not bring its letter back.
    QTest::newRow("credited tile selected again")
        << u"7 B 7"_s << with(Y, {{7, u'r'}}) << with(C, {{7, u'.'}}) << u"What '' ....?"_s
        << true;
    QTest::newRow("credited tile moves to other team")
        << u"7 B 7 W"_s << with(Y, {{7, u'w'}}) << with(C, {{7, u'.'}})
        << u"Pat, select a letter"_s << false;
    // A misclick on a credited tile, then the intended tile: the credit must survive.
    QTest::newRow("misclick on credited tile keeps its team")
        << u"7 B 7 3"_s << with(Y, {{7, u'b'}, {3, u'r'}}) << with(C, {{7, u'.'}})
        << u"What 'T' ....?"_s << true;
    // The second click in a row on 7 finds it already red. If red were then remembered as the face
    // to restore, the click on 3 would leave 7 red instead of WHITE.
    QTest::newRow("misclick twice on credited tile keeps its team")
        << u"7 W 7 7 3"_s << with(Y, {{7, u'w'}, {3, u'r'}}) << with(C, {{7, u'.'}})
        << u"What 'T' ....?"_s << true;
    QTest::newRow("reset while awaiting") << u"7 N"_s << Y << C << fresh << false;
    // Tile 12 is still awaiting an answer when N comes, so the reset has to clear a selection as
    // well as three credits.
    QTest::newRow("reset after credits") << u"0 B 1 W 24 B 12"_s + u" N"_s << Y << C << fresh
                                         << false;
    // After a reset the stale selection (tile 7, empty caption, blue) must not be restored.
    QTest::newRow("first click after reset undoes nothing")
        << u"7 B 7 N 3"_s << with(Y, {{3, u'r'}}) << C << u"What 'T' ....?"_s << true;
    QTest::newRow("corners and a full play")
        << u"0 B 4 W 20 B 24 W 12 12 B"_s
        << with(Y, {{0, u'b'}, {4, u'w'}, {20, u'b'}, {24, u'w'}, {12, u'b'}})
        << with(C, {{0, u'.'}, {4, u'.'}, {20, u'.'}, {24, u'.'}, {12, u'.'}})
        << u"Sam, select a letter"_s << false;
}

void TestBoard::transitions()
{
    QFETCH(QString, script);
    QFETCH(QString, faces);
    QFETCH(QString, captions);
    QFETCH(QString, message);
    QFETCH(bool, awaiting);

    Game game;
    play(game.window, script);
    // A failed check inside play() returns only from play(), so without this test the comparisons
    // below would run on a half-played board.
    if (QTest::currentTestFailed())
        return;
    // The '::' is needed because the fetched faces and captions hide the helper functions of the
    // same names.
    QCOMPARE(::faces(game.window), faces);
    QCOMPARE(::captions(game.window), captions);
    QCOMPARE(game.window.lblmessage->text(), message);
    QCOMPARE(game.window.cmdblueanswer->isEnabled(), awaiting);
    QCOMPARE(game.window.cmdwhiteanswer->isEnabled(), awaiting);
}

void TestBoard::namesShowLiterally_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    // Only the first character is capitalised. A name that starts with '&' or '<' therefore comes
    // through unchanged.
    QTest::newRow("ampersand") << u"a&b"_s << u"A&b"_s;
    QTest::newRow("double ampersand") << u"&&x"_s << u"&&x"_s;
    QTest::newRow("trailing ampersand") << u"bo&"_s << u"Bo&"_s;
    QTest::newRow("bold markup") << u"<b>bo</b>"_s << u"<b>bo</b>"_s;
    QTest::newRow("image markup") << u"<img src=x>"_s << u"<img src=x>"_s;
    QTest::newRow("entity") << u"&amp;"_s << u"&amp;"_s;
    // All 300 letters and the words after them are kept: nothing is cut or shortened.
    QTest::newRow("very long") << QString(300, u'w') + u" and more words"_s
                               << u'W' + QString(299, u'w') + u" and more words"_s;
}

void TestBoard::namesShowLiterally()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);

    Game game(typed, typed);
    Form1 &w = game.window;
    QVERIFY(game.active);

    QCOMPARE(w.cmdwhiteanswer->caption(), u"White Answer ("_s + name + u')');
    QCOMPARE(w.cmdblueanswer->caption(), u"Blue Answer ("_s + name + u')');
    // No '&' of the name may become a keyboard shortcut.
    QVERIFY(QKeySequence::mnemonic(w.cmdwhiteanswer->text()).isEmpty());
    QVERIFY(QKeySequence::mnemonic(w.cmdblueanswer->text()).isEmpty());

    click(w.cmdletter[7]);
    // B and X are the letters after the '&' in the first two rows. Had either become a shortcut,
    // an answer button would be pressed and tile 7 would no longer be red.
    QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(w.cmdletter[7]->face(), Colour::selectedTile);

    click(w.cmdwhiteanswer);
    // With Qt's automatic format, a name such as "<b>bo</b>" would be drawn as bold text.
    QCOMPARE(w.lblmessage->textFormat(), Qt::PlainText);
    QCOMPARE(w.lblmessage->text(), name + u", select a letter"_s);
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
