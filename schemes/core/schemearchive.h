// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/regularfile.h"
#include "platform/nativepath.h"
#include "schemes/zip/zipmodule.h"

#include <functional>
#include <stdexcept>

// A ZIP archive of a few files, read and written by the ZIP module, which
// the first read or write loads. The reader takes only what a shared
// scheme can hold: plain relative names and regular files of a bounded
// size, count and total.

struct ArchiveLimits
{
    int entries = 64;
    qint64 memberBytes = gameFileSizeLimit;
    // Six pictures at the picture limit, and the scheme file.
    qint64 totalBytes = 6 * gameFileSizeLimit + 1024 * 1024;
};

// Why a shared file was not taken, as a user is told it.
enum class ArchiveReason {
    NotZip,         // no ZIP archive at all
    Damaged,        // a ZIP archive that cannot be read whole
    Unfit,          // a name, a kind of entry or a size no shared scheme has
    NoScheme,       // no scheme file in it
    SeveralSchemes, // more than one scheme file
    Incomplete,     // a scheme naming fewer than six pictures it holds
    NotPicture,     // a picture the game cannot show
    Newer,          // written by a later Pikol in a format of its own
};

// Why an archive was not read: the reason for the user, and what exactly
// for developers.
class ArchiveRefused : public std::runtime_error
{
public:
    ArchiveRefused(ArchiveReason reason, const char *why)
        : std::runtime_error(why)
        , m_reason(reason)
    {
    }
    ArchiveReason reason() const { return m_reason; }

private:
    ArchiveReason m_reason;
};

// Reads a ZIP archive member by member, so that no more than one member's
// bytes are held at once: `wants` picks the members to read by their
// paths, `take` gets each of them. Throws ArchiveRefused for anything but
// regular files and folders within the limits: a file that is not a whole,
// readable ZIP archive (a truncated one among them), a name that is absolute
// or climbs out (".."), a link, a device or other special entry, an
// encrypted member, two members of one name (letter case aside), more
// entries or bytes than the limits allow; what `take` throws ends the
// reading and is thrown on. Throws FileError when there is no such file, or
// it cannot be opened.
void readArchive(const NativePath &file, const ArchiveLimits &limits,
                 const std::function<bool(const QString &path)> &wants,
                 const std::function<void(ArchiveMember &&member)> &take);

// Every regular file of a small archive at once, as readArchive reads them.
QList<ArchiveMember> readArchive(const NativePath &file, const ArchiveLimits &limits = {});

// Writes the members as a ZIP archive, names in UTF-8, its comment naming
// the format ("Pikol shared scheme, format 1"), replacing the file only once
// the archive is whole. Throws FileError (WriteFailed).
// Both throw FileError, refused, when the ZIP module cannot be loaded.
void writeArchive(const QString &fileName, const QList<ArchiveMember> &members);
