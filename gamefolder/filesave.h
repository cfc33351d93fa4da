// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/folderlock.h"
#include "gamefolder/gamefolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a done save can promise.
enum class Saved {
    ForGood,       // the disk has the new file in its place
    UntilPowerCut, // in its place, but the folder could not be synced: a power cut may bring the old file back
};

// A whole file of a folder written as the game writes every file: the new
// content goes to a file without a name, which commit() names in one step
// once every byte is written and synced, so a failed or killed save leaves
// the old file as it was and nothing beside it. Replacing a file takes a
// second step, through a marked name (see stalesaves.h), which the next
// start sweeps from the game folder should the program stop between the two.
// Where the file system makes no file without a name, the new file is
// written under the marked name from the start. Only a regular file of the
// folder is written (a link to one there is followed), and only when the
// user may write it; where no file can be made beside it, the existing file
// is rewritten in place.
class FileSave
{
public:
    // Throws FileError (WriteFailed) when the file cannot be written.
    FileSave(const GameFolder &folder, const QString &fileName);
    ~FileSave();
    FileSave(const FileSave &) = delete;
    FileSave &operator=(const FileSave &) = delete;

    // Throws FileError (WriteFailed) when the old file is still in place;
    // without it nothing is replaced.
    Saved commit(const QByteArray &content);

    // Writes and syncs the new file beside the target and leaves it there,
    // under its marked name, for a FolderStep to put in place; returns that
    // name, relative to the folder. Throws FileError (WriteFailed), also
    // where no file can be made beside the target.
    QByteArray stage(const QByteArray &content);

    // The file to replace, relative to the folder, links resolved.
    const QByteArray &target() const { return m_target; }

private:
    [[noreturn]] void fail();
    void release();
    void writeAndSync(const QByteArray &content);
    QByteArray markedName();
    Saved commitReplacing(const QByteArray &content);
    void commitInPlace(const QByteArray &content);

    GameFolder m_folder;
    // Held while a marked name of this save may exist.
    std::optional<FolderWriting> m_writing;
    QString m_fileName;
    QByteArray m_target;
    QByteArray m_temporary; // the marked name of the new file, once it has one
    bool m_unnamed = false; // the new file has no name yet
    bool m_inPlace = false;
    int m_fd = -1;
};

// Makes the renames in a folder of the game folder ("" for its top) survive
// a power cut; false where the disk would not promise it. A file system that
// cannot sync a folder keeps them as well as it can.
bool syncFolder(const GameFolder &game, const QByteArray &folder);
