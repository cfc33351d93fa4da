// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/handmadezip.h"

#include <QtEndian>

#include <zlib.h>

namespace {

// Builds ZIP archives byte by byte in memory and alters finished ones. Each entry is written
// twice, as a local header followed by its data and as a central-directory record gathered in a
// second buffer; that directory and the end record go last, since they hold offsets and sizes
// known only then. The functions that alter an archive patch its end record by position, so they
// rely on the layout handmadeZip leaves. The extra-field functions return bytes meant for an
// entry's extra, and numbers are appended low byte first whatever the host's order.
void put16(QByteArray &bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

void put32(QByteArray &bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

quint32 crcOf(const QByteArray &bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

// Compresses in one call: deflateBound gives room for the worst case, so a single Z_FINISH
// completes the stream, and the buffer is then cut to the bytes written.
QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream{};
    // Negative window bits give bare deflate data without zlib's header and checksum, as method 8
    // of a ZIP expects.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The length counts the data alone, not the four bytes of id and length: 5 bytes of data make a
// field of 9.
QByteArray field(quint16 id, const QByteArray &data)
{
    QByteArray bytes;
    put16(bytes, id);
    put16(bytes, quint16(data.size()));
    return bytes + data;
}

} // namespace

QByteArray handmadeZip(const QList<HandmadeEntry> &entries)
{
    QByteArray archive;
    QByteArray directory;
    const quint16 dosTime = 0x6000; // 12:00
    const quint16 dosDate = 0x5a21; // 2025-01-01
    for (const HandmadeEntry &entry : entries) {
        const bool folder = entry.name.endsWith('/');
        const bool deflated = entry.deflated && !folder;
        const QByteArray stored = deflated ? rawDeflate(entry.data) : entry.data;
        const quint32 crc = crcOf(entry.data);
        const quint16 flags = entry.flags | (entry.dataDescriptor && !folder ? 0x0008 : 0);
        // Taken before the local header is appended, so it points at that header. A first entry
        // named "a.txt" with 10 stored bytes and no extra puts the second at 30 + 5 + 10 = 45.
        const quint32 offset = quint32(archive.size());

        QByteArray local;
        put32(local, 0x04034b50);
        put16(local, 20);
        put16(local, flags);
        put16(local, deflated ? 8 : 0);
        put16(local, dosTime);
        put16(local, dosDate);
        // Tested on the final flags, so an entry that sets 0x0008 itself gets a descriptor too.
        // The local header then holds zeros, while the directory record still carries the real CRC
        // and sizes.
        const bool later = flags & 0x0008;
        put32(local, later ? 0 : crc);
        put32(local, later ? 0 : quint32(stored.size()));
        put32(local, later ? 0 : quint32(entry.data.size()));
        put16(local, quint16(entry.name.size()));
        put16(local, quint16(entry.extra.size()));
        archive += local + entry.name + entry.extra + stored;
        if (later) {
            put32(archive, 0x08074b50);
            put32(archive, crc);
            put32(archive, quint32(stored.size()));
            put32(archive, quint32(entry.data.size()));
        }

        put32(directory, 0x02014b50);
        put16(directory, entry.madeBy);
        put16(directory, 20);
        put16(directory, flags);
        put16(directory, deflated ? 8 : 0);
        put16(directory, dosTime);
        put16(directory, dosDate);
        put32(directory, crc);
        put32(directory, quint32(stored.size()));
        put32(directory, quint32(entry.data.size()));
        put16(directory, quint16(entry.name.size()));
        put16(directory, quint16(entry.extra.size()));
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, entry.externalAttributes);
        put32(directory, offset);
        directory += entry.name + entry.extra;
    }
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, quint16(entries.size()));
    put16(archive, quint16(entries.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    // The comment length must stay the last two bytes: withComment overwrites them there.
    put16(archive, 0);
    return archive;
}

QByteArray withRepeatedRecord(const QByteArray &zip, int copies)
{
    const qsizetype end = zip.lastIndexOf("PK\5\6");
    const qsizetype first = zip.indexOf("PK\1\2");
    // The archive needs at least two members, as the first record is cut off where the second
    // begins.
    const qsizetype second = zip.indexOf("PK\1\2", first + 4);
    const QByteArray record = zip.mid(first, second - first);
    QByteArray tail = zip.mid(end);
    // The count is 16 bits wide and stops at 65535 instead of wrapping; 2 entries and 3 copies
    // give 5.
    const quint16 entries = quint16(qMin<qint64>(0xffff, qFromLittleEndian<quint16>(tail.constData() + 10) + qint64(copies)));
    const quint32 size = quint32(end - first + qint64(copies) * record.size());
    qToLittleEndian(entries, tail.data() + 8);
    qToLittleEndian(entries, tail.data() + 10);
    qToLittleEndian(size, tail.data() + 12);
    // The copies go in after the existing directory, so its start, and the offset kept in the end
    // record, stay right.
    return zip.left(end) + record.repeated(copies) + tail;
}

QByteArray withComment(const QByteArray &zip, const QByteArray &comment)
{
    QByteArray commented = zip;
    qToLittleEndian(quint16(comment.size()), commented.data() + commented.size() - 2);
    return commented + comment;
}

QByteArray unicodePathField(const QByteArray &utf8Name, const QByteArray &rawName)
{
    QByteArray data(1, '\1');
    put32(data, crcOf(rawName));
    return field(0x7075, data + utf8Name);
}

QByteArray ntfsTimesField()
{
    QByteArray data;
    put32(data, 0);       // reserved
    put16(data, 1);       // tag 1: the three times
    // Three times of 8 bytes each, written low half first.
    put16(data, 24);
    for (int time = 0; time < 3; ++time) {
        put32(data, 0xd53e8000);
        put32(data, 0x019db1de); // 2025-01-01 in 100 ns units since 1601
    }
    return field(0x000a, data);
}

QByteArray macOsFields()
{
    // Flag bits 1 and 2 announce a modification and an access time, which follow in that order.
    QByteArray timestamp(1, '\3');
    put32(timestamp, 1735732800);
    put32(timestamp, 1735732800);
    // Version 1, then the user and group ids, each preceded by its size of 4 bytes.
    QByteArray ids(1, '\1');
    ids += '\4';
    put32(ids, 501);
    ids += '\4';
    put32(ids, 20);
    return field(0x5455, timestamp) + field(0x7875, ids);
}
