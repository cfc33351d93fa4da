// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QFileInfo>

namespace {

// Files made in the game folder, a name to find, and the file it means;
// "{here}" stands for the game folder's absolute path.
struct NameCase : cases::Described
{
    // Relative to the game folder, with forward slashes; an empty list leaves the folder without
    // files.
    QStringList files;
    const char *name;
    // Written with forward slashes, also where the name to find has backslashes.
    const char *found;
};

class FindingGameFiles : public InTempFolder, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(FindingGameFiles, FindsTheFileAsWindowsFoundIt)
{
    for (const QString &file : GetParam().files) {
        // The folders in a name come first: "Obrazky/Velke/Kostka1.JPG" needs Obrazky/Velke. For a
        // bare file name this is the game folder itself.
        makeFolder(QFileInfo(path(file)).path());
        writeBytes(file, "x");
    }
    // The temporary path is known only at run time, so it is filled in here, in the name and in
    // the expected result alike.
    const auto withHere = [this](const char *text) {
        return QString::fromUtf8(text).replace(QStringLiteral("{here}"), path());
    };
    EXPECT_EQ(folder().find(withHere(GetParam().name)), withHere(GetParam().found)) << GetParam().what;
}

// An exact spelling wins over a case variant; among variants KOSTKA1.jpg comes before Kostka1.jpg,
// as capitals sort first in byte order. Names with a drive or server are matched by their trailing
// parts, longest first: PIKOL/OBR/KOSTKA1.JPG, then OBR/KOSTKA1.JPG, then KOSTKA1.JPG. Without a
// match the name comes back in its own spelling, with only the backslashes turned. The rows with
// several variants need a file system that tells case apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindingGameFiles,
    ::testing::Values(
        NameCase{"the name as spelled", {"kostka1.jpg"}, "kostka1.jpg", "kostka1.jpg"},
        NameCase{"the file in another case", {"Kostka1.JPG"}, "kostka1.jpg", "Kostka1.JPG"},
        NameCase{"each folder in another case", {"Obrazky/Velke/Kostka1.JPG"}, "obrazky\\VELKE\\kostka1.jpg",
                 "Obrazky/Velke/Kostka1.JPG"},
        NameCase{"diacritics in another case", {"Obrázky/Kůň 1.jpg"}, "OBRÁZKY\\KŮŇ 1.JPG", "Obrázky/Kůň 1.jpg"},
        NameCase{"the exact name beside a case variant", {"Kostka1.jpg", "kostka1.jpg"}, "kostka1.jpg",
                 "kostka1.jpg"},
        NameCase{"an exact folder beside a case variant", {"obr/1.jpg", "OBR/1.jpg"}, "obr\\1.JPG", "obr/1.jpg"},
        NameCase{"of several variants the first in byte order", {"kostka1.jpg", "Kostka1.jpg", "KOSTKA1.jpg"},
                 "kostka1.JPG", "KOSTKA1.jpg"},
        NameCase{"a hidden file in another case", {".Skryty.jpg"}, ".skryty.jpg", ".Skryty.jpg"},
        NameCase{"no match at all", {"kostka2.jpg"}, "obrazky\\kostka1.jpg", "obrazky/kostka1.jpg"},
        NameCase{"a folder matches but not the file", {"Obrazky/kostka2.jpg"}, "obrazky\\kostka1.jpg",
                 "obrazky/kostka1.jpg"},
        NameCase{"a drive letter: the folder found here", {"OBR/kostka1.jpg"}, "C:\\PIKOL\\OBR\\KOSTKA1.JPG",
                 "OBR/kostka1.jpg"},
        NameCase{"a drive letter: the file found here", {"kostka1.jpg"}, "C:\\PIKOL\\OBR\\KOSTKA1.JPG",
                 "kostka1.jpg"},
        NameCase{"a drive letter: the longest trailing part", {"OBR/kostka1.jpg", "kostka1.jpg"},
                 "c:\\pikol\\obr\\kostka1.jpg", "OBR/kostka1.jpg"},
        NameCase{"a drive letter: the whole path copied", {"PIKOL/OBR/kostka1.jpg", "kostka1.jpg"},
                 "C:\\PIKOL\\OBR\\KOSTKA1.JPG", "PIKOL/OBR/kostka1.jpg"},
        NameCase{"a drive letter without a folder", {"Kostka1.jpg"}, "D:kostka1.jpg", "Kostka1.jpg"},
        NameCase{"a network name", {"obr/kostka1.jpg"}, "\\\\server\\hry\\PIKOL\\OBR\\kostka1.jpg",
                 "obr/kostka1.jpg"},
        NameCase{"a drive letter that matches nothing", {"jiny.jpg"}, "C:\\PIKOL\\OBR\\KOSTKA1.JPG",
                 "C:/PIKOL/OBR/KOSTKA1.JPG"},
        NameCase{"an absolute name stays as it is", {"kostka1.jpg"}, "{here}/KOSTKA1.JPG", "{here}/KOSTKA1.JPG"},
        NameCase{"an empty name stays empty", {}, "", ""}),
    cases::ByDescription());

} // namespace
