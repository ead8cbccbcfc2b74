// Reads a screenshot written by `xwd` of a 24-bit TrueColor screen, as Xvfb makes them, or a
// picture in a format Qt reads (the PNG of grim, on Wayland).
//
//   xwdtool pixel FILE X Y [X Y ...]   prints "R,G,B" for each point, one a line
//   xwdtool count FILE X Y W H R,G,B   prints how many pixels of the rectangle have that colour
//   xwdtool png FILE OUT [X Y W H]     writes the picture, or a part of it, as PNG
//   xwdtool diff FILE OTHER X Y W H    prints how many pixels of the rectangle differ between
//                                      the two pictures, and the box around them
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {

QImage readXwd(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    constexpr int headerFields = 25;
    if (data.size() < headerFields * 4)
        return {};
    auto field = [&data](int i) { return qFromBigEndian<quint32>(data.constData() + 4 * i); };
    const quint32 headerSize = field(0), format = field(2), width = field(4), height = field(5),
                  byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                  colours = field(19);
    // Xvfb stores a depth-24 screen at 24 or 32 bits a pixel.
    if (format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32) || width == 0 || height == 0
        || field(1) != 7) // an xwd file of version 7
        return {};
    const int bytesPerPixel = int(bitsPerPixel / 8);
    const qint64 offset = qint64(headerSize) + 12 * qint64(colours);
    if (data.size() < offset + qint64(bytesPerLine) * height)
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const uchar *line = reinterpret_cast<const uchar *>(data.constData()) + offset
                            + qint64(bytesPerLine) * y;
        for (quint32 x = 0; x < width; ++x) {
            const uchar *p = line + bytesPerPixel * x;
            const quint32 pixel = byteOrder == 0 ? p[0] | p[1] << 8 | p[2] << 16
                                                 : p[bytesPerPixel - 1] | p[bytesPerPixel - 2] << 8
                                                           | p[bytesPerPixel - 3] << 16;
            image.setPixel(int(x), int(y), 0xff000000 | (pixel & 0xffffff));
        }
    }
    return image;
}

QImage readPicture(const QString &path)
{
    const QImage xwd = readXwd(path);
    return xwd.isNull() ? QImage(path).convertToFormat(QImage::Format_RGB32) : xwd;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fputs("usage: xwdtool pixel FILE X Y [X Y ...] | xwdtool count FILE X Y W H R,G,B"
                   " | xwdtool png FILE OUT [X Y W H] | xwdtool diff FILE OTHER X Y W H\n",
                   stderr);
        return 2;
    }
    const QByteArray mode = argv[1];
    const QImage image = readPicture(QString::fromLocal8Bit(argv[2]));
    if (image.isNull()) {
        std::fprintf(stderr, "xwdtool: %s is neither a TrueColor ZPixmap xwd file nor a picture\n",
                     argv[2]);
        return 1;
    }
    if (mode == "pixel") {
        for (int i = 3; i + 1 < argc; i += 2) {
            const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
            if (!image.rect().contains(x, y)) {
                std::printf("outside\n");
                continue;
            }
            const QRgb rgb = image.pixel(x, y);
            std::printf("%d,%d,%d\n", qRed(rgb), qGreen(rgb), qBlue(rgb));
        }
        return 0;
    }
    if (mode == "count" && argc >= 8) {
        const QRect area = QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                                 std::atoi(argv[6]))
                               .intersected(image.rect());
        int r = 0, g = 0, b = 0;
        if (std::sscanf(argv[7], "%d,%d,%d", &r, &g, &b) != 3)
            return 2;
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == qRgb(r, g, b);
        std::printf("%d\n", count);
        return 0;
    }
    if (mode == "png") {
        QImage out = image;
        if (argc >= 8)
            out = image.copy(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                             std::atoi(argv[7]));
        return out.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
    }
    if (mode == "diff" && argc >= 8) {
        const QImage other = readPicture(QString::fromLocal8Bit(argv[3]));
        const QRect area(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                         std::atoi(argv[7]));
        if (!image.rect().contains(area) || !other.rect().contains(area)) {
            std::fprintf(stderr, "xwdtool: the rectangle lies outside a picture\n");
            return 1;
        }
        int count = 0;
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != other.pixel(x, y)) {
                    ++count;
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        if (count == 0)
            std::printf("0\n");
        else
            std::printf("%d pixels, within %d,%d %dx%d\n", count, box.x(), box.y(), box.width(),
                        box.height());
        return 0;
    }
    std::fprintf(stderr, "xwdtool: unknown mode %s\n", argv[1]);
    return 2;
}
