/*
 * Checks how the window starts: its state when just built, the prompts that load() puts to the two
 * captains, the names made from their answers, and the captions written on activation. Most tests
 * hand load() a scripted prompt, so no dialog opens; realDialog() goes through QInputDialog
 * itself. The case mapping is tested twice, through whole names in displayNames() and directly on
 * the sigma helper in finalSigma(). displayNames() changes the default locale of the process and
 * has to put it back for the tests that follow.
 */
#include "game.h"
#include "prompts.h"

#include "window/casing.h"
#include "window/frame.h"


using namespace Qt::StringLiterals;

namespace {
// Both the scripted prompts and the labels of the real dialog are compared with these texts word
// for word.
const QString whitePrompt = u"Please nominate a captain for the WHITE team."_s;
const QString bluePrompt = u"Please nominate a captain for the BLUE team."_s;
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayNames_data();
    void displayNames();
    void finalSigma_data();
    void finalSigma();
    void promptOrder_data();
    void promptOrder();
    void statusBeforeLoad();
    void activationWritesCaptions();
    void realDialog();
};

// Entries and display names in the case mapping of the host's language: each row runs under
// its locale, set as the default for the row.
void TestStartup::displayNames_data()
{
    // typed is the answer given at both prompts, entry the whole answer in upper case, and name
    // the entry with everything after its first letter lowered: "mcDONALD" gives "MCDONALD", then
    // "Mcdonald".
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");

    // Alike in English and in the C locale.
    struct Row
    {
        const char *tag;
        QString typed, entry, name;
    };
    const Row everywhere[] = {
        {"two words", u"pat smith"_s, u"PAT SMITH"_s, u"Pat smith"_s},
        {"mixed case", u"mcDONALD"_s, u"MCDONALD"_s, u"Mcdonald"_s},
        {"hyphen", u"anna-MARIA"_s, u"ANNA-MARIA"_s, u"Anna-maria"_s},
        {"one character", u"q"_s, u"Q"_s, u"Q"_s},
        {"leading space", u" bo"_s, u" BO"_s, u" bo"_s},
        {"spaces only", u"   "_s, u"   "_s, u"   "_s},
        {"digits and signs", u"7up & co."_s, u"7UP & CO."_s, u"7up & co."_s},
        {"sharp s grows", u"stra\u00DFe"_s, u"STRASSE"_s, u"Strasse"_s},
        {"sharp s first", u"\u00DF"_s, u"SS"_s, u"Ss"_s},
        {"accented first", u"\u00E9lodie"_s, u"\u00C9LODIE"_s, u"\u00C9lodie"_s},
        {"accented inside", u"jos\u00E9"_s, u"JOS\u00C9"_s, u"Jos\u00E9"_s},
        // Deseret: outside the Basic Multilingual Plane, two UTF-16 units a letter.
        {"surrogate pair first", u"\U00010428\U00010429"_s, u"\U00010400\U00010401"_s,
         u"\U00010400\U00010429"_s},
        // Unicode's own mapping, in any language: a sigma that ends a word is final.
        {"greek final sigma", u"\u039F\u03B4\u03C5\u03C3\u03C3\u03AD\u03B1\u03C2"_s,
         u"\u039F\u0394\u03A5\u03A3\u03A3\u0388\u0391\u03A3"_s,
         u"\u039F\u03B4\u03C5\u03C3\u03C3\u03AD\u03B1\u03C2"_s},
        {"greek two words", u"\u03BD\u03AF\u03BA\u03BF\u03C2 \u03C0\u03B1\u03C0\u03AC\u03C2"_s,
         u"\u039D\u038A\u039A\u039F\u03A3 \u03A0\u0391\u03A0\u0386\u03A3"_s,
         u"\u039D\u03AF\u03BA\u03BF\u03C2 \u03C0\u03B1\u03C0\u03AC\u03C2"_s},
        // The word is the name's: the first letter counts before the sigma.
        {"greek two letters", u"\u03BF\u03C2"_s, u"\u039F\u03A3"_s, u"\u039F\u03C2"_s},
        {"greek sigma first", u"\u03C3\u03BF\u03C6\u03AF\u03B1"_s,
         u"\u03A3\u039F\u03A6\u038A\u0391"_s, u"\u03A3\u03BF\u03C6\u03AF\u03B1"_s},
    };
    // The locale goes into the tag as well, since each row is added twice and a failure has to
    // tell the two apart.
    for (const char *locale : {"C", "en_US"})
        for (const Row &row : everywhere)
            QTest::addRow("%s, %s", locale, row.tag)
                << QString::fromLatin1(locale) << row.typed << row.entry << row.name;

    // The dotted and dotless i in English, and as a Turkish host writes them.
    QTest::newRow("en_US, istanbul") << u"en_US"_s << u"istanbul"_s << u"ISTANBUL"_s
                                     << u"Istanbul"_s;
    QTest::newRow("en_US, dotless i") << u"en_US"_s << u"\u0131\u015F\u0131k"_s
                                      << u"I\u015EIK"_s << u"I\u015Fik"_s;
    // Where Qt maps case without ICU, as the Qt built for Windows does, no language's tailoring
    // is offered: there these rows are left out (tests/CMakeLists.txt).
#ifndef KESTRELIX_CASE_UNTAILORED
    QTest::newRow("tr_TR, istanbul") << u"tr_TR"_s << u"istanbul"_s << u"\u0130STANBUL"_s
                                     << u"\u0130stanbul"_s;
    QTest::newRow("tr_TR, dotless i") << u"tr_TR"_s << u"\u0131\u015F\u0131k"_s
                                      << u"I\u015EIK"_s << u"I\u015F\u0131k"_s;
    // Turkish raises i to the dotted capital, so the entry ends in two of them, and both lower to
    // a plain i.
    QTest::newRow("tr_TR, dotted capital inside") << u"tr_TR"_s << u"ali\u0130"_s
                                                  << u"AL\u0130\u0130"_s << u"Alii"_s;
#endif
    // This row stays outside the condition because the final sigma does not depend on a language's
    // tailoring.
    QTest::newRow("tr_TR, greek final sigma") << u"tr_TR"_s << u"\u03BF\u03C2"_s
                                              << u"\u039F\u03A3"_s << u"\u039F\u03C2"_s;
}

void TestStartup::displayNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(QString, name);

    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // restored.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The window is built and loaded while the row's locale is the default, so that its case
    // mapping works in that language.
    Form1 window;
    window.load(scriptedPrompt({typed, typed}));
    // This has to come before the first comparison: a failing QCOMPARE returns from the function
    // at once and would leave the row's locale in force for later tests.
    QLocale::setDefault(before);
    // As code points, so a mismatch shows where.
    QCOMPARE(window.whiteentry.toUcs4(), entry.toUcs4());
    QCOMPARE(window.whitename.toUcs4(), name.toUcs4());
    // Both captains typed the same text, so blue must end up with exactly what white has.
    QCOMPARE(window.blueentry, entry);
    QCOMPARE(window.bluename, name);
}

// Where the toolkit's own mapping lacks the final sigma, the names get it from here.
void TestStartup::finalSigma_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    QTest::newRow("word end") << u"\u039F\u03A3"_s << u"\u03BF\u03C2"_s;
    QTest::newRow("inside and at the end") << u"\u0391\u03A3\u0391\u03A3"_s
                                           << u"\u03B1\u03C3\u03B1\u03C2"_s;
    // A sigma is final only if a letter comes before it in the word and none comes after. Alone it
    // has no letter before it, so it stays an ordinary one.
    QTest::newRow("alone") << u"\u03A3"_s << u"\u03C3"_s;
    QTest::newRow("first") << u"\u03A3\u0391"_s << u"\u03C3\u03B1"_s;
    QTest::newRow("two words") << u"\u0391\u03A3 \u0391\u03A3"_s
                               << u"\u03B1\u03C2 \u03B1\u03C2"_s;
    QTest::newRow("before a full stop") << u"\u0391\u03A3."_s << u"\u03B1\u03C2."_s;
    QTest::newRow("before a digit") << u"\u0391\u03A31"_s << u"\u03B1\u03C21"_s;
    // The apostrophe does not end the word: the alpha behind it still counts, so the sigma is not
    // final.
    QTest::newRow("apostrophe inside a word") << u"\u0391\u03A3'\u0391"_s
                                              << u"\u03B1\u03C3'\u03B1"_s;
    // The combining accent is passed over when looking back, and the alpha before it makes the
    // sigma final.
    QTest::newRow("accent before it") << u"\u0391\u0301\u03A3"_s
                                      << u"\u03B1\u0301\u03C2"_s;
    // A space does end the word, so the alpha in front of it does not count and the sigma is as
    // good as alone.
    QTest::newRow("after a space") << u"\u0391 \u03A3"_s << u"\u03B1 \u03C3"_s;
}

// toLower() by itself turns every capital sigma into the ordinary small one. The final form must
// therefore already stand in the helper's result, where toLower() leaves it as it is.
void TestStartup::finalSigma()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    // Qt's own tables, without the rule, after the rule was applied.
    QCOMPARE(casing::withFinalSigmas(upper).toLower().toUcs4(), lower.toUcs4());
    // Where Qt maps through ICU, the table agrees with ICU's own rule.
    if (QLocale::c().toLower(u"\u0391\u03A3"_s) == u"\u03B1\u03C2"_s)
        QCOMPARE(QLocale::c().toLower(upper).toUcs4(), lower.toUcs4());
}

void TestStartup::promptOrder_data()
{
    // The answers are handed out in turn and asked holds the prompt expected for each, so the two
    // lists of a row have the same length. A null or an empty answer brings the same prompt again,
    // and blue is not asked until white has a name.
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
    // White refuses with a null string and blue with an empty one, so four answers give W, W, B,
    // B.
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
    // Collects the text of each prompt in order; comparing the whole list catches a prompt too
    // many as well as one out of turn.
    QStringList shown;
    window.load(scriptedPrompt(answers, &shown));
    QCOMPARE(shown, asked);
    QCOMPARE(window.whitename, white);
    QCOMPARE(window.bluename, blue);
}

void TestStartup::statusBeforeLoad()
{
    // The window is neither loaded nor shown here, so what follows is the work of its constructor
    // alone.
    Form1 window;
    // 0 with an empty caption stands for no selection, and both answer buttons are disabled to
    // match.
    QCOMPARE(window.selectedletter, 0);
    QVERIFY(window.selectedcaption.isEmpty());
    QVERIFY(!window.cmdwhiteanswer->isEnabled());
    QVERIFY(!window.cmdblueanswer->isEnabled());
    // No captain is known yet, so the captions carry no name in brackets; activation adds it.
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
    // The captions with names are written on activation, so the checks below mean nothing unless
    // the window became active.
    QVERIFY(game.active);
    QCOMPARE(game.window.cmdwhiteanswer->caption(), u"White Answer (Q)"_s);
    QCOMPARE(game.window.cmdblueanswer->caption(), u"Blue Answer (Pat smith)"_s);

    // Becoming active again writes the captions again, from whitename and bluename.
    QWidget other;
    // A second window has to take the activation away first: activating a window that is already
    // active would not make it active again.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Written only once the other window is active, so that nothing but the coming activation can
    // replace these texts.
    game.window.cmdwhiteanswer->setCaption(u"overwritten"_s);
    game.window.cmdblueanswer->setCaption(u"overwritten"_s);
    game.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    QCOMPARE(game.window.cmdwhiteanswer->caption(), u"White Answer (Q)"_s);
    QCOMPARE(game.window.cmdblueanswer->caption(), u"Blue Answer (Pat smith)"_s);
}

// Through the real QInputDialog: Escape first, then a name, at each prompt.
void TestStartup::realDialog()
{
    QStringList titles, labels;
    // One reply for each dialog, taken from the front; an empty one stands for Escape. Each prompt
    // therefore appears twice, four dialogs in all.
    QStringList replies{u""_s, u"ann lee"_s, u""_s, u"bob"_s};
    // The driver must exist before load() is called, because load() does not return until both
    // names are given and the dialogs have to be answered in the meantime.
    PromptDriver driver([&](QInputDialog *dialog, QLineEdit *field) {
        titles.append(dialog->windowTitle());
        labels.append(dialog->labelText());
        QVERIFY(field);
        // The field starts empty on the repeated prompt too.
        QVERIFY(field->text().isEmpty());
        QVERIFY(!replies.isEmpty());
        typeAnswer(field, replies.takeFirst());
    });

    Form1 window;
    window.load(askWithDialog);
    // A failed QVERIFY in the lambda leaves only the lambda, so the failure has to be picked up
    // here before the lists are compared.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(titles, QStringList(4, u"Kestrelix!"_s));
    QCOMPARE(labels, (QStringList{whitePrompt, whitePrompt, bluePrompt, bluePrompt}));
    QCOMPARE(window.whitename, u"Ann lee"_s);
    QCOMPARE(window.bluename, u"Bob"_s);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
