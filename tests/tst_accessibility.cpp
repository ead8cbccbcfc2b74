// What a screen reader is told of each control, read through Qt's accessibility interface.
#include "game.h"
#include "prompts.h"

#include <QAccessible>
#include <QAccessibleInterface>

using namespace Qt::StringLiterals;

namespace {

// Qt's accessibility cache owns the interface it hands back, so callers hold a bare pointer and
// must not delete it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Clicks the buttons a script names, as in the board test: "7 B 7 8".
void play(Form1 &w, const QString &script)
{
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        Button *button = buttonNamed(w, step);
        // A failed QVERIFY2 returns from play() alone: the calling test goes on with its own
        // checks, though Qt Test already counts it as failed.
        QVERIFY2(button, qPrintable(u"unknown step "_s + step));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tileTellsLetterAndState_data();
    void tileTellsLetterAndState();
    void buttonsTellTheirCaption_data();
    void buttonsTellTheirCaption();
    void scoresTellTheirTeam();
    void everyControlIsNamed();
    void promptFieldIsNamed();
};

void TestAccessibility::tileTellsLetterAndState_data()
{
    QTest::addColumn<QString>("clicks"); // tile indexes, B and W the answers, N Reset Board
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("state");

    QTest::newRow("open") << QString() << 7 << u"open"_s;
    QTest::newRow("selected") << u"7"_s << 7 << u"selected"_s;
    QTest::newRow("credited BLUE, no letter shown") << u"7 B"_s << 7 << u"BLUE"_s;
    QTest::newRow("credited WHITE, no letter shown") << u"7 W"_s << 7 << u"WHITE"_s;
    // Selecting tile 8 while 7 still awaits an answer puts 7 back as it was, so its state reads
    // open again.
    QTest::newRow("selection undone") << u"7 8"_s << 7 << u"open"_s;
    // The second click on 7 selects a tile BLUE already holds. Moving on to 8 must give it back to
    // BLUE, not leave it open.
    QTest::newRow("credited tile misclicked, then left") << u"7 B 7 8"_s << 7 << u"BLUE"_s;
    QTest::newRow("board reset") << u"7 W N"_s << 7 << u"open"_s;
    QTest::newRow("last tile") << u"24 W"_s << 24 << u"WHITE"_s;
}

void TestAccessibility::tileTellsLetterAndState()
{
    QFETCH(QString, clicks);
    QFETCH(int, tile);
    QFETCH(QString, state);

    Game game;
    play(game.window, clicks);
    QAccessibleInterface *face = accessible(game.window.cmdletter[tile]);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    // The name is the home letter in each row, also for a credited tile whose face is blank. The
    // state goes into the description, so a change of state never alters the name.
    QCOMPARE(face->text(QAccessible::Name), Form1::homeLetter(tile));
    QCOMPARE(face->text(QAccessible::Description), state);
    // A tile stays enabled in each of these states, since even a credited one can be selected
    // again.
    QVERIFY(!face->state().disabled);
}

void TestAccessibility::buttonsTellTheirCaption_data()
{
    QTest::addColumn<QString>("white");
    QTest::addColumn<QString>("blue");

    QTest::newRow("plain") << u"kim"_s << u"lou"_s;
    // Qt reads a single '&' in a button's text as a shortcut mark and '&&' as one '&', so these
    // names would be changed on the way if they were not escaped.
    QTest::newRow("ampersands") << u"tom & jerry"_s << u"&&b"_s;
    QTest::newRow("markup") << u"<b>x</b>"_s << u"&amp;"_s;
    QTest::newRow("right to left") << u"\u05e9\u05dc\u05d5\u05dd"_s << u"\u0633\u0644\u0627\u0645"_s;
}

// The answer buttons carry the captains' names: a screen reader hears them whole and literal.
void TestAccessibility::buttonsTellTheirCaption()
{
    QFETCH(QString, white);
    QFETCH(QString, blue);

    Game game(white, blue);
    Form1 &w = game.window;
    for (Button *button : {w.cmdwhiteanswer, w.cmdblueanswer}) {
        QAccessibleInterface *face = accessible(button);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), button->caption());
        // No tile is selected yet, so neither team can answer.
        QVERIFY(face->state().disabled);
    }
    // Equal name and caption would not show that the captain is in either. The form's own
    // whitename and bluename are used, because a name may be capitalised after it is typed.
    QVERIFY(accessible(w.cmdwhiteanswer)->text(QAccessible::Name).contains(w.whitename));
    QVERIFY(accessible(w.cmdblueanswer)->text(QAccessible::Name).contains(w.bluename));

    QTest::mouseClick(w.cmdletter[0], Qt::LeftButton);
    QVERIFY(!accessible(w.cmdwhiteanswer)->state().disabled);
    QVERIFY(!accessible(w.cmdblueanswer)->state().disabled);
}

void TestAccessibility::scoresTellTheirTeam()
{
    Game game;
    Form1 &w = game.window;
    // Only BLUE scores, so the labels read 0 and 2, and a mix-up of the two would show.
    QTest::mouseClick(w.cmdblueplus, Qt::LeftButton);
    QTest::mouseClick(w.cmdblueplus, Qt::LeftButton);

    const QList<std::pair<QLabel *, QString>> scores{{w.lblwhitescore, u"0"_s},
                                                      {w.lblbluescore, u"2"_s}};
    for (const auto &[label, value] : scores) {
        QAccessibleInterface *face = accessible(label);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), value);
    }
    // The label's name is the bare number; the description is what tells whose score it is.
    QCOMPARE(accessible(w.lblwhitescore)->text(QAccessible::Description), u"WHITE team's score"_s);
    QCOMPARE(accessible(w.lblbluescore)->text(QAccessible::Description), u"BLUE team's score"_s);
    QVERIFY(accessible(w.cmdwhiteplus)->text(QAccessible::Description).contains(u"WHITE"_s));
    QVERIFY(accessible(w.cmdblueminus)->text(QAccessible::Description).contains(u"BLUE"_s));
}

// Every control a person uses, and every group, has a name a screen reader can speak.
void TestAccessibility::everyControlIsNamed()
{
    Game game;
    QAccessibleInterface *window = accessible(&game.window);
    QCOMPARE(window->text(QAccessible::Name), u"Kestrelix!"_s);

    int buttons = 0;
    // A std::function, because the lambda has to call itself by name. A failed check leaves only
    // the current level of the walk, and the levels above carry on.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *face) {
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface *child = face->child(i);
            QVERIFY(child);
            const QString name = child->text(QAccessible::Name);
            const QString object = child->object()->objectName();
            if (child->role() == QAccessible::Button) {
                ++buttons;
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(object + u" has no name"_s));
            }
            // Frame3 is the one group allowed to have no name.
            if (child->role() == QAccessible::Grouping && object != u"Frame3"_s)
                QVERIFY2(!name.isEmpty(), qPrintable(object + u" has no name"_s));
            walk(child);
        }
    };
    walk(window);
    // Nine buttons besides the tiles: two answers, new game, quit, reset and four for the scores.
    // The count also catches a walk that missed part of the tree, where the name checks would pass
    // unseen.
    QCOMPARE(buttons, Form1::tileCount + 9);
}

// At the prompts, a screen reader hears what the typing field is for: the prompt's question.
void TestAccessibility::promptFieldIsNamed()
{
    QString heard;
    // Set up before the question is asked: askWithDialog() returns only with the answer, so the
    // driver's timer has to be running by then.
    PromptDriver driver([&heard](QInputDialog *, QLineEdit *field) {
        QVERIFY(field);
        // Read before typing, because the Return that typeAnswer() sends closes the prompt.
        heard = accessible(field)->text(QAccessible::Name);
        typeAnswer(field, u"kim"_s);
    });
    QCOMPARE(askWithDialog(u"Please nominate a captain for the WHITE team."_s, u"Kestrelix!"_s),
             u"kim"_s);
    QCOMPARE(heard, u"Please nominate a captain for the WHITE team."_s);
}

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
