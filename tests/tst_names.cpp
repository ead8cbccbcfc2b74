// Hostile and unusual captains' names, each entered through the real prompt.
#include "game.h"

#include "platform/platform.h"

#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Every widget's place in the window.
QList<QRect> geometries(const Form1 &window)
{
    QList<QRect> out;
    for (const QWidget *widget : window.findChildren<QWidget *>())
        out << QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    out << window.geometry();
    return out;
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT
public:
    // The names are drawn with the font engine that the program itself chooses.
    static void initMain() { platform::prepareApplication(); }

private Q_SLOTS:
    void initTestCase();
    void hostileNames_data();
    void hostileNames();

private:
    QList<QRect> m_reference;
};

void TestNames::initTestCase()
{
    Game plain;
    m_reference = geometries(plain.window);
}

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
    int answered = 0;
    QTimer driver;
    driver.setInterval(5);
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        QLineEdit *field = dialog->findChild<QLineEdit *>();
        field->insert(typed);
        QTest::keyClick(field, Qt::Key_Return);
        ++answered;
    });
    driver.start();
    Form1 window;
    board::connect(window);
    scoreboard::connect(window);
    window.load(askWithDialog);
    driver.stop();
    QCOMPARE(answered, 2);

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

    QTest::mouseClick(window.cmdletter[7], Qt::LeftButton);
    QTest::mouseClick(window.cmdwhiteanswer, Qt::LeftButton);
    QCOMPARE(window.lblmessage->text(), name + u", select a letter"_s);
    QCOMPARE(window.lblmessage->textFormat(), Qt::PlainText);
    QVERIFY(!window.grab().isNull()); // every control painted with the name on it
    QTest::mouseClick(window.cmdletter[8], Qt::LeftButton);
    QTest::mouseClick(window.cmdblueanswer, Qt::LeftButton);
    QCOMPARE(window.lblmessage->text(), name + u", select a letter"_s);
    QVERIFY(!window.grab().isNull());

    QCOMPARE(geometries(window), m_reference);
    QCOMPARE(faces(window), u"yyyyyyywbyyyyyyyyyyyyyyyy"_s);
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
