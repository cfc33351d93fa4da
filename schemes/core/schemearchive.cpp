// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemearchive.h"

#include "gamefolder/fileerror.h"
#include "platform/programmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <dlfcn.h>

namespace {

QString zipModuleFile()
{
    return moduleFileFor(programFolder(), QStringLiteral(PIKOL_BUILD_TREE), QStringLiteral(PIKOL_BUILT_ZIP_MODULE),
                         QStringLiteral(PIKOL_INSTALLED_ZIP_MODULE));
}

// Loaded once, the first time a scheme is shared or brought in, and kept.
const ZipModule &zipModule()
{
    static const ZipModule *const module = []() -> const ZipModule * {
        void *const handle = dlopen(QFile::encodeName(zipModuleFile()).constData(), RTLD_NOW | RTLD_LOCAL);
        const auto entry = handle ? reinterpret_cast<decltype(&pikol_zip_module)>(dlsym(handle, "pikol_zip_module"))
                                  : nullptr;
        return entry ? entry() : nullptr;
    }();
    if (!module) {
        throw FileError(QCoreApplication::translate(
                            "SchemeArchive", "Sdílená schémata nejsou k dispozici: chybí modul programu %1.")
                            .arg(zipModuleFile()));
    }
    return *module;
}

} // namespace

QList<ArchiveMember> readArchive(const QString &fileName, const ArchiveLimits &limits)
{
    const ZipModule &zip = zipModule();
    RegularFile file(fileName, limits.totalBytes);
    if (!file.refusal().isEmpty())
        throw ArchiveRefused("no regular file of a sane size");
    ZipContents contents = zip.read(file.file().handle(), {limits.entries, limits.memberBytes, limits.totalBytes});
    if (contents.refusal)
        throw ArchiveRefused(contents.refusal);
    return std::move(contents.members);
}

void writeArchive(const QString &fileName, const QList<ArchiveMember> &members)
{
    const ZipModule &zip = zipModule();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !zip.write(file, members) || !file.commit())
        throw FileError(FileError::Kind::WriteFailed, fileName);
}
