// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gunzip.h"

#include <zlib.h>

namespace {

// Frees the stream whichever way the unpacking ends.
struct Inflater
{
    z_stream stream{};
    // Adding 16 makes zlib accept only a gzip wrapper. The stream is declared first because this
    // initialiser needs it zeroed already.
    bool ready = inflateInit2(&stream, 16 + MAX_WBITS) == Z_OK;
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
};

} // namespace

bool looksGzipped(const QByteArray &data)
{
    return data.startsWith("\x1f\x8b");
}

std::optional<QByteArray> gunzip(const QByteArray &gzip, qsizetype limit)
{
    Inflater inflater;
    if (!inflater.ready || gzip.isEmpty())
        return std::nullopt;
    z_stream &stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gzip.constData()));
    stream.avail_in = uInt(gzip.size());
    QByteArray plain;
    char chunk[64 * 1024];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return std::nullopt;
        const qsizetype produced = qsizetype(sizeof chunk - stream.avail_out);
        // Checked before appending, so the result never passes the limit: at 100,000 a first full
        // chunk of 65,536 stays, and a second, making 131,072, ends it.
        if (plain.size() + produced > limit)
            return std::nullopt;
        plain.append(chunk, produced);
        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0)
                return plain;
            // Another member follows, as gzip allows.
            if (inflateReset(&stream) != Z_OK)
                return std::nullopt;
        } else if (stream.avail_in == 0 && produced == 0) {
            // Input ran out inside a member. If output was still produced, the loop goes round
            // again, as zlib may hold more; a call that then gets nowhere returns Z_BUF_ERROR and
            // fails above.
            return std::nullopt;
        }
    }
}
