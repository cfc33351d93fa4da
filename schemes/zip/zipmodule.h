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

struct ZipContents
{
    QList<ArchiveMember> members;
    const char *refusal = nullptr; // why none were read, if so
};

struct ZipModule
{
    // The regular files of the ZIP archive open as `fd`, folders passed over.
    ZipContents (*read)(int fd, const ZipBounds &bounds);
    // The members as a ZIP archive, names in UTF-8; false if `out` failed.
    bool (*write)(QIODevice &out, const QList<ArchiveMember> &members);
};

// The module's one exported symbol.
extern "C" const ZipModule *pikol_zip_module();
