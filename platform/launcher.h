// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How a started program shows its window: as a normal window that takes the
// focus, or minimised.
enum class LaunchWindow { Normal, Minimized };

// Starts other programs, detached from this one.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Returns false when nothing could be started.
    virtual bool start(const QString &commandLine, LaunchWindow window) = 0;
};

// Opens Pikol's own handbook in the desktop's help viewer.
inline const QString handbookCommandLine = QStringLiteral("yelp help:pikol");

// Starts programs of this desktop. Windows command lines the game knows
// (the volume control, the system help) and the handbook start the desktop's
// own program for the same job; any other command line starts as given.
// Programs start in the working folder (the game folder), and a command line
// naming a file there by a relative name starts that file.
class DesktopLauncher final : public Launcher
{
public:
    explicit DesktopLauncher(const QString &workingFolder);

    bool start(const QString &commandLine, LaunchWindow window) override;

private:
    QString m_workingFolder;
};

// Starts nothing, for the windows shown where no other program may start
// (benchmarks, screenshots).
class NoLauncher final : public Launcher
{
public:
    bool start(const QString &, LaunchWindow) override { return false; }
};

// The program and its arguments that a command line starts here, a file
// named relatively taken in the working folder; empty when this desktop has
// no program for it.
QStringList desktopCommand(const QString &commandLine, const QString &workingFolder);
