// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"
#include "gamefolder/regularfile.h"
#include "platform/codepage.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// What "read an item into a value" gives: a number when the item reads as a
// decimal number, its text otherwise.
using ItemValue = std::variant<double, QString>;

// Reads a small text file item by item. An item ends at a comma or a line
// end; an item in double quotes may hold commas; leading spaces are skipped;
// an empty line is an empty item. The file is found as GameFolder::find
// finds it, and read as UTF-8 or Windows-1250 as textEncodingOf tells
// (platform/codepage.h).
class ItemReader
{
public:
    // Reads the file whole; throws FileError (NotFound, ReadFailed, also for
    // a file larger than gameFileSizeLimit).
    ItemReader(const GameFolder &folder, const QString &fileName);
    // Reads the bytes of a file read before.
    explicit ItemReader(QByteArray bytes);

    TextEncoding encoding() const { return m_encoding; }

    // The next item, or nothing when the file ends before a new item begins.
    std::optional<QString> read();
    std::optional<ItemValue> readValue();

    // Where the next item stands in the bytes: from its first byte (its
    // quote, when it has one) up to the comma or line end behind it.
    struct Span
    {
        qsizetype begin;
        qsizetype end;
    };
    std::optional<Span> readSpan();

private:
    // The next item's bytes, without quotes; nothing at the end of the file.
    std::optional<QByteArray> nextRawItem(Span &span);
    void skipPastDelimiter();

    QByteArray m_bytes;
    TextEncoding m_encoding = TextEncoding::Windows1250;
    qsizetype m_pos = 0;
    qsizetype m_delimiter = 0; // where the last item's comma or line end stands
};
