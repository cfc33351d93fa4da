// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// What the scheme archive asks of the ZIP module, and what it answers: the
// one header the two share. Nothing is thrown across it.

struct ArchiveMember
{
    QString path; // relative, with slashes: "Moje/kocka.jpg"
    QByteArray bytes;
};

struct ZipBounds
{
    int entries;
    qint64 memberBytes;
    qint64 totalBytes;
};

// What the reader hands the members to, one at a time, so that no more than
// one member's bytes are held at once.
struct ZipReader
{
    void *context;
    // Whether the member of this path is to be read; the others are passed
    // over, checked all the same.
    bool (*wants)(void *context, const QString &path);
    // Takes a member's bytes; false stops the reading.
    bool (*take)(void *context, ArchiveMember &&member);
};

// Why an archive was not read, as a user would be told.
enum class ZipRefusalKind {
    None,
    NotZip,   // no ZIP archive at all
    Damaged,  // a ZIP archive that cannot be read whole
    Unfit,    // a name, a kind of entry or a size no shared scheme has
    Stopped,  // the taker asked to stop
};

struct ZipResult
{
    ZipRefusalKind kind = ZipRefusalKind::None;
    const char *refusal = nullptr; // why, for developers
    QByteArray comment;            // the archive's own, wherever its end was found
};

struct ZipModule
{
    // Reads the regular files of the ZIP archive open as `fd`, folders and
    // what archivers add of their own passed over.
    ZipResult (*read)(int fd, const ZipBounds &bounds, const ZipReader &reader);
    // The members as a ZIP archive, names in UTF-8, with the archive's
    // comment (at most 65535 bytes); false if `out`, which must be able to
    // seek, failed.
    bool (*write)(QIODevice &out, const QList<ArchiveMember> &members, const QByteArray &comment);
};

// The module's one exported symbol.
extern "C" const ZipModule *pikol_zip_module();
