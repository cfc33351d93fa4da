// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"
#include "gamefolder/folderstep.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/picturesinuse.h"
#include "schemes/core/schemeerror.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schememaking.h"
#include "support/facecolours.h"
#include "support/stoppedrun.h"
#include "support/tempfolder.h"
#include "support/testhome.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The game folder is "game"; beside it, "victim" holds the user's own files.
class SchemeSafety : public InTempFolder
{
protected:
    // The game folder is one level down in the temporary folder, so "../victim" lies outside the
    // game yet is still removed with the test.
    SchemeSafety()
        : InTempFolder(QStringLiteral("game"))
    {
    }
    void SetUp() override
    {
        InTempFolder::SetUp();
        makeFolder(QStringLiteral("../victim"));
        writeBytes(QStringLiteral("../victim/obr.jpg"), "the user's picture");
        writeBytes(QStringLiteral("../victim/poznamky.txt"), "the user's notes");
    }
    void TearDown() override
    {
        // Checked after every test of this fixture, whatever it was about, and before the base
        // class clears up, while the files can still be read.
        EXPECT_EQ(readBytes(QStringLiteral("../victim/obr.jpg")), QByteArray("the user's picture"));
        EXPECT_EQ(readBytes(QStringLiteral("../victim/poznamky.txt")), QByteArray("the user's notes"));
        InTempFolder::TearDown();
    }

    TestHome home;
    ActiveScheme active{folder()};
};

TEST_F(SchemeSafety, DeletingASchemeWhosePictureFolderLeadsOutTakesOnlyTheScheme)
{
    // The first path is the target and the second the link, so inside the game folder Odkaz looks
    // like an ordinary picture folder but leads to victim.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("../victim")), path(QStringLiteral("Odkaz"))));
    writeBytes(QStringLiteral("Odkaz.schm"), "Odkaz\\obr.jpg\r\nOdkaz\\poznamky.txt\r\nOdkaz\\obr.jpg\r\n"
                                             "Odkaz\\obr.jpg\r\nOdkaz\\obr.jpg\r\nOdkaz\\obr.jpg\r\n");
    EXPECT_TRUE(deleteScheme(folder(), QStringLiteral("Odkaz.schm"), active));
    EXPECT_EQ(home.trashed(), QStringList({"Odkaz.schm"}));
    // The link stays as well: it is neither followed nor taken for an emptied picture folder.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Odkaz"))).isSymLink());
}

TEST_F(SchemeSafety, ASchemeWithBackslashesInItsNameIsDeletedAndNothingItsPartsName)
{
    // On Linux a backslash is an ordinary character, so all of this is the name of one file in the
    // game folder. Split at the backslashes as the names inside schemes are, it would climb out
    // and reach the user's obr.jpg.
    const QString odd = QStringLiteral("C:\\..\\..\\victim\\obr.jpg.schm");
    writeBytes(odd, "kostka.jpg\r\n");
    EXPECT_TRUE(deleteScheme(folder(), odd, active));
    EXPECT_EQ(home.trashed(), QStringList({odd}));
}

TEST_F(SchemeSafety, APictureAnUnreadableSchemeMayNameIsKept)
{
    QDir(path()).mkpath(QStringLiteral("Moje"));
    writeBytes(QStringLiteral("Moje/a.png"), "picture");
    writeBytes(QStringLiteral("Jiné.schm"), "kostka.png\r\n");
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Jiné.schm")), {}));
    // Root reads whatever it likes: nobody, meanwhile, cannot.
    const bool wasRoot = ::geteuid() == 0;
    // Nobody must be able to pass through the parent and list both folders, so that Jiné.schm is
    // the one thing that cannot be read.
    QFile::setPermissions(path(QStringLiteral("..")), QFile::permissions(path(QStringLiteral(".."))) | QFile::ExeOther);
    QFile::setPermissions(path(QStringLiteral(".")), QFile::permissions(path(QStringLiteral("."))) | QFile::ExeOther
                                                   | QFile::ReadOther);
    QFile::setPermissions(path(QStringLiteral("Moje")), QFile::permissions(path(QStringLiteral("Moje"))) | QFile::ExeOther
                                                      | QFile::ReadOther);
    if (wasRoot) {
        // Only the effective user changes. The saved one stays root, which is what lets seteuid(0)
        // return below.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    const auto unused = unusedPictures(folder(), {QStringLiteral("Moje\\a.png")}, QStringLiteral("Moje"),
                                       {QStringLiteral("Moje.schm"), {}, false}, active);
    if (wasRoot) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    // No value means it cannot be told what is in use, which is different from an empty list,
    // where every picture is known to be used.
    EXPECT_FALSE(unused.has_value());
    QFile::setPermissions(path(QStringLiteral("Jiné.schm")), QFile::ReadOwner | QFile::WriteOwner);
    // Readable, it names another picture.
    EXPECT_EQ(unusedPictures(folder(), {QStringLiteral("Moje\\a.png")}, QStringLiteral("Moje"),
                             {QStringLiteral("Moje.schm"), {}, false}, active),
              QStringList({QFileInfo(path(QStringLiteral("Moje/a.png"))).canonicalFilePath()}));
}

TEST_F(SchemeSafety, InAFolderThatCannotBeWrittenNothingChangesAndTheUserIsTold)
{
    writePicture(QStringLiteral("kostka.png"), faceColours[0]);
    writeBytes(QStringLiteral("Moje.schm"), "kostka.png\r\nkostka.png\r\nkostka.png\r\n"
                                            "kostka.png\r\nkostka.png\r\nkostka.png\r\n");
    QTemporaryDir brought;
    const QString picture = brought.filePath(QStringLiteral("nova.png"));
    writePicture(picture, Qt::black);
    // QTemporaryDir gives access to its owner alone. Without these two changes nobody could not
    // read the new picture, and the calls would fail for that instead of the folder they cannot
    // write to.
    QFile::setPermissions(path(brought.path()), QFile::permissions(path(brought.path())) | QFile::ExeOther);
    QFile::setPermissions(path(picture), QFile::permissions(path(picture)) | QFile::ReadOther);
    const QStringList before = everythingBelow();
    // Read-only, and for root, who may write anyway, as nobody.
    QFile::setPermissions(path(QStringLiteral("..")), QFile::permissions(path(QStringLiteral(".."))) | QFile::ExeOther);
    QFile::setPermissions(path(QStringLiteral(".")), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const bool wasRoot = ::geteuid() == 0;
    if (wasRoot) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    // Making and replacing fail on a file operation and throw FileError; deleting fails at the
    // trash and throws SchemeError.
    EXPECT_THROW(makeScheme(folder(), QStringLiteral("Nová"), {picture}), FileError);
    EXPECT_THROW(replaceFace(folder(), QStringLiteral("Moje.schm"), 1, picture, active), FileError);
    EXPECT_THROW(deleteScheme(folder(), QStringLiteral("Moje.schm"), active), SchemeError);
    if (wasRoot) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    // Comes after the return to root, because nobody may not change the permissions of a folder it
    // does not own. Writing is needed again for the folder to be cleared away.
    QFile::setPermissions(path(QStringLiteral(".")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(everythingBelow(), before);
}

TEST_F(SchemeSafety, ReplacingAFaceKeepsTheBytesOfEveryOtherLine)
{
    writePicture(QStringLiteral("kostka.png"), faceColours[0]);
    QDir(path()).mkpath(QStringLiteral("Barvy"));
    writePicture(QStringLiteral("Barvy/\u017dlut\u00fd.png"), Qt::yellow);
    // Saved as UTF-8 by an editor, its last line added in Windows-1250 by an older one.
    const QByteArray lines = "kostka.png\r\n kostka.png\r\n\"kostka.png\"\r\nkostka.png\nkostka.png\r\n";
    writeBytes(QStringLiteral("Barvy.schm"), "\xEF\xBB\xBF" + lines + "Barvy\\\x8Elut\xFD.png\r\n");
    active.makeActive(readSchemeFile(folder(), QStringLiteral("Barvy.schm")));
    // \x8E cannot begin a character in UTF-8, so this line is read as Windows-1250 although the
    // file starts with a byte-order mark. The encoding is settled for each line.
    EXPECT_EQ(active.face(6), QStringLiteral("Barvy\\\u017dlut\u00fd.png"));

    QTemporaryDir brought;
    const QString picture = brought.filePath(QStringLiteral("nov\u00fd.png"));
    writePicture(picture, Qt::black);
    replaceFace(folder(), QStringLiteral("Barvy.schm"), 2, picture, active);
    EXPECT_EQ(readBytes(QStringLiteral("Barvy.schm")),
              "\xEF\xBB\xBFkostka.png\r\n Barvy\\nov\xC3\xBD.png\r\n\"kostka.png\"\r\nkostka.png\nkostka.png\r\n"
              "Barvy\\\x8Elut\xFD.png\r\n");
    EXPECT_EQ(readSchemeFile(folder(), QStringLiteral("Obr.ini"))[5], QStringLiteral("Barvy\\\u017dlut\u00fd.png"));
}

TEST_F(SchemeSafety, AMadeSchemeStoppedAtAnyMomentIsWholeOrNotThereAfterTheNextStart)
{
    QTemporaryDir brought;
    QStringList pictures;
    for (int face = 1; face <= 6; ++face) {
        pictures << brought.filePath(QStringLiteral("foto%1.png").arg(face));
        writePicture(pictures.last(), faceColours[face - 1]);
    }
    bool finished = false;
    // Each round stops the making one disk call later, until a round runs to its end. The bound of
    // 100 keeps the loop finite, and the check after it fails if no round was completed.
    for (int stop = 1; !finished && stop < 100; ++stop) {
        finished = runStoppedAtDiskCall(stop, [this, &pictures] { makeScheme(folder(), QStringLiteral("Fotky"), pictures); });
        // Does what the next start of the game would: the interrupted step is either carried
        // through or undone before the folder is looked at.
        finishInterruptedStep(folder());
        if (QFile::exists(path(QStringLiteral("Fotky.schm")))) {
            const SchemeNames names = readSchemeFile(folder(), QStringLiteral("Fotky.schm"));
            for (const QString &name : names)
                EXPECT_TRUE(QFileInfo(path(folder().find(name))).isFile()) << "stopped at " << stop;
            EXPECT_EQ(QDir(path(QStringLiteral("Fotky"))).entryList(QDir::Files).size(), 6) << "stopped at " << stop;
            // Eight entries are the scheme file, its folder and six pictures, so no half-written
            // file may be left among them.
            EXPECT_EQ(everythingBelow().size(), 8) << "stopped at " << stop;
            // The next round has to start from an empty folder, or the name Fotky would be taken
            // and the scheme would get a number.
            QFile::remove(path(QStringLiteral("Fotky.schm")));
            QDir(path(QStringLiteral("Fotky"))).removeRecursively();
        } else {
            EXPECT_EQ(everythingBelow(), QStringList()) << "stopped at " << stop;
        }
    }
    EXPECT_TRUE(finished);
}

} // namespace
