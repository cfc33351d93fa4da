// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/gamefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

// Where Qt cannot make the trash in the user's data folder (a home without
// ~/.local/share), it moves the file into a folder "files" of the process's
// current folder: the trash is made first, or nothing moves.
bool GameFolder::moveToTrash(const QString &name) const
{
    if (!liesInside(name))
        return false;
    const QString homeTrash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    if (!QDir().mkpath(homeTrash) || !QFileInfo(homeTrash).isWritable())
        return false;
    return QFile::moveToTrash(filePath(name));
}

bool GameFolder::removeEmptyFolder(const QString &name) const
{
    const auto found = status(name);
    return found && S_ISDIR(found->st_mode) && liesInside(name)
        && ::unlinkat(fd(), QFile::encodeName(name).constData(), AT_REMOVEDIR) == 0;
}
