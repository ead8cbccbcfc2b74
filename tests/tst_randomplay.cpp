// Random clicks on the real window, compared with the reference model after every one.
//
// KESTRELIX_SEED=N replays one seed; KESTRELIX_EVENTS=N sets the events a seed.
#include "game.h"

#include <QElapsedTimer>

#include <chrono>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Plays events on a fresh window; returns the index of the first event after which the window
// and the model differ (and what differs), or -1.
qsizetype firstDivergence(const std::vector<int> &events, QString *what = nullptr)
{
    Game game(u"kim"_s, u"lou"_s);
    Model model(u"Kim"_s, u"Lou"_s);
    for (size_t i = 0; i < events.size(); ++i) {
        buttonFor(game.window, events[i])->click();
        model.apply(events[i]);
        const QString diff = difference(game.window, model);
        if (!diff.isEmpty()) {
            if (what)
                *what = diff;
            return qsizetype(i);
        }
    }
    return -1;
}

// Cuts a diverging run down, chunk by chunk, to a short sequence that still diverges.
std::vector<int> shrink(std::vector<int> events)
{
    QElapsedTimer budget;
    budget.start();
    for (size_t chunk = events.size() / 2; chunk >= 1 && budget.elapsed() < 60'000; chunk /= 2) {
        for (size_t start = 0; start + chunk <= events.size() && budget.elapsed() < 60'000;) {
            std::vector<int> shorter(events.begin(), events.begin() + qsizetype(start));
            shorter.insert(shorter.end(), events.begin() + qsizetype(start + chunk), events.end());
            const qsizetype at = firstDivergence(shorter);
            if (at >= 0)
                events.assign(shorter.begin(), shorter.begin() + at + 1);
            else
                start += chunk;
        }
    }
    return events;
}

int randomEvent(std::mt19937_64 &random)
{
    // Tiles most often, as in play; every other button, the disabled ones included.
    std::uniform_int_distribution<int> kind(0, 99), tile(0, Model::tiles - 1),
        other(Model::WhiteAnswer, Model::EventCount - 1);
    const int roll = kind(random);
    if (roll < 45)
        return tile(random);
    if (roll < 75)
        return roll < 60 ? Model::WhiteAnswer : Model::BlueAnswer;
    return other(random);
}

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void againstModel_data();
    void againstModel();
};

void TestRandomPlay::againstModel_data()
{
    QTest::addColumn<quint64>("seed");
    const QByteArray fixed = qgetenv("KESTRELIX_SEED");
    if (!fixed.isEmpty()) {
        QTest::newRow("replay") << fixed.toULongLong();
        return;
    }
    for (quint64 seed : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %llu", seed) << seed;
    const quint64 fresh = quint64(std::chrono::system_clock::now().time_since_epoch().count());
    QTest::addRow("seed %llu (new this run)", fresh) << fresh;
}

void TestRandomPlay::againstModel()
{
    QFETCH(quint64, seed);
    const int count = qEnvironmentVariableIsSet("KESTRELIX_EVENTS")
                          ? qEnvironmentVariableIntValue("KESTRELIX_EVENTS")
                          : 200'000;
    qInfo("seed %llu: %d events (replay with KESTRELIX_SEED=%llu)", seed, count, seed);

    std::mt19937_64 random(seed);
    Game game(u"kim"_s, u"lou"_s);
    Model model(u"Kim"_s, u"Lou"_s);
    QVERIFY(game.active);
    QCOMPARE(difference(game.window, model), QString());

    std::vector<int> events;
    events.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int event = randomEvent(random);
        events.push_back(event);
        buttonFor(game.window, event)->click();
        model.apply(event);
        const QString diff = difference(game.window, model);
        if (diff.isEmpty())
            continue;

        QStringList steps;
        QString what;
        const std::vector<int> shortest = shrink(events);
        firstDivergence(shortest, &what);
        for (int e : shortest)
            steps << Model::name(e);
        QFAIL(qPrintable(u"seed %1, event %2: %3\n   shortest sequence (%4 clicks): %5 -> %6"_s
                             .arg(seed).arg(i).arg(diff).arg(shortest.size())
                             .arg(steps.join(u", "_s), what)));
    }
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
