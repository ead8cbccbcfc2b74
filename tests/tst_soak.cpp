// Long sessions of random clicks on the shown window, each click painted before the next.
//
//   session       KESTRELIX_EVENTS clicks (10,000 unless set), then the window must agree with
//                 the reference model; run under valgrind by CTest
//   memoryIsFlat  resident memory after 100,000 clicks within 1 MiB of that after 1,000
#include "game.h"

#include <QFile>

#include <random>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The process's resident memory, or -1 where it cannot be read.
qint64 residentKiB()
{
#ifdef Q_OS_WIN
    // Windows' own counter of it; /proc exists under Wine only by accident.
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return qint64(counters.WorkingSetSize / 1024);
#else
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
#endif
}

struct Session
{
    Game game{u"kim"_s, u"lou"_s};
    Model model{u"Kim"_s, u"Lou"_s};
    std::mt19937_64 random{20261218};

    // Plays count clicks; returns the first way the window and the model differ, if any.
    QString play(int count)
    {
        std::uniform_int_distribution<int> event(0, Model::EventCount - 1);
        for (int i = 0; i < count; ++i) {
            const int e = event(random);
            buttonFor(game.window, e)->click();
            model.apply(e);
            QCoreApplication::processEvents(); // paints what the click changed
            if (const QString diff = difference(game.window, model); !diff.isEmpty())
                return u"after %1, click %2: "_s.arg(Model::name(e)).arg(i) + diff;
        }
        return {};
    }
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void session();
    void memoryIsFlat();
};

void TestSoak::session()
{
    const int count = qEnvironmentVariableIsSet("KESTRELIX_EVENTS")
                          ? qEnvironmentVariableIntValue("KESTRELIX_EVENTS")
                          : 10'000;
    Session s;
    QVERIFY(s.game.active);
    QCOMPARE(s.play(count), QString());
    qInfo("%d events played and painted", count);
}

void TestSoak::memoryIsFlat()
{
    Session s;
    QVERIFY(s.game.active);
    QCOMPARE(s.play(1'000), QString());
    const qint64 before = residentKiB();
    QCOMPARE(s.play(99'000), QString());
    const qint64 after = residentKiB();
    QVERIFY(before > 0 && after > 0);
    qInfo("resident memory: %lld KiB after 1,000 events, %lld KiB after 100,000", before, after);
    QVERIFY2(after - before <= 1024, qPrintable(u"grew by %1 KiB"_s.arg(after - before)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
