// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Item files hold single-byte Central European text (Windows-1250); inside the
// program everything is Unicode. These are the only crossing points.
// The five bytes the code page leaves undefined map to the C1 controls of the
// same number, so any byte sequence survives a read and a write unchanged.
QString decodeWindows1250(QByteArrayView bytes);
QByteArray encodeWindows1250(QStringView text);

// Editors today save UTF-8 (Windows Notepad by default since 2019, gedit and
// Kate always), so the files people bring may be either.
enum class TextEncoding { Windows1250, Utf8 };

inline constexpr QByteArrayView utf8ByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 when the bytes start with the byte-order mark, or are valid UTF-8
// holding at least one multi-byte sequence; Windows-1250 otherwise.
TextEncoding textEncodingOf(QByteArrayView bytes);
// Bytes that are no UTF-8 read as Windows-1250 whatever the file's encoding:
// an older editor may have added such a line to a file with a byte-order mark.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// The bytes of a text file the program writes: Windows-1250, as the game's
// files have always been, unless a character has no byte there or the bytes
// would read back as UTF-8; then UTF-8 after the byte-order mark, so the text
// reads back as it was.
QByteArray encodeTextFile(QStringView text);

// Whether the bytes are plain ASCII, the same in both encodings.
bool isAscii(QByteArrayView bytes);
