// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/core/trackfile.h"
#include "gamefolder/regularfile.h"
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <sys/stat.h>

namespace {

// Checks which files readTrackFile accepts and what it returns for them. Each FileCase carries a
// function that creates something at the path it is given; the test runs it on a fixed name in the
// temporary folder, then compares the result of reading that name with the expected bytes or with
// no value. The helpers below do the creating and hold ASSERT checks, which is why they return
// void.
struct FileCase : cases::Described
{
    std::function<void(const QString &)> make;
    // No value stands for a refusal. An empty file is not refused: it reads as an empty array,
    // which is a different result.
    std::optional<QByteArray> read;
};

class ReadingTracks : public InTempFolder, public ::testing::WithParamInterface<FileCase>
{
};

// Each case either reads at once or is refused at once; a read that waited
// on a FIFO or ran on through /dev/zero would hang the test until its timeout.
TEST_P(ReadingTracks, ReadsOnlyRegularFilesUpToTheLimit)
{
    const QString name = QStringLiteral("track");
    GetParam().make(path(name));
    EXPECT_EQ(readTrackFile(folder(), name), GetParam().read) << GetParam().what;
}

void write(const QString &name, const QByteArray &bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are on disk before the
    // test reads them.
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void sized(const QString &name, qint64 size)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Growing by resize fills the file with zeros without a buffer of that size, which is why the
    // case at the limit expects an array of '\0'.
    ASSERT_TRUE(file.resize(size));
}

void linkTo(const char *target, const QString &name)
{
    // Makes a symbolic link, so the reader is judged by what the link leads to and not by the link
    // itself.
    ASSERT_TRUE(QFile::link(QLatin1String(target), name));
}

// The limit is inclusive: gameFileSizeLimit bytes are read in full, and one byte more gives no
// value rather than a shortened read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTracks,
    ::testing::Values(
        FileCase{"a regular file", [](const QString &name) { write(name, "OggS..."); }, QByteArray("OggS...")},
        FileCase{"an empty file", [](const QString &name) { write(name, ""); }, QByteArray()},
        FileCase{"a file of exactly the limit", [](const QString &name) { sized(name, gameFileSizeLimit); },
                 QByteArray(qsizetype(gameFileSizeLimit), '\0')},
        FileCase{"a file over the limit", [](const QString &name) { sized(name, gameFileSizeLimit + 1); }, std::nullopt},
        FileCase{"a missing file", [](const QString &) {}, std::nullopt},
        FileCase{"a folder", [](const QString &name) { ASSERT_TRUE(QDir(name).mkpath(QStringLiteral("."))); }, std::nullopt},
        FileCase{"a FIFO nobody writes to",
                 [](const QString &name) { ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0); },
                 std::nullopt},
        FileCase{"dev zero", [](const QString &name) { linkTo("/dev/zero", name); }, std::nullopt},
        FileCase{"dev urandom", [](const QString &name) { linkTo("/dev/urandom", name); }, std::nullopt},
        // Regular to fstat with a size of 0, yet it reads as text.
        FileCase{"a file of proc", [](const QString &name) { linkTo("/proc/self/status", name); }, std::nullopt}),
    cases::ByDescription());

} // namespace
