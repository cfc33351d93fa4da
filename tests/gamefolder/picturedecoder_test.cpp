// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturedecoder.h"
#include "gamefolder/regularfile.h"
#include "support/blankpng.h"
#include "support/describedcase.h"
#include "support/gzipped.h"
#include "support/phonephoto.h"
#include "support/tempfolder.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <sys/stat.h>

namespace {

using PictureDecoding = InTempFolder;

// A 2×2 red GIF, a format Qt reads but does not write.
const QByteArray redGif = QByteArray::fromHex("47494638396102000200f00000ff000000000021f9040000"
                                              "0000002c00000000020002000002028451003b");

TEST_F(PictureDecoding, ReadsPicturesByContentWhateverTheirName)
{
    for (const char *format : {"jpg", "bmp", "png", "ico", "gif"}) {
        const QString written = QStringLiteral("picture.") + QLatin1String(format);
        if (written.endsWith(QLatin1String("gif")))
            writeBytes(written, redGif);
        else
            writePicture(written, Qt::red, {2, 2});
        // A scheme may name a picture with any extension, or another format's.
        for (const QString &name : {QStringLiteral("obrazek.dat"), QStringLiteral("obrazek.tif")}) {
            ASSERT_TRUE(QFile::rename(path(written), path(name))) << format;
            const QImage picture = decodePicture(folder(), name);
            EXPECT_EQ(picture.size(), QSize(2, 2)) << format << " as " << name.toStdString();
            EXPECT_GT(qRed(picture.pixel(1, 1)), 200) << format << " as " << name.toStdString();
            EXPECT_LT(qGreen(picture.pixel(1, 1)), 50) << format << " as " << name.toStdString();
            ASSERT_TRUE(QFile::rename(path(name), path(written)));
        }
    }
}

TEST_F(PictureDecoding, AnEmptyNameIsAnEmptyPicture)
{
    EXPECT_TRUE(decodePicture(folder(), QString()).isNull());
}

TEST_F(PictureDecoding, WhatIsNoPictureIsAnError)
{
    writeBytes(QStringLiteral("text.jpg"), "not a picture\r\n");
    writeBytes(QStringLiteral("empty.jpg"), {});
    QDir(path()).mkdir(QStringLiteral("folder.jpg"));
    for (const char *name : {"missing.jpg", "text.jpg", "empty.jpg", "folder.jpg"})
        EXPECT_THROW(decodePicture(folder(), QLatin1String(name)), PictureError) << name;
}

TEST_F(PictureDecoding, FindsNamesWrittenWithBackslashes)
{
    QDir(path()).mkpath(QStringLiteral("obrazky/velke"));
    writePicture(QStringLiteral("obrazky/velke/1.png"), Qt::red, {3, 2});
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("obrazky\\velke\\1.png")).size(), QSize(3, 2));
}

TEST_F(PictureDecoding, AChangedFileIsDecodedAnewNotTakenFromTheCache)
{
    writePicture(QStringLiteral("face.png"), Qt::red);
    EXPECT_EQ(QColor(decodePicture(folder(), QStringLiteral("face.png")).pixel(5, 5)), QColor(Qt::red));
    writePicture(QStringLiteral("face.png"), Qt::blue);
    EXPECT_EQ(QColor(decodePicture(folder(), QStringLiteral("face.png")).pixel(5, 5)), QColor(Qt::blue));
}

TEST_F(PictureDecoding, OnlyRegularFilesOfASaneSizeAreRead)
{
    // A picture followed by enough bytes to pass the limit: readable but refused.
    writePicture(QStringLiteral("huge.png"), Qt::red, {2, 2});
    ASSERT_TRUE(QFile::resize(path(QStringLiteral("huge.png")), gameFileSizeLimit + 1));
    // Nobody ever writes into it; opening it must not wait for someone who would.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.jpg"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path(QStringLiteral("fifo.jpg")), path(QStringLiteral("link-to-fifo.jpg"))));
    for (const char *name : {"huge.png", "fifo.jpg", "link-to-fifo.jpg", "/dev/zero"})
        EXPECT_THROW(decodePicture(folder(), QLatin1String(name)), PictureError) << name;

    ASSERT_TRUE(QFile::resize(path(QStringLiteral("huge.png")), gameFileSizeLimit));
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("huge.png")).size(), QSize(2, 2));
}

// Dates a file years back, as a picture that came with the game is.
void settle(const QString &fileName, const QDateTime &time = QDateTime(QDate(2001, 1, 1), QTime(12, 0)))
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST_F(PictureDecoding, KeepsASettledPictureUntilItsFileChanges)
{
    writePicture(QStringLiteral("face.png"), Qt::red);
    settle(path(QStringLiteral("face.png")));
    const QImage first = decodePicture(folder(), QStringLiteral("face.png"));
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("face.png")).cacheKey(), first.cacheKey());

    const QImage scaled = decodePicture(folder(), QStringLiteral("face.png"), {10, 8});
    EXPECT_EQ(scaled.size(), QSize(10, 8));
    EXPECT_EQ(QColor(scaled.pixel(5, 4)), QColor(Qt::red));
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("face.png"), {10, 8}).cacheKey(), scaled.cacheKey());

    // Same size, same time: another file under the name all the same.
    writePicture(QStringLiteral("other.png"), Qt::blue);
    settle(path(QStringLiteral("other.png")));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("face.png"))));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("other.png")), path(QStringLiteral("face.png"))));
    EXPECT_EQ(QColor(decodePicture(folder(), QStringLiteral("face.png")).pixel(5, 5)), QColor(Qt::blue));
    EXPECT_EQ(QColor(decodePicture(folder(), QStringLiteral("face.png"), {10, 8}).pixel(5, 4)), QColor(Qt::blue));
}

TEST_F(PictureDecoding, KeepsAPictureDatedAheadOfTheClock)
{
    // As a game folder on a stick written under another time zone may be.
    writePicture(QStringLiteral("face.png"), Qt::red);
    settle(path(QStringLiteral("face.png")), QDateTime::currentDateTime().addSecs(3 * 3600));
    const QImage first = decodePicture(folder(), QStringLiteral("face.png"), {10, 8});
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("face.png"), {10, 8}).cacheKey(), first.cacheKey());

    writePicture(QStringLiteral("face.png"), Qt::blue);
    EXPECT_EQ(QColor(decodePicture(folder(), QStringLiteral("face.png"), {10, 8}).pixel(5, 4)), QColor(Qt::blue));
}

TEST_F(PictureDecoding, APictureThatWouldTakeGigabytesIsRefusedBeforeDecoding)
{
    // A 69-byte PNG that declares 30000×30000 pixels: 3.4 GB once decoded.
    writeBytes(QStringLiteral("bomb.png"),
               QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200007530000075300802000000e9456fed0000000c49"
                                   "444154789c6360a00c000000400001b7347cef0000000049454e44ae426082"));
    EXPECT_THROW(decodePicture(folder(), QStringLiteral("bomb.png")), PictureError);
    EXPECT_THROW(decodePicture(folder(), QStringLiteral("bomb.png"), {105, 109}), PictureError);
}

// An upright picture twice as wide as high, a colour to each quarter, so
// that how it stands shows.
const std::array<QColor, 4> quarterColours = {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue),
                                              QColor(Qt::white)};

QImage uprightPicture()
{
    QImage picture(64, 32, QImage::Format_RGB32);
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x)
                picture.setPixelColor((quarter % 2) * 32 + x, (quarter / 2) * 16 + y, quarterColours[quarter]);
        }
    }
    return picture;
}

// The quarters of a picture, left to right and top to bottom, by the
// nearest of their colours.
std::array<QColor, 4> quartersOf(const QImage &picture)
{
    std::array<QColor, 4> seen;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QColor colour = picture.pixelColor(picture.width() * (1 + 2 * (quarter % 2)) / 4,
                                                 picture.height() * (1 + 2 * (quarter / 2)) / 4);
        seen[quarter] = *std::min_element(quarterColours.begin(), quarterColours.end(), [&](QColor a, QColor b) {
            const auto distance = [&](QColor c) {
                return qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue());
            };
            return distance(a) < distance(b);
        });
    }
    return seen;
}

QImage rotatedClockwise(const QImage &picture, int degrees)
{
    return picture.transformed(QTransform().rotate(degrees));
}

// An orientation and how a camera stores the upright picture under it.
struct Orientation : cases::Described
{
    int tag;
    QImage (*stored)(const QImage &upright);
};

class PictureOrientation : public InTempFolder, public ::testing::WithParamInterface<Orientation>
{
};

TEST_P(PictureOrientation, IsAppliedAtNaturalSizeAndScaled)
{
    writeBytes(QStringLiteral("fotka.jpg"), jpegWithOrientation(GetParam().stored(uprightPicture()), GetParam().tag));
    const std::array<QColor, 4> upright = quartersOf(uprightPicture());

    const QImage natural = decodePicture(folder(), QStringLiteral("fotka.jpg"));
    EXPECT_EQ(natural.size(), QSize(64, 32)) << GetParam().what;
    EXPECT_EQ(quartersOf(natural), upright) << GetParam().what;

    const QImage scaled = decodePicture(folder(), QStringLiteral("fotka.jpg"), {30, 40});
    EXPECT_EQ(scaled.size(), QSize(30, 40)) << GetParam().what;
    EXPECT_EQ(quartersOf(scaled), upright) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureOrientation,
    ::testing::Values(
        Orientation{"1 as stored", 1, [](const QImage &upright) { return upright; }},
        Orientation{"2 mirrored", 2, [](const QImage &upright) { return upright.mirrored(true, false); }},
        Orientation{"3 upside down", 3, [](const QImage &upright) { return upright.mirrored(true, true); }},
        Orientation{"4 flipped", 4, [](const QImage &upright) { return upright.mirrored(false, true); }},
        Orientation{"5 transposed", 5,
                    [](const QImage &upright) { return rotatedClockwise(upright, 90).mirrored(true, false); }},
        Orientation{"6 lying on its left side", 6, [](const QImage &upright) { return rotatedClockwise(upright, 270); }},
        Orientation{"7 transversed", 7,
                    [](const QImage &upright) { return rotatedClockwise(upright, 90).mirrored(false, true); }},
        Orientation{"8 lying on its right side", 8, [](const QImage &upright) { return rotatedClockwise(upright, 90); }}),
    cases::ByDescription());

// A drawing a quarter of whose width is red, the rest blue.
QByteArray drawing(QSize declared)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 4 1'>"
                          "<rect width='4' height='1' fill='#0000ff'/><rect width='1' height='1' fill='#ff0000'/>"
                          "</svg>")
        .arg(declared.width())
        .arg(declared.height())
        .toUtf8();
}

QByteArray encoded(const char *format)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(picture)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

TEST_F(PictureDecoding, ReadsTheFormatsOfTodaysCamerasBrowsersAndScanners)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QSize size;
    };
    const Case cases[] = {
        {"obrazek.webp", encoded("webp"), {16, 16}}, {"sken.tiff", encoded("tiff"), {16, 16}},
        {"kresba.svg", drawing({8, 2}), {8, 2}},     {"ikona.icns", encoded("icns"), {16, 16}},
    };
    for (const Case &c : cases) {
        writeBytes(QLatin1String(c.name), c.bytes);
        // Whatever its name says.
        writeBytes(QStringLiteral("beze-jmena.dat"), c.bytes);
        for (const QString &name : {QString::fromLatin1(c.name), QStringLiteral("beze-jmena.dat")}) {
            const QImage picture = decodePicture(folder(), name);
            EXPECT_EQ(picture.size(), c.size) << name.toStdString() << " for " << c.name;
            EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(Qt::red)) << name.toStdString() << " for " << c.name;
        }
    }
}

TEST_F(PictureDecoding, ADrawingIsDrawnAtTheSizeItIsShownInDevicePixels)
{
    writeBytes(QStringLiteral("kresba.svg"), drawing({80, 20}));
    const QImage natural = decodePicture(folder(), QStringLiteral("kresba.svg"));
    EXPECT_EQ(natural.size(), QSize(80, 20));
    EXPECT_EQ(natural.devicePixelRatio(), 1.0);

    // On a screen of twice the density: sharp, and laid out at the size it declares.
    const QImage sharp = decodePicture(folder(), QStringLiteral("kresba.svg"), {}, 2);
    EXPECT_EQ(sharp.size(), QSize(160, 40));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(80, 20));
    // The edge between red and blue lies between two device pixels.
    EXPECT_EQ(QColor(sharp.pixel(39, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(sharp.pixel(40, 20)), QColor(Qt::blue));

    const QImage stretched = decodePicture(folder(), QStringLiteral("kresba.svg"), {210, 218});
    EXPECT_EQ(stretched.size(), QSize(210, 218));
    EXPECT_EQ(stretched.devicePixelRatio(), 1.0);

    // A raster picture at its natural size stays as it is on any screen.
    writePicture(QStringLiteral("face.png"), Qt::red, {8, 6});
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("face.png"), {}, 2).size(), QSize(8, 6));
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("face.png"), {}, 2).devicePixelRatio(), 1.0);
}

TEST_F(PictureDecoding, ADrawingThatDeclaresAnEnormousSizeIsRefused)
{
    // 200 bytes that would take 40 GB drawn at the size they declare.
    writeBytes(QStringLiteral("obr.svg"), drawing({100000, 100000}));
    EXPECT_THROW(decodePicture(folder(), QStringLiteral("obr.svg")), PictureError);
    EXPECT_THROW(decodePicture(folder(), QStringLiteral("obr.svg"), {105, 109}), PictureError);
    // The same drawing at a size that fits is drawn.
    writeBytes(QStringLiteral("obr.svg"), drawing({4000, 1000}));
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("obr.svg"), {105, 109}).size(), QSize(105, 109));
}

TEST_F(PictureDecoding, FindsNamesAsWindowsFoundThem)
{
    QDir(path()).mkpath(QStringLiteral("Obrazky"));
    writePicture(QStringLiteral("Obrazky/Kostka1.JPG"), Qt::red, {3, 2});
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("obrazky\\kostka1.jpg")).size(), QSize(3, 2));
    EXPECT_EQ(decodePicture(folder(), QStringLiteral("C:\\PIKOL\\OBRAZKY\\KOSTKA1.JPG")).size(), QSize(3, 2));
}

// A file of the game folder a drawing must never show.
const QString secretPicture = QStringLiteral("venku/tajne.png");

QByteArray drawingShowing(const QByteArray &target)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='8' "
           "height='8'><image width='8' height='8' xlink:href='"
        + target + "'/></svg>";
}

// A drawing file that names another file, and where it lies.
struct NamingDrawing : cases::Described
{
    const char *fileName;
    QByteArray content;
};

class DrawingsNamingFiles : public InTempFolder, public ::testing::WithParamInterface<NamingDrawing>
{
};

TEST_P(DrawingsNamingFiles, AreRefusedWithoutOpeningWhatTheyName)
{
    QDir(path()).mkpath(QStringLiteral("venku"));
    QDir(path()).mkpath(QStringLiteral("hra"));
    writePicture(secretPicture, Qt::green, {8, 8});
    // Opening it would wait for ever for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.png"))).constData(), 0600), 0);
    writeBytes(QLatin1String(GetParam().fileName), GetParam().content);
    EXPECT_THROW(decodePicture(folder(), QLatin1String(GetParam().fileName)), PictureError) << GetParam().what;
    EXPECT_THROW(decodePicture(folder(), QLatin1String(GetParam().fileName), {105, 109}), PictureError) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingsNamingFiles,
    ::testing::Values(NamingDrawing{"naming itself", "obr.svg", drawingShowing("obr.svg")},
                      NamingDrawing{"naming a FIFO", "obr.svg", drawingShowing("fifo.png")},
                      NamingDrawing{"naming a picture beside it", "obr.svg", drawingShowing(secretPicture.toUtf8())},
                      NamingDrawing{"naming a picture outside its folder", "hra/obr.svg",
                                    drawingShowing("../" + secretPicture.toUtf8())},
                      NamingDrawing{"gzipped, naming a picture", "obr.svgz",
                                    gzipped(drawingShowing(secretPicture.toUtf8()))},
                      NamingDrawing{"gzipped under another name, naming a picture", "obr.dat",
                                    gzipped(drawingShowing(secretPicture.toUtf8()))}),
    cases::ByDescription());

TEST_F(PictureDecoding, DrawsGzippedDrawingsAndPicturesHeldInADrawing)
{
    writeBytes(QStringLiteral("kresba.svgz"), gzipped(drawing({8, 2})));
    const QImage unpacked = decodePicture(folder(), QStringLiteral("kresba.svgz"));
    EXPECT_EQ(unpacked.size(), QSize(8, 2));
    EXPECT_EQ(QColor(unpacked.pixel(0, 0)), QColor(Qt::red));

    writeBytes(QStringLiteral("obal.svg"), drawingShowing("data:image/gif;base64," + redGif.toBase64()));
    EXPECT_EQ(QColor(decodePicture(folder(), QStringLiteral("obal.svg")).pixel(4, 4)), QColor(Qt::red));
}

// A JPEG made to declare a size: the header of a small one with another
// size written in. The decoder reads what data there is and fills the rest,
// as it does for a photo cut short, so it would decode any size it is let.
QByteArray jpegDeclaring(QSize size)
{
    QByteArray jpeg = encoded("jpg");
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    EXPECT_GE(frame, 0);
    // Marker, length and precision come before the height and the width.
    qToBigEndian(quint16(size.height()), jpeg.data() + frame + 5);
    qToBigEndian(quint16(size.width()), jpeg.data() + frame + 7);
    return jpeg;
}

// A TIFF made to declare a size: a small one's width and length rewritten.
QByteArray tiffDeclaring(QSize size)
{
    QByteArray tiff = encoded("tiff");
    EXPECT_TRUE(tiff.startsWith("II"));
    const quint32 directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
    const quint16 entries = qFromLittleEndian<quint16>(tiff.constData() + directory);
    for (quint16 entry = 0; entry < entries; ++entry) {
        char *at = tiff.data() + directory + 2 + entry * 12;
        const quint16 tag = qFromLittleEndian<quint16>(at);
        const quint16 type = qFromLittleEndian<quint16>(at + 2);
        const int value = tag == 256 ? size.width() : tag == 257 ? size.height() : -1;
        if (value < 0)
            continue;
        if (type == 3)
            qToLittleEndian(quint16(value), at + 8);
        else
            qToLittleEndian(quint32(value), at + 8);
    }
    return tiff;
}

QByteArray littleEndian24(int value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(quint32(value), bytes.data());
    return bytes.left(3);
}

QByteArray riffChunk(const char *type, const QByteArray &data)
{
    QByteArray size(4, '\0');
    qToLittleEndian(quint32(data.size()), size.data());
    return QByteArray(type, 4) + size + data + (data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// The image chunk of a small WebP picture, as a frame of a larger file.
QByteArray webpFrame()
{
    return encoded("webp").mid(12);
}

// A WebP file of the extended format: its canvas size, whether it is
// animated, and the chunks after the header.
QByteArray extendedWebp(QSize canvas, bool animated, const QByteArray &chunks)
{
    const QByteArray header = QByteArray(1, animated ? '\x02' : '\0') + QByteArray(3, '\0')
        + littleEndian24(canvas.width() - 1) + littleEndian24(canvas.height() - 1);
    return "RIFF" + QByteArray(4, '\0') + "WEBP" + riffChunk("VP8X", header) + chunks;
}

QByteArray withRiffSize(QByteArray riff)
{
    qToLittleEndian(quint32(riff.size() - 8), riff.data() + 4);
    return riff;
}

// A WebP picture made to declare a size: a small one on a large canvas.
QByteArray webpDeclaring(QSize size)
{
    return withRiffSize(extendedWebp(size, false, webpFrame()));
}

// A picture that declares a size, and whether it is refused unread.
struct DeclaredSize : cases::Described
{
    QByteArray (*picture)(QSize size);
    QSize size;
    bool refused;
};

class DeclaredPictureSize : public InTempFolder, public ::testing::WithParamInterface<DeclaredSize>
{
};

// Decoded scaled, as a reel decodes: the decoder would read it scaled down
// and hold only the small picture, so only the declared size stops it.
TEST_P(DeclaredPictureSize, BeyondTheLimitIsRefusedBeforeDecoding)
{
    writeBytes(QStringLiteral("obr.dat"), GetParam().picture(GetParam().size));
    if (GetParam().refused) {
        EXPECT_THROW(decodePicture(folder(), QStringLiteral("obr.dat"), {105, 109}), PictureError) << GetParam().what;
    } else {
        EXPECT_EQ(decodePicture(folder(), QStringLiteral("obr.dat"), {105, 109}).size(), QSize(105, 109)) << GetParam().what;
    }
}

QByteArray grey8Png(QSize size)
{
    return blankPng(size, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredPictureSize,
    ::testing::Values(DeclaredSize{"a PNG of 60000 by 60000 in 3.5 MB", grey8Png, {60000, 60000}, true},
                      DeclaredSize{"a TIFF of 60000 by 60000", tiffDeclaring, {60000, 60000}, true},
                      DeclaredSize{"a WebP of 60000 by 60000", webpDeclaring, {60000, 60000}, true},
                      DeclaredSize{"a JPEG a row past the limit", jpegDeclaring, {16384, 16385}, true},
                      DeclaredSize{"a JPEG of exactly the limit", jpegDeclaring, {16384, 16384}, false},
                      DeclaredSize{"a JPEG of a 200-megapixel phone photo", jpegDeclaring, {16320, 12240}, false},
                      DeclaredSize{"a small PNG", grey8Png, {200, 100}, false}),
    cases::ByDescription());

TEST_F(PictureDecoding, AnAnimationOfTenThousandFramesShowsItsFirst)
{
    QByteArray frames;
    // At the top left, 16×16, for 100 ms, then the picture.
    const QByteArray frame = QByteArray(6, '\0') + littleEndian24(15) + littleEndian24(15)
        + littleEndian24(100) + QByteArray(1, '\0') + webpFrame();
    const QByteArray animationChunk = riffChunk("ANMF", frame);
    frames.reserve(animationChunk.size() * 10000);
    for (int count = 0; count < 10000; ++count)
        frames += animationChunk;
    // A white background, played for ever.
    const QByteArray animation = riffChunk("ANIM", QByteArray::fromHex("ffffffff0000"));
    writeBytes(QStringLiteral("film.webp"), withRiffSize(extendedWebp({16, 16}, true, animation + frames)));

    const QImage picture = decodePicture(folder(), QStringLiteral("film.webp"));
    EXPECT_EQ(picture.size(), QSize(16, 16));
    EXPECT_EQ(QColor(picture.pixel(8, 8)), QColor(Qt::red));
}

// A photo's EXIF damaged one way, at an offset into its TIFF header.
struct DamagedExif : cases::Described
{
    int offset;
    QByteArray bytes;
};

class PhotoWithDamagedExif : public InTempFolder, public ::testing::WithParamInterface<DamagedExif>
{
};

// The picture is shown, upright or as stored, whatever its EXIF says.
TEST_P(PhotoWithDamagedExif, IsStillShown)
{
    QByteArray photo = jpegWithOrientation(rotatedClockwise(uprightPicture(), 270), 6);
    // The start of the image, the segment's marker and length, and "Exif" with two zeros come first.
    const qsizetype tiff = 2 + 4 + 6;
    photo.replace(tiff + GetParam().offset, GetParam().bytes.size(), GetParam().bytes);
    writeBytes(QStringLiteral("fotka.jpg"), photo);
    const QImage picture = decodePicture(folder(), QStringLiteral("fotka.jpg"));
    EXPECT_EQ(qint64(picture.width()) * picture.height(), 64 * 32) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoWithDamagedExif,
    ::testing::Values(DamagedExif{"a directory far past the end", 4, QByteArray::fromHex("fffffff0")},
                      DamagedExif{"a directory of 65535 entries", 8, QByteArray::fromHex("ffff")},
                      DamagedExif{"an orientation of a billion values", 14, QByteArray::fromHex("40000000")},
                      DamagedExif{"a byte order that is none", 0, QByteArray("XX")}),
    cases::ByDescription());

} // namespace

