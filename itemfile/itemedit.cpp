// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemfile/itemedit.h"

#include "gamefolder/fileerror.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"
#include "platform/codepage.h"

#include <QCoreApplication>

namespace {

// Replaces an item by its byte span: an ItemReader walks from the start to find where the item
// stands, the new text is encoded on its own, and the bytes before and after the span are joined
// to it unchanged. The span stops short of the comma or line end, so that stays too.
QByteArray spliced(const QByteArray &bytes, ItemReader::Span span, const QByteArray &item)
{
    return bytes.left(span.begin) + item + bytes.mid(span.end);
}

} // namespace

QByteArray withItemReplaced(const QByteArray &bytes, int index, const QString &item, const QString &fileName)
{
    ItemReader reader(bytes);
    std::optional<ItemReader::Span> span;
    for (int at = 0; at <= index; ++at) {
        span = reader.readSpan();
        if (!span)
            throw FileError(FileError::Kind::Incomplete, fileName);
    }
    const QString text = ItemLines::needsQuotes(item) ? u'"' + item + u'"' : item;
    if (reader.encoding() == TextEncoding::Utf8)
        return spliced(bytes, *span, text.toUtf8());

    const QByteArray windows1250 = encodeWindows1250(text);
    // The round trip shows whether Windows-1250 holds every character of the new text.
    if (decodeWindows1250(windows1250) == text) {
        const QByteArray edited = spliced(bytes, *span, windows1250);
        // The new bytes could make the whole file read as another encoding, which would change its
        // other lines.
        if (textEncodingOf(edited) == TextEncoding::Windows1250)
            return edited;
    }
    // UTF-8 it must be; the other lines read the same only when they are ASCII.
    if (isAscii(spliced(bytes, *span, {})))
        return utf8ByteOrderMark.toByteArray() + spliced(bytes, *span, text.toUtf8());
    throw FileError(QCoreApplication::translate("ItemEdit", "Název „%1“ nelze do souboru „%2“ zapsat, aniž by se "
                                                            "změnily jeho ostatní řádky.")
                        .arg(item, fileName));
}
