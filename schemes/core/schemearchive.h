// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/regularfile.h"
#include "schemes/zip/zipmodule.h"

#include <stdexcept>

// A ZIP archive of a few files, read and written whole by the ZIP module,
// which the first read or write loads. The reader takes only what a shared
// scheme can hold: plain relative names and regular files of a bounded
// size, count and total.

struct ArchiveLimits
{
    int entries = 64;
    qint64 memberBytes = gameFileSizeLimit;
    // Six pictures at the picture limit, and the scheme file.
    qint64 totalBytes = 6 * gameFileSizeLimit + 1024 * 1024;
};

// Why an archive was not read; the reason is for developers, not users.
class ArchiveRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The regular files of a ZIP archive, folders passed over. Throws
// ArchiveRefused for anything else: a file that is not a whole, readable ZIP
// archive (a truncated one among them), a name that is absolute or climbs
// out (".."), a link, a device or other special entry, an encrypted member,
// two members of one name (letter case aside), or more than the limits allow.
QList<ArchiveMember> readArchive(const QString &fileName, const ArchiveLimits &limits = {});

// Writes the members as a ZIP archive, names in UTF-8, replacing the file
// only once the archive is whole. Throws FileError (WriteFailed).
// Both throw FileError, refused, when the ZIP module cannot be loaded.
void writeArchive(const QString &fileName, const QList<ArchiveMember> &members);
