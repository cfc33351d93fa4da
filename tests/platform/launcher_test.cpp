// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/launcher.h"
#include "support/programsonpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

using DesktopCommands = ProgramsOnPath;

// Checks how a Windows-style command line becomes a command for this desktop, and what happens
// when it is started. The tests put small programs in place with install() and hand path() to the
// code under test, so what has been installed so far decides the answer. The first tests ask
// desktopCommand() for the command alone, where an empty list means that nothing fits; the later
// ones go through DesktopLauncher and watch for files the started program writes.
TEST_F(DesktopCommands, TheVolumeControlIsTheFirstOneInstalled)
{
    EXPECT_TRUE(desktopCommand(QStringLiteral("sndvol32.exe"), path()).isEmpty());

    // Installs add up within a test, so the less preferred program has to come first. Put in after
    // pavucontrol, gnome-control-center would not be seen to be chosen.
    const QString gnome = install(QStringLiteral("gnome-control-center"));
    EXPECT_EQ(desktopCommand(QStringLiteral("sndvol32.exe"), path()), QStringList({gnome, QStringLiteral("sound")}));

    const QString pavucontrol = install(QStringLiteral("pavucontrol"));
    EXPECT_EQ(desktopCommand(QStringLiteral("sndvol32.exe"), path()), QStringList{pavucontrol});
    EXPECT_EQ(desktopCommand(QStringLiteral("SndVol32.EXE"), path()), QStringList{pavucontrol});
}

TEST_F(DesktopCommands, TheSystemHelpIsTheDesktopHelpViewer)
{
    // The help file named in the line is dropped: the expected command is yelp alone, without
    // arguments.
    const QString helpLine = QStringLiteral("WINHLP32.EXE HELP\\WINDOWS.HLP");
    EXPECT_TRUE(desktopCommand(helpLine, path()).isEmpty());
    const QString yelp = install(QStringLiteral("yelp"));
    EXPECT_EQ(desktopCommand(helpLine, path()), QStringList{yelp});
}

TEST_F(DesktopCommands, OtherLinesStartAsGiven)
{
    // The space in the folder name matters: split at spaces, the path would become a program
    // ending in "Shared" and an argument "Tools/info".
    makeFolder(QStringLiteral("Shared Tools"));
    writeBytes(QStringLiteral("Shared Tools/info"), "#!/bin/sh\n");
    const QString whole = path(QStringLiteral("Shared Tools/info"));

    struct Case
    {
        QString commandLine;
        QStringList command;
    };
    // No hardinfo is installed here, yet the name comes back as given. The last row stays
    // relative, with only its backslash turned round.
    const Case cases[] = {
        {QStringLiteral("hardinfo"), {QStringLiteral("hardinfo")}},
        {QStringLiteral("hardinfo -r"), {QStringLiteral("hardinfo"), QStringLiteral("-r")}},
        // A line that names a file is that file, even with spaces in it.
        {whole, {whole}},
        {QStringLiteral("Shared Tools\\info"), {QStringLiteral("Shared Tools/info")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(desktopCommand(c.commandLine, path()), c.command) << c.commandLine.toStdString();
}

TEST_F(DesktopCommands, StartingReportsWhetherAnythingStarted)
{
    DesktopLauncher launcher(path());
    EXPECT_FALSE(launcher.start(QStringLiteral("sndvol32.exe"), LaunchWindow::Normal));
    EXPECT_FALSE(launcher.start(QStringLiteral("no-such-program"), LaunchWindow::Normal));
    // The program started leaves a mark as its last act; once it is there,
    // the program no longer needs the test's folder, which then goes away.
    install(QStringLiteral("pavucontrol"), ": > ran\n");
    EXPECT_TRUE(launcher.start(QStringLiteral("sndvol32.exe"), LaunchWindow::Normal));
    EXPECT_TRUE(QTest::qWaitFor([this] { return exists(QStringLiteral("ran")); }, 10'000));
}

// A help viewer's warnings do not land among the game's own messages.
TEST_F(DesktopCommands, AStartedProgramWritesNothingIntoTheGamesOutput)
{
    DesktopLauncher launcher(path());
    // $$ is the shell's own process number, and -ef holds when both paths lead to the same file.
    // The answer goes to a file because the output itself is under test.
    install(QStringLiteral("yelp"), "out=game; [ /proc/$$/fd/1 -ef /dev/null ] && out=null\n"
                                    "err=game; [ /proc/$$/fd/2 -ef /dev/null ] && err=null\n"
                                    "echo \"$out $err\" > streams\n");
    ASSERT_TRUE(launcher.start(handbookCommandLine, LaunchWindow::Normal));
    // Waiting for the file to exist would not be enough: the shell creates it empty before echo
    // fills it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFileInfo(path(QStringLiteral("streams"))).size() > 0; }, 10'000));
    QFile streams(path(QStringLiteral("streams")));
    ASSERT_TRUE(streams.open(QIODevice::ReadOnly));
    EXPECT_EQ(streams.readAll(), QByteArray("null null\n"));
}

} // namespace
