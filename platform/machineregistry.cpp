// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machineregistry.h"

#include "platform/codepage.h"

#include <QStandardPaths>
#include <QStringList>

namespace {

// System-information programs of Linux desktops, the first one installed winning.
const QStringList systemInformationPrograms = {
    QStringLiteral("hardinfo"),
    QStringLiteral("hardinfo2"),
    QStringLiteral("kinfocenter"),
};

} // namespace

RegistryStore machineRegistry()
{
    RegistryStore store;
    for (const QString &name : systemInformationPrograms) {
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty())
            continue;
        // Registered as Windows stores a string: with its terminating zero.
        store.setValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                       {registry::stringValue, encodeWindows1250(program) + '\0'});
        break;
    }
    return store;
}
