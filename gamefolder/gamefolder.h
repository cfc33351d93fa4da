// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include <sys/stat.h>

// A folder the game works in, held open: every file action names its files
// relative to the folder's handle, so the game never depends on the
// process's current folder, and a folder renamed while the game runs is
// still the same folder. An absolute name means the file it names, outside
// or inside. Copies share one handle, which closes with the last of them.
class GameFolder
{
public:
    // Throws FileError (ReadFailed) when the folder cannot be opened.
    explicit GameFolder(const QString &path);

    // The folder's handle, for the *at() calls.
    int fd() const;
    // Its real path when it was opened, links resolved.
    const QString &path() const;
    // The name as an absolute one, for what can only take a path.
    QString filePath(const QString &name) const;

    // The name's status, a link's own (not what it leads to) unless asked;
    // nothing when it does not exist.
    std::optional<struct stat> status(const QString &name, bool followLinks = false) const;
    bool exists(const QString &name) const { return status(name).has_value(); }
    bool isFolder(const QString &name) const;
    // The entries of a folder of the game folder ("" for its top), without
    // "." and "..", in the order the file system keeps them.
    QStringList entries(const QString &folder = {}) const;

    // The file that a name from a game file, or typed by the user, means
    // here, found as Windows found it (see gamefolder/filenames.cpp).
    QString find(const QString &name) const;

    // All of a regular file of at most sizeLimit bytes, found as find()
    // finds it. Throws FileError: NotFound, or ReadFailed for a file that is
    // larger, no regular file or cannot be read whole.
    QByteArray readWhole(const QString &name, qint64 sizeLimit) const;

    // The real path of an existing file or folder, every link resolved, when
    // it is this folder or lies below it; empty otherwise. A link in the
    // folder may lead anywhere: what it leads to is the user's, not the game's.
    QByteArray realPathInside(const QString &name) const;
    // The same, relative to this folder ("." for the folder itself).
    std::optional<QByteArray> realNameInside(const QString &name) const;
    // Whether a file or folder exists below this folder once every link on
    // its way is followed; the folder itself is not below itself.
    bool liesInside(const QString &name) const;

    // Moves a file below the folder (links followed) to the desktop's trash,
    // the one file managers show; false when it stays.
    bool moveToTrash(const QString &name) const;
    // Removes a folder below this one when it is empty, not through a link;
    // false when it stays.
    bool removeEmptyFolder(const QString &name) const;

private:
    struct Handle;
    std::shared_ptr<const Handle> m_handle;
};
