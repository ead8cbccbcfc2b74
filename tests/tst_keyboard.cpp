// A host running the show from the keyboard: which button has the focus after a credit, and
// which keys press a focused button.
#include "game.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// How the host answers for a team.
enum class Press { Mouse, Space, Return, Enter, ScreenReader };

void sendKey(QWidget *widget, QEvent::Type type, Qt::Key key, bool autoRepeat = false)
{
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                 : Qt::NoModifier;
    const QString text = key == Qt::Key_Space ? u" "_s : u"\r"_s;
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(widget, &event);
}

void pressKey(QWidget *widget, Qt::Key key)
{
    sendKey(widget, QEvent::KeyPress, key);
    sendKey(widget, QEvent::KeyRelease, key);
}

void press(Button *button, Press how)
{
    switch (how) {
    case Press::Mouse:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Press::Space:
    case Press::Return:
    case Press::Enter:
        button->setFocus(Qt::TabFocusReason);
        pressKey(button, how == Press::Space    ? Qt::Key_Space
                         : how == Press::Return ? Qt::Key_Return
                                                : Qt::Key_Enter);
        break;
    case Press::ScreenReader: // its press action clicks, and moves no focus
        button->click();
        break;
    }
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : u"nothing"_s;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void creditHandsFocusToTile_data();
    void creditHandsFocusToTile();
    void keysPressFocusedButton_data();
    void keysPressFocusedButton();
};

// Disabling a focused answer button passes the focus on; it must land on the credited tile, not
// on Reset Board, so that the next Space loses nothing.
void TestKeyboard::creditHandsFocusToTile_data()
{
    QTest::addColumn<bool>("blue");
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("focusBefore"); // of the window, just before the answer
    QTest::addColumn<QString>("focusAfter");

    const QString tile = u"cmdletter3"_s;
    QTest::newRow("BLUE clicked") << true << int(Press::Mouse) << QString() << tile;
    QTest::newRow("WHITE clicked") << false << int(Press::Mouse) << QString() << tile;
    QTest::newRow("BLUE, Space") << true << int(Press::Space) << QString() << tile;
    QTest::newRow("WHITE, Space") << false << int(Press::Space) << QString() << tile;
    QTest::newRow("BLUE, Return") << true << int(Press::Return) << QString() << tile;
    QTest::newRow("WHITE, keypad Enter") << false << int(Press::Enter) << QString() << tile;
    // Pressed by a screen reader while WHITE has the focus: the other button's focus goes too.
    QTest::newRow("BLUE pressed while WHITE focused")
        << true << int(Press::ScreenReader) << u"cmdwhiteanswer"_s << tile;
    // The focus was never on an answer button: the credit leaves it where it is.
    QTest::newRow("pressed while + focused")
        << false << int(Press::ScreenReader) << u"cmdwhiteplus"_s << u"cmdwhiteplus"_s;
}

void TestKeyboard::creditHandsFocusToTile()
{
    QFETCH(bool, blue);
    QFETCH(int, press);
    QFETCH(QString, focusBefore);
    QFETCH(QString, focusAfter);

    Game game;
    Form1 &w = game.window;
    QVERIFY(game.active);
    // Tile 20 credited first, so that a reset would show; then tile 3 awaits an answer.
    QTest::mouseClick(w.cmdletter[20], Qt::LeftButton);
    QTest::mouseClick(w.cmdwhiteanswer, Qt::LeftButton);
    QTest::mouseClick(w.cmdletter[3], Qt::LeftButton);
    if (!focusBefore.isEmpty())
        w.findChild<QWidget *>(focusBefore)->setFocus(Qt::TabFocusReason);

    auto board = [](QChar tile3) {
        QString faces = homeFaces;
        faces[3] = tile3;
        faces[20] = u'w';
        return faces;
    };
    ::press(blue ? w.cmdblueanswer : w.cmdwhiteanswer, Press(press));
    QCOMPARE(faces(w), board(blue ? u'b' : u'w'));
    QCOMPARE(focusName(), focusAfter);

    // The host's next Space selects the credited tile again; the board is not reset.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    if (focusAfter == u"cmdletter3") {
        QCOMPARE(faces(w), board(u'r'));
        QCOMPARE(w.lblmessage->text(), u"What '' ....?"_s);
        // And the tile after it takes the credit back to its team on the next selection.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w.cmdletter[3]->face(), blue ? Colour::blueTeam : Colour::whiteTeam);
        QCOMPARE(w.cmdletter[4]->face(), Colour::selectedTile);
    }
}

// Space, Return and the keypad's Enter each press the focused button once per press: down on
// the press, clicked on the release, and never again while the key is held.
void TestKeyboard::keysPressFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");

    const std::pair<const char *, Qt::Key> keys[] = {
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}};
    const char *const buttons[] = {"cmdletter12", "cmdblueanswer", "cmdnewgame", "cmdblueplus"};
    for (const auto &[keyName, key] : keys)
        for (const char *button : buttons)
            QTest::addRow("%s on %s", keyName, button) << int(key) << QString::fromLatin1(button);
}

void TestKeyboard::keysPressFocusedButton()
{
    QFETCH(int, key);
    QFETCH(QString, button);

    Game game;
    Form1 &w = game.window;
    QVERIFY(game.active);
    QTest::mouseClick(w.cmdletter[7], Qt::LeftButton); // the answers are enabled
    QTest::mouseClick(w.cmdblueplus, Qt::LeftButton);  // BLUE 1
    auto *target = w.findChild<Button *>(button);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(target, &QAbstractButton::clicked);

    sendKey(target, QEvent::KeyPress, Qt::Key(key));
    QVERIFY2(target->isDown(), "the press shows the button sunken");
    QCOMPARE(clicks.size(), 0);
    for (int repeat = 0; repeat < 5; ++repeat) { // the key held down
        sendKey(target, QEvent::KeyRelease, Qt::Key(key), true);
        sendKey(target, QEvent::KeyPress, Qt::Key(key), true);
    }
    QCOMPARE(clicks.size(), 0);
    sendKey(target, QEvent::KeyRelease, Qt::Key(key));
    QCOMPARE(clicks.size(), 1);
    QVERIFY(!target->isDown());

    // And the click did what a click does.
    if (target == w.cmdletter[12])
        QCOMPARE(faces(w), u"yyyyyyyyyyyyryyyyyyyyyyyy"_s);
    else if (target == w.cmdblueanswer)
        QCOMPARE(faces(w), u"yyyyyyybyyyyyyyyyyyyyyyyy"_s);
    else if (target == w.cmdnewgame)
        QCOMPARE(faces(w), homeFaces);
    else
        QCOMPARE(w.lblbluescore->text(), u"2"_s);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
