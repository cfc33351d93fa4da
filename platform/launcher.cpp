// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/launcher.h"

#include "platform/localpath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <vector>

namespace {

// The Windows programs the game starts, and its own handbook, with what
// stands for them here, the first one installed winning.
struct Substitute
{
    QString windowsCommand; // compared without regard to case
    std::vector<QStringList> candidates;
};

const std::vector<Substitute> &substitutes()
{
    static const std::vector<Substitute> table = {
        {QStringLiteral("sndvol32.exe"),
         {{QStringLiteral("pavucontrol")},
          {QStringLiteral("pavucontrol-qt")},
          {QStringLiteral("gnome-control-center"), QStringLiteral("sound")},
          {QStringLiteral("mate-volume-control")},
          {QStringLiteral("kmix")}}},
        {QStringLiteral("WINHLP32.EXE HELP\\WINDOWS.HLP"),
         {{QStringLiteral("yelp")}, {QStringLiteral("khelpcenter")}}},
        {handbookCommandLine,
         {{QStringLiteral("yelp"), QStringLiteral("help:pikol")},
          {QStringLiteral("khelpcenter"), QStringLiteral("help:pikol")}}},
    };
    return table;
}

QStringList firstInstalled(const std::vector<QStringList> &candidates)
{
    for (QStringList command : candidates) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (!program.isEmpty()) {
            command.first() = program;
            return command;
        }
    }
    return {};
}

} // namespace

QStringList desktopCommand(const QString &commandLine, const QString &workingFolder)
{
    const QString trimmed = commandLine.trimmed();
    for (const Substitute &substitute : substitutes()) {
        if (trimmed.compare(substitute.windowsCommand, Qt::CaseInsensitive) == 0)
            return firstInstalled(substitute.candidates);
    }
    // A whole line that names a file is one program, spaces and all.
    const QString local = localFileName(trimmed);
    if (QFileInfo(QDir(workingFolder), local).isFile())
        return {local};
    return QProcess::splitCommand(local);
}

// A started program places its own window here; the window state the caller
// asks for has no portable meaning for a detached process. What it prints is
// its own business: the game's output and error stream stay the game's.
DesktopLauncher::DesktopLauncher(const QString &workingFolder)
    : m_workingFolder(workingFolder)
{
}

bool DesktopLauncher::start(const QString &commandLine, LaunchWindow)
{
    QStringList command = desktopCommand(commandLine, m_workingFolder);
    if (command.isEmpty())
        return false;
    QProcess process;
    process.setWorkingDirectory(m_workingFolder);
    process.setProgram(command.takeFirst());
    process.setArguments(command);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}
