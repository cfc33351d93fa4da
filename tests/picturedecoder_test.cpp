// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturedecoder.h"
#include "platform/regularfile.h"
#include "support/tempfolder.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

using PictureDecoding = InTempFolder;

// A 2×2 red GIF, a format Qt reads but does not write.
const QByteArray redGif = QByteArray::fromHex("47494638396102000200f00000ff000000000021f9040000"
                                              "0000002c00000000020002000002028451003b");

// Checks that decodePicture finds a file by the name a scheme gives, decodes it by content, keeps
// decoded pictures for reuse and refuses what it should not read. The tests write real files into
// a temporary folder and use relative names, so they rely on that folder being the current one.
// Failures are expected as PictureError, except that an empty name gives a null image. Reuse is
// observed through QImage::cacheKey, and staleness by swapping a red file for a blue one under the
// same name.
TEST_F(PictureDecoding, ReadsPicturesByContentWhateverTheirName)
{
    for (const char *format : {"jpg", "bmp", "png", "ico", "gif"}) {
        const QString written = QStringLiteral("picture.") + QLatin1String(format);
        if (written.endsWith(QLatin1String("gif")))
            writeBytes(written, redGif);
        else
            writePicture(written, Qt::red, {2, 2});
        // A scheme may name a picture with any extension.
        ASSERT_TRUE(QFile::rename(written, QStringLiteral("obrazek.dat"))) << format;
        const QImage picture = decodePicture(QStringLiteral("obrazek.dat"));
        EXPECT_EQ(picture.size(), QSize(2, 2)) << format;
        // Bounds instead of an exact colour, since JPEG is lossy and may shift pure red a little.
        EXPECT_GT(qRed(picture.pixel(1, 1)), 200) << format;
        EXPECT_LT(qGreen(picture.pixel(1, 1)), 50) << format;
        // QFile::rename does not overwrite, so without this the next format's rename would fail.
        QFile::remove(QStringLiteral("obrazek.dat"));
    }
}

TEST_F(PictureDecoding, AnEmptyNameIsAnEmptyPicture)
{
    // A null image and no exception, unlike a name whose file is missing.
    EXPECT_TRUE(decodePicture(QString()).isNull());
}

TEST_F(PictureDecoding, WhatIsNoPictureIsAnError)
{
    // Four ways to fail, all reported with the same exception: no file, wrong content, no content
    // and a folder.
    writeBytes(QStringLiteral("text.jpg"), "not a picture\r\n");
    writeBytes(QStringLiteral("empty.jpg"), {});
    QDir().mkdir(QStringLiteral("folder.jpg"));
    for (const char *name : {"missing.jpg", "text.jpg", "empty.jpg", "folder.jpg"})
        EXPECT_THROW(decodePicture(QLatin1String(name)), PictureError) << name;
}

TEST_F(PictureDecoding, FindsNamesWrittenWithBackslashes)
{
    QDir().mkpath(QStringLiteral("obrazky/velke"));
    writePicture(QStringLiteral("obrazky/velke/1.png"), Qt::red, {3, 2});
    EXPECT_EQ(decodePicture(QStringLiteral("obrazky\\velke\\1.png")).size(), QSize(3, 2));
}

TEST_F(PictureDecoding, AChangedFileIsDecodedAnewNotTakenFromTheCache)
{
    writePicture(QStringLiteral("face.png"), Qt::red);
    EXPECT_EQ(QColor(decodePicture(QStringLiteral("face.png")).pixel(5, 5)), QColor(Qt::red));
    // Written right after the first decode, so the two modification times may be too close to tell
    // apart; the new colour must show all the same.
    writePicture(QStringLiteral("face.png"), Qt::blue);
    EXPECT_EQ(QColor(decodePicture(QStringLiteral("face.png")).pixel(5, 5)), QColor(Qt::blue));
}

TEST_F(PictureDecoding, OnlyRegularFilesOfASaneSizeAreRead)
{
    // A picture followed by enough bytes to pass the limit: readable but refused.
    writePicture(QStringLiteral("huge.png"), Qt::red, {2, 2});
    // Growing the file appends zeros and leaves the PNG at its start intact, so only the size can
    // be the reason for the refusal.
    ASSERT_TRUE(QFile::resize(QStringLiteral("huge.png"), gameFileSizeLimit + 1));
    // Nobody ever writes into it; opening it must not wait for someone who would.
    ASSERT_EQ(::mkfifo("fifo.jpg", 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("fifo.jpg"), QStringLiteral("link-to-fifo.jpg")));
    for (const char *name : {"huge.png", "fifo.jpg", "link-to-fifo.jpg", "/dev/zero"})
        EXPECT_THROW(decodePicture(QLatin1String(name)), PictureError) << name;

    // Cut back to exactly the limit the same file decodes, which shows that the limit is inclusive
    // and that the trailing zeros do no harm.
    ASSERT_TRUE(QFile::resize(QStringLiteral("huge.png"), gameFileSizeLimit));
    EXPECT_EQ(decodePicture(QStringLiteral("huge.png")).size(), QSize(2, 2));
}

// Dates a file years back, as a picture that came with the game is.
void settle(const QString &fileName, const QDateTime &time = QDateTime(QDate(2001, 1, 1), QTime(12, 0)))
{
    // ReadWrite keeps the content, where WriteOnly alone would truncate it; the file has to be
    // open for its time to be set.
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST_F(PictureDecoding, KeepsASettledPictureUntilItsFileChanges)
{
    writePicture(QStringLiteral("face.png"), Qt::red);
    settle(QStringLiteral("face.png"));
    const QImage first = decodePicture(QStringLiteral("face.png"));
    // Equal cache keys mean that both images share the same data, so the second call did not
    // decode again.
    EXPECT_EQ(decodePicture(QStringLiteral("face.png")).cacheKey(), first.cacheKey());

    // A requested size gives a picture of exactly that size, and the scaled result is kept for
    // reuse as well.
    const QImage scaled = decodePicture(QStringLiteral("face.png"), {10, 8});
    EXPECT_EQ(scaled.size(), QSize(10, 8));
    EXPECT_EQ(QColor(scaled.pixel(5, 4)), QColor(Qt::red));
    EXPECT_EQ(decodePicture(QStringLiteral("face.png"), {10, 8}).cacheKey(), scaled.cacheKey());

    // Same size, same time: another file under the name all the same.
    writePicture(QStringLiteral("other.png"), Qt::blue);
    settle(QStringLiteral("other.png"));
    // The old file has to go first because the rename does not overwrite. Both files existed side
    // by side until here, so they differ in identity even where size and time agree.
    ASSERT_TRUE(QFile::remove(QStringLiteral("face.png")));
    ASSERT_TRUE(QFile::rename(QStringLiteral("other.png"), QStringLiteral("face.png")));
    EXPECT_EQ(QColor(decodePicture(QStringLiteral("face.png")).pixel(5, 5)), QColor(Qt::blue));
    // The scaled picture must be dropped together with the full one, or this would still be red.
    EXPECT_EQ(QColor(decodePicture(QStringLiteral("face.png"), {10, 8}).pixel(5, 4)), QColor(Qt::blue));
}

TEST_F(PictureDecoding, KeepsAPictureDatedAheadOfTheClock)
{
    // As a game folder on a stick written under another time zone may be.
    writePicture(QStringLiteral("face.png"), Qt::red);
    // Three hours ahead, 10800 seconds, so the file looks newer than the present moment and must
    // still be kept.
    settle(QStringLiteral("face.png"), QDateTime::currentDateTime().addSecs(3 * 3600));
    const QImage first = decodePicture(QStringLiteral("face.png"), {10, 8});
    EXPECT_EQ(decodePicture(QStringLiteral("face.png"), {10, 8}).cacheKey(), first.cacheKey());

    // Rewriting sets the time back to the present, about three hours before the one seen at the
    // first decode. A check for a newer time only would miss this change.
    writePicture(QStringLiteral("face.png"), Qt::blue);
    EXPECT_EQ(QColor(decodePicture(QStringLiteral("face.png"), {10, 8}).pixel(5, 4)), QColor(Qt::blue));
}

TEST_F(PictureDecoding, APictureThatWouldTakeGigabytesIsRefusedBeforeDecoding)
{
    // A 69-byte PNG that declares 30000×30000 pixels: 3.4 GB once decoded.
    writeBytes(QStringLiteral("bomb.png"),
               QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200007530000075300802000000e9456fed0000000c49"
                                   "444154789c6360a00c000000400001b7347cef0000000049454e44ae426082"));
    EXPECT_THROW(decodePicture(QStringLiteral("bomb.png")), PictureError);
    // Asking for a small result does not help: the refusal goes by the declared size, which at
    // four bytes a pixel comes to 3.6 billion bytes.
    EXPECT_THROW(decodePicture(QStringLiteral("bomb.png"), {105, 109}), PictureError);
}

TEST_F(PictureDecoding, FindsNamesAsWindowsFoundThem)
{
    QDir().mkpath(QStringLiteral("Obrazky"));
    writePicture(QStringLiteral("Obrazky/Kostka1.JPG"), Qt::red, {3, 2});
    // Folder and file name both differ in case from those on disk, so each part of the path has to
    // be matched without regard to case.
    EXPECT_EQ(decodePicture(QStringLiteral("obrazky\\kostka1.jpg")).size(), QSize(3, 2));
    // There is no PIKOL folder here, so the picture can only be found by the end of the path,
    // OBRAZKY\KOSTKA1.JPG.
    EXPECT_EQ(decodePicture(QStringLiteral("C:\\PIKOL\\OBRAZKY\\KOSTKA1.JPG")).size(), QSize(3, 2));
}

} // namespace
