/*
 * Clicks the score buttons of a real window and checks the two score labels, then checks that
 * scoring and the board do not disturb one another. The rows of scores() begin from label texts
 * written by hand, which puts a score next to a limit without playing up to it.
 * boardAndScoresApart() is one continuous sequence instead, so its checks depend on the clicks
 * before them. Both tests build their own Game, so no score or selection carries over.
 */
#include "game.h"

using namespace Qt::StringLiterals;

class TestScoreboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scores_data();
    void scores();
    void boardAndScoresApart();
};

void TestScoreboard::scores_data()
{
    QTest::addColumn<QString>("white");  // starting text of lblwhitescore
    QTest::addColumn<QString>("blue");   // starting text of lblbluescore
    QTest::addColumn<QString>("clicks"); // w+ w- b+ b- R, each optionally times n: "w+*10"
    QTest::addColumn<QString>("whiteAfter");
    QTest::addColumn<QString>("blueAfter");

    QTest::newRow("white up") << u"0"_s << u"0"_s << u"w+"_s << u"1"_s << u"0"_s;
    QTest::newRow("blue up") << u"0"_s << u"0"_s << u"b+"_s << u"0"_s << u"1"_s;
    // Scores stay within 0 to 99: a minus at 0 and a plus at 99 change nothing. The other team's
    // score is nonzero here, so a click that reached the wrong team would show.
    QTest::newRow("white minus at 0") << u"0"_s << u"5"_s << u"w-"_s << u"0"_s << u"5"_s;
    QTest::newRow("blue minus at 0") << u"5"_s << u"0"_s << u"b- b-"_s << u"5"_s << u"0"_s;
    QTest::newRow("white plus at 99") << u"99"_s << u"98"_s << u"w+"_s << u"99"_s << u"98"_s;
    // The first click takes 98 to 99 and the other two are absorbed.
    QTest::newRow("blue plus at 99") << u"0"_s << u"98"_s << u"b+*3"_s << u"0"_s << u"99"_s;
    QTest::newRow("9 to 10") << u"9"_s << u"9"_s << u"w+ b+"_s << u"10"_s << u"10"_s;
    QTest::newRow("10 to 9") << u"10"_s << u"10"_s << u"w- b-"_s << u"9"_s << u"9"_s;
    QTest::newRow("99 down") << u"99"_s << u"0"_s << u"w-"_s << u"98"_s << u"0"_s;
    // The top is reached after 99 clicks; the remaining 21 must leave it there.
    QTest::newRow("up to the top from 0") << u"0"_s << u"0"_s << u"w+*120"_s << u"99"_s
                                          << u"0"_s;
    // Counting has to go on from 0 after a reset, not from a remembered 10.
    QTest::newRow("ten up then reset, blue up") << u"0"_s << u"0"_s << u"w+*10 R b+"_s << u"0"_s
                                                << u"1"_s;
    QTest::newRow("reset both") << u"42"_s << u"99"_s << u"R"_s << u"0"_s << u"0"_s;
}

void TestScoreboard::scores()
{
    QFETCH(QString, white);
    QFETCH(QString, blue);
    QFETCH(QString, clicks);
    QFETCH(QString, whiteAfter);
    QFETCH(QString, blueAfter);

    Game game;
    Form1 &w = game.window;
    const QHash<QString, Button *> buttons{{u"w+"_s, w.cmdwhiteplus},
                                           {u"w-"_s, w.cmdwhiteminus},
                                           {u"b+"_s, w.cmdblueplus},
                                           {u"b-"_s, w.cmdblueminus},
                                           {u"R"_s, w.cmdreset}};
    // The rows hold only if the buttons count from the text on show: "99" written here and one w-
    // must give "98".
    w.lblwhitescore->setText(white);
    w.lblbluescore->setText(blue);
    for (const QString &step : clicks.split(u' ')) {
        const QStringList parts = step.split(u'*');
        // An unknown name yields a null pointer, so a mistyped step fails with its own text
        // instead of being clicked.
        Button *button = buttons.value(parts.first());
        QVERIFY2(button, qPrintable(step));
        // "w+*10" splits into "w+" and "10" and gives ten clicks; "R" has no second part and gives
        // one.
        for (int n = parts.size() > 1 ? parts.at(1).toInt() : 1; n > 0; --n)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(w.lblwhitescore->text(), whiteAfter);
    QCOMPARE(w.lblbluescore->text(), blueAfter);
    QCOMPARE(faces(w), homeFaces);
    QCOMPARE(captions(w), homeCaptions);
}

// Scores leave a pending selection alone, and the board leaves the scores alone.
void TestScoreboard::boardAndScoresApart()
{
    Game game;
    Form1 &w = game.window;
    // White ends at 1 and blue at 2, different values so that swapped labels would be noticed.
    QTest::mouseClick(w.cmdwhiteplus, Qt::LeftButton);
    QTest::mouseClick(w.cmdblueplus, Qt::LeftButton);
    QTest::mouseClick(w.cmdblueplus, Qt::LeftButton);

    QTest::mouseClick(w.cmdletter[2], Qt::LeftButton);
    const QString facesBefore = faces(w);
    const QString message = w.lblmessage->text();
    // Each team gets one plus and one minus, so the scores return to 1 and 2 without touching a
    // limit: white goes 1, 2, 1 and blue 2, 1, 2.
    for (Button *button : {w.cmdwhiteplus, w.cmdwhiteminus, w.cmdblueminus, w.cmdblueplus})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(faces(w), facesBefore);
    QCOMPARE(w.lblmessage->text(), message);
    QVERIFY(w.cmdblueanswer->isEnabled() && w.cmdwhiteanswer->isEnabled());

    for (Button *button : {w.cmdblueanswer, w.cmdnewgame})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.lblwhitescore->text(), u"1"_s);
    QCOMPARE(w.lblbluescore->text(), u"2"_s);

    // With a tile pending, a reset must keep its face, the question and the enabled answer button.
    QTest::mouseClick(w.cmdletter[9], Qt::LeftButton);
    QTest::mouseClick(w.cmdreset, Qt::LeftButton);
    QCOMPARE(w.cmdletter[9]->face(), Colour::selectedTile);
    QCOMPARE(w.lblmessage->text(), u"What 'Y' ....?"_s);
    QVERIFY(w.cmdblueanswer->isEnabled());
}

QTEST_MAIN(TestScoreboard)
#include "tst_scoreboard.moc"
