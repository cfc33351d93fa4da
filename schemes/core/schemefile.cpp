// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schemefile.h"

#include "gamefolder/fileerror.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"
#include "schemes/core/schemename.h"

#include <QCollator>

#include <algorithm>

QStringList schemeFiles(const GameFolder &folder)
{
    QStringList schemes;
    for (const QString &entry : folder.entries()) {
        // The status is that of a link's target, and is empty when there is none. The regular-file
        // test leaves out a folder that happens to be called "Moje.schm".
        const auto status = folder.status(entry, true);
        if (entry.endsWith(schemeFileSuffix, Qt::CaseInsensitive) && status && S_ISREG(status->st_mode))
            schemes.append(entry);
    }
    QCollator byName;
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(schemes.begin(), schemes.end(), byName);
    return schemes;
}

// A short file is no error here: one with four items gives four. Callers that need all six check
// the size themselves, as readSchemeFile does.
QStringList readSchemeItems(const GameFolder &folder, const QString &fileName)
{
    ItemReader reader(folder, fileName);
    QStringList items;
    while (items.size() < schemeFaceCount) {
        auto item = reader.read();
        if (!item)
            break;
        items.append(*item);
    }
    return items;
}

SchemeNames readSchemeFile(const GameFolder &folder, const QString &fileName)
{
    const QStringList items = readSchemeItems(folder, fileName);
    if (items.size() < schemeFaceCount)
        throw FileError(FileError::Kind::Incomplete, fileName);
    SchemeNames names;
    // The reader stops at six and fewer have just been refused, so the copy fills the array
    // exactly.
    std::copy(items.begin(), items.end(), names.begin());
    return names;
}

QByteArray schemeFileBytes(const SchemeNames &names)
{
    // Items go out in face order, so face n is item n - 1; replaceFace counts on this when it
    // rewrites a single item.
    ItemLines lines;
    for (const QString &name : names)
        lines.writeReadable(name);
    return lines.bytes();
}

QString previewPictureName(const GameFolder &folder, const QString &fileName)
{
    try {
        const QStringList items = readSchemeItems(folder, fileName);
        return items.isEmpty() ? QString() : items.last();
    } catch (const FileError &) {
        return {};
    }
}
