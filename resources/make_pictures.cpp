// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: turns the pictures' XPM sources into the forms that other files need.
//   make_pictures <icon.xpm> <hand.xpm> <out-dir>
// writes, into <out-dir>:
//   icon-image.bin  the 32x32, 24-bit icon image (BITMAPINFOHEADER, colours, AND mask)
//   icon-group.bin  an icon group directory with one entry naming image 30001
//   zorvantile.ico  the same image as an .ico file
//   zorvantile.png  the icon with transparency, for the program and desktop icon themes
//   hand.png        the hand cursor with transparency
// PNG, not XPM, goes into the program: it decodes several times faster at start-up.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int side = 32;
constexpr quint16 imageNumber = 30001;

void put16(QByteArray &out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// A device-independent bitmap as icon resources hold it: the header gives twice the
// height, for the colour rows followed by the transparency mask; rows run bottom-up.
QByteArray iconImage(const QImage &image)
{
    QByteArray out;
    put32(out, 40);
    put32(out, side);
    put32(out, 2 * side);
    put16(out, 1); // planes
    put16(out, 24); // bits per pixel
    put32(out, 0); // no compression
    put32(out, side * side * 3 + side * 4);
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool clear = qAlpha(pixel) < 128;
            out.append(char(clear ? 0 : qBlue(pixel)));
            out.append(char(clear ? 0 : qGreen(pixel)));
            out.append(char(clear ? 0 : qRed(pixel)));
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        quint32 bits = 0;
        for (int x = 0; x < side; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                bits |= 0x80000000u >> x;
        }
        const quint32 be = qToBigEndian(bits);
        out.append(reinterpret_cast<const char *>(&be), 4);
    }
    return out;
}

// The directory entry shared by .ico files and icon groups, up to its last field.
void putEntryStart(QByteArray &out, qsizetype imageBytes)
{
    out.append(char(side)).append(char(side)).append(char(0)).append(char(0));
    put16(out, 1);
    put16(out, 24);
    put32(out, quint32(imageBytes));
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <icon.xpm> <hand.xpm> <out-dir>\n", argv[0]);
        return 2;
    }
    const QImage image
        = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    const QImage hand(QString::fromLocal8Bit(argv[2]));
    for (const QImage &picture : {image, hand}) {
        if (picture.size() != QSize(side, side)) {
            std::fprintf(stderr, "the pictures must be %dx%d\n", side, side);
            return 1;
        }
    }
    const QDir out(QString::fromLocal8Bit(argv[3]));
    const QByteArray dib = iconImage(image);

    QByteArray group;
    put16(group, 0);
    put16(group, 1); // icons
    put16(group, 1); // one image
    putEntryStart(group, dib.size());
    put16(group, imageNumber);

    QByteArray ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, 1);
    putEntryStart(ico, dib.size());
    put32(ico, 6 + 16);
    ico.append(dib);

    const bool ok = write(out.filePath(QStringLiteral("icon-image.bin")), dib)
        && write(out.filePath(QStringLiteral("icon-group.bin")), group)
        && write(out.filePath(QStringLiteral("zorvantile.ico")), ico)
        && image.save(out.filePath(QStringLiteral("zorvantile.png")))
        && hand.save(out.filePath(QStringLiteral("hand.png")));
    if (!ok) {
        std::fprintf(stderr, "cannot write into %s\n", argv[3]);
        return 1;
    }
    return 0;
}
