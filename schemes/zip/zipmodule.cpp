// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/zip/zipmodule.h"

#include "centraldirectory.h"

#include <QDateTime>
#include <QIODevice>
#include <QSet>
#include <QStringDecoder>

#include <archive.h>
#include <archive_entry.h>

#include <clocale>
#include <memory>

#include <unistd.h>

namespace {

using Archive = std::unique_ptr<struct archive, int (*)(struct archive *)>;
using Entry = std::unique_ptr<struct archive_entry, void (*)(struct archive_entry *)>;

// Why an archive is not read: a literal, so it outlives the throw.
struct Refusal
{
    ZipRefusalKind kind;
    const char *why;
};

[[noreturn]] void refuse(const char *why, ZipRefusalKind kind = ZipRefusalKind::Unfit)
{
    throw Refusal{kind, why};
}

// libarchive passes names through the character set of the thread's locale,
// and one that cannot hold a name (the C locale's ASCII) makes the entry
// damaged: while it reads or writes, this thread's characters are UTF-8's,
// whatever locale the program runs in.
class Utf8Characters
{
public:
    Utf8Characters()
        : m_utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr)))
        , m_previous(m_utf8 ? uselocale(m_utf8) : locale_t(nullptr))
    {
    }
    ~Utf8Characters()
    {
        if (m_utf8) {
            uselocale(m_previous);
            freelocale(m_utf8);
        }
    }
    Utf8Characters(const Utf8Characters &) = delete;
    Utf8Characters &operator=(const Utf8Characters &) = delete;

private:
    locale_t m_utf8;
    locale_t m_previous;
};

// A relative name whose every part is a plain name. Backslashes count as
// slashes, as Windows' archivers may write them.
bool isPlainRelative(QString path, bool folder)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty() || (path.size() >= 2 && path.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    return std::none_of(parts.begin(), parts.end(), [](const QString &part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
    });
}

// A member's name as its archiver meant it. libarchive gives it as UTF-8
// where the archive says it is (the UTF-8 flag, or Info-ZIP's Unicode path
// field, which takes precedence) or where its bytes are valid UTF-8 (as
// macOS writes it, unflagged); any other name is in the DOS code page of the
// Windows that zipped it, Czech and Slovak Windows' being CP852. Composed
// (NFC), as Linux and Windows name files: macOS decomposes accents.
QString memberName(struct archive_entry *entry)
{
    QString name;
    if (const char *utf8 = archive_entry_pathname_utf8(entry)) {
        name = QString::fromUtf8(utf8);
    } else {
        QStringDecoder dos("IBM852");
        name = dos.decode(QByteArrayView(archive_entry_pathname(entry)));
    }
    return name.normalized(QString::NormalizationForm_C);
}

// What archivers add of their own, beside what was zipped: macOS's resource
// forks and folder settings, Windows' thumbnails and folder settings.
bool isArchiverDebris(const QString &path)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    return path.startsWith(QLatin1String("__MACOSX/")) || path == QLatin1String("__MACOSX")
        || name.startsWith(QLatin1String("._")) || name == QLatin1String(".DS_Store")
        || name.compare(QLatin1String("Thumbs.db"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("desktop.ini"), Qt::CaseInsensitive) == 0;
}

QByteArray memberBytes(struct archive *archive, const ZipBounds &limits, qint64 &total)
{
    QByteArray bytes;
    char block[64 * 1024];
    for (;;) {
        const la_ssize_t read = archive_read_data(archive, block, sizeof block);
        if (read < 0)
            refuse("a damaged member", ZipRefusalKind::Damaged);
        if (read == 0)
            return bytes;
        total += read;
        if (bytes.size() + read > limits.memberBytes)
            refuse("a member larger than the limit");
        if (total > limits.totalBytes)
            refuse("members larger than the limit together");
        bytes.append(block, read);
    }
}

la_ssize_t writeToDevice(struct archive *, void *device, const void *buffer, size_t length)
{
    const qint64 written = static_cast<QIODevice *>(device)->write(static_cast<const char *>(buffer), qint64(length));
    return written == qint64(length) ? la_ssize_t(written) : -1;
}

void readMembers(int fd, const ZipBounds &limits, const ZipReader &reader, QByteArray &comment)
{
    const DirectoryCheck directory = checkCentralDirectory(fd, limits.entries);
    comment = directory.comment;
    if (directory.refusal)
        refuse(directory.refusal, directory.kind);
    if (::lseek(fd, 0, SEEK_SET) != 0)
        refuse("an archive that cannot be read", ZipRefusalKind::Damaged);
    const Archive archive(archive_read_new(), archive_read_free);
    // Only the central directory tells where a ZIP archive ends: one cut
    // short has none and is not read at all.
    archive_read_support_format_zip_seekable(archive.get());
    if (archive_read_open_fd(archive.get(), fd, 64 * 1024) != ARCHIVE_OK)
        refuse("no ZIP archive", ZipRefusalKind::Damaged);

    QSet<QString> names;
    qint64 total = 0;
    struct archive_entry *entry = nullptr;
    for (int count = 1;; ++count) {
        const int status = archive_read_next_header(archive.get(), &entry);
        if (status == ARCHIVE_EOF)
            return;
        if (status != ARCHIVE_OK)
            refuse("a damaged entry", ZipRefusalKind::Damaged);
        if (count > limits.entries)
            refuse("too many entries");
        const char *raw = archive_entry_pathname(entry);
        if (!raw || !*raw)
            refuse("a member without a name");
        const QString path = QString(memberName(entry)).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (isArchiverDebris(path))
            continue;
        const auto type = archive_entry_filetype(entry);
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || (type != AE_IFREG && type != AE_IFDIR))
            refuse("a link or a special file");
        if (!isPlainRelative(path, type == AE_IFDIR))
            refuse("a name that is absolute or climbs out");
        if (archive_entry_is_encrypted(entry))
            refuse("an encrypted member");
        if (type == AE_IFDIR)
            continue;
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > limits.memberBytes)
            refuse("a member larger than the limit");
        if (names.contains(path.toCaseFolded()))
            refuse("two members of one name");
        names.insert(path.toCaseFolded());
        if (!reader.wants(reader.context, path))
            continue;
        if (!reader.take(reader.context, {path, memberBytes(archive.get(), limits, total)}))
            refuse("stopped by the taker", ZipRefusalKind::Stopped);
    }
}

ZipResult read(int fd, const ZipBounds &bounds, const ZipReader &reader)
{
    const Utf8Characters utf8;
    QByteArray comment;
    try {
        readMembers(fd, bounds, reader, comment);
        return {ZipRefusalKind::None, nullptr, comment};
    } catch (const Refusal &refusal) {
        return {refusal.kind, refusal.why, comment};
    }
}

// libarchive writes no archive comment: the end record's last field, the
// comment's length, is set afterwards and the comment follows it.
bool appendComment(QIODevice &out, const QByteArray &comment)
{
    if (comment.isEmpty())
        return true;
    if (comment.size() > 0xffff || out.size() < 22 || !out.seek(out.size() - 2))
        return false;
    const char length[2] = {char(comment.size() & 0xff), char(comment.size() >> 8)};
    return out.write(length, 2) == 2 && out.write(comment) == comment.size();
}

bool write(QIODevice &out, const QList<ArchiveMember> &members, const QByteArray &comment)
{
    const Utf8Characters utf8;
    const Archive archive(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(archive.get());
    // The archive ends where its last entry does, not padded to a tape block.
    archive_write_set_bytes_in_last_block(archive.get(), 1);
    // Names in UTF-8, flagged so, whatever the locale.
    archive_write_set_options(archive.get(), "hdrcharset=UTF-8");
    bool whole = archive_write_open(archive.get(), &out, nullptr, writeToDevice, nullptr) == ARCHIVE_OK;
    const Entry entry(archive_entry_new(), archive_entry_free);
    const time_t now = QDateTime::currentSecsSinceEpoch();
    for (const ArchiveMember &member : members) {
        if (!whole)
            break;
        archive_entry_clear(entry.get());
        archive_entry_set_pathname_utf8(entry.get(), member.path.toUtf8().constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_mtime(entry.get(), now, 0);
        archive_entry_set_size(entry.get(), member.bytes.size());
        whole = archive_write_header(archive.get(), entry.get()) == ARCHIVE_OK
            && archive_write_data(archive.get(), member.bytes.constData(), size_t(member.bytes.size()))
                == la_ssize_t(member.bytes.size());
    }
    return archive_write_close(archive.get()) == ARCHIVE_OK && whole && appendComment(out, comment);
}

constexpr ZipModule module{read, write};

} // namespace

extern "C" Q_DECL_EXPORT const ZipModule *pikol_zip_module()
{
    return &module;
}
