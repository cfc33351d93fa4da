// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What a done save can promise.
enum class Saved {
    ForGood,       // the disk has the new file in its place
    UntilPowerCut, // in its place, but the folder could not be synced: a power cut may bring the old file back
};

// A whole file written as the game writes every file: the new content goes to
// a file beside the target, which commit() puts in its place in one step once
// every byte is written and synced, so a failed save leaves the old file as
// it was. Only a regular file inside the current folder is written (a link
// to one there is followed), and only when the user may write it; where no
// file can be made beside it, the existing file is rewritten in place.
class FileSave
{
public:
    // Throws FileError (WriteFailed) when the file cannot be written.
    explicit FileSave(const QString &fileName);
    ~FileSave();
    FileSave(const FileSave &) = delete;
    FileSave &operator=(const FileSave &) = delete;

    // Throws FileError (WriteFailed) when the old file is still in place;
    // without it nothing is replaced.
    Saved commit(const QByteArray &content);

    // Writes and syncs the new file beside the target and leaves it there,
    // under its marked name, for a FolderStep to put in place; returns that
    // name. Throws FileError (WriteFailed), also where no file can be made
    // beside the target.
    QByteArray stage(const QByteArray &content);

    // The file to replace, links resolved.
    const QByteArray &target() const { return m_target; }

private:
    [[noreturn]] void fail();
    void release();
    Saved commitReplacing(const QByteArray &content);
    void commitInPlace(const QByteArray &content);

    QString m_fileName;
    QByteArray m_target;
    QByteArray m_temporary; // the new file beside it, until it takes the target's place
    bool m_inPlace = false;
    int m_fd = -1;
};

// Makes the renames in a folder survive a power cut; false where the disk
// would not promise it. A file system that cannot sync a folder keeps them as
// well as it can.
bool syncFolder(const QByteArray &folder);
