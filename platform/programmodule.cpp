// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programmodule.h"

#include "platform/localpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <mutex>

#include <dlfcn.h>

QString moduleFileFor(const QString &programDir, const QString &buildTree, const QString &builtModule,
                      const QString &installedModuleFromProgram)
{
    if (isInFolder(programDir, buildTree))
        return builtModule;
    // Cleaning folds the parent steps: "/usr/bin" with "../lib/x.so" gives "/usr/lib/x.so".
    return QDir::cleanPath(programDir + QLatin1Char('/') + installedModuleFromProgram);
}

QString programFolder()
{
    // The link leads to the running executable, and canonicalPath drops the file name.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void *programModuleSymbol(const QString &moduleFile, const char *symbol)
{
    static std::mutex loading;
    static QHash<QString, void *> modules;
    const std::lock_guard lock(loading);
    auto module = modules.constFind(moduleFile);
    // A failed load is stored as a null handle too, so a missing module is not tried again. The
    // lock is held until the return, as another thread's insert could invalidate the iterator.
    if (module == modules.constEnd())
        module = modules.insert(moduleFile, dlopen(QFile::encodeName(moduleFile).constData(), RTLD_NOW | RTLD_LOCAL));
    return *module ? dlsym(*module, symbol) : nullptr;
}
