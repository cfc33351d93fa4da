// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/fileerror.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemefile.h"
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QSignalSpy>

namespace {

using Schemes = InTempFolder;

// Checks how the six picture names of a scheme pass between an ActiveScheme and its store file,
// and how separate scheme files are read. restore() takes the names from the file and makeActive()
// writes new ones to it; tests compare the bytes, or restore a second object from the same folder.
// This helper builds the expected names from UTF-8 literals, in face order.
SchemeNames names(std::initializer_list<const char *> list)
{
    SchemeNames result;
    std::size_t i = 0;
    for (const char *name : list)
        result.at(i++) = QString::fromUtf8(name);
    return result;
}

struct RestoreCase : cases::Described
{
    // Without a value no store file is written at all, so restore() meets a missing file and not
    // an empty one.
    std::optional<QByteArray> obrIni;
    SchemeNames faces;
};

class Restoring : public InTempFolder, public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(Restoring, FillsAllSixFaces)
{
    if (GetParam().obrIni)
        writeBytes(ActiveScheme::storeFileName, *GetParam().obrIni);
    ActiveScheme scheme(folder());
    // The spy has to be in place before restore(), as it counts just the signals sent after it is
    // made. One change is expected for each face, even when all the names come back empty.
    QSignalSpy faceChanges(&scheme, &ActiveScheme::faceChanged);
    scheme.restore();
    EXPECT_EQ(scheme.names(), GetParam().faces) << GetParam().what;
    EXPECT_EQ(faceChanges.count(), schemeFaceCount);
}

// The file bytes are Windows-1250, where \xed is í, while the expected names are UTF-8. In the
// comma row "a,b.jpg" reads as two names, so six lines hold seven and 6.jpg drops off the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Restoring,
    ::testing::Values(
        RestoreCase{"six lines", "1.jpg\r\n2.jpg\r\n3.jpg\r\n4.jpg\r\n5.jpg\r\nPunt\xedky.jpg\r\n",
                    names({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "Puntíky.jpg"})},
        RestoreCase{"four lines: the last one repeats", "1.jpg\r\n2.jpg\r\n3.jpg\r\n4.jpg\r\n",
                    names({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "4.jpg", "4.jpg"})},
        RestoreCase{"no file: all empty", std::nullopt, names({"", "", "", "", "", ""})},
        RestoreCase{"a comma shifts the later faces", "a,b.jpg\r\n2.jpg\r\n3.jpg\r\n4.jpg\r\n5.jpg\r\n6.jpg\r\n",
                    names({"a", "b.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"})}),
    cases::ByDescription());

struct StoreCase : cases::Described
{
    SchemeNames names;
    QByteArray obrIni;
};

class MakingActive : public InTempFolder, public ::testing::WithParamInterface<StoreCase>
{
};

TEST_P(MakingActive, RewritesObrIniSoThatItReadsBack)
{
    ActiveScheme scheme(folder());
    scheme.makeActive(GetParam().names);
    EXPECT_EQ(scheme.names(), GetParam().names);
    EXPECT_EQ(readBytes(ActiveScheme::storeFileName), GetParam().obrIni) << GetParam().what;

    // A second object knows nothing but the file, so equal names show that the quoting is undone
    // on reading.
    ActiveScheme restored(folder());
    restored.restore();
    EXPECT_EQ(restored.names(), GetParam().names) << GetParam().what;
}

// Unquoted, the name with 1,5.jpg in it would read back as two names and push the later faces
// along.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakingActive,
    ::testing::Values(
        StoreCase{"plain names stay unquoted",
                  names({"k1.jpg", "k2.jpg", "k3.jpg", "k4.jpg", "k5.jpg", "Puntíky.jpg"}),
                  "k1.jpg\r\nk2.jpg\r\nk3.jpg\r\nk4.jpg\r\nk5.jpg\r\nPunt\xedky.jpg\r\n"},
        StoreCase{"a comma or leading spaces are quoted",
                  names({"C:\\obr\\1,5.jpg", "  2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"}),
                  "\"C:\\obr\\1,5.jpg\"\r\n\"  2.jpg\"\r\n3.jpg\r\n4.jpg\r\n5.jpg\r\n6.jpg\r\n"}),
    cases::ByDescription());

// There are no expected names here: the test asks only that what was read survives being stored
// and read again.
struct StoredBytes : cases::Described
{
    QByteArray obrIni;
};

class RestoringAndStoring : public InTempFolder, public ::testing::WithParamInterface<StoredBytes>
{
};

// The scheme restored is the one stored again, and the next start restores it.
TEST_P(RestoringAndStoring, GivesTheSameNamesBack)
{
    writeBytes(ActiveScheme::storeFileName, GetParam().obrIni);
    ActiveScheme scheme(folder());
    scheme.restore();
    scheme.makeActive(scheme.names());
    ActiveScheme restored(folder());
    restored.restore();
    EXPECT_EQ(restored.names(), scheme.names()) << GetParam().what;
}

// The second literal is split before "a.jpg" because a hex escape would otherwise take the letter
// a as one more digit. In the third, \x8E cannot begin a UTF-8 character, so the bytes do not keep
// the encoding the mark announces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoringAndStoring,
    ::testing::Values(StoredBytes{"a byte-order mark after a carriage return, then a quote", "\r\xEF\xBB\xBF\""},
                      StoredBytes{"a byte-order mark opening a name", "\xEF\xBB\xBF\xEF\xBB\xBF" "a.jpg\r\n"},
                      StoredBytes{"Windows-1250 after a byte-order mark", "\xEF\xBB\xBF\x8Elut\xFD.jpg\r\n"}),
    cases::ByDescription());

TEST_F(Schemes, AFailedRewriteChangesNothing)
{
    ActiveScheme scheme(folder());
    const SchemeNames before = names({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"});
    scheme.makeActive(before);
    // A folder with something in it now stands where the store file belongs, so the rewrite must
    // fail. The file has to go first, as mkpath() cannot make a folder in its place.
    QFile::remove(path(ActiveScheme::storeFileName));
    QDir(path()).mkpath(ActiveScheme::storeFileName + QStringLiteral("/blocked"));

    // Made after the first makeActive(), so the spy counts the failed call alone.
    QSignalSpy faceChanges(&scheme, &ActiveScheme::faceChanged);
    EXPECT_THROW(scheme.makeActive(names({"a", "b", "c", "d", "e", "f"})), FileError);
    EXPECT_EQ(scheme.names(), before);
    EXPECT_EQ(faceChanges.count(), 0);
    EXPECT_TRUE(QDir(path(ActiveScheme::storeFileName + QStringLiteral("/blocked"))).exists());
}

TEST_F(Schemes, ASchemeFileGivesItsFirstSixNames)
{
    writeBytes(QStringLiteral("sedm.schm"), "1.jpg\r\n2.jpg\r\n3.jpg\r\n4.jpg\r\n5.jpg\r\n6.jpg\r\n7.jpg\r\n");
    EXPECT_EQ(readSchemeFile(folder(), QStringLiteral("sedm.schm")),
              names({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"}));

    // Five names are too few for a scheme file, whereas restore() fills missing faces by repeating
    // the last name.
    writeBytes(QStringLiteral("pet.schm"), "1.jpg\r\n2.jpg\r\n3.jpg\r\n4.jpg\r\n5.jpg\r\n");
    for (const auto &[file, kind] : {std::pair{"pet.schm", FileError::Kind::Incomplete},
                                     std::pair{"chybi.schm", FileError::Kind::NotFound}}) {
        try {
            readSchemeFile(folder(), QLatin1String(file));
            // Reached only if nothing was thrown. It records the failure and lets the loop go on
            // to the next file.
            ADD_FAILURE() << file << " was read";
        } catch (const FileError &error) {
            EXPECT_EQ(error.kind(), kind) << file;
        }
    }
}

TEST_F(Schemes, ThePreviewIsTheSixthPictureOrTheLastOneThere)
{
    writeBytes(QStringLiteral("sedm.schm"), "1.jpg\r\n2.jpg\r\n3.jpg\r\n4.jpg\r\n5.jpg\r\n6.jpg\r\n7.jpg\r\n");
    writeBytes(QStringLiteral("dva.schm"), "1.jpg\r\n2.jpg\r\n");
    writeBytes(QStringLiteral("prazdne.schm"), {});
    // Unlike reading the whole scheme, asking for a preview accepts short, empty and missing
    // files; the last two give an empty name.
    const std::pair<const char *, const char *> cases[] = {
        {"sedm.schm", "6.jpg"}, {"dva.schm", "2.jpg"}, {"prazdne.schm", ""}, {"chybi.schm", ""}};
    for (const auto &[file, preview] : cases)
        EXPECT_EQ(previewPictureName(folder(), QLatin1String(file)), QLatin1String(preview)) << file;
}

} // namespace
