// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemearchive.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/filesave.h"
#include "platform/programmodule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

#include <exception>

namespace {

QString zipModuleFile()
{
    return moduleFileFor(programFolder(), QStringLiteral(PIKOL_BUILD_TREE), QStringLiteral(PIKOL_BUILT_ZIP_MODULE),
                         QStringLiteral(PIKOL_INSTALLED_ZIP_MODULE));
}

// Loaded once, the first time a scheme is shared or brought in, and kept.
const ZipModule &zipModule()
{
    // A static local is initialised once even when several import threads arrive together. A null
    // result is kept as well, so after a failed load every later call throws without trying again.
    static const ZipModule *const module = []() -> const ZipModule * {
        const auto entry =
            reinterpret_cast<decltype(&pikol_zip_module)>(programModuleSymbol(zipModuleFile(), "pikol_zip_module"));
        return entry ? entry() : nullptr;
    }();
    // Thrown outside the initialiser on purpose: an exception inside it would leave the static
    // unset, and the next call would load anew.
    if (!module) {
        throw FileError(QCoreApplication::translate(
                            "SchemeArchive", "Sdílená schémata nejsou k dispozici: chybí modul programu %1.")
                            .arg(zipModuleFile()));
    }
    return *module;
}

// The folder a file is written in, outside the game folder; a folder that
// cannot be opened is told as the file.
GameFolder folderOf(const QFileInfo &file)
{
    try {
        return GameFolder(file.absolutePath());
    } catch (const FileError &) {
        throw FileError(FileError::Kind::WriteFailed, file.filePath());
    }
}

// A shared file says the format it is written in, for the Pikol that reads
// it: one of a later format is told apart from a damaged file.
constexpr int sharedFileFormat = 1;
constexpr QByteArrayView formatComment("Pikol shared scheme, format ");

QByteArray formatMark()
{
    return formatComment.toByteArray() + QByteArray::number(sharedFileFormat);
}

// The format the comment says; any other comment, or none, is an archive
// zipped by other hands, read as this format.
int formatOf(const QByteArray &comment)
{
    if (!comment.startsWith(formatComment))
        return sharedFileFormat;
    bool number = false;
    const int format = comment.mid(formatComment.size()).trimmed().toInt(&number);
    return number ? format : sharedFileFormat;
}

// Every kind without a reason of its own ends as Unfit. The switch has no default, so a compiler
// can warn when a new kind is added and not handled.
ArchiveReason reasonOf(ZipRefusalKind kind)
{
    switch (kind) {
    case ZipRefusalKind::NotZip:
        return ArchiveReason::NotZip;
    case ZipRefusalKind::Damaged:
        return ArchiveReason::Damaged;
    case ZipRefusalKind::None:
    case ZipRefusalKind::Unfit:
    case ZipRefusalKind::Stopped:
        break;
    }
    return ArchiveReason::Unfit;
}

// The reader's callbacks, through which nothing may be thrown: what the
// caller throws is kept, and thrown on once the module has returned.
struct Callbacks
{
    // Both are references to the caller's functions, so a Callbacks must not outlive the
    // readArchive call that fills it.
    const std::function<bool(const QString &)> &wants;
    const std::function<void(ArchiveMember &&)> &take;
    std::exception_ptr thrown;

    static bool wanted(void *context, const QString &path)
    {
        auto *callbacks = static_cast<Callbacks *>(context);
        try {
            return !callbacks->thrown && callbacks->wants(path);
        } catch (...) {
            // True, not false: false would merely skip this member, while true leads on to taken,
            // which sees the kept exception and answers false.
            callbacks->thrown = std::current_exception();
            return true;
        }
    }
    static bool taken(void *context, ArchiveMember &&member)
    {
        auto *callbacks = static_cast<Callbacks *>(context);
        if (callbacks->thrown)
            return false;
        try {
            callbacks->take(std::move(member));
            return true;
        } catch (...) {
            callbacks->thrown = std::current_exception();
            return false;
        }
    }
};

} // namespace

void readArchive(const NativePath &file, const ArchiveLimits &limits,
                 const std::function<bool(const QString &path)> &wants,
                 const std::function<void(ArchiveMember &&member)> &take)
{
    const ZipModule &zip = zipModule();
    RegularFile opened(file, limits.totalBytes);
    if (opened.missing())
        throw FileError(FileError::Kind::NotFound, file.shown());
    if (opened.unopened())
        throw FileError(FileError::Kind::ReadFailed, file.shown());
    if (!opened.refusal().isEmpty())
        throw ArchiveRefused(ArchiveReason::NotZip, "no regular file of a sane size");
    Callbacks callbacks{wants, take, {}};
    const ZipResult result = zip.read(opened.file().handle(), {limits.entries, limits.memberBytes, limits.totalBytes},
                                      {&callbacks, Callbacks::wanted, Callbacks::taken});
    // Whatever else a later format made of it, that is what the user is told.
    if (formatOf(result.comment) > sharedFileFormat)
        throw ArchiveRefused(ArchiveReason::Newer, "a later format");
    if (callbacks.thrown)
        std::rethrow_exception(callbacks.thrown);
    if (result.refusal)
        throw ArchiveRefused(reasonOf(result.kind), result.refusal);
}

QList<ArchiveMember> readArchive(const NativePath &file, const ArchiveLimits &limits)
{
    QList<ArchiveMember> members;
    readArchive(file, limits, [](const QString &) { return true; },
                [&members](ArchiveMember &&member) { members.append(std::move(member)); });
    return members;
}

void writeArchive(const QString &fileName, const QList<ArchiveMember> &members)
{
    const ZipModule &zip = zipModule();
    const QFileInfo file(fileName);
    FileSave save(folderOf(file), file.fileName());
    QByteArray archive;
    QBuffer buffer(&archive);
    buffer.open(QIODevice::WriteOnly);
    if (!zip.write(buffer, members, formatMark()))
        throw FileError(FileError::Kind::WriteFailed, fileName);
    save.commit(archive);
}
