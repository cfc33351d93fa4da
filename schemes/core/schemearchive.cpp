// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemearchive.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/filesave.h"
#include "platform/programmodule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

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
        const auto entry =
            reinterpret_cast<decltype(&pikol_zip_module)>(programModuleSymbol(zipModuleFile(), "pikol_zip_module"));
        return entry ? entry() : nullptr;
    }();
    if (!module) {
        throw FileError(QCoreApplication::translate(
                            "SchemeArchive", "Sdílená schémata nejsou k dispozici: chybí modul programu %1.")
                            .arg(zipModuleFile()));
    }
    return *module;
}

// The folder a file outside the game folder lies in; a folder that cannot be
// opened is told as the file.
GameFolder folderOf(const QFileInfo &file, FileError::Kind failure)
{
    try {
        return GameFolder(file.absolutePath());
    } catch (const FileError &) {
        throw FileError(failure, file.filePath());
    }
}

} // namespace

QList<ArchiveMember> readArchive(const QString &fileName, const ArchiveLimits &limits)
{
    const ZipModule &zip = zipModule();
    const QFileInfo named(fileName);
    RegularFile file(folderOf(named, FileError::Kind::ReadFailed), named.fileName(), limits.totalBytes);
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
    const QFileInfo file(fileName);
    FileSave save(folderOf(file, FileError::Kind::WriteFailed), file.fileName());
    QByteArray archive;
    QBuffer buffer(&archive);
    buffer.open(QIODevice::WriteOnly);
    if (!zip.write(buffer, members))
        throw FileError(FileError::Kind::WriteFailed, fileName);
    save.commit(archive);
}
