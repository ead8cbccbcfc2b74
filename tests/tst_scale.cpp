// On a projector or a high-dpi screen, Qt's scale factor shows the window larger: the same
// picture at twice the size, its text drawn at the higher resolution, not stretched.
//
// Qt reads the scale factor once a process, so the test draws each picture in a process of its
// own: `tst_scale --draw FILE` writes the window, in a known state of play, to FILE.
#include "game.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

int drawPicture(int argc, char **argv)
{
    QApplication app(argc, argv);
    Game game(u"kim"_s, u"lou"_s);
    Form1 &w = game.window;
    for (auto [tile, answer] : {std::pair{2, w.cmdblueanswer}, std::pair{3, w.cmdwhiteanswer}}) {
        QTest::mouseClick(w.cmdletter[tile], Qt::LeftButton);
        QTest::mouseClick(answer, Qt::LeftButton);
    }
    QTest::mouseClick(w.cmdletter[1], Qt::LeftButton);
    QTest::mouseClick(w.cmdblueplus, Qt::LeftButton);
    return w.grab().toImage().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}

QImage pictureAt(const QString &scale, const QString &file)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"QT_SCALE_FACTOR"_s, scale);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {u"--draw"_s, file});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Whether the square of the given radius around (x, y) is all one colour.
bool flatAround(const QImage &image, int x, int y, int radius)
{
    const QRgb centre = image.pixel(x, y);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.pixel(x + dx, y + dy) != centre)
                return false;
    return true;
}

// Within `area`, the pixels that are neither the face nor the ink, for each pixel of ink: the
// soft edge of the letters, relative to their size. Drawn at a higher resolution, the edge is as
// thin in pixels and the letters twice as large, so the figure halves; stretched, it stays.
double edgePerInk(const QImage &image, const QRect &area, QRgb face, QRgb ink)
{
    int inked = 0, edge = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == ink)
                ++inked;
            else if (pixel != face)
                ++edge;
        }
    return inked ? double(edge) / inked : 0;
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void twiceTheSizeAndCrisp();
};

void TestScale::twiceTheSizeAndCrisp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage one = pictureAt(u"1"_s, dir.filePath(u"one.png"_s));
    const QImage two = pictureAt(u"2"_s, dir.filePath(u"two.png"_s));
    QVERIFY(!one.isNull() && !two.isNull());
    QCOMPARE(one.size(), QSize(731, 499));
    QCOMPARE(two.size(), one.size() * 2);

    // Away from text, every pixel is the same colour, as a 2 x 2 block: the same rectangles,
    // edges and colours, in the same places.
    int compared = 0, differing = 0;
    QString first;
    for (int y = 2; y < one.height() - 2; ++y)
        for (int x = 2; x < one.width() - 2; ++x) {
            if (!flatAround(one, x, y, 2))
                continue;
            ++compared;
            const QRgb want = one.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (two.pixel(2 * x + dx, 2 * y + dy) != want) {
                        if (!differing++)
                            first = u"(%1, %2) is #%3 at scale 1, #%4 at scale 2"_s.arg(x).arg(y)
                                        .arg(want, 6, 16, QLatin1Char('0'))
                                        .arg(two.pixel(2 * x + dx, 2 * y + dy) & 0xffffff, 6, 16,
                                             QLatin1Char('0'));
                        dx = dy = 2;
                    }
        }
    QVERIFY(compared > one.width() * one.height() / 2);
    QVERIFY2(differing == 0, qPrintable(u"%1 pixels differ; first %2"_s.arg(differing).arg(first)));

    // The letters are drawn at the higher resolution: open tile 0 (black on yellow), the
    // message line and the BLUE score (black on white).
    struct Text
    {
        const char *what;
        QRect area; // in pixels at scale 1
        QRgb face;
    };
    const Text texts[] = {{"tile 0", QRect(340, 76, 57, 57), qRgb(255, 255, 0)},
                          {"message line", QRect(10, 442, 709, 45), qRgb(255, 255, 255)},
                          {"BLUE score", QRect(154, 274, 85, 69), qRgb(255, 255, 255)}};
    for (const Text &text : texts) {
        const QRect doubled(text.area.topLeft() * 2, text.area.size() * 2);
        const double atOne = edgePerInk(one, text.area, text.face, qRgb(0, 0, 0));
        const double atTwo = edgePerInk(two, doubled, text.face, qRgb(0, 0, 0));
        qInfo("%s: %.3f edge pixels for each pixel of ink at scale 1, %.3f at scale 2", text.what,
              atOne, atTwo);
        QVERIFY2(atOne > 0, text.what);
        QVERIFY2(atTwo < 0.75 * atOne, text.what);
    }
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--draw") == 0)
        return drawPicture(argc, argv);
    QCoreApplication app(argc, argv);
    TestScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale.moc"
