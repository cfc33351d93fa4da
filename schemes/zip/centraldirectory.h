// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schemes/zip/zipmodule.h"

#include <QtGlobal>

// What a ZIP archive's central directory says of its entries, read from the
// directory's own records before libarchive reads them: libarchive merges
// records that point at one local header, so its count of entries is not the
// archive's, and keeps a type it does not know as a regular file.
struct DirectoryCheck
{
    const char *refusal = nullptr; // why the archive is not read; nullptr when it may be
    ZipRefusalKind kind = ZipRefusalKind::None;
    QByteArray comment; // the archive's, once its end record is found
};

// Checks the archive open as fd: at most maxEntries records in a directory
// of a size that many records can have, no two pointing at one local header,
// and no entry that a Unix archiver marked as a device, a FIFO or a socket.
DirectoryCheck checkCentralDirectory(int fd, int maxEntries);
