// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a drawing's content: it ends on any input, a drawing it
// refuses is refused as well when another drawing holds it in a data: URI,
// and gzip data never unpacks past its bound.

#include "inputfolder.h"
#include "gamefolder/gunzip.h"
#include "gamefolder/svgcontent.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// What Qt would take the bytes for, were they in a data: URI.
QByteArray formatOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    constexpr qsizetype bound = 1024 * 1024;
    if (const std::optional<QByteArray> plain = gunzip(bytes, bound))
        require(plain->size() <= bound);

    const bool refused = !svgRefusal(bytes).isEmpty();
    if (refused && formatOf(bytes) == "svg") {
        const QByteArray holder = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
                                  "<image xlink:href='data:image/svg+xml;base64,"
            + bytes.toBase64() + "'/></svg>";
        require(!svgRefusal(holder).isEmpty());
    }
    return 0;
}
