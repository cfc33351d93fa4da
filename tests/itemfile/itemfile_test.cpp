// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/diskcalls.h"
#include "gamefolder/fileerror.h"
#include "itemfile/itemedit.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"
#include "support/describedcase.h"
#include "support/smallfilesystem.h"
#include "support/tempfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using ItemFiles = InTempFolder;

// Collects items until read() gives nullopt. An empty line gives an optional that holds an empty
// string, which counts as true, so it does not end the loop.
QStringList readAll(const GameFolder &folder, const QString &fileName)
{
    ItemReader reader(folder, fileName);
    QStringList items;
    while (auto item = reader.read())
        items << *item;
    return items;
}

struct ReadCase : cases::Described
{
    // The file exactly as it lies on disk, so that a case fixes its encoding and line ends.
    QByteArray bytes;
    QStringList items;
};

class ItemFileReading : public InTempFolder, public ::testing::WithParamInterface<ReadCase>
{
};

// The bytes are written raw and read through the game folder, so only the reader decides how they
// are decoded and split.
TEST_P(ItemFileReading, GivesTheItemsThenEndOfFile)
{
    writeBytes(QStringLiteral("items.txt"), GetParam().bytes);
    EXPECT_EQ(readAll(folder(), QStringLiteral("items.txt")), GetParam().items) << GetParam().what;
}

// The encoding is chosen for the whole file. In the malformed case C5 AF alone would be "ů", but
// the C5 before the line end has no second byte, so all three are read as Windows-1250. Some
// literals are cut in two, as in "\xe8" "ek", because a hexadecimal escape would swallow the "e"
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemFileReading,
    ::testing::Values(
        ReadCase{"an empty line is an empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        ReadCase{"a comma splits a line", "C:\\obr\\1,5.jpg\r\n", {"C:\\obr\\1", "5.jpg"}},
        ReadCase{"quotes keep a comma", "\"C:\\obr\\1,5.jpg\"\r\n", {"C:\\obr\\1,5.jpg"}},
        ReadCase{"leading spaces are dropped", "   kostka.jpg\r\n", {"kostka.jpg"}},
        ReadCase{"trailing spaces stay", "a  \r\nb\r\n", {"a  ", "b"}},
        ReadCase{"lone LF and CR end lines too", "a\nb\rc\r\n", {"a", "b", "c"}},
        ReadCase{"text after a closing quote is skipped", "\"x\" tail,y\r\n", {"x", "y"}},
        ReadCase{"an unclosed quote runs to the end", "\"x,y", {"x,y"}},
        ReadCase{"the last line needs no line end", "a\r\nlast", {"a", "last"}},
        ReadCase{"a line of spaces is an empty item", "   \r\nb\r\n", {"", "b"}},
        ReadCase{"an empty file has no item", "", {}},
        ReadCase{"Windows-1250 text", "Punt\xedky.schm\r\n\x9e\xe1\xe8" "ek\r\n",
                 {QStringLiteral("Puntíky.schm"), QStringLiteral("žáček")}},
        ReadCase{"Windows-1250 bytes that are no UTF-8", "\xc8" "ern\xfd k\xf9\xf2.jpg\r\n",
                 {QStringLiteral("Černý kůň.jpg")}},
        ReadCase{"the five bytes Windows-1250 leaves undefined", "\x81\x83\x88\x90\x98\r\n",
                 {QStringLiteral("\u0081\u0083\u0088\u0090\u0098")}},
        ReadCase{"UTF-8 with a byte-order mark", "\xef\xbb\xbfk\xc5\xaf\xc5\x88 1.jpg\r\nb\r\n",
                 {QStringLiteral("kůň 1.jpg"), "b"}},
        ReadCase{"UTF-8 without a byte-order mark", "Punt\xc3\xadky.schm\r\n\xc5\xbe\xc3\xa1\xc4\x8d" "ek\r\n",
                 {QStringLiteral("Puntíky.schm"), QStringLiteral("žáček")}},
        ReadCase{"a byte-order mark before plain letters", "\xef\xbb\xbf  a.jpg,b.jpg\r\n", {"a.jpg", "b.jpg"}},
        ReadCase{"UTF-8 with one malformed sequence", "k\xc5\xaf\xc5\r\n",
                 {QStringLiteral("k\u0139\u017b\u0139")}}),
    cases::ByDescription());

struct WriteCase : cases::Described
{
    // Written in this order, one line each; a null QString gives an empty line.
    QStringList items;
    QByteArray bytes;
};

class ItemFileWriting : public InTempFolder, public ::testing::WithParamInterface<WriteCase>
{
};

// The bytes fix the encoding chosen, and the second check proves that the reader recognises that
// choice and gets the same items from it.
TEST_P(ItemFileWriting, WritesBytesThatReadBackAsTheItems)
{
    ItemWriter writer(folder(), QStringLiteral("out.txt"));
    for (const QString &item : GetParam().items)
        writer.writeReadable(item);
    writer.commit();
    EXPECT_EQ(readBytes(QStringLiteral("out.txt")), GetParam().bytes) << GetParam().what;
    EXPECT_EQ(readAll(folder(), QStringLiteral("out.txt")), GetParam().items) << GetParam().what;
}

// Windows-1250 is used when every item fits it and the bytes can't be taken for UTF-8; otherwise
// the whole file is UTF-8 with a byte-order mark. "kůň.jpg" would fit, but the Cyrillic name after
// it turns both lines into UTF-8, so the encoding depends on items still to come.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemFileWriting,
    ::testing::Values(
        WriteCase{"Czech names in Windows-1250",
                  {QStringLiteral("Puntíky.schm"), QStringLiteral("žáček"), QString()},
                  "Punt\xedky.schm\r\n\x9e\xe1\xe8" "ek\r\n\r\n"},
        WriteCase{"the five undefined bytes as they were read",
                  {QStringLiteral("\u0081\u0083\u0088\u0090\u0098")},
                  "\x81\x83\x88\x90\x98\r\n"},
        WriteCase{"a Cyrillic name in UTF-8", {QStringLiteral("kůň.jpg"), QStringLiteral("Жук.jpg")},
                  "\xef\xbb\xbfk\xc5\xaf\xc5\x88.jpg\r\n\xd0\x96\xd1\x83\xd0\xba.jpg\r\n"},
        WriteCase{"a Greek name in UTF-8", {QStringLiteral("Ωμέγα.png")},
                  "\xef\xbb\xbf\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1.png\r\n"},
        WriteCase{"an emoji in UTF-8", {QStringLiteral("kočka 🐈.jpg")},
                  "\xef\xbb\xbfko\xc4\x8dka \xf0\x9f\x90\x88.jpg\r\n"},
        // In Windows-1250 "íšť" is ED 9A 9D, which is also UTF-8.
        WriteCase{"Windows-1250 bytes that would read as UTF-8", {QStringLiteral("píšťala.jpg")},
                  "\xef\xbb\xbfp\xc3\xad\xc5\xa1\xc5\xa5" "ala.jpg\r\n"}),
    cases::ByDescription());

struct RoundTrip : cases::Described
{
    QByteArray bytes;
};

class ItemFileRoundTrip : public InTempFolder, public ::testing::WithParamInterface<RoundTrip>
{
};

// What the game reads it may write back: the items must read back the same.
TEST_P(ItemFileRoundTrip, ItemsReadThenWrittenReadBackAsTheyWere)
{
    writeBytes(QStringLiteral("in.txt"), GetParam().bytes);
    // The first reading sets the standard. The two files may differ in bytes, in line ends for
    // instance, as long as the items are equal.
    const QStringList items = readAll(folder(), QStringLiteral("in.txt"));
    ItemWriter writer(folder(), QStringLiteral("out.txt"));
    for (const QString &item : items)
        writer.writeReadable(item);
    writer.commit();
    EXPECT_EQ(readAll(folder(), QStringLiteral("out.txt")), items) << GetParam().what;
}

// Each row has a byte-order mark somewhere past the start of the file. If such a mark came to
// stand first in the written file, or were dropped on the way, the second reading would give other
// items.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemFileRoundTrip,
    ::testing::Values(RoundTrip{"a byte-order mark after a carriage return, then a quote", "\r\xEF\xBB\xBF\""},
                      RoundTrip{"two byte-order marks after a carriage return", "\r\xEF\xBB\xBF\xEF\xBB\xBF"},
                      RoundTrip{"a byte-order mark inside a name", "\xEF\xBB\xBF" "a\xEF\xBB\xBF" "b\r\n"},
                      RoundTrip{"a byte-order mark opening the second line", "a\r\n\xEF\xBB\xBF" "b\r\n"},
                      RoundTrip{"a byte-order mark alone on a line", "\xEF\xBB\xBF\r\n\xEF\xBB\xBF\r\n"},
                      RoundTrip{"a quote after a byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF\"a,b\"\r\n"}),
    cases::ByDescription());

// The end is a lasting state: a caller may ask again after nullopt and gets nullopt, not an error
// or an old item.
TEST_F(ItemFiles, ReadingPastTheEndKeepsFailing)
{
    writeBytes(QStringLiteral("a.txt"), "a\r\n");
    ItemReader reader(folder(), QStringLiteral("a.txt"));
    EXPECT_EQ(reader.read(), QStringLiteral("a"));
    EXPECT_EQ(reader.read(), std::nullopt);
    EXPECT_EQ(reader.read(), std::nullopt);
}

// The file is made with a slash and opened with a backslash, as the game's own files spell their
// paths; on this platform a backslash is otherwise an ordinary character of a name.
TEST_F(ItemFiles, FindsNamesWrittenWithBackslashes)
{
    QDir(path()).mkpath(QStringLiteral("schemata"));
    writeBytes(QStringLiteral("schemata/rimske.schm"), "I.jpg\r\n");
    ItemReader reader(folder(), QStringLiteral("schemata\\rimske.schm"));
    EXPECT_EQ(reader.read(), QStringLiteral("I.jpg"));
}

// An empty item still takes a line of its own, so the number and order of the items survive.
TEST_F(ItemFiles, WritesEachItemAsOneLineWithCrLf)
{
    ItemWriter writer(folder(), QStringLiteral("out.txt"));
    writer.write(u"a");
    writer.write(u"");
    writer.write(u"b");
    writer.commit();
    EXPECT_EQ(readBytes(QStringLiteral("out.txt")), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(readAll(folder(), QStringLiteral("out.txt")), QStringList({"a", "", "b"}));
}

TEST_F(ItemFiles, EveryByteSurvivesAReadAndAWrite)
{
    // All bytes that can stand inside an unquoted item, the five that
    // Windows-1250 leaves undefined among them.
    QByteArray line;
    // Begins above the space, since leading spaces are dropped and line ends would split the item.
    // The counter is an int because one of eight bits could not pass 0xFF and would never end the
    // loop.
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        if (byte != ',' && byte != '"')
            line.append(char(byte));
    }
    writeBytes(QStringLiteral("in.txt"), line + "\r\n");

    ItemReader reader(folder(), QStringLiteral("in.txt"));
    const auto item = reader.read();
    ASSERT_TRUE(item);
    // One character for each of the 221 bytes: the line is not valid UTF-8, as 0x80 follows 0x7F,
    // so it is read as Windows-1250.
    EXPECT_EQ(item->size(), line.size());
    ItemWriter writer(folder(), QStringLiteral("out.txt"));
    writer.write(*item);
    writer.commit();
    EXPECT_EQ(readBytes(QStringLiteral("out.txt")), line + "\r\n");
}

// A comma, a leading space or a leading quote brings quotes round the item; plain, accented and
// empty names are written bare.
TEST_F(ItemFiles, ReadableWritingQuotesOnlyWhatWouldNotReadBack)
{
    const QStringList names = {QStringLiteral("kostka1.jpg"), QStringLiteral("C:\\obr\\1,5.jpg"),
                               QStringLiteral("  mezery.jpg"), QStringLiteral("\"uvozovka.jpg"),
                               QStringLiteral("Puntíky 2.jpg"), QString()};
    ItemWriter writer(folder(), QStringLiteral("out.txt"));
    for (const QString &name : names)
        writer.writeReadable(name);
    writer.commit();

    EXPECT_EQ(readBytes(QStringLiteral("out.txt")),
              QByteArray("kostka1.jpg\r\n\"C:\\obr\\1,5.jpg\"\r\n\"  mezery.jpg\"\r\n"
                         "\"\"uvozovka.jpg\"\r\nPunt\xedky 2.jpg\r\n\r\n"));
    // A name that starts with a quote cannot read back at all, but quoted it
    // ends at its line and the names after it stay whole.
    EXPECT_EQ(readAll(folder(), QStringLiteral("out.txt")).mid(0, 3), names.mid(0, 3));
    // Leaves out item 3, the name that begins with a quote. Its line starts with two quotes, which
    // read as an empty quoted item, and the rest of the line is skipped as text after the closing
    // quote.
    EXPECT_EQ(readAll(folder(), QStringLiteral("out.txt")).mid(4), names.mid(4));
}

// A number loses its spelling, so "007" comes back as 7. An empty line is an empty text, neither
// zero nor the end of the file.
TEST_F(ItemFiles, ReadsDecimalNumbersAsValuesAndTheRestAsText)
{
    writeBytes(QStringLiteral("v.txt"), "352\r\n007\r\n-2.5\r\n406a\r\n\r\n");
    ItemReader reader(folder(), QStringLiteral("v.txt"));
    EXPECT_EQ(reader.readValue(), ItemValue(352.0));
    EXPECT_EQ(reader.readValue(), ItemValue(7.0));
    EXPECT_EQ(reader.readValue(), ItemValue(-2.5));
    EXPECT_EQ(reader.readValue(), ItemValue(QStringLiteral("406a")));
    EXPECT_EQ(reader.readValue(), ItemValue(QString()));
    EXPECT_EQ(reader.readValue(), std::nullopt);
}

struct ValueCase : cases::Described
{
    QByteArray line;
    ItemValue value;
};

class ItemValues : public InTempFolder, public ::testing::WithParamInterface<ValueCase>
{
};

// One item that isn't a number throughout stays text as a whole; no leading part of it is taken as
// a value.
TEST_P(ItemValues, AreNumbersOnlyWhenTheWholeItemIsDecimal)
{
    writeBytes(QStringLiteral("v.txt"), GetParam().line + "\r\n");
    ItemReader reader(folder(), QStringLiteral("v.txt"));
    EXPECT_EQ(reader.readValue(), GetParam().value) << GetParam().what;
}

// A digit is needed on at least one side of the point, so "5." and ".5" are numbers and "." is
// not. An exponent needs digits before and after the "e", which makes both "1e" and "e5" text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemValues,
    ::testing::Values(ValueCase{"a plus sign", "+7", 7.0}, ValueCase{"a point at the end", "5.", 5.0},
                      ValueCase{"a point at the start", ".5", 0.5}, ValueCase{"an exponent", "-1.5E+3", -1500.0},
                      ValueCase{"an exponent without digits", "1e", QStringLiteral("1e")},
                      ValueCase{"a point alone", ".", QStringLiteral(".")},
                      ValueCase{"a sign alone", "-", QStringLiteral("-")},
                      ValueCase{"two points", "1.2.3", QStringLiteral("1.2.3")},
                      ValueCase{"an exponent alone", "e5", QStringLiteral("e5")},
                      ValueCase{"a hexadecimal number", "0x1A", QStringLiteral("0x1A")},
                      ValueCase{"a space inside", "3 5", QStringLiteral("3 5")}),
    cases::ByDescription());

// How long it takes, bench/longnumber.cpp measures.
TEST_F(ItemFiles, AVeryLongNumberReadsAsItsValue)
{
    // 400000 zeros before the 1 add nothing to the value, so neither the length nor the count of
    // digits may turn it into text or an overflow.
    writeBytes(QStringLiteral("v.txt"), QByteArray(400000, '0') + "1\r\n");
    ItemReader reader(folder(), QStringLiteral("v.txt"));
    EXPECT_EQ(reader.readValue(), ItemValue(1.0));
}

TEST_F(ItemFiles, OpeningFailuresSayWhatWentWrong)
{
    QDir(path()).mkdir(QStringLiteral("folder"));
    // Only constructs the reader: a missing file and a folder must both be refused there, before
    // any read().
    const auto kindOfReading = [this](const QString &name) {
        try {
            ItemReader reader(folder(), name);
        } catch (const FileError &error) {
            return error.kind();
        }
        ADD_FAILURE() << "no error opening " << name.toStdString();
        // Reached only when nothing was thrown. No check below expects Incomplete, so the
        // comparison fails as well.
        return FileError::Kind::Incomplete;
    };
    EXPECT_EQ(kindOfReading(QStringLiteral("missing.txt")), FileError::Kind::NotFound);
    EXPECT_EQ(kindOfReading(QStringLiteral("folder")), FileError::Kind::ReadFailed);

    try {
        ItemWriter writer(folder(), QStringLiteral("no-such-folder/out.txt"));
        FAIL() << "a file in a missing folder was opened";
    } catch (const FileError &error) {
        EXPECT_EQ(error.kind(), FileError::Kind::WriteFailed);
        // The message must name the file as the caller gave it, folder included.
        EXPECT_TRUE(error.userMessage().contains(QStringLiteral("no-such-folder/out.txt")));
    }
}

TEST_F(ItemFiles, AFailedRewriteLeavesTheOldFileWhole)
{
    writeBytes(QStringLiteral("keep.txt"), "old\r\n");
    {
        // The inner block destroys the writer before the file is checked. Until commit() the new
        // text must not touch the old file.
        ItemWriter abandoned(folder(), QStringLiteral("keep.txt"));
        abandoned.write(u"new");
        // Never committed, as when the writing code throws half way.
    }
    EXPECT_EQ(readBytes(QStringLiteral("keep.txt")), QByteArray("old\r\n"));

    // A folder where the file should be cannot be replaced; it stays as it was.
    QDir(path()).mkpath(QStringLiteral("taken.txt/inside"));
    // The folder has something in it, so it can't be replaced by a file. The block covers the
    // whole save, as it doesn't matter which step throws.
    EXPECT_THROW(
        {
            ItemWriter writer(folder(), QStringLiteral("taken.txt"));
            writer.write(u"new");
            writer.commit();
        },
        FileError);
    EXPECT_TRUE(QDir(path(QStringLiteral("taken.txt/inside"))).exists());
}

// Saves the items, telling whether the save went through.
bool saved(const GameFolder &folder, const QString &fileName, const QStringList &items = {QStringLiteral("new")})
{
    try {
        ItemWriter writer(folder, fileName);
        for (const QString &item : items)
            writer.write(item);
        // The result is not looked at: a save that commit() reports as Saved::UntilPowerCut counts
        // as gone through.
        writer.commit();
        return true;
    } catch (const FileError &error) {
        // Any other kind of error fails the test even where the caller expects the save to be
        // refused.
        EXPECT_EQ(error.kind(), FileError::Kind::WriteFailed);
        return false;
    }
}

QStringList folderListing(const GameFolder &folder)
{
    // System brings in broken links, devices and FIFOs, and Hidden the dot files, so a temporary
    // file left behind shows up under whatever name.
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The disk calls of a save, made to fail as a failing disk makes them.
class FailingDisk : public InTempFolder
{
public:
    void TearDown() override
    {
        // The table of disk calls is shared by the whole program. Without this the next tests
        // would save to a failing disk; it is put back before the base class tidies up.
        diskCalls() = m_real;
        InTempFolder::TearDown();
    }

    // Static because the replaced calls are plain functions without an object. Nothing resets it,
    // so each case that uses writeUntilFull sets it first.
    static inline qsizetype bytesBeforeFull = 0;
    static ssize_t writeUntilFull(int fd, const void *data, std::size_t size)
    {
        if (bytesBeforeFull <= 0) {
            errno = ENOSPC;
            return -1;
        }
        // Writes what still fits and returns the short count, as a disk does when it fills up.
        // With 10 bytes left, a write of 38 gives 10, and the next call fails with ENOSPC.
        const ssize_t written = ::write(fd, data, std::min(size, std::size_t(bytesBeforeFull)));
        bytesBeforeFull -= written;
        return written;
    }
    static int failingSync(int)
    {
        errno = EIO;
        return -1;
    }

protected:
    // Taken when the fixture is made, before a test body can replace any call.
    DiskCalls m_real = diskCalls();
};

struct DiskFault : cases::Described
{
    // Run inside the test once the old file exists. Setting the fault while the cases are being
    // registered would break every test in the program.
    std::function<void()> fail;
};

class FailingSave : public FailingDisk, public ::testing::WithParamInterface<DiskFault>
{
};

// Checks two things after each fault: the old bytes are unchanged, and no half-written helper file
// stays in the folder.
TEST_P(FailingSave, LeavesTheOldFileByteForByteAndNothingBeside)
{
    const QByteArray old = "Puntiky1.jpg\r\nPuntiky2.jpg\r\nPuntiky3.jpg\r\n";
    writeBytes(QStringLiteral("Obr.ini"), old);
    GetParam().fail();
    // With line ends the two names make 38 bytes, so a limit of 10 cuts the save inside the first
    // name.
    EXPECT_FALSE(saved(folder(), QStringLiteral("Obr.ini"), {QStringLiteral("kostka-nova-1.jpg"), QStringLiteral("kostka-nova-2.jpg")}))
        << GetParam().what;
    EXPECT_EQ(readBytes(QStringLiteral("Obr.ini")), old) << GetParam().what;
    EXPECT_EQ(folderListing(folder()), QStringList{QStringLiteral("Obr.ini")}) << GetParam().what;
}

// The data sync belongs to the steps before the replace, so its failure still leaves the old file
// in place. A failed folder sync is another matter, tested below.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingSave,
    ::testing::Values(
        DiskFault{"no space for the first byte", [] {
                      FailingSave::bytesBeforeFull = 0;
                      diskCalls().write = FailingSave::writeUntilFull;
                  }},
        DiskFault{"space runs out half way", [] {
                      FailingSave::bytesBeforeFull = 10;
                      diskCalls().write = FailingSave::writeUntilFull;
                  }},
        DiskFault{"the data sync fails", [] { diskCalls().syncData = FailingSave::failingSync; }}),
    cases::ByDescription());

// The folder is synced after the new file has taken the old one's name. Nothing can be undone by
// then, so commit() doesn't throw but returns UntilPowerCut.
TEST_F(FailingDisk, AFailedFolderSyncAfterTheReplaceIsADoneSaveThatSaysSo)
{
    writeBytes(QStringLiteral("Obr.ini"), "old\r\n");
    diskCalls().syncFolder = failingSync;
    ItemWriter writer(folder(), QStringLiteral("Obr.ini"));
    writer.write(u"new");
    EXPECT_EQ(writer.commit(), Saved::UntilPowerCut);
    EXPECT_EQ(readBytes(QStringLiteral("Obr.ini")), QByteArray("new\r\n"));
    EXPECT_EQ(folderListing(folder()), QStringList{QStringLiteral("Obr.ini")});

    // With the real call back the same kind of save returns ForGood, so the difference came from
    // the folder sync alone.
    diskCalls().syncFolder = m_real.syncFolder;
    ItemWriter again(folder(), QStringLiteral("Obr.ini"));
    again.write(u"newer");
    EXPECT_EQ(again.commit(), Saved::ForGood);
}

// A real file system that is full: a small one mounted for the test.
class FullDisk : public InTempFolder
{
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        m_disk.emplace(path(QStringLiteral("full")), "64k");
        // Mounting may be refused here, for lack of rights for instance; the test is then skipped
        // with the reason given.
        if (!m_disk->mounted())
            GTEST_SKIP() << m_disk->refusal().toStdString();
    }
    void TearDown() override
    {
        // The small file system has to go before the temporary folder that it is mounted in is
        // removed.
        m_disk.reset();
        InTempFolder::TearDown();
    }

private:
    std::optional<SmallFileSystem> m_disk;
};

TEST_F(FullDisk, LeavesTheOldFileByteForByte)
{
    // The new items make 6 times 12, or 72 bytes, fewer than these 78. The save must fail all the
    // same and must not use the old file's own space.
    const QByteArray old(78, 'o');
    writeBytes(QStringLiteral("full/Obr.ini"), old);
    // Filled only after the old file is written, which would otherwise find no room.
    SmallFileSystem::fill(path(QStringLiteral("full/filler")));
    ASSERT_FALSE(saved(folder(), QStringLiteral("full/Obr.ini"), QStringList(6, QStringLiteral("kostka.jpg"))));
    EXPECT_EQ(readBytes(QStringLiteral("full/Obr.ini")), old);
    // Sorting by name is case-sensitive, so "Obr.ini" comes before "filler". A third name would be
    // a leftover of the failed save.
    EXPECT_EQ(QDir(path(QStringLiteral("full"))).entryList(QDir::Files, QDir::Name), QStringList({"Obr.ini", "filler"}));
}

// Names a save must not write through, each made in the game folder "game"
// (given as its path) beside a file "outside.txt" that lies outside it.
struct NotARegularFile : cases::Described
{
    // Returns false where the name can't be made, and the test is then skipped instead of failing.
    std::function<bool(const QString &game)> make;
};

class SaveOfAName : public InTempFolder, public ::testing::WithParamInterface<NotARegularFile>
{
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        // Written while the temporary folder itself is still the game folder, so the file ends up
        // beside "game" and not in it.
        writeBytes(QStringLiteral("outside.txt"), "outside\n");
        ASSERT_TRUE(QDir(path()).mkdir(QStringLiteral("game")));
        // From here on path() and folder() mean "game", which is why the test reads
        // "../outside.txt".
        playIn(QStringLiteral("game"));
    }
};

TEST_P(SaveOfAName, WritesNothingAnywhere)
{
    if (!GetParam().make(path()))
        GTEST_SKIP() << "cannot make " << GetParam().what << " here";
    // Taken after make(), so the helpers it made, such as "hop" or "sub", belong to the expected
    // listing.
    const QStringList before = folderListing(folder());
    const QFileInfo name(path(QStringLiteral("pomocny.dat")));
    // Follows a link, so for the links this is the time of what they lead to; a write through them
    // would change it.
    const QDateTime changed = name.lastModified();

    EXPECT_FALSE(saved(folder(), QStringLiteral("pomocny.dat"))) << GetParam().what;
    EXPECT_EQ(readBytes(QStringLiteral("../outside.txt")), QByteArray("outside\n")) << GetParam().what;
    EXPECT_EQ(folderListing(folder()), before) << GetParam().what;
    // A new object, because QFileInfo keeps what it has read and would go on giving the state
    // before the save.
    QFileInfo after(path(QStringLiteral("pomocny.dat")));
    // isFile() follows links, so the link has to be ruled out separately. What must not happen is
    // that a new regular file takes the name.
    EXPECT_FALSE(after.isFile() && !after.isSymLink()) << GetParam().what;
    EXPECT_EQ(after.lastModified(), changed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveOfAName,
    ::testing::Values(
        NotARegularFile{"a link leading out of the folder",
                        [](const QString &game) { return QFile::link(game + "/../outside.txt", game + "/pomocny.dat"); }},
        NotARegularFile{"a link to a link leading out",
                        [](const QString &game) {
                            // The first target, "hop", lies inside the folder; only following the
                            // links to their end shows that they lead out.
                            return QFile::link(game + "/../outside.txt", game + "/hop")
                                && QFile::link(game + "/hop", game + "/pomocny.dat");
                        }},
        NotARegularFile{"a link to a missing file",
                        [](const QString &game) { return QFile::link(game + "/missing", game + "/pomocny.dat"); }},
        NotARegularFile{"a link to a device",
                        [](const QString &game) { return QFile::link(QStringLiteral("/dev/null"), game + "/pomocny.dat"); }},
        NotARegularFile{"a device",
                        [](const QString &game) {
                            // Making a device takes rights an ordinary user lacks; the call then
                            // fails and the case is skipped.
                            return ::mknod(QFile::encodeName(game + "/pomocny.dat").constData(), S_IFCHR | 0666,
                                           makedev(1, 3))
                                == 0;
                        }},
        NotARegularFile{"a FIFO",
                        [](const QString &game) {
                            // A plain open for writing waits until someone opens the FIFO for
                            // reading, so a save that opened it without a look at its type would
                            // hang.
                            return ::mkfifo(QFile::encodeName(game + "/pomocny.dat").constData(), 0666) == 0;
                        }},
        NotARegularFile{"a folder", [](const QString &game) { return QDir(game).mkdir(QStringLiteral("pomocny.dat")); }},
        NotARegularFile{"a link to a folder inside", [](const QString &game) {
                            return QDir(game).mkdir(QStringLiteral("sub"))
                                && QFile::link(game + "/sub", game + "/pomocny.dat");
                        }}),
    cases::ByDescription());

// The counterpart of the refused links: the target is a regular file within the folder. The link
// must stay a link and the new bytes land in its target.
TEST_F(ItemFiles, ALinkToARegularFileInsideTheFolderIsFollowed)
{
    QDir(path()).mkdir(QStringLiteral("saves"));
    writeBytes(QStringLiteral("saves/score.txt"), "old\r\n");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("saves/score.txt")), path(QStringLiteral("pomocny.dat"))));

    EXPECT_TRUE(saved(folder(), QStringLiteral("pomocny.dat")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("pomocny.dat"))).isSymLink());
    EXPECT_EQ(readBytes(QStringLiteral("saves/score.txt")), QByteArray("new\r\n"));
}

// Tells a file rewritten in place, which keeps its inode, from one replaced by a new file. It
// follows links, and a failed stat leaves 0.
ino_t inodeOf(const QString &fileName)
{
    struct stat status {};
    ::stat(QFile::encodeName(fileName).constData(), &status);
    return status.st_ino;
}

// Gives the game folder these permissions for the test's length; root,
// whom permissions do not stop, acts as nobody meanwhile.
class FolderPermissions
{
public:
    FolderPermissions(const GameFolder &folder, mode_t mode)
        : m_folder(folder)
    {
        ::fchmod(m_folder.fd(), mode);
        // Only the effective user changes, so the destructor can take root back. This comes after
        // the mode is set, because nobody may not change a folder it doesn't own.
        if (::geteuid() == 0)
            m_wasRoot = ::seteuid(65534) == 0;
    }
    ~FolderPermissions()
    {
        if (m_wasRoot) {
            // Root is taken back before the mode is restored, for the same ownership reason. If
            // this failed, the tests that follow would run as nobody.
            EXPECT_EQ(::seteuid(0), 0);
        }
        ::fchmod(m_folder.fd(), 0700);
    }
    // AT_EACCESS asks for the effective user, the one the constructor changed. Without it the real
    // user would be checked, which may still be root.
    bool mayWrite(const char *name) const { return ::faccessat(m_folder.fd(), name, W_OK, AT_EACCESS) == 0; }

private:
    GameFolder m_folder;
    // Set only when the change of user worked, so that the destructor undoes no more than was
    // done.
    bool m_wasRoot = false;
};

TEST_F(ItemFiles, AWritableFileInAReadOnlyFolderIsRewrittenInPlace)
{
    // Longer than the new text, 39 bytes against 9, so a rewrite that forgot to cut the file would
    // leave the old tail behind.
    writeBytes(QStringLiteral("sound.ini"), "an old choice longer than the new one\r\n");
    ::fchmodat(folder().fd(), "sound.ini", 0666, 0);
    const ino_t file = inodeOf(path(QStringLiteral("sound.ini")));
    {
        // Mode 0555 lets no new file be made beside the old one, which rules out replacing it. The
        // block ends the restriction before the results are checked.
        const FolderPermissions readOnly(folder(), 0555);
        if (readOnly.mayWrite("."))
            GTEST_SKIP() << "the folder stays writable here";
        EXPECT_TRUE(saved(folder(), QStringLiteral("sound.ini"), {QString(), QStringLiteral("3.mid")}));
    }
    EXPECT_EQ(readBytes(QStringLiteral("sound.ini")), QByteArray("\r\n3.mid\r\n"));
    // The same inode as before: the file was written over, not exchanged.
    EXPECT_EQ(inodeOf(path(QStringLiteral("sound.ini"))), file);
    EXPECT_EQ(folderListing(folder()), QStringList{QStringLiteral("sound.ini")});
}

TEST_F(ItemFiles, AFileTheUserMayNotWriteStaysAsItIsInAWritableFolder)
{
    writeBytes(QStringLiteral("Obr.ini"), "kept.jpg\r\n");
    ::fchmodat(folder().fd(), "Obr.ini", 0444, 0);
    {
        // In a folder open to all, a new file could be put in the old one's place despite its mode
        // 0444. The save must respect the file's own permissions and refuse.
        const FolderPermissions writable(folder(), 0777);
        if (writable.mayWrite("Obr.ini"))
            GTEST_SKIP() << "the file stays writable here";
        EXPECT_FALSE(saved(folder(), QStringLiteral("Obr.ini")));
    }
    EXPECT_EQ(readBytes(QStringLiteral("Obr.ini")), QByteArray("kept.jpg\r\n"));
    EXPECT_EQ(folderListing(folder()), QStringList{QStringLiteral("Obr.ini")});
}

// Both names share one inode until the save. Writing in place would change the bytes under both,
// while a replace moves only "sound.ini" to a new file.
TEST_F(ItemFiles, AWritableFolderGetsTheFileReplacedInOneStep)
{
    writeBytes(QStringLiteral("sound.ini"), "old\r\n");
    // A second name for the old file: replaced, not rewritten, it keeps the old bytes.
    ASSERT_EQ(::linkat(folder().fd(), "sound.ini", folder().fd(), "old-sound.ini", 0), 0);
    EXPECT_TRUE(saved(folder(), QStringLiteral("sound.ini")));
    EXPECT_EQ(readBytes(QStringLiteral("sound.ini")), QByteArray("new\r\n"));
    EXPECT_EQ(readBytes(QStringLiteral("old-sound.ini")), QByteArray("old\r\n"));
}

struct EditCase : cases::Described
{
    QByteArray before;
    // Counts items from 0, not lines: in a,"b,c" ,d item 1 is the quoted one.
    int index;
    const char16_t *item;
    QByteArray after; // empty: refused
};

// Needs no folder: withItemReplaced takes the bytes of a file and returns the new ones, and
// "x.schm" is never created.
class ItemEditing : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(ItemEditing, ChangesOnlyTheItemsBytesOrRefuses)
{
    const QString item = QString::fromUtf16(GetParam().item);
    // No row expects an empty file as its result, so empty bytes can stand for a refusal.
    if (GetParam().after.isEmpty()) {
        EXPECT_THROW(withItemReplaced(GetParam().before, GetParam().index, item, QStringLiteral("x.schm")), FileError)
            << GetParam().what;
        return;
    }
    EXPECT_EQ(withItemReplaced(GetParam().before, GetParam().index, item, QStringLiteral("x.schm")), GetParam().after)
        << GetParam().what;
}

// The file's encoding decides how the name is written: "š" is 9A in Windows-1250 and C5 A1 in
// UTF-8. A pure ASCII file reads alike in both and may become UTF-8 with a mark, but one that
// holds 8E and FD would need its other items rewritten, so it refuses. The quotes and the space
// behind a quoted item go with it, while lone LF line ends stay. An index past the last item is
// refused, not appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemEditing,
    ::testing::Values(
        EditCase{"a Windows-1250 file takes the name in its code page", "a\r\n\x8Elut\xFD\r\nc\r\n", 0, u"\u0161",
                 "\x9A\r\n\x8Elut\xFD\r\nc\r\n"},
        EditCase{"a UTF-8 file takes it in UTF-8", "\xEF\xBB\xBF" "a\r\nb\r\n", 1, u"\u0161", "\xEF\xBB\xBF" "a\r\n\xC5\xA1\r\n"},
        EditCase{"an ASCII file takes UTF-8 for a name Windows-1250 lacks", "a\r\nb\r\n", 1, u"\u732B.png",
                 "\xEF\xBB\xBF" "a\r\n\xE7\x8C\xAB.png\r\n"},
        EditCase{"a Windows-1250 file cannot take such a name", "\x8Elut\xFD\r\nb\r\n", 1, u"\u732B.png", ""},
        EditCase{"a quoted item in a line of several", "a,\"b,c\" ,d\r\n", 1, u"e", "a,e,d\r\n"},
        EditCase{"a name with a comma is quoted", "a\nb\n", 0, u"1,5.jpg", "\"1,5.jpg\"\nb\n"},
        EditCase{"a file of fewer items", "a\r\n", 1, u"b", ""}),
    cases::ByDescription());

} // namespace
