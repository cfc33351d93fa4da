// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of an item file with one item (counted from 0) replaced and every
// other byte as it was, whatever its code page: lines written by hand, in
// another encoding or with odd spacing stay as they are. The new item is
// written in the file's encoding, quoted where it must be; a file in
// Windows-1250 that cannot hold it takes UTF-8 when its other bytes are plain
// ASCII. Throws FileError (Incomplete) when the file holds fewer items, or
// (Refused) when the item cannot be written without changing other lines.
QByteArray withItemReplaced(const QByteArray &bytes, int index, const QString &item, const QString &fileName);
