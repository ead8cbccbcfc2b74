// The full cost of each click on the shown window: the handler and the repaint it causes,
// timed until the window has painted. Each sample is set up untimed, so every click does the
// same work; the median is reported as the benchmark result and must stay under 1 ms.
//
//   bench_events [Qt Test options]   KESTRELIX_SAMPLES sets the clicks a row (300),
//                                    KESTRELIX_CLICK_BUDGET_MS the bound on the median (1)
#include "game.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Counts paint events on the widgets a click is expected to repaint.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the count changes here. Returning false lets the paint event go on to the widget,
        // so the filter does not alter the drawing being timed.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A changed widget only posts a request to repaint. Processing the event queue here delivers it at
// once, which puts the drawing inside the timed span.
void paintNow()
{
    QCoreApplication::processEvents();
}

using Step = std::function<void(Form1 &)>;

} // namespace

// Lets a QVariant hold a Step, which the data columns and QFETCH depend on. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class BenchEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs the two slots by the _data suffix: this one fills the table, then click() runs
    // once for each row.
    void click_data();
    void click();
};

void BenchEvents::click_data()
{
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("event");
    QTest::addColumn<QString>("painted"); // a widget the event must repaint

    // The leading :: is needed, since a plain click inside this class would name the test slot.
    const Step resetBoard = [](Form1 &w) { ::click(w.cmdnewgame); };
    QTest::newRow("tile click") << resetBoard << Step([](Form1 &w) { ::click(w.cmdletter[12]); })
                                << u"cmdletter12"_s;
    // Tile 3 is watched, not the clicked tile 12: its repaint shows that the pending selection was
    // undone.
    QTest::newRow("tile click undoing a pending one")
        << Step([](Form1 &w) { ::click(w.cmdnewgame); ::click(w.cmdletter[3]); })
        << Step([](Form1 &w) { ::click(w.cmdletter[12]); }) << u"cmdletter3"_s;
    // The answer buttons are enabled only while a tile is pending, so the setup selects one first.
    QTest::newRow("WHITE answer")
        << Step([](Form1 &w) { ::click(w.cmdnewgame); ::click(w.cmdletter[12]); })
        << Step([](Form1 &w) { ::click(w.cmdwhiteanswer); }) << u"cmdletter12"_s;
    QTest::newRow("BLUE answer")
        << Step([](Form1 &w) { ::click(w.cmdnewgame); ::click(w.cmdletter[12]); })
        << Step([](Form1 &w) { ::click(w.cmdblueanswer); }) << u"cmdletter12"_s;
    // Even tiles go to BLUE and odd ones to WHITE, 13 and 12. No reset is needed first, as the
    // previous sample's event was one.
    QTest::newRow("Reset Board, 25 tiles credited")
        << Step([](Form1 &w) {
               for (int i = 0; i < Form1::tileCount; ++i) {
                   ::click(w.cmdletter[i]);
                   ::click(i % 2 ? w.cmdwhiteanswer : w.cmdblueanswer);
               }
           })
        << Step([](Form1 &w) { ::click(w.cmdnewgame); }) << u"cmdletter24"_s;
    // Set back to 41 before each sample, the score never climbs to 99, where a click changes
    // nothing and paints nothing.
    QTest::newRow("score +")
        << Step([](Form1 &w) { w.lblwhitescore->setText(u"41"_s); })
        << Step([](Form1 &w) { ::click(w.cmdwhiteplus); }) << u"lblwhitescore"_s;
    QTest::newRow("Reset Scores")
        << Step([](Form1 &w) {
               w.lblwhitescore->setText(u"41"_s);
               w.lblbluescore->setText(u"17"_s);
           })
        << Step([](Form1 &w) { ::click(w.cmdreset); }) << u"lblbluescore"_s;
}

void BenchEvents::click()
{
    QFETCH(Step, setup);
    QFETCH(Step, event);
    QFETCH(QString, painted);

    Game game(u"kim"_s, u"lou"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&game.window));
    QWidget *target = game.window.findChild<QWidget *>(painted);
    QVERIFY(target);
    PaintCounter counter;
    target->installEventFilter(&counter);

    const int samples = qEnvironmentVariableIsSet("KESTRELIX_SAMPLES")
                            ? qEnvironmentVariableIntValue("KESTRELIX_SAMPLES")
                            : 300;
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(size_t(samples));
    QElapsedTimer timer;
    for (int i = 0; i < samples; ++i) {
        setup(game.window);
        // Draws what the setup changed before the clock starts, so that work is neither timed nor
        // counted as the click's paint.
        paintNow();
        const int paintsBefore = counter.paints;
        timer.start();
        event(game.window);
        paintNow();
        nanoseconds.push_back(timer.nsecsElapsed());
        QVERIFY2(counter.paints > paintsBefore, "the click was not painted");
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    // With 300 samples these are indexes 150 and 297 of the sorted times.
    const qint64 median = nanoseconds[nanoseconds.size() / 2];
    const qint64 p99 = nanoseconds[nanoseconds.size() * 99 / 100];
    qInfo("median %.3f ms, 99th percentile %.3f ms, worst %.3f ms over %d clicks", median / 1e6,
          p99 / 1e6, nanoseconds.back() / 1e6, samples);
    QTest::setBenchmarkResult(qreal(median), QTest::WalltimeNanoseconds);
    const double budget = qEnvironmentVariableIsSet("KESTRELIX_CLICK_BUDGET_MS")
                              ? qEnvironmentVariable("KESTRELIX_CLICK_BUDGET_MS").toDouble()
                              : 1.0;
    // The budget is in milliseconds and the median in nanoseconds, so 1 becomes 1,000,000. A
    // median equal to the budget fails.
    QVERIFY2(median < budget * 1e6, qPrintable(u"a click costs more than %1 ms"_s.arg(budget)));
}

QTEST_MAIN(BenchEvents)
#include "bench_events.moc"
