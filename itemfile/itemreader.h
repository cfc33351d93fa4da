// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// an empty line is an empty item. The file is found as findGameFile finds
// it, and read as UTF-8 or Windows-1250 as textEncodingOf tells
// (platform/codepage.h).
class ItemReader
{
public:
    // Opens for input; throws FileError (NotFound, ReadFailed).
    explicit ItemReader(const QString &fileName);

    // The next item, or nothing when the file ends before a new item begins.
    std::optional<QString> read();
    std::optional<ItemValue> readValue();

private:
    QByteArray nextRawItem();
    void skipPastDelimiter();

    QByteArray m_bytes;
    TextEncoding m_encoding = TextEncoding::Windows1250;
    qsizetype m_pos = 0;
};
