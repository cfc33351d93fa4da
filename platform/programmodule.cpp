// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programmodule.h"

#include "platform/localpath.h"

#include <QDir>
#include <QFileInfo>

QString moduleFileFor(const QString &programDir, const QString &buildTree, const QString &builtModule,
                      const QString &installedModuleFromProgram)
{
    if (isInFolder(programDir, buildTree))
        return builtModule;
    return QDir::cleanPath(programDir + QLatin1Char('/') + installedModuleFromProgram);
}

QString programFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}
