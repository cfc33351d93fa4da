#include "itemfile/itemwriter.h"

#include "platform/codepage.h"
#include "itemfile/itemfileerror.h"

namespace {
constexpr char lineEnd[] = "\r\n";
}

ItemWriter::ItemWriter(const QString &fileName)
    : m_file(fileName)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw ItemFileError(ItemFileError::Kind::WriteFailed, fileName);
}

void ItemWriter::write(QStringView item)
{
    // A failed write is remembered by QSaveFile and reported by commit().
    m_file.write(encodeWindows1250(item) + lineEnd);
}

void ItemWriter::writeReadable(QStringView item)
{
    if (needsQuotes(item))
        write(QString(u'"' + item.toString() + u'"'));
    else
        write(item);
}

void ItemWriter::commit()
{
    if (!m_file.commit())
        throw ItemFileError(ItemFileError::Kind::WriteFailed, m_file.fileName());
}

bool ItemWriter::needsQuotes(QStringView item)
{
    return item.startsWith(u' ') || item.startsWith(u'"') || item.contains(u',')
        || item.contains(u'\r') || item.contains(u'\n');
}
