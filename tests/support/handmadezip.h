// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// A ZIP archive written field by field, as an archiver of another system
// writes it (PKWARE's APPNOTE): names as raw bytes with or without the UTF-8
// flag, the host and attributes it says it was made on, extra fields, data
// descriptors after deflated data.
struct HandmadeEntry
{
    QByteArray name;             // raw bytes, slashes as the archiver wrote them
    QByteArray data;             // empty for a folder
    quint16 flags = 0;           // 0x0800: the name is UTF-8
    quint16 madeBy = 20;         // the high byte is the host: 0 DOS, 3 Unix
    quint32 externalAttributes = 0x20; // DOS's archive bit; a Unix mode in the top half
    QByteArray extra;            // the same extra fields in both headers
    bool deflated = true;
    bool dataDescriptor = false; // sizes and CRC after the data, as streaming archivers write
};

QByteArray handmadeZip(const QList<HandmadeEntry> &entries);

// The archive with its first central-directory record repeated: every copy
// points at the same member, as an archive made to look small and list
// millions of entries does.
QByteArray withRepeatedRecord(const QByteArray &zip, int copies);

// The archive, which has no comment, with the given one after its end record.
QByteArray withComment(const QByteArray &zip, const QByteArray &comment);

// Info-ZIP's Unicode path field (0x7075): the UTF-8 name, tied by CRC to the
// raw name it stands for.
QByteArray unicodePathField(const QByteArray &utf8Name, const QByteArray &rawName);
// The NTFS times field (0x000a) Windows' archiver writes.
QByteArray ntfsTimesField();
// The extended timestamp (0x5455) and Unix ids (0x7875) fields macOS writes.
QByteArray macOsFields();
