/*
 * Runs the item reader and writer on small files and compares both the items read and the exact
 * bytes written. Most cases put raw bytes in a file and read items until the reader returns an
 * empty optional, which is how the end of the file differs from an empty item. The writing cases
 * go the other way, from items through commit to bytes, and some read the result back to show that
 * both sides agree. The last cases cover files that cannot be opened and writes that never reach
 * the target.
 */
#include "itemfile/itemfileerror.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QStringList>

namespace {

using ItemFiles = InTempFolder;

// Stops at the first empty optional. A blank line yields an optional that holds an empty string,
// which still counts as true, so "a", blank, "b" gives three items rather than one.
QStringList readAll(const QString &fileName)
{
    ItemReader reader(fileName);
    QStringList items;
    while (auto item = reader.read())
        items << *item;
    return items;
}

struct ReadCase : cases::Described
{
    // Raw bytes rather than text, because the cases depend on exact line ends and on single
    // Windows-1250 bytes such as 0xed for í.
    QByteArray bytes;
    QStringList items;
};

class ItemFileReading : public InTempFolder, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(ItemFileReading, GivesTheItemsThenEndOfFile)
{
    writeBytes(QStringLiteral("items.txt"), GetParam().bytes);
    EXPECT_EQ(readAll(QStringLiteral("items.txt")), GetParam().items) << GetParam().what;
}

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
                 {QStringLiteral("Puntíky.schm"), QStringLiteral("žáček")}}),
    cases::ByDescription());

TEST_F(ItemFiles, ReadingPastTheEndKeepsFailing)
{
    // One item only, so the second read meets the end and the third shows that asking again
    // neither throws nor starts over.
    writeBytes(QStringLiteral("a.txt"), "a\r\n");
    ItemReader reader(QStringLiteral("a.txt"));
    EXPECT_EQ(reader.read(), QStringLiteral("a"));
    EXPECT_EQ(reader.read(), std::nullopt);
    EXPECT_EQ(reader.read(), std::nullopt);
}

TEST_F(ItemFiles, FindsNamesWrittenWithBackslashes)
{
    // The folder has to exist before the file is written into it. The file is created with a
    // forward slash and opened with a backslash, so the reader must treat both as separators.
    QDir().mkpath(QStringLiteral("schemata"));
    writeBytes(QStringLiteral("schemata/rimske.schm"), "I.jpg\r\n");
    ItemReader reader(QStringLiteral("schemata\\rimske.schm"));
    EXPECT_EQ(reader.read(), QStringLiteral("I.jpg"));
}

TEST_F(ItemFiles, WritesEachItemAsOneLineWithCrLf)
{
    ItemWriter writer(QStringLiteral("out.txt"));
    writer.write(u"a");
    writer.write(u"");
    writer.write(u"b");
    writer.commit();
    // The bytes are checked before the items, because a reader that also accepts a lone LF could
    // not tell a wrong line end from CR LF.
    EXPECT_EQ(readBytes(QStringLiteral("out.txt")), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(readAll(QStringLiteral("out.txt")), QStringList({"a", "", "b"}));
}

TEST_F(ItemFiles, EveryByteSurvivesAReadAndAWrite)
{
    // All bytes that can stand inside an unquoted item, the five that
    // Windows-1250 leaves undefined among them.
    QByteArray line;
    // Starts above the space, as leading spaces are dropped on reading and CR and LF below it
    // would end the line. That leaves 223 values, and 221 once the comma and the quote are taken
    // out.
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        if (byte != ',' && byte != '"')
            line.append(char(byte));
    }
    writeBytes(QStringLiteral("in.txt"), line + "\r\n");

    ItemReader reader(QStringLiteral("in.txt"));
    const auto item = reader.read();
    // Must stop the test here on failure, as the lines below dereference the optional.
    ASSERT_TRUE(item);
    // One character for each byte, 221 in all: a decoder that dropped or merged a byte would show
    // up here before anything is written.
    EXPECT_EQ(item->size(), line.size());
    ItemWriter writer(QStringLiteral("out.txt"));
    writer.write(*item);
    writer.commit();
    EXPECT_EQ(readBytes(QStringLiteral("out.txt")), line + "\r\n");
}

TEST_F(ItemFiles, ReadableWritingQuotesOnlyWhatWouldNotReadBack)
{
    // The names cover, in order, nothing special, a comma, leading spaces, a leading quote, a
    // space inside and an empty name. Only the middle three of the first four kinds come out
    // quoted; the empty name becomes a bare line end.
    const QStringList names = {QStringLiteral("kostka1.jpg"), QStringLiteral("C:\\obr\\1,5.jpg"),
                               QStringLiteral("  mezery.jpg"), QStringLiteral("\"uvozovka.jpg"),
                               QStringLiteral("Puntíky 2.jpg"), QString()};
    ItemWriter writer(QStringLiteral("out.txt"));
    for (const QString &name : names)
        writer.writeReadable(name);
    writer.commit();

    EXPECT_EQ(readBytes(QStringLiteral("out.txt")),
              QByteArray("kostka1.jpg\r\n\"C:\\obr\\1,5.jpg\"\r\n\"  mezery.jpg\"\r\n"
                         "\"\"uvozovka.jpg\"\r\nPunt\xedky 2.jpg\r\n\r\n"));
    // A name that starts with a quote cannot read back at all, but quoted it
    // ends at its line and the names after it stay whole.
    EXPECT_EQ(readAll(QStringLiteral("out.txt")).mid(0, 3), names.mid(0, 3));
    // Index 3, the name with the leading quote, is left out of both comparisons. Counting from 4
    // also proves that its line gave exactly one item, since an extra one would shift the names
    // after it.
    EXPECT_EQ(readAll(QStringLiteral("out.txt")).mid(4), names.mid(4));
}

TEST_F(ItemFiles, ReadsDecimalNumbersAsValuesAndTheRestAsText)
{
    // Leading zeros are lost in a value, so 007 reads as 7, while one letter keeps 406a whole as
    // text. The blank line is empty text, neither zero nor the end of the file.
    writeBytes(QStringLiteral("v.txt"), "352\r\n007\r\n-2.5\r\n406a\r\n\r\n");
    ItemReader reader(QStringLiteral("v.txt"));
    EXPECT_EQ(reader.readValue(), ItemValue(352.0));
    EXPECT_EQ(reader.readValue(), ItemValue(7.0));
    EXPECT_EQ(reader.readValue(), ItemValue(-2.5));
    EXPECT_EQ(reader.readValue(), ItemValue(QStringLiteral("406a")));
    EXPECT_EQ(reader.readValue(), ItemValue(QString()));
    EXPECT_EQ(reader.readValue(), std::nullopt);
}

TEST_F(ItemFiles, OpeningFailuresSayWhatWentWrong)
{
    QDir().mkdir(QStringLiteral("folder"));
    // Uses ADD_FAILURE because the fatal assertions return nothing and cannot stand in a lambda
    // that returns a kind. The kind returned after it matches neither expectation below, so those
    // fail as well.
    const auto kindOfReading = [](const QString &name) {
        try {
            ItemReader reader(name);
        } catch (const ItemFileError &error) {
            return error.kind();
        }
        ADD_FAILURE() << "no error opening " << name.toStdString();
        return ItemFileError::Kind::PastEnd;
    };
    EXPECT_EQ(kindOfReading(QStringLiteral("missing.txt")), ItemFileError::Kind::NotFound);
    EXPECT_EQ(kindOfReading(QStringLiteral("folder")), ItemFileError::Kind::ReadFailed);

    try {
        ItemWriter writer(QStringLiteral("no-such-folder/out.txt"));
        FAIL() << "a file in a missing folder was opened";
    } catch (const ItemFileError &error) {
        // A missing folder counts as a failed write, not as NotFound, which the reader gives for a
        // missing file.
        EXPECT_EQ(error.kind(), ItemFileError::Kind::WriteFailed);
        EXPECT_TRUE(error.userMessage().contains(QStringLiteral("no-such-folder/out.txt")));
    }
}

TEST_F(ItemFiles, AFailedRewriteLeavesTheOldFileWhole)
{
    writeBytes(QStringLiteral("keep.txt"), "old\r\n");
    {
        // The inner block matters: the writer is destroyed at its end, so the bytes are read after
        // its clean-up.
        ItemWriter abandoned(QStringLiteral("keep.txt"));
        abandoned.write(u"new");
        // Never committed, as when the writing code throws half way.
    }
    EXPECT_EQ(readBytes(QStringLiteral("keep.txt")), QByteArray("old\r\n"));

    // A folder where the file should be cannot be replaced; it stays as it was.
    QDir().mkpath(QStringLiteral("taken.txt/inside"));
    // All three calls stand inside the check, so the error may come from opening, writing or
    // committing.
    EXPECT_THROW(
        {
            ItemWriter writer(QStringLiteral("taken.txt"));
            writer.write(u"new");
            writer.commit();
        },
        ItemFileError);
    EXPECT_TRUE(QDir(QStringLiteral("taken.txt/inside")).exists());
}

} // namespace
