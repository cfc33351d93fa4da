// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/fileerror.h"
#include "gamefolder/picturedecoder.h"
#include "gamefolder/regularfile.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemeerror.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemename.h"
#include "schemes/core/schemepictures.h"
#include "support/blankpng.h"
#include "support/describedcase.h"
#include "support/facecolours.h"
#include "support/tempfolder.h"
#include "support/testhome.h"

#include <QDir>
#include <QLocale>
#include <QStringDecoder>

#include <string>

namespace {

// Reads through decodePicture rather than a plain QImage load, so a picture counts here as soon as
// the game's own decoder takes it. A picture that fails to decode gives an invalid QColor, which
// equals no real colour, so the comparison fails cleanly. The sample at (5, 5) needs a picture of
// at least 6 by 6 pixels.
QColor colourOfPicture(const GameFolder &folder, const QString &name)
{
    const QImage picture = decodePicture(folder, name);
    return picture.isNull() ? QColor() : QColor(picture.pixel(5, 5));
}

// The pictures are brought from a folder elsewhere, and the trash is the
// test's own.
class SchemeMaking : public InTempFolder
{
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the game folder stands for as
        // long as the fixture's own changes do.
        InTempFolder::SetUp();
        QLocale::setDefault(QLocale(QLocale::Czech));
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process: left Czech, it would reach the tests
        // that run after this one in the same program.
        QLocale::setDefault(QLocale::c());
        InTempFolder::TearDown();
    }

    // A one-colour picture in the folder the pictures are brought from.
    QString brought(const QString &name, QColor colour)
    {
        const QString file = m_brought.filePath(name);
        // A name may carry a subfolder, as "a/foto.png" does, so its parent has to exist before
        // the picture is written.
        QDir().mkpath(QFileInfo(file).path());
        writePicture(file, colour);
        return file;
    }

    // Six pictures a1.png to a6.png, each in its face's colour.
    QStringList broughtSix(const QString &prefix = QStringLiteral("a"))
    {
        // Faces count from 1 and faceColours from 0, so a4.png gets faceColours[3].
        QStringList pictures;
        for (int face = 1; face <= 6; ++face)
            pictures << brought(prefix + QString::number(face) + QStringLiteral(".png"), faceColours[face - 1]);
        return pictures;
    }

    // After this call a picture can be read back only if it was copied, not linked or named by its
    // old path.
    void forgetTheOriginals() { ASSERT_TRUE(QDir(path(m_brought.path())).removeRecursively()); }

    TestHome home;

private:
    // It is private, so derived fixtures put pictures here through brought() alone. The folder
    // goes away with the fixture, and Google Test builds a new fixture for each test.
    QTemporaryDir m_brought;
};

// The longest name a scheme file takes, in bytes ("ž" is two in UTF-8):
// with ".schm" and the mark of its save, the 255 bytes Linux takes.
const std::string longestName = [] {
    std::string name;
    // 116 letters of two bytes make 232. ".schm" brings that to 237, and the 18 bytes of a mark
    // such as ".pikol-save-a1B2c3" bring it to 255 exactly.
    for (int i = 0; i < 116; ++i)
        name += "\xc5\xbe";
    return name;
}();
// One ASCII byte more, 233, puts the marked file name at 256. This line must stay below
// longestName, since namespace variables in one source file are initialised from top to bottom.
const std::string tooLongName = longestName + "a";

// An aggregate with a base: the first value in the braces goes to the base as the description,
// then come the fields in the order written here.
struct NameCase : cases::Described
{
    // UTF-8 bytes that the case does not own. The c_str() pointers among the cases stay good
    // because their strings are constants at namespace scope.
    const char *name;
    bool refused;
};

// It needs no game folder, because schemeNameRefusal judges a name by its text and does not look
// at what is already taken.
class SchemeName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(SchemeName, IsRefusedWhereWindowsOrTheListWouldNotTakeIt)
{
    // Every byte is the name's, a byte-order mark first as well.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // Whether there is a refusal counts here, not its wording. Without the flag above, the decoder
    // would drop a leading mark, and that case would turn into plain "Moje", which is allowed.
    EXPECT_EQ(schemeNameRefusal(utf8.decode(GetParam().name)).has_value(), GetParam().refused)
        << GetParam().what;
}

// Several cases come in pairs that mark a border: six letters after the game's marker are refused
// and five are not, a byte-order mark is refused first but not inside, 232 bytes pass and 233 do
// not. A literal is broken after \xbf before "e", which would otherwise be read as a further hex
// digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeName,
    ::testing::Values(
        NameCase{"a plain name", "Moje", false},
        NameCase{"diacritics and spaces", "Dovolená 2024", false},
        NameCase{"Cyrillic", "Семья", false},
        NameCase{"a dot inside", "v1.2 finále", false},
        NameCase{"empty", "", true},
        NameCase{"only spaces", "   ", true},
        NameCase{"a backslash", "a\\b", true},
        NameCase{"a slash", "a/b", true},
        NameCase{"a colon", "Fotky: léto", true},
        NameCase{"an asterisk", "a*", true},
        NameCase{"a question mark", "proč?", true},
        NameCase{"a double quote", "\"Moje\"", true},
        NameCase{"angle brackets", "<Moje>", true},
        NameCase{"a bar", "a|b", true},
        NameCase{"a line end", "a\nb", true},
        NameCase{"the parent folder", "..", true},
        NameCase{"a leading dot that hides it", ".skryté", true},
        NameCase{"a trailing dot Windows drops", "Moje.", true},
        NameCase{"a device name", "con", true},
        NameCase{"a device name with an extension", "LPT1.txt", true},
        NameCase{"a name the game gives its unfinished files", "Moje.pikol-save-a1B2c3", true},
        NameCase{"the game's marker with five letters", "Moje.pikol-save-a1B2c", false},
        NameCase{"a byte-order mark first, which file names lose", "\xef\xbb\xbf" "Moje", true},
        NameCase{"two byte-order marks first", "\xef\xbb\xbf\xef\xbb\xbf" "e", true},
        NameCase{"a byte-order mark inside", "Mo\xef\xbb\xbf" "je", false},
        NameCase{"the longest a file takes", longestName.c_str(), false},
        NameCase{"a byte longer than a file takes", tooLongName.c_str(), true}),
    cases::ByDescription());

TEST_F(SchemeMaking, AUsedNameGetsTheFirstFreeNumberWhateverItsCase)
{
    // A name is taken by a scheme file or by a folder alike. "Moje" is gone because of the file
    // and "Moje 2" because of the folder "moje 2", so 3 is the first number free.
    writeBytes(QStringLiteral("Moje.schm"), {});
    QDir(path()).mkdir(QStringLiteral("moje 2"));
    EXPECT_EQ(freeSchemeName(folder(), QStringLiteral("Moje")), QStringLiteral("Moje 3"));
    EXPECT_EQ(freeSchemeName(folder(), QStringLiteral("Jiné")), QStringLiteral("Jiné"));

    // The name keeps the letters as they were typed, though it is compared without regard to case.
    // On a file system that tells case apart, "MOJE.schm" could have been created beside
    // "Moje.schm", so the check cannot be left to the disk.
    const MadeScheme made = makeScheme(folder(), QStringLiteral("MOJE"), broughtSix());
    EXPECT_EQ(made.fileName, QStringLiteral("MOJE 3.schm"));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("MOJE 3"))).isDir());
    EXPECT_EQ(readBytes(QStringLiteral("Moje.schm")), QByteArray()) << "nothing is overwritten";
}

TEST_F(SchemeMaking, TakesTheLongestNameButNotWhenItsFreeNumberMakesItTooLong)
{
    const QString name = QString::fromStdString(longestName);
    EXPECT_EQ(makeScheme(folder(), name, broughtSix()).fileName, name + QStringLiteral(".schm"));
    // Taken after the first scheme is made, so the list holds that scheme and its pictures. The
    // second call to broughtSix() writes outside the game folder and does not change it.
    const QStringList before = everythingBelow();
    // The name is now used, so it would become the name with " 2" behind it: 234 bytes, or 257
    // with the extension and the mark of the save. The length therefore has to be judged after the
    // number is added, not before.
    EXPECT_THROW(makeScheme(folder(), name, broughtSix()), SchemeError);
    EXPECT_EQ(everythingBelow(), before) << "nothing is written";
}

TEST_F(SchemeMaking, OffersThePictureFolderAsAnAllowedFreeName)
{
    // Takes the name "Dovolená", so two of the cases below have to get a number.
    writeBytes(QStringLiteral("Dovolená.schm"), {});
    // Each pair is the name of the pictures' folder and the name offered for it. Forbidden
    // characters drop out, as do dots and spaces at the ends, and "***" leaves nothing, so the
    // offer is empty. Trimming has to come before the search for a free number: "Dovolená" with a
    // no-break space behind it would otherwise seem free, and the dialog would trim it back to the
    // taken name.
    const std::pair<const char *, const char *> cases[] = {
        {"Zahrada", "Zahrada"}, {"Dovolená", "Dovolená 2"}, {"Fotky: léto", "Fotky léto"},
        {"..skryté. ", "skryté"}, {"***", ""},
        // A no-break space or an ideographic one is white space to the dialog, which trims it.
        {"Dovolená\u00a0", "Dovolená 2"}, {",\u00a0", ","}, {"\u3000Zahrada .\u2003", "Zahrada"},
        // The name the game gives its unfinished files is not offered as it stands.
        {"Fotky.pikol-save-a1B2c3", "Fotky_pikol-save-a1B2c3"}};
    for (const auto &[picturesFolder, offered] : cases)
        EXPECT_EQ(proposedSchemeName(folder(), QString::fromUtf8(picturesFolder)), QString::fromUtf8(offered))
            << picturesFolder;
}

TEST_F(SchemeMaking, TakesTheFirstSixPicturesByNameEachOnceRepeatedInOrder)
{
    // Nine paths with foto2.jpg twice make eight pictures, two more than there are faces. Order
    // goes by the file's name, not its folder, with numbers compared as numbers and case ignored:
    // 1, 2, 3, 4, 5, 9 stay, 10 and 11 fall off. Plain text order would put foto10 and foto11
    // before foto2.
    const QStringList chosen = {"/b/foto10.jpg", "/a/foto2.jpg", "/a/foto1.jpg", "/a/foto2.jpg", "/c/Foto3.jpg",
                                "/a/foto9.jpg", "/a/foto11.jpg", "/a/foto4.jpg", "/a/foto5.jpg"};
    EXPECT_EQ(schemePictures(chosen), QStringList({"/a/foto1.jpg", "/a/foto2.jpg", "/c/Foto3.jpg", "/a/foto4.jpg",
                                                   "/a/foto5.jpg", "/a/foto9.jpg"}));

    // Fewer than six names start again from the first: with four, faces 5 and 6 get "1" and "2".
    EXPECT_EQ(facesOf({"1", "2", "3"}), SchemeNames({"1", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(facesOf({"1", "2", "3", "4"}), SchemeNames({"1", "2", "3", "4", "1", "2"}));
    EXPECT_EQ(facesOf({"1"}), SchemeNames({"1", "1", "1", "1", "1", "1"}));
}

struct WrittenCase : cases::Described
{
    // Names below the folder the pictures are brought from, six at most. They have to be listed in
    // the order schemePictures sorts them, because the colour goes by position here and is
    // expected by position on the faces.
    std::vector<const char *> pictures;
    // The exact bytes of the scheme file, so its encoding, quotes and line ends are checked as
    // well as the names.
    QByteArray scheme;
};

// SchemeMaking is already a test fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class SchemeWriting : public SchemeMaking, public ::testing::WithParamInterface<WrittenCase>
{
};

TEST_P(SchemeWriting, NamesTheCopiesAsTheGameWritesItsFilesAndOutlivesTheOriginals)
{
    QStringList pictures;
    for (std::size_t i = 0; i < GetParam().pictures.size(); ++i)
        pictures << brought(QString::fromUtf8(GetParam().pictures[i]), faceColours[i]);
    const MadeScheme made = makeScheme(folder(), QStringLiteral("Moje"), schemePictures(pictures));
    EXPECT_EQ(made.fileName, QStringLiteral("Moje.schm"));
    EXPECT_EQ(readBytes(made.fileName), GetParam().scheme) << GetParam().what;

    // The originals go before the scheme is read back, so the colours below can come only from the
    // copies in the game folder.
    forgetTheOriginals();
    const SchemeNames faces = readSchemeFile(folder(), made.fileName);
    // With two pictures, faces counted from 0 take colours 0, 1, 0, 1, 0, 1. The remainder repeats
    // them as the scheme does.
    for (std::size_t face = 0; face < faces.size(); ++face)
        EXPECT_EQ(colourOfPicture(folder(), faces[face]), faceColours[face % pictures.size()]) << GetParam().what << face;
}

// One name outside Windows-1250 turns the whole file to UTF-8: "ů" is \xf9 in the third case but
// \xc5\xaf in the fourth, where "кот" stands beside it. A comma puts quotes around its own line
// only. Two pictures of the same name from different folders share one folder here, so the second
// becomes "foto 2.png".
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeWriting,
    ::testing::Values(
        WrittenCase{"six pictures",
                    {"a1.png", "a2.png", "a3.png", "a4.png", "a5.png", "a6.png"},
                    "Moje\\a1.png\r\nMoje\\a2.png\r\nMoje\\a3.png\r\nMoje\\a4.png\r\nMoje\\a5.png\r\nMoje\\a6.png\r\n"},
        WrittenCase{"three pictures repeat",
                    {"a1.png", "a2.png", "a3.png"},
                    "Moje\\a1.png\r\nMoje\\a2.png\r\nMoje\\a3.png\r\nMoje\\a1.png\r\nMoje\\a2.png\r\nMoje\\a3.png\r\n"},
        WrittenCase{"diacritics in Windows-1250",
                    {"1 kůň.png", "2 žluťoučký.png"},
                    "Moje\\1 k\xf9\xf2.png\r\nMoje\\2 \x9elu\x9dou\xe8k\xfd.png\r\n"
                    "Moje\\1 k\xf9\xf2.png\r\nMoje\\2 \x9elu\x9dou\xe8k\xfd.png\r\n"
                    "Moje\\1 k\xf9\xf2.png\r\nMoje\\2 \x9elu\x9dou\xe8k\xfd.png\r\n"},
        WrittenCase{"a Cyrillic name in UTF-8 with the byte-order mark",
                    {"1 kůň.png", "2 кот.png"},
                    "\xef\xbb\xbfMoje\\1 k\xc5\xaf\xc5\x88.png\r\nMoje\\2 \xd0\xba\xd0\xbe\xd1\x82.png\r\n"
                    "Moje\\1 k\xc5\xaf\xc5\x88.png\r\nMoje\\2 \xd0\xba\xd0\xbe\xd1\x82.png\r\n"
                    "Moje\\1 k\xc5\xaf\xc5\x88.png\r\nMoje\\2 \xd0\xba\xd0\xbe\xd1\x82.png\r\n"},
        WrittenCase{"a comma is quoted and what Windows forbids replaced",
                    {"1,5.png", "2: \"tak\".png"},
                    "\"Moje\\1,5.png\"\r\nMoje\\2_ _tak_.png\r\n\"Moje\\1,5.png\"\r\nMoje\\2_ _tak_.png\r\n"
                    "\"Moje\\1,5.png\"\r\nMoje\\2_ _tak_.png\r\n"},
        WrittenCase{"one name in two folders",
                    {"a/foto.png", "b/foto.png"},
                    "Moje\\foto.png\r\nMoje\\foto 2.png\r\nMoje\\foto.png\r\nMoje\\foto 2.png\r\nMoje\\foto.png\r\n"
                    "Moje\\foto 2.png\r\n"}),
    cases::ByDescription());

struct RefusedPicture : cases::Described
{
    // Makes the bad picture in the given folder and returns its path. It runs inside the test, so
    // nothing is put on the disk while the cases are being listed.
    std::function<QString(const QString &folder)> make;
    // A part of the message in Czech, enough to tell one reason from another; the rest of the
    // wording is free to change.
    const char *told;
};

class PictureRefusal : public SchemeMaking, public ::testing::WithParamInterface<RefusedPicture>
{
};

TEST_P(PictureRefusal, ComesBeforeAnythingIsWrittenAndSaysWhy)
{
    QTemporaryDir elsewhere;
    const QString refused = GetParam().make(elsewhere.path());
    QString told;
    // The reasons arrive as two exception types, and both have a message for the user. If neither
    // is thrown, told stays empty and the check below fails.
    try {
        checkPicture(folder(), refused);
    } catch (const SchemeError &error) {
        told = error.userMessage();
    } catch (const FileError &error) {
        told = error.userMessage();
    }
    EXPECT_TRUE(told.contains(QString::fromUtf8(GetParam().told))) << GetParam().what << ": " << told.toStdString();

    writeBytes(QStringLiteral("Obr.ini"), "kostka1.jpg\r\n");
    const QStringList before = everythingBelow();
    QStringList pictures = broughtSix();
    // The bad picture stands third, behind two good ones. Had those been copied before the third
    // was checked, and then left, they would show in the list.
    pictures[2] = refused;
    EXPECT_ANY_THROW(makeScheme(folder(), QStringLiteral("Moje"), pictures)) << GetParam().what;
    EXPECT_EQ(everythingBelow(), before) << GetParam().what;
}

// The expected texts keep four reasons apart: too large, not a picture, unreadable and missing. A
// folder counts as unreadable, while a picture with too many pixels is told as no picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureRefusal,
    ::testing::Values(
        RefusedPicture{"larger than the game reads",
                       [](const QString &folder) {
                           const QString name = folder + QStringLiteral("/obrovsky.jpg");
                           QFile file(name);
                           // One byte over the limit is the smallest size that must be refused.
                           // Resizing sets the length without writing the content.
                           if (file.open(QIODevice::WriteOnly))
                               file.resize(gameFileSizeLimit + 1);
                           return name;
                       },
                       "větší než 64 MB"},
        RefusedPicture{"not a picture",
                       [](const QString &folder) {
                           const QString name = folder + QStringLiteral("/poznamky.jpg");
                           // The name ends in .jpg but the content is text, so the extension alone
                           // must not be enough.
                           QFile file(name);
                           if (file.open(QIODevice::WriteOnly))
                               file.write("nakoupit mléko\n");
                           return name;
                       },
                       "není obrázek"},
        RefusedPicture{"a large drawing that names a file",
                       [](const QString &folder) {
                           // The 2000 rectangles take 28 bytes each, so the image element that
                           // names another file comes some 56000 bytes in, well past the start of
                           // the file.
                           const QString name = folder + QStringLiteral("/kresba.svg");
                           QFile file(name);
                           if (file.open(QIODevice::WriteOnly))
                               file.write("<svg xmlns='http://www.w3.org/2000/svg' "
                                          "xmlns:xlink='http://www.w3.org/1999/xlink' width='10' height='10'>"
                                          + QByteArray("<rect width='1' height='1'/>").repeated(2000)
                                          + "<image xlink:href='/etc/hostname' width='10' height='10'/></svg>");
                           return name;
                       },
                       "není obrázek"},
        RefusedPicture{"a picture that declares 60000 by 60000 pixels",
                       [](const QString &folder) {
                           // 60000 by 60000 is 3.6 thousand million pixels, 3.6 GB even at one
                           // byte each, so the refusal must not depend on first unpacking the
                           // picture.
                           const QString name = folder + QStringLiteral("/obrovsky.png");
                           QFile file(name);
                           if (file.open(QIODevice::WriteOnly))
                               file.write(blankPng(QSize(60000, 60000), 8));
                           return name;
                       },
                       "není obrázek"},
        RefusedPicture{"a folder", [](const QString &folder) { return folder; }, "nelze přečíst"},
        RefusedPicture{"gone", [](const QString &folder) { return folder + QStringLiteral("/zmizel.png"); },
                       "nebyl nalezen"}),
    cases::ByDescription());

class FaceReplacement : public SchemeMaking
{
protected:
    void SetUp() override
    {
        SchemeMaking::SetUp();
        // Each test starts with Moje.schm and its copies a1.png to a6.png in the folder Moje. The
        // file name is kept as makeScheme returned it, extension included.
        made = makeScheme(folder(), QStringLiteral("Moje"), broughtSix()).fileName;
    }

    QString made;
    // Built before SetUp runs, when the folder holds no scheme yet. The scheme made there becomes
    // the active one only when a test calls makeActive.
    ActiveScheme active{folder()};
};

TEST_F(FaceReplacement, OfTheActiveSchemeRewritesItAndObrIniAndTrashesTheOldCopy)
{
    // The scheme has to be active before the face is replaced, or Obr.ini and the reels would
    // rightly be left alone, as the next test shows.
    active.makeActive(readSchemeFile(folder(), made));
    replaceFace(folder(), made, 4, brought(QStringLiteral("nový.png"), Qt::black), active);

    const SchemeNames expected = {"Moje\\a1.png", "Moje\\a2.png", "Moje\\a3.png",
                                  "Moje\\nový.png", "Moje\\a5.png", "Moje\\a6.png"};
    EXPECT_EQ(readSchemeFile(folder(), made), expected);
    // The scheme file, the names held in memory and Obr.ini must agree after the change. Faces
    // count from 1, so face 4 is the fourth name.
    EXPECT_EQ(active.names(), expected);
    EXPECT_EQ(readSchemeFile(folder(), ActiveScheme::storeFileName), expected);
    EXPECT_EQ(colourOfPicture(folder(), active.face(4)), QColor(Qt::black));
    EXPECT_EQ(home.trashed(), QStringList({"a4.png"}));
}

TEST_F(FaceReplacement, KeepsTheOldCopyWhileSomethingNamesItAndObrIniWhenAnotherSchemeIsActive)
{
    const QByteArray obrIni = "f1.png\r\nf2.png\r\nf3.png\r\nf4.png\r\nf5.png\r\nf6.png\r\n";
    writeBytes(ActiveScheme::storeFileName, obrIni);
    active.restore();
    // Named otherwise, but the same file.
    writeBytes(QStringLiteral("Jiné.schm"), "moje/A4.PNG\r\n");

    replaceFace(folder(), made, 4, brought(QStringLiteral("nový.png"), Qt::black), active);
    EXPECT_EQ(readSchemeFile(folder(), made)[3], QStringLiteral("Moje\\nový.png"));
    EXPECT_EQ(readBytes(ActiveScheme::storeFileName), obrIni);
    EXPECT_EQ(home.trashed(), QStringList());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Moje/a4.png"))));
}

TEST_F(FaceReplacement, OfAHandWrittenSchemeCopiesIntoAFolderNamedAfterIt)
{
    writePicture(QStringLiteral("kostka1.jpg"), Qt::red);
    writeBytes(QStringLiteral("Puntíky.schm"), "kostka1.jpg\r\nkostka1.jpg\r\nkostka1.jpg\r\n"
                                               "kostka1.jpg\r\nkostka1.jpg\r\nkostka1.jpg\r\n");
    // The name is asked for in small letters while the file begins with a capital. The file found
    // must be rewritten under its own name, and the new folder takes that spelling too.
    replaceFace(folder(), QStringLiteral("puntíky.schm"), 6, brought(QStringLiteral("šestka.png"), Qt::black), active);
    // \xed is "í" and \x9a is "š" in Windows-1250. The literal breaks after \x9a because the "e"
    // that follows is a hex digit.
    EXPECT_EQ(readBytes(QStringLiteral("Puntíky.schm")),
              "kostka1.jpg\r\nkostka1.jpg\r\nkostka1.jpg\r\nkostka1.jpg\r\nkostka1.jpg\r\n"
              "Punt\xedky\\\x9a" "estka.png\r\n");
    // Saving under the name as asked would have left a second scheme beside the first on a file
    // system that tells case apart.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("puntíky.schm"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("kostka1.jpg")))) << "a picture outside the scheme's folder stays";
}

TEST_F(FaceReplacement, ThatFailsLeavesTheSchemeAndItsFolderAsTheyWere)
{
    const QByteArray scheme = readBytes(made);
    const QStringList before = everythingBelow();
    // The first failure comes from the new picture, which does not exist; the one below comes from
    // the scheme file itself.
    EXPECT_ANY_THROW(replaceFace(folder(), made, 2, QStringLiteral("/nikde/nic.png"), active));
    // The scheme file cannot be replaced: a folder stands where its new file would go.
    QFile::remove(path(made));
    QDir(path()).mkdir(made);
    EXPECT_ANY_THROW(replaceFace(folder(), made, 2, brought(QStringLiteral("nový.png"), Qt::black), active));
    // rmdir removes an empty folder only, so anything put into it would stay and show in the
    // comparison. The scheme's bytes go back first, since the test itself took the file away.
    QDir(path()).rmdir(made);
    writeBytes(made, scheme);
    EXPECT_EQ(everythingBelow(), before);
}

TEST_F(SchemeMaking, DeletingTrashesTheSchemeWithThePicturesNothingElseNames)
{
    const QString made = makeScheme(folder(), QStringLiteral("Moje"), broughtSix()).fileName;
    writePicture(QStringLiteral("kostka1.jpg"), Qt::red);
    // Another scheme names one picture otherwise, the next start another, the reels a third.
    writeBytes(QStringLiteral("Puntíky.schm"), "moje\\A1.PNG\r\n");
    ActiveScheme active{folder()};
    active.makeActive({"Moje\\a3.png", "kostka1.jpg", "kostka1.jpg", "kostka1.jpg", "kostka1.jpg", "kostka1.jpg"});
    // Written after makeActive and past it, so the file names a2.png while the active scheme in
    // memory still names a3.png. Each of the two has to keep its own picture.
    writeBytes(ActiveScheme::storeFileName, "Moje\\a2.png\r\n");

    EXPECT_TRUE(deleteScheme(folder(), made, active));
    // a1.png is kept by Puntíky.schm, a2.png by Obr.ini and a3.png by the active scheme, which
    // leaves a4.png to a6.png to go with the scheme.
    EXPECT_EQ(home.trashed(), QStringList({"Moje.schm", "a4.png", "a5.png", "a6.png"}));
    EXPECT_EQ(QDir(path(QStringLiteral("Moje"))).entryList(QDir::Files, QDir::Name),
              QStringList({"a1.png", "a2.png", "a3.png"}));
    // The first twelve bytes are the eleven of "Moje\a1.png" and the carriage return: the scheme
    // reaches the trash with its content.
    EXPECT_EQ(readBytes(home.inTrash(QStringLiteral("Moje.schm"))).left(12), QByteArray("Moje\\a1.png\r"));

    // Nothing else names a scheme's pictures: they go, and the folder, empty, with them.
    const QString second =
        makeScheme(folder(), QStringLiteral("Druhé"), {brought(QStringLiteral("b.png"), Qt::blue)}).fileName;
    // One picture serves all six faces, so the folder Druhé holds the single copy b.png and is
    // empty once that is trashed.
    EXPECT_TRUE(deleteScheme(folder(), second, active));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Druhé"))));
    EXPECT_TRUE(home.trashed().contains(QStringLiteral("b.png")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("kostka1.jpg"))));
}

TEST_F(SchemeMaking, ASchemeThatCannotGoToTheTrashStays)
{
    ActiveScheme active{folder()};
    // A file that does not exist stands in for one the trash cannot take. The failure comes as an
    // exception, not as a false result.
    EXPECT_THROW(deleteScheme(folder(), QStringLiteral("chybi.schm"), active), SchemeError);
}

} // namespace
