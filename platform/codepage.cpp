// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Converts between bytes and Unicode text, judging the encoding from the bytes alone. Reading
// takes two steps: textEncodingOf chooses an encoding, and decodeText applies it but checks the
// bytes again. encodeTextFile runs the first step on its own output, so writing and reading follow
// one rule.
constexpr const char *codePageName = "windows-1250";

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The call is lazy: only the conversion to QString decodes, so without it hasError() would
    // have nothing to report.
    [[maybe_unused]] const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; });
}

QString decodeWindows1250(QByteArrayView bytes)
{
    QStringDecoder decoder(codePageName);
    return decoder.decode(bytes);
}

QByteArray encodeWindows1250(QStringView text)
{
    QStringEncoder encoder(codePageName);
    return encoder.encode(text);
}

TextEncoding textEncodingOf(QByteArrayView bytes)
{
    if (bytes.startsWith(utf8ByteOrderMark) || (!isAscii(bytes) && isValidUtf8(bytes)))
        return TextEncoding::Utf8;
    return TextEncoding::Windows1250;
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1250 || !isValidUtf8(bytes))
        return decodeWindows1250(bytes);
    // A byte-order mark inside the text is a character of it (U+FEFF, which
    // Notepad leaves where files were joined); only the file's own is not.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                     | QStringDecoder::Flag::ConvertInitialBom);
    // ConvertInitialBom keeps a leading mark too, so the file's own has to be cut off before the
    // call.
    return decoder.decode(bytes);
}

QByteArray encodeTextFile(QStringView text)
{
    QStringEncoder encoder(codePageName);
    const QByteArray windows1250 = encoder.encode(text);
    // "Ă©" encodes without error to C3 A9, which would read back as "é", so it is written as
    // UTF-8.
    if (!encoder.hasError() && textEncodingOf(windows1250) == TextEncoding::Windows1250)
        return windows1250;
    return utf8ByteOrderMark.toByteArray() + text.toUtf8();
}
