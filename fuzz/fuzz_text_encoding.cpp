// SPDX-License-Identifier: GPL-3.0-or-later
// The choice between UTF-8 and Windows-1250: valid UTF-8 holding more than
// ASCII is read as UTF-8 and nothing else without a byte-order mark is, what
// is read re-encodes to the same bytes, a Windows-1250 file written again
// keeps its bytes, and whatever text is written reads back as it was.

#include "inputfolder.h"
#include "platform/codepage.h"

#include <cstdint>

namespace {

// UTF-8 as the standard defines it: the shortest form only, no surrogate
// halves, nothing past U+10FFFF.
bool isUtf8(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto lead = std::uint8_t(bytes[at]);
        int following = 0;
        char32_t codePoint = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1, codePoint = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2, codePoint = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3, codePoint = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (at + following >= bytes.size())
            return false;
        for (int i = 1; i <= following; ++i) {
            const auto next = std::uint8_t(bytes[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        at += following + 1;
    }
    return true;
}

// The text of a file as the item reader takes it: after the file's own
// byte-order mark, in the encoding chosen for the whole file.
QString readBack(QByteArrayView bytes)
{
    const TextEncoding encoding = textEncodingOf(bytes);
    if (bytes.startsWith(utf8ByteOrderMark))
        bytes = bytes.sliced(utf8ByteOrderMark.size());
    return decodeText(bytes, encoding);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const TextEncoding encoding = textEncodingOf(bytes);
    if (!bytes.startsWith(utf8ByteOrderMark))
        require((encoding == TextEncoding::Utf8) == (!isAscii(bytes) && isUtf8(bytes)));

    const QByteArrayView body = bytes.startsWith(utf8ByteOrderMark) ? bytes.sliced(utf8ByteOrderMark.size()) : bytes;
    const QString text = decodeText(body, encoding);
    if (encoding == TextEncoding::Utf8 && isUtf8(body))
        require(text.toUtf8() == body);
    else
        require(encodeWindows1250(text) == body);

    const QByteArray written = encodeTextFile(text);
    if (encoding == TextEncoding::Windows1250)
        require(written == bytes);
    require(readBack(written) == text);
    return 0;
}
