// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemfile/itemwriter.h"

#include "platform/codepage.h"

namespace {

// Gathers items as text, one to a line, and encodes them together, so one encoding serves the
// whole file; commit() hands those bytes to m_file.
constexpr QStringView lineEnd = u"\r\n";

} // namespace

void ItemLines::write(QStringView item)
{
    m_text += item;
    m_text += lineEnd;
}

void ItemLines::writeReadable(QStringView item)
{
    if (needsQuotes(item))
        write(QString(u'"' + item.toString() + u'"'));
    else
        write(item);
}

QByteArray ItemLines::bytes() const
{
    return encodeTextFile(m_text);
}

// Mirrors ItemReader, which skips leading spaces, takes a leading quote as an opening one and ends
// bare items at these delimiters.
bool ItemLines::needsQuotes(QStringView item)
{
    return item.startsWith(u' ') || item.startsWith(u'"') || item.contains(u',')
        || item.contains(u'\r') || item.contains(u'\n');
}

ItemWriter::ItemWriter(const GameFolder &folder, const QString &fileName)
    : m_file(folder, fileName)
{
}

Saved ItemWriter::commit()
{
    return m_file.commit(bytes());
}
