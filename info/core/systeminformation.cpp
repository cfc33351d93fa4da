// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/core/systeminformation.h"

#include "info/core/keyvalue.h"
#include "platform/launcher.h"
#include "platform/localpath.h"

#include <QFileInfo>

// Tries two registry values in turn and hands the program to the launcher. Once the first value
// can be read, its launch decides the result, and the second is not tried even if that launch
// fails.
bool startSystemInformation(RegistryStore &registry, Launcher &launcher)
{
    QString command;
    if (GetKeyValue(registry, HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), command))
        return launcher.start(command, LaunchWindow::Normal);

    QString folder;
    if (GetKeyValue(registry, HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), folder)) {
        // A folder "C:\Tools" gives "C:\Tools\MSINFO32.EXE".
        const QString program = folder + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo(localFileName(program)).isFile())
            return launcher.start(program, LaunchWindow::Normal);
    }
    return false;
}
