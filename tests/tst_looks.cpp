// Buttons and labels paint from looks they keep, and the window is drawn ahead while the first
// prompt waits. Neither may ever show a picture that is out of date: a control drawn from its
// kept look is the same as that control drawn fresh, and the window drawn ahead paints what a
// window drawn at show paints.
//
// Runs on two offscreen screens (screens.json): "one" at scale 1, "two" at scale 2; and once more
// under QT_SCALE_FACTOR=2.
#include "game.h"

#include <QBackingStore>
#include <QPixmapCache>
#include <QScreen>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Change = std::function<void(Form1 &, QWidget *)>;

QScreen *screenAt(int index)
{
    return QGuiApplication::screens().value(index);
}

// Moves the window onto a screen, and so to its scale.
void moveTo(QWidget &window, int screen)
{
    window.move(screenAt(screen)->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(window.screen(), screenAt(screen));
}

// What the window shows: its backing store, which on the offscreen platform is an image.
QImage onScreen(QWidget &window)
{
    QPaintDevice *store = window.backingStore()->paintDevice();
    return store->devType() == QInternal::Image ? static_cast<QImage *>(store)->copy() : QImage();
}

QImage look(QWidget *control)
{
    return control->grab().toImage();
}

// Shows, in turn, more texts than a label keeps looks of.
void cycleTexts(QWidget *control, int count)
{
    auto *label = static_cast<QLabel *>(control);
    for (int i = 0; i < count; ++i) {
        label->setText(u"What '%1' ....?"_s.arg(QChar(u'A' + i)));
        look(label);
    }
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestLooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void keptLookIsFresh_data();
    void keptLookIsFresh();
    void drawnAheadPaintsAsDrawnAtShow();
};

void TestLooks::initTestCase()
{
    QVERIFY2(screenAt(1) && screenAt(1)->devicePixelRatio() == 2 * screenAt(0)->devicePixelRatio(),
             "needs the offscreen platform with tests/screens.json");
}

// A control is drawn once (its look kept), then changed in one way that changes its pixels,
// then drawn again. That must be what the same control shows when drawn the first time in the
// changed state.
void TestLooks::keptLookIsFresh_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Change>("before"); // on the kept control only, after its first look
    QTest::addColumn<Change>("change"); // on both

    auto button = [](QWidget *w) { return static_cast<Button *>(w); };
    QFont larger;
    larger.setFamily(u"Liberation Sans"_s);
    larger.setPixelSize(17);
    larger.setBold(true);
    const Change nothing = [](Form1 &, QWidget *) {};

    QTest::newRow("tile face") << u"cmdletter7"_s << nothing
                               << Change([=](Form1 &, QWidget *w) {
                                      button(w)->setFace(Colour::blueTeam);
                                  });
    QTest::newRow("tile caption") << u"cmdletter7"_s << nothing
                                  << Change([=](Form1 &, QWidget *w) {
                                         button(w)->setCaption(u"X"_s);
                                     });
    QTest::newRow("answer enabled") << u"cmdblueanswer"_s << nothing
                                    << Change([](Form1 &, QWidget *w) { w->setEnabled(true); });
    QTest::newRow("button pressed") << u"cmdnewgame"_s << nothing
                                    << Change([=](Form1 &, QWidget *w) {
                                           button(w)->setDown(true);
                                       });
    QTest::newRow("tile focused") << u"cmdletter3"_s << nothing
                                  << Change([](Form1 &, QWidget *w) { w->setFocus(); });
    QTest::newRow("button font") << u"cmdquit"_s << nothing
                                 << Change([=](Form1 &, QWidget *w) { w->setFont(larger); });
    QTest::newRow("button scale") << u"cmdwhiteplus"_s << nothing
                                  << Change([](Form1 &form, QWidget *) { moveTo(form, 1); });
    QTest::newRow("label text") << u"lblbluescore"_s << nothing
                                << Change([](Form1 &, QWidget *w) {
                                       static_cast<QLabel *>(w)->setText(u"7"_s);
                                   });
    QTest::newRow("label font") << u"Label4"_s << nothing
                                << Change([=](Form1 &, QWidget *w) { w->setFont(larger); });
    QTest::newRow("label scale") << u"lblmessage"_s << nothing
                                 << Change([](Form1 &form, QWidget *) { moveTo(form, 1); });
    // The message line keeps its first look and its four latest: a fifth text before the
    // second comes back means the second's look was drawn over.
    QTest::newRow("label text, after more than it keeps")
        << u"lblmessage"_s << Change([](Form1 &, QWidget *w) { cycleTexts(w, 6); })
        << Change([](Form1 &, QWidget *w) {
               static_cast<QLabel *>(w)->setText(u"What 'B' ....?"_s);
           });
    QTest::newRow("label back to its first text")
        << u"lblmessage"_s << Change([](Form1 &, QWidget *w) { cycleTexts(w, 6); })
        << Change([](Form1 &, QWidget *w) {
               static_cast<QLabel *>(w)->setText(Form1::newGameMessage());
           });
}

void TestLooks::keptLookIsFresh()
{
    QFETCH(QString, control);
    QFETCH(Change, before);
    QFETCH(Change, change);

    Game kept;
    QVERIFY(kept.active);
    moveTo(kept.window, 0);
    QWidget *widget = kept.window.findChild<QWidget *>(control);
    QVERIFY(widget);
    look(widget);
    before(kept.window, widget);
    const QImage unchanged = look(widget);
    change(kept.window, widget);
    const QImage fromKept = look(widget);

    // Drawn fresh: a window changed before it was first shown, with no looks kept from the
    // first window.
    QPixmapCache::clear();
    Form1 fresh;
    board::connect(fresh);
    scoreboard::connect(fresh);
    fresh.load(scriptedPrompt({u"pat"_s, u"sam"_s}));
    fresh.move(screenAt(0)->geometry().topLeft() + QPoint(40, 40));
    QWidget *twin = fresh.findChild<QWidget *>(control);
    change(fresh, twin);
    fresh.show();
    fresh.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fresh));
    const QImage drawnFresh = look(twin);

    QVERIFY2(drawnFresh != unchanged, "the change shows no difference: the row tests nothing");
    QCOMPARE(fromKept.size(), drawnFresh.size());
    QVERIFY2(fromKept == drawnFresh, "the control shows a kept look that is out of date");
}

// While the first prompt waits, the window is drawn ahead into its own backing store. What
// the window then shows must be what a window drawn only at show shows. (Run at scale 1, and
// under QT_SCALE_FACTOR=2: the offscreen platform keeps a screen's own scale out of its
// backing store.)
void TestLooks::drawnAheadPaintsAsDrawnAtShow()
{
    // What each window shows after a click.
    auto shown = [](bool hostTakesTime) {
        Form1 window;
        board::connect(window);
        scoreboard::connect(window);
        QStringList answers{u"kim"_s, u"lou"_s};
        window.load([&](const QString &, const QString &) {
            if (hostTakesTime)
                QTest::qWait(400); // the first prompt waits for typing: the window is drawn
            return answers.takeFirst();
        });
        const bool drawnAhead = window.testAttribute(Qt::WA_WState_Created);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window) || drawnAhead != hostTakesTime)
            return QImage();
        QTest::mouseClick(window.cmdletter[7], Qt::LeftButton);
        QCoreApplication::processEvents();
        return onScreen(window);
    };
    const QImage ahead = shown(true);
    QPixmapCache::clear();
    const QImage atShow = shown(false);
    QVERIFY2(!ahead.isNull(), "the window was not drawn ahead while the prompt waited");
    QVERIFY2(!atShow.isNull(), "the window without a wait was drawn ahead, or never shown");
    QCOMPARE(ahead.size(), QSize(731, 499) * screenAt(0)->devicePixelRatio());
    QVERIFY2(ahead == atShow, "the window drawn ahead shows another picture");
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
