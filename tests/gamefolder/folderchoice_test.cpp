// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/folderchoice.h"
#include "support/describedcase.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QFile>

namespace {

// A started-in folder, a shipped game folder and a home, side by side in the
// test's own folder.
class GameFolderStep : public InTempFolder
{
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        const QDir here(path());
        // Of the user's folder only "home" is made, so that the tests can see whether
        // prepareGameFolder creates the rest of the path.
        for (const char *folder : {"started", "shipped/rimske", "home"})
            ASSERT_TRUE(QDir(path()).mkpath(QString::fromUtf8(folder)));
        // The order matters: the file that marks a game folder, then the folder the program was
        // started in, the shipped one and the user's own.
        places = {QStringLiteral("Obr.ini"), here.absoluteFilePath(QStringLiteral("started")),
                  here.absoluteFilePath(QStringLiteral("shipped")),
                  here.absoluteFilePath(QStringLiteral("home/.local/share/pikol"))};
        // The folders must exist by now, as one of the files goes into shipped/rimske.
        for (const auto &[name, bytes] : shippedFiles)
            writeBytes(QStringLiteral("shipped/") + name, bytes);
    }

    QByteArray userFile(const QString &name) const { return readBytes(places.user + QLatin1Char('/') + name); }
    void writeUserFile(const QString &name, const QByteArray &bytes) const
    {
        writeBytes(places.user + QLatin1Char('/') + name, bytes);
    }

    // One file lies in a subfolder and one has a diacritic in its name, so the copy is checked for
    // both.
    const std::vector<std::pair<QString, QByteArray>> shippedFiles = {
        {QStringLiteral("Obr.ini"), "kostka1.jpg\r\n"},
        {QStringLiteral("sound.ini"), "\r\n1.sn2\r\n"},
        {QStringLiteral("Puntíky.schm"), "kostka1.jpg\r\n"},
        {QStringLiteral("kostka1.jpg"), "picture"},
        {QStringLiteral("rimske/1.jpg"), "roman picture"},
    };
    GameFolderPlaces places;
};

TEST_F(GameFolderStep, TheFirstStartCopiesTheShippedFolderIntoTheUsersOwn)
{
    const GameFolderChoice choice = prepareGameFolder(places);
    EXPECT_EQ(choice.folder, places.user);
    EXPECT_TRUE(choice.error.isEmpty());
    for (const auto &[name, bytes] : shippedFiles)
        EXPECT_EQ(userFile(name), bytes) << name.toStdString();
}

TEST_F(GameFolderStep, ALaterStartKeepsWhatTheUserHasWrittenAndAdded)
{
    // The first start makes the copies, so the writes below change the user's files and not the
    // shipped ones.
    ASSERT_EQ(prepareGameFolder(places).folder, places.user);
    writeUserFile(QStringLiteral("Obr.ini"), "rimske\\1.jpg\r\n");
    writeUserFile(QStringLiteral("sound.ini"), "\r\n4.mid\r\n");
    // This file and Moje.schm have no shipped counterpart: the next start must not remove them,
    // just as it must not overwrite the two files above.
    writeUserFile(QStringLiteral("pomocny.dat"), "456\r\n");
    writeUserFile(QStringLiteral("Moje.schm"), "moje.jpg\r\n");

    EXPECT_EQ(prepareGameFolder(places).folder, places.user);
    EXPECT_EQ(userFile(QStringLiteral("Obr.ini")), QByteArray("rimske\\1.jpg\r\n"));
    EXPECT_EQ(userFile(QStringLiteral("sound.ini")), QByteArray("\r\n4.mid\r\n"));
    EXPECT_EQ(userFile(QStringLiteral("pomocny.dat")), QByteArray("456\r\n"));
    EXPECT_EQ(userFile(QStringLiteral("Moje.schm")), QByteArray("moje.jpg\r\n"));
}

TEST_F(GameFolderStep, AnUpgradeAddsNewShippedFilesAndOverwritesNone)
{
    ASSERT_EQ(prepareGameFolder(places).folder, places.user);
    writeUserFile(QStringLiteral("Obr.ini"), "mine\r\n");
    writeBytes(QStringLiteral("shipped/Obr.ini"), "upgraded\r\n");
    writeBytes(QStringLiteral("shipped/kostka1.jpg"), "upgraded picture");
    // A whole new subfolder, which the user's copy does not have yet, has to be created by the
    // next start.
    ASSERT_TRUE(QDir(path()).mkpath(QStringLiteral("shipped/nove")));
    writeBytes(QStringLiteral("shipped/Nové.schm"), "nove\\1.jpg\r\n");
    writeBytes(QStringLiteral("shipped/nove/1.jpg"), "new picture");

    EXPECT_EQ(prepareGameFolder(places).folder, places.user);
    EXPECT_EQ(userFile(QStringLiteral("Nové.schm")), QByteArray("nove\\1.jpg\r\n"));
    EXPECT_EQ(userFile(QStringLiteral("nove/1.jpg")), QByteArray("new picture"));
    EXPECT_EQ(userFile(QStringLiteral("Obr.ini")), QByteArray("mine\r\n"));
    // The user never changed this picture, yet the upgraded one does not replace it: a file that
    // exists is kept, whatever its content.
    EXPECT_EQ(userFile(QStringLiteral("kostka1.jpg")), QByteArray("picture"));
}

TEST_F(GameFolderStep, ReadOnlyShippedFilesBecomeTheUsersWritableCopies)
{
    // Removes the write permission from the source. A plain QFile::copy would carry that over and
    // leave the user with settings that cannot be saved.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("shipped/Obr.ini")), QFile::ReadOwner | QFile::ReadOther));
    ASSERT_EQ(prepareGameFolder(places).folder, places.user);
    EXPECT_TRUE(QFile::permissions(path(places.user + QStringLiteral("/Obr.ini"))) & QFile::WriteOwner);
}

TEST_F(GameFolderStep, AFolderThatHoldsObrIniIsPlayedInAsItIs)
{
    // Obr.ini in the started-in folder takes precedence over the shipped folder, so nothing is
    // copied and the user's folder is not even created.
    writeBytes(QStringLiteral("started/Obr.ini"), "kostka2.jpg\r\n");
    EXPECT_EQ(prepareGameFolder(places).folder, places.current);
    EXPECT_FALSE(QFile::exists(path(places.user)));
    EXPECT_EQ(readBytes(QStringLiteral("started/Obr.ini")), QByteArray("kostka2.jpg\r\n"));
}

TEST_F(GameFolderStep, WithoutAShippedFolderTheProgramPlaysWhereItWasStarted)
{
    // An empty path means that there is no shipped folder. The started-in folder is then chosen
    // although it holds no Obr.ini.
    places.shipped.clear();
    EXPECT_EQ(prepareGameFolder(places).folder, places.current);
    EXPECT_FALSE(QFile::exists(path(places.user)));
}

TEST_F(GameFolderStep, AHomeThatCannotBeWrittenIsRefusedInCzech)
{
    // A file where a folder must go stops even root, who may write anywhere.
    writeBytes(QStringLiteral("home/.local"), "not a folder");
    const GameFolderChoice choice = prepareGameFolder(places);
    // Failure is told by an empty folder together with a message that names the folder which could
    // not be made; on success it is the other way round.
    EXPECT_TRUE(choice.folder.isEmpty());
    EXPECT_TRUE(choice.error.contains(QStringLiteral("Nelze založit herní složku"))) << choice.error.toStdString();
    EXPECT_TRUE(choice.error.contains(places.user)) << choice.error.toStdString();
}

TEST_F(GameFolderStep, OpeningTheFolderHoldsItWhereverTheProcessIs)
{
    const QString current = QDir::currentPath();
    const OpenedGameFolder opened = openGameFolder(places);
    ASSERT_TRUE(opened.folder) << opened.error.toStdString();
    EXPECT_EQ(opened.folder->path(), places.user);
    EXPECT_EQ(opened.folder->readWhole(QStringLiteral("Obr.ini"), 100), QByteArray("kostka1.jpg\r\n"));
    // Opening the game folder must not change the working directory of the process.
    EXPECT_EQ(QDir::currentPath(), current);
    // Renamed while the game runs, the folder is still the game's.
    ASSERT_TRUE(QDir().rename(places.user, places.user + QStringLiteral("-renamed")));
    // The path in places.user no longer exists at this point, so the read can succeed only if the
    // opened folder holds on to the directory itself and not to its name.
    EXPECT_EQ(opened.folder->readWhole(QStringLiteral("Obr.ini"), 100), QByteArray("kostka1.jpg\r\n"));
}

struct DataHomeCase : cases::Described
{
    const char *xdgDataHome; // nullptr: unset
    const char *home;
    // Empty when the variables give no folder at all.
    const char *folder;
};

// The folder is worked out from the variables alone, so no temporary folder is needed here.
class UserFolder : public ::testing::TestWithParam<DataHomeCase>
{
};

TEST_P(UserFolder, FollowsTheDataHomeOfTheDesktop)
{
    // Starts out empty, so the variables of the machine that runs the tests have no influence.
    QProcessEnvironment environment;
    // A null pointer leaves the variable out, while "" sets it to an empty value; the rows check
    // that both fall back to HOME.
    if (GetParam().xdgDataHome)
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromUtf8(GetParam().xdgDataHome));
    environment.insert(QStringLiteral("HOME"), QString::fromUtf8(GetParam().home));
    EXPECT_EQ(userGameFolder(environment), QString::fromUtf8(GetParam().folder)) << GetParam().what;
}

// Only an absolute data home is used, with /pikol added to it. An unset, empty or relative one
// gives way to .local/share/pikol under HOME, and with an empty HOME as well the result is empty,
// not a path at the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolder,
    ::testing::Values(DataHomeCase{"the desktop's data home", "/data/anna", "/home/anna", "/data/anna/pikol"},
                      DataHomeCase{"no data home", nullptr, "/home/anna", "/home/anna/.local/share/pikol"},
                      DataHomeCase{"an empty data home", "", "/home/anna", "/home/anna/.local/share/pikol"},
                      DataHomeCase{"a relative data home", "data", "/home/anna", "/home/anna/.local/share/pikol"},
                      DataHomeCase{"no home at all", nullptr, "", ""}),
    cases::ByDescription());

} // namespace
