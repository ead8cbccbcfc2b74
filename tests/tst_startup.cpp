#include "game.h"

#include "window/frame.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
const QString whitePrompt = u"Please nominate a captain for the WHITE team."_s;
const QString bluePrompt = u"Please nominate a captain for the BLUE team."_s;
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayNames_data();
    void displayNames();
    void promptOrder_data();
    void promptOrder();
    void statusBeforeLoad();
    void activationWritesCaptions();
    void realDialog();
};

void TestStartup::displayNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");

    QTest::newRow("two words") << u"pat smith"_s << u"PAT SMITH"_s << u"Pat smith"_s;
    QTest::newRow("mixed case") << u"mcDONALD"_s << u"MCDONALD"_s << u"Mcdonald"_s;
    QTest::newRow("hyphen") << u"anna-MARIA"_s << u"ANNA-MARIA"_s << u"Anna-maria"_s;
    QTest::newRow("one character") << u"q"_s << u"Q"_s << u"Q"_s;
    QTest::newRow("leading space") << u" bo"_s << u" BO"_s << u" bo"_s;
    QTest::newRow("spaces only") << u"   "_s << u"   "_s << u"   "_s;
    QTest::newRow("digits and signs") << u"7up & co."_s << u"7UP & CO."_s << u"7up & co."_s;
    QTest::newRow("sharp s grows") << u"straße"_s << u"STRASSE"_s << u"Strasse"_s;
    QTest::newRow("sharp s first") << u"ß"_s << u"SS"_s << u"Ss"_s;
    QTest::newRow("accented first") << u"élodie"_s << u"ÉLODIE"_s << u"Élodie"_s;
    QTest::newRow("accented inside") << u"josé"_s << u"JOSÉ"_s << u"José"_s;
    // Deseret: outside the Basic Multilingual Plane, two UTF-16 units a letter.
    QTest::newRow("surrogate pair first") << u"\U00010428\U00010429"_s
                                          << u"\U00010400\U00010401"_s
                                          << u"\U00010400\U00010429"_s;
}

void TestStartup::displayNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(QString, name);

    Form1 window;
    window.load(scriptedPrompt({typed, typed}));
    QCOMPARE(window.whiteentry, entry);
    QCOMPARE(window.whitename, name);
    QCOMPARE(window.blueentry, entry);
    QCOMPARE(window.bluename, name);
}

void TestStartup::promptOrder_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("white");
    QTest::addColumn<QString>("blue");

    const QString cancel; // a null string, as QInputDialog gives on Cancel
    const QString W = whitePrompt, B = bluePrompt;
    QTest::newRow("answered at once") << QStringList{u"ann"_s, u"bob"_s} << QStringList{W, B}
                                      << u"Ann"_s << u"Bob"_s;
    QTest::newRow("cancel at white") << QStringList{cancel, u"ann"_s, u"bob"_s}
                                     << QStringList{W, W, B} << u"Ann"_s << u"Bob"_s;
    QTest::newRow("empty at white, twice") << QStringList{u""_s, u""_s, u"ann"_s, u"bob"_s}
                                           << QStringList{W, W, W, B} << u"Ann"_s << u"Bob"_s;
    QTest::newRow("cancel at blue") << QStringList{u"ann"_s, cancel, u"bob"_s}
                                    << QStringList{W, B, B} << u"Ann"_s << u"Bob"_s;
    QTest::newRow("empty at blue") << QStringList{u"ann"_s, u""_s, u"bob"_s}
                                   << QStringList{W, B, B} << u"Ann"_s << u"Bob"_s;
    QTest::newRow("both refused first") << QStringList{cancel, u"ann"_s, u""_s, u"bob"_s}
                                        << QStringList{W, W, B, B} << u"Ann"_s << u"Bob"_s;
}

void TestStartup::promptOrder()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, white);
    QFETCH(QString, blue);

    Form1 window;
    QStringList shown;
    window.load(scriptedPrompt(answers, &shown));
    QCOMPARE(shown, asked);
    QCOMPARE(window.whitename, white);
    QCOMPARE(window.bluename, blue);
}

void TestStartup::statusBeforeLoad()
{
    Form1 window;
    QCOMPARE(window.selectedletter, 0);
    QVERIFY(window.selectedcaption.isEmpty());
    QVERIFY(!window.cmdwhiteanswer->isEnabled());
    QVERIFY(!window.cmdblueanswer->isEnabled());
    QCOMPARE(window.cmdwhiteanswer->caption(), u"White Answer"_s);
    QCOMPARE(window.cmdblueanswer->caption(), u"Blue Answer"_s);
    QCOMPARE(window.lblmessage->text(), u"New game, select first letter"_s);
    QCOMPARE(window.windowTitle(), u"Kestrelix!"_s);
    QCOMPARE(window.Frame1->caption(), u"Controls"_s);
    QCOMPARE(window.Frame2->caption(), u"Scores"_s);
    QCOMPARE(window.Frame3->caption(), QString());
    QCOMPARE(window.Frame2->accessibleName(), u"Scores"_s); // what a screen reader announces
    QCOMPARE(captions(window), homeCaptions);
    QCOMPARE(faces(window), homeFaces);
}

void TestStartup::activationWritesCaptions()
{
    Game game(u"q"_s, u"pat smith"_s);
    QVERIFY(game.active);
    QCOMPARE(game.window.cmdwhiteanswer->caption(), u"White Answer (Q)"_s);
    QCOMPARE(game.window.cmdblueanswer->caption(), u"Blue Answer (Pat smith)"_s);

    // Becoming active again writes the same captions.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    game.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    QCOMPARE(game.window.cmdblueanswer->caption(), u"Blue Answer (Pat smith)"_s);
}

// Through the real QInputDialog: Escape first, then a name, at each prompt.
void TestStartup::realDialog()
{
    QStringList titles, labels;
    QStringList replies{u""_s, u"ann lee"_s, u""_s, u"bob"_s};
    QTimer driver;
    driver.setInterval(10);
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || replies.isEmpty())
            return;
        titles.append(dialog->windowTitle());
        labels.append(dialog->labelText());
        QLineEdit *field = dialog->findChild<QLineEdit *>();
        QVERIFY(field);
        QVERIFY(field->text().isEmpty());
        const QString reply = replies.takeFirst();
        if (reply.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Escape);
        } else {
            QTest::keyClicks(field, reply);
            QTest::keyClick(field, Qt::Key_Return);
        }
    });
    driver.start();

    Form1 window;
    window.load(askWithDialog);
    driver.stop();

    QCOMPARE(titles, QStringList(4, u"Kestrelix!"_s));
    QCOMPARE(labels, (QStringList{whitePrompt, whitePrompt, bluePrompt, bluePrompt}));
    QCOMPARE(window.whitename, u"Ann lee"_s);
    QCOMPARE(window.bluename, u"Bob"_s);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
