// SPDX-License-Identifier: GPL-3.0-or-later
#include "centraldirectory.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *noZip = "no ZIP archive";
constexpr const char *cutShort = "an archive cut short";
constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 endSignature = 0x06054b50;
constexpr quint32 zip64EndSignature = 0x06064b50;
constexpr quint32 zip64LocatorSignature = 0x07064b50;
constexpr quint32 recordSignature = 0x02014b50;
constexpr qsizetype endSize = 22;
constexpr qsizetype recordSize = 46;
// A record's name, extra field and comment, generously: the game's own
// names are at most 255 bytes, macOS and Info-ZIP add a few dozen of extra.
constexpr qint64 recordBytesAllowed = recordSize + 2048;
// The made-by host whose external attributes hold a Unix mode.
constexpr int unixHost = 3;

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return quint32(u16(bytes, at)) | quint32(u16(bytes, at + 2)) << 16;
}

quint64 u64(const QByteArray &bytes, qsizetype at)
{
    return quint64(u32(bytes, at)) | quint64(u32(bytes, at + 4)) << 32;
}

QByteArray readAt(int fd, qint64 offset, qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t read = ::pread(fd, bytes.data() + done, size_t(length - done), off_t(offset + done));
        if (read <= 0)
            return {};
        done += read;
    }
    return bytes;
}

struct Directory
{
    quint64 entries = 0;
    quint64 size = 0;
    quint64 offset = 0;
    QByteArray comment;
};

// The end of central directory record, and the ZIP64 one where it points.
const char *findDirectory(int fd, Directory &directory)
{
    struct stat status;
    if (::fstat(fd, &status) != 0 || status.st_size < endSize)
        return noZip;
    // The end record closes the file, after a comment of at most 65535 bytes.
    const qint64 tailLength = std::min<qint64>(status.st_size, endSize + 0xffff);
    const QByteArray tail = readAt(fd, status.st_size - tailLength, tailLength);
    qsizetype end = -1;
    for (qsizetype at = tail.size() - endSize; at >= 0 && end < 0; --at) {
        if (u32(tail, at) == endSignature && at + endSize + u16(tail, at + 20) == tail.size())
            end = at;
    }
    // A file that begins as a ZIP archive but has no end was cut short.
    if (end < 0)
        return u32(readAt(fd, 0, 4).leftJustified(4, '\0'), 0) == localSignature ? cutShort : noZip;
    directory = {u16(tail, end + 10), u32(tail, end + 12), u32(tail, end + 16), tail.mid(end + endSize)};
    const qint64 endOffset = status.st_size - tailLength + end;
    if (end >= 20 && u32(tail, end - 20) == zip64LocatorSignature) {
        const QByteArray zip64 = readAt(fd, qint64(u64(tail, end - 20 + 8)), 56);
        if (zip64.size() != 56 || u32(zip64, 0) != zip64EndSignature)
            return "a damaged central directory";
        directory = {u64(zip64, 32), u64(zip64, 40), u64(zip64, 48), directory.comment};
    }
    if (directory.offset + directory.size > quint64(endOffset))
        return "a damaged central directory";
    return nullptr;
}

} // namespace

DirectoryCheck checkCentralDirectory(int fd, int maxEntries)
{
    Directory directory;
    if (const char *refusal = findDirectory(fd, directory))
        return {refusal, refusal == noZip ? ZipRefusalKind::NotZip : ZipRefusalKind::Damaged, directory.comment};
    const auto withComment = [&directory](const char *refusal, ZipRefusalKind kind) {
        return DirectoryCheck{refusal, kind, directory.comment};
    };
    if (directory.entries > quint64(maxEntries) || directory.size > quint64(maxEntries) * recordBytesAllowed)
        return withComment("too many entries", ZipRefusalKind::Unfit);
    const QByteArray records = readAt(fd, qint64(directory.offset), qint64(directory.size));
    if (records.size() != qsizetype(directory.size))
        return withComment("a damaged central directory", ZipRefusalKind::Damaged);
    QSet<quint64> localHeaders;
    qsizetype at = 0;
    quint64 count = 0;
    while (at < records.size()) {
        if (records.size() - at < recordSize || u32(records, at) != recordSignature)
            return withComment("a damaged central directory", ZipRefusalKind::Damaged);
        if (++count > quint64(maxEntries))
            return withComment("too many entries", ZipRefusalKind::Unfit);
        const int madeBy = u16(records, at + 4) >> 8;
        const quint32 mode = u32(records, at + 38) >> 16;
        if (madeBy == unixHost && (S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode)))
            return withComment("a link or a special file", ZipRefusalKind::Unfit);
        // ZIP64 archives keep a large offset in the extra field; the 32 bits
        // are all ones then, and such entries are told apart there.
        const quint64 localHeader = u32(records, at + 42);
        if (localHeader != 0xffffffff && localHeaders.contains(localHeader))
            return withComment("two entries of one member", ZipRefusalKind::Unfit);
        localHeaders.insert(localHeader);
        at += recordSize + u16(records, at + 28) + u16(records, at + 30) + u16(records, at + 32);
    }
    if (count != directory.entries)
        return withComment("a damaged central directory", ZipRefusalKind::Damaged);
    return withComment(nullptr, ZipRefusalKind::None);
}
