// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemefile.h"

#include "gamefolder/fileerror.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"

QStringList readSchemeItems(const QString &fileName)
{
    ItemReader reader(fileName);
    QStringList items;
    while (items.size() < schemeFaceCount) {
        auto item = reader.read();
        if (!item)
            break;
        items.append(*item);
    }
    return items;
}

SchemeNames readSchemeFile(const QString &fileName)
{
    const QStringList items = readSchemeItems(fileName);
    if (items.size() < schemeFaceCount)
        throw FileError(FileError::Kind::Incomplete, fileName);
    SchemeNames names;
    std::copy(items.begin(), items.end(), names.begin());
    return names;
}

QByteArray schemeFileBytes(const SchemeNames &names)
{
    ItemLines lines;
    for (const QString &name : names)
        lines.writeReadable(name);
    return lines.bytes();
}

QString previewPictureName(const QString &fileName)
{
    try {
        const QStringList items = readSchemeItems(fileName);
        return items.isEmpty() ? QString() : items.last();
    } catch (const FileError &) {
        return {};
    }
}
