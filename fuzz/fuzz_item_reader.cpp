// SPDX-License-Identifier: GPL-3.0-or-later
// The item reader with the code page: decoding then encoding gives the same
// bytes, every read advances, and an item written readable reads back as
// written.

#include "inputfolder.h"
#include "itemfile/itemreader.h"
#include "itemfile/itemwriter.h"
#include "platform/codepage.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    require(encodeWindows1250(decodeWindows1250(bytes)) == bytes);

    const InputFolder folder(QStringLiteral("items.txt"), data, size);
    ItemReader reader(folder.game(), QStringLiteral("items.txt"));
    QStringList items;
    // Every read consumes at least one byte, so there are no more reads than bytes.
    while (auto item = reader.read()) {
        items.append(*item);
        require(std::size_t(items.size()) <= size);
    }
    require(!reader.read());

    ItemWriter writer(folder.game(), QStringLiteral("written.txt"));
    for (const QString &item : items)
        writer.writeReadable(item);
    writer.commit();
    ItemReader again(folder.game(), QStringLiteral("written.txt"));
    for (const QString &item : items)
        require(again.read() == item);
    require(!again.read());

    ItemReader values(folder.game(), QStringLiteral("items.txt"));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto value = values.readValue();
        require(value.has_value());
        if (const QString *text = std::get_if<QString>(&*value))
            require(*text == items[i]);
    }
    return 0;
}
