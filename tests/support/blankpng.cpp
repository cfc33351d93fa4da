// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/blankpng.h"

#include <QtEndian>

#include <zlib.h>

namespace {

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())));
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc);
}

// Zero bytes as raw deflate blocks; flushed in full, so copies of it can
// follow one another, or, finished, end the stream.
QByteArray deflatedZeros(qint64 count, int flush)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(count, '\0');
    QByteArray out(deflateBound(&stream, uLong(count)) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
    stream.avail_in = uInt(count);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, flush);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

QByteArray blankPng(QSize size, int bitDepth)
{
    const qint64 rowBytes = 1 + (qint64(size.width()) * bitDepth + 7) / 8;
    const qint64 total = rowBytes * size.height();
    constexpr qint64 stretch = 8 * 1024 * 1024;
    const QByteArray repeated = deflatedZeros(stretch, Z_FULL_FLUSH);
    QByteArray data("\x78\xda", 2);
    for (qint64 done = 0; done + stretch < total; done += stretch)
        data += repeated;
    data += deflatedZeros(total % stretch == 0 ? stretch : total % stretch, Z_FINISH);
    // Adler-32 of zeros: the sum stays 1, the sum of sums counts the bytes.
    data += bigEndian(quint32((total % 65521) << 16 | 1));

    QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    header += char(bitDepth);
    // Greyscale, deflated, the one filter method, not interlaced.
    header += QByteArray("\0\0\0\0", 4);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += pngChunk("IHDR", header);
    for (qsizetype at = 0; at < data.size(); at += 1024 * 1024)
        png += pngChunk("IDAT", data.mid(at, 1024 * 1024));
    png += pngChunk("IEND", {});
    return png;
}
