// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempfolder.h"

#include <QDir>
#include <QProcess>

namespace {

using Program = InTempFolder;

TEST_F(Program, StopsWithTheMessageWhenItHasNoGameFolder)
{
    ASSERT_TRUE(QDir(path()).mkpath(QStringLiteral("started")));
    ASSERT_TRUE(QDir(path()).mkpath(QStringLiteral("home")));
    // A plain file where the folder .local would be: nothing can be made beneath it, whatever
    // rights the tester has, so creating the game folder under HOME must fail.
    writeBytes(QStringLiteral("home/.local"), "not a folder");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // If set, it would name another place for the data, and the blocked HOME would not matter.
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("HOME"), QDir(path()).absoluteFilePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // An empty folder, so the program finds no game where it is started.
    program.setWorkingDirectory(QDir(path()).absoluteFilePath(QStringLiteral("started")));
    program.start(QStringLiteral(PIKOL_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("Nelze založit herní složku"))) << error.toStdString();
}

} // namespace
