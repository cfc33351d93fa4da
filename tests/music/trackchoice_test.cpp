// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/fileerror.h"
#include "music/core/trackchoice.h"
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QDir>

#include <optional>

namespace {

// Checks how the chosen track is kept in a two-line file, a prefix line and a name line, whose
// joined text is the choice. The table feeds raw bytes to restore, while the Recording tests go
// through record and look at the bytes left on disk or at what restore then returns. All of them
// work in the test's temporary folder.
struct RestoreCase : cases::Described
{
    // No value means that the file is never created, while an empty array creates one of zero
    // bytes; both must restore to an empty track.
    std::optional<QByteArray> soundIni;
    const char *track;
};

class Restoring : public InTempFolder, public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(Restoring, JoinsThePrefixAndTheName)
{
    if (GetParam().soundIni)
        writeBytes(TrackChoice::storeFileName, *GetParam().soundIni);
    EXPECT_EQ(TrackChoice::restore(folder()), QString::fromUtf8(GetParam().track)) << GetParam().what;
}

// In the Windows-1250 case byte ED is í and F2 is ň, so bytes read as UTF-8 or Latin-1 would not
// give "Píseň". With only "5.mid" on the first line the name counts as empty, and the join is
// still "5.mid".
INSTANTIATE_TEST_SUITE_P(
    Cases, Restoring,
    ::testing::Values(RestoreCase{"as the music window writes it", "\r\n3.mid\r\n", "3.mid"},
                      RestoreCase{"a folder as the prefix", "C:\\hudba\\\r\n4.mid\r\n", "C:\\hudba\\4.mid"},
                      RestoreCase{"Windows-1250 text", "hudba\\\r\nP\xedse\xf2.mid\r\n", "hudba\\Píseň.mid"},
                      RestoreCase{"only a prefix", "5.mid\r\n", "5.mid"},
                      RestoreCase{"an empty file", "", ""},
                      RestoreCase{"no file", std::nullopt, ""}),
    cases::ByDescription());

using Recording = InTempFolder;

TEST_F(Recording, WritesAnEmptyPrefixLineThenTheName)
{
    // Starts from a file with a prefix: if record kept that line, restore would give
    // "C:\hudba\2.sn2" instead of "2.sn2".
    writeBytes(TrackChoice::storeFileName, "C:\\hudba\\\r\n4.mid\r\n");
    TrackChoice::record(folder(), QStringLiteral("2.sn2"));
    EXPECT_EQ(readBytes(TrackChoice::storeFileName), QByteArray("\r\n2.sn2\r\n"));
    EXPECT_EQ(TrackChoice::restore(folder()), QStringLiteral("2.sn2"));
}

// A track restored and recorded again is the one the next start restores.
TEST_F(Recording, KeepsATrackNameWithByteOrderMarks)
{
    // A lone carriage return, then two UTF-8 byte order marks and no line end. What restore makes
    // of this is left open; only the round trip through record must not change it.
    writeBytes(TrackChoice::storeFileName, "\r\xEF\xBB\xBF\xEF\xBB\xBF");
    const QString track = TrackChoice::restore(folder());
    TrackChoice::record(folder(), track);
    EXPECT_EQ(TrackChoice::restore(folder()), track);
}

TEST_F(Recording, AFileThatCannotBeWrittenThrowsAndStays)
{
    // A folder with something in it takes the store's name, so it can neither be opened for
    // writing nor replaced by a plain file.
    QDir(path()).mkpath(TrackChoice::storeFileName + QStringLiteral("/blocked"));
    EXPECT_THROW(TrackChoice::record(folder(), QStringLiteral("1.sn2")), FileError);
    EXPECT_TRUE(QDir(path(TrackChoice::storeFileName)).exists(QStringLiteral("blocked")));
}

} // namespace
